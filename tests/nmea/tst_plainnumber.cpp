#include "nmea/nmeamessage.h"
#include "nmea/plainnumber.h"
#include "nmea/validatedfloatproperty.h"

#include "vgrtestmain.h"

#include <QRandomGenerator>
#include <QValidator>
#include <cstring>
#include <memory>

namespace {

quint64 bitsOf(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A random text of the number forms fields carry and a few they do not:
// sign, up to 9 digits before and up to 9 after the point.
QString randomNumberText(QRandomGenerator &random)
{
    QString text;
    if (random.bounded(4) == 0)
        text += QLatin1Char('-');
    // Both counts run from 0 to 9. For example, before 0 and after 3 gives texts like ".123",
    // which the fast path must refuse.
    const int before = int(random.bounded(10));
    const int after = int(random.bounded(10));
    for (int digit = 0; digit < before; ++digit)
        text += QLatin1Char(char('0' + random.bounded(10)));
    // When there are no decimals, a point is still added about one time in eight, giving texts
    // such as "12." or "-." that must be refused.
    if (after > 0 || random.bounded(8) == 0)
        text += QLatin1Char('.');
    for (int digit = 0; digit < after; ++digit)
        text += QLatin1Char(char('0' + random.bounded(10)));
    return text;
}

} // namespace

class TstPlainNumber : public QObject
{
    Q_OBJECT

private slots:
    void sameDoubleAsQt_data();
    void sameDoubleAsQt();
    void sameDoubleAsQtOverMillionValues();
    void sameIntAsQt_data();
    void sameIntAsQt();
    void sameIntAsQtOverMillionValues();
    void realRangeAnswersAsItsValidator();
};

// A row marked false only has to be refused by the fast path; the test does not check whether Qt
// parses it. The true rows mark the limits: 15 significant digits with leading zeros not counted,
// and 22 decimals.
void TstPlainNumber::sameDoubleAsQt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plain");
    QTest::newRow("integer") << "12" << true;
    QTest::newRow("negative integer") << "-12" << true;
    QTest::newRow("zero") << "0" << true;
    // "-0" must give negative zero, and only the bit comparison can tell that apart from 0.0.
    QTest::newRow("negative zero") << "-0" << true;
    QTest::newRow("negative zero with decimals") << "-0.000" << true;
    QTest::newRow("latitude") << "5930.1234" << true;
    QTest::newRow("longitude with leading zeros") << "01045.6789" << true;
    QTest::newRow("time") << "123519.00" << true;
    QTest::newRow("tenth") << "0.1" << true;
    QTest::newRow("many leading zeros") << "0000000000000000000001.5" << true;
    QTest::newRow("small") << "0.000000000000000000001" << true;
    QTest::newRow("22 decimals") << "0.0000000000000000000001" << true;
    QTest::newRow("23 decimals") << "0.00000000000000000000001" << false;
    QTest::newRow("15 significant digits") << "123456789.012345" << true;
    QTest::newRow("largest 15 digits") << "999999999999999" << true;
    QTest::newRow("16 significant digits") << "1234567890.123456" << false;
    // Trailing zeros count as digits: a one followed by sixteen zeros is 17 digits, so the text is
    // refused even though its value is 1.
    QTest::newRow("trailing zeros beyond 15") << "1.0000000000000000" << false;
    QTest::newRow("point without decimals") << "12." << false;
    QTest::newRow("point first") << ".5" << false;
    QTest::newRow("negative point first") << "-.5" << false;
    QTest::newRow("plus sign") << "+1.5" << false;
    QTest::newRow("two points") << "1.2.3" << false;
    QTest::newRow("exponent") << "1e5" << false;
    QTest::newRow("space") << " 1.5" << false;
    QTest::newRow("minus only") << "-" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("nan") << "nan" << false;
    QTest::newRow("double minus") << "--1" << false;
    QTest::newRow("arabic digit") << QString::fromUtf8("\u0661.5") << false;
}

void TstPlainNumber::sameDoubleAsQt()
{
    QFETCH(QString, text);
    QFETCH(bool, plain);
    double fast = 0;
    // The return value says whether the text was taken; fast is compared with Qt only when it was.
    QCOMPARE(PlainNumber::toDouble(text, fast), plain);
    if (plain) {
        bool ok = false;
        const double qt = text.toDouble(&ok);
        QVERIFY(ok);
        QCOMPARE(bitsOf(fast), bitsOf(qt));
    }
}

void TstPlainNumber::sameDoubleAsQtOverMillionValues()
{
    QRandomGenerator random(61162);
    int converted = 0;
    for (int index = 0; index < 1000000; ++index) {
        const QString text = randomNumberText(random);
        double fast = 0;
        // Refused texts are skipped, so only the texts the fast path takes have to match Qt.
        if (!PlainNumber::toDouble(text, fast))
            continue;
        ++converted;
        bool ok = false;
        const double qt = text.toDouble(&ok);
        // Failing when Qt rejects a text the fast path took catches forms that are accepted too
        // widely, not only wrong values.
        if (!ok || bitsOf(fast) != bitsOf(qt))
            QFAIL(qPrintable(QStringLiteral("differs from Qt for \"%1\"").arg(text)));
    }
    // Most of the sweep takes the direct path, so the comparison means something.
    QVERIFY(converted > 800000);
}

void TstPlainNumber::sameIntAsQt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plain");
    QTest::newRow("one digit") << "7" << true;
    QTest::newRow("leading zeros") << "0042" << true;
    QTest::newRow("negative") << "-13" << true;
    QTest::newRow("negative zero") << "-0" << true;
    QTest::newRow("nine digits") << "999999999" << true;
    QTest::newRow("negative nine digits") << "-999999999" << true;
    QTest::newRow("ten digits") << "1000000000" << false;
    QTest::newRow("plus sign") << "+5" << false;
    QTest::newRow("decimal") << "1.0" << false;
    QTest::newRow("minus only") << "-" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letter") << "1a" << false;
}

void TstPlainNumber::sameIntAsQt()
{
    QFETCH(QString, text);
    QFETCH(bool, plain);
    int fast = 0;
    QCOMPARE(PlainNumber::toInt(text, fast), plain);
    if (plain) {
        bool ok = false;
        QCOMPARE(fast, text.toInt(&ok));
        QVERIFY(ok);
    }
}

void TstPlainNumber::sameIntAsQtOverMillionValues()
{
    QRandomGenerator random(450);
    for (int index = 0; index < 1000000; ++index) {
        // bounded(2000000000) yields 0 to 1999999999, so the numbers run from -1000000000 to
        // 999999999, and only the lowest one has ten digits.
        const qint64 number = qint64(random.bounded(2000000000)) - 1000000000;
        const QString text = QString::number(number);
        int fast = 0;
        const bool plain = PlainNumber::toInt(text, fast);
        // Acceptance is expected exactly when the digit count is at most 9. For example,
        // "-999999999" gives 10 - 1 = 9 and is taken, while "-1000000000" gives 10 and is refused.
        QCOMPARE(plain, text.length() - (number < 0 ? 1 : 0) <= 9);
        if (plain && fast != text.toInt())
            QFAIL(qPrintable(QStringLiteral("differs from Qt for \"%1\"").arg(text)));
    }
}

// A real field with a range decides a plain number without its validator;
// the answer must be the validator's.
void TstPlainNumber::realRangeAnswersAsItsValidator()
{
    // Each range is the "min;max" text passed with "float" to createValidator. "0;0" allows a
    // single value, and "-13.5;-0.5" lies wholly below zero.
    const struct
    {
        const char *range;
    } ranges[] = { { "0;1000" }, { "-90;90" }, { "-13.5;-0.5" }, { "0;0" }, { "0.5;359.9" } };
    QRandomGenerator random(2026);
    for (const auto &entry : ranges) {
        const std::unique_ptr<QValidator> validator(
            NmeaMessage::createValidator(QStringLiteral("float"), QLatin1String(entry.range)));
        // The field is declared after the validator, so it is destroyed first and the validator
        // pointer it holds stays valid for the field's whole life.
        ValidatedFloatProperty field(nullptr, validator.get(), 0, 0, true, 10, 0, 0, 1);
        QStringList texts = { "0", "-0", "-0.0", "1000", "1000.0", "1000.0001", "-90", "-90.1",
            "90", "359.9", "0.5", "0.49", "-13.5", "-0.5", "-0.49", "007", "5." };
        for (int index = 0; index < 100000; ++index)
            texts.append(randomNumberText(random));
        // The text is taken by value because QValidator::validate takes a non-const reference and
        // may change it.
        for (QString text : qAsConst(texts)) {
            int position = 0;
            // The empty text is decided separately: the field must report EmptyAllowed whatever
            // the validator would say.
            const bool acceptable
                = !text.isEmpty() && validator->validate(text, position) == QValidator::Acceptable;
            const int expected = text.isEmpty() ? ValidatedProperty::EmptyAllowed
                : acceptable                    ? ValidatedProperty::Stored
                                                : ValidatedProperty::InvalidValue;
            if (field.fromString(text) != expected)
                QFAIL(qPrintable(QStringLiteral("range %1, text \"%2\": validator says %3")
                                     .arg(QLatin1String(entry.range), text)
                                     .arg(acceptable)));
        }
    }
}

VGR_TEST_MAIN(TstPlainNumber)
#include "tst_plainnumber.moc"
