/*
 * Compares FieldPatternValidator and FieldRangeValidator with QRegularExpressionValidator and
 * QIntValidator on the same expressions, ranges and texts. Each data function crosses every
 * pattern or range with every text, and compareAnswers requires both validators to return the same
 * state and leave the cursor at the same position.
 */
#include "nmea/fieldpatternvalidator.h"
#include "nmea/fieldrangevalidator.h"

#include "vgrtestmain.h"

#include <QLocale>

namespace {

// Both the state and the cursor a validator leaves must be the same.
void compareAnswers(const QValidator &field, const QValidator &reference, const QString &text)
{
    // validate takes the text and cursor by reference and may change them, so each validator gets
    // its own copy and both start at position 0.
    QString fieldText = text;
    QString referenceText = text;
    int fieldPosition = 0;
    int referencePosition = 0;
    // Only the state and the cursor are compared, not any change a validator makes to its copy of
    // the text.
    QCOMPARE(field.validate(fieldText, fieldPosition),
        reference.validate(referenceText, referencePosition));
    QCOMPARE(fieldPosition, referencePosition);
}

} // namespace

// The field validators answer every text exactly as the Qt validators they
// stand in for; the table holds the field texts that take their short way
// and those that must not.
class TstFieldValidators : public QObject
{
    Q_OBJECT

private slots:
    void patternAnswers_data();
    void patternAnswers();
    void patternChangedLater();
    void rangeAnswers_data();
    void rangeAnswers();
};

void TstFieldValidators::patternAnswers_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    // Single-character classes and literals sit beside patterns with a wider repeat, two literals,
    // groups, a negated or empty class and a case-insensitive flag. With 11 patterns and 15 texts,
    // that gives 165 rows.
    const QStringList patterns
        = { "[NS]{1,1}", "M{1,1}", "[C]{1,1}", "f{1,1}", "[A-Z]{1,1}", "[^N]{1,1}", "[]{1,1}",
              "N{1,2}", "NS{1,1}", "([0-9A-F]{2}[:-]){5}([0-9A-F]{2})", "(?i)[ns]{1,1}" };
    // The texts cover an empty text, a two-letter text, a lowercase letter, a bracket, a non-ASCII
    // letter and a full six-group address.
    const QStringList texts = { "N", "S", "M", "C", "f", "F", "n", "X", "NN", "", "-", "[",
        "\u00d1", "01:23:45:67:89:AB", "s" };
    for (const QString &pattern : patterns) {
        for (const QString &text : texts)
            QTest::newRow(qPrintable(pattern + " " + text)) << pattern << text;
    }
}

void TstFieldValidators::patternAnswers()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    const QRegularExpression expression(pattern);
    const FieldPatternValidator field(expression);
    const QRegularExpressionValidator reference(expression);
    compareAnswers(field, reference, text);
}

void TstFieldValidators::patternChangedLater()
{
    FieldPatternValidator field(QRegularExpression(QStringLiteral("[NS]{1,1}")));
    // The replaced expression must take effect: N matches the first pattern but is Invalid under
    // [EW].
    field.setRegularExpression(QRegularExpression(QStringLiteral("[EW]{1,1}")));
    QString text = QStringLiteral("N");
    int position = 0;
    QCOMPARE(field.validate(text, position), QValidator::Invalid);
    text = QStringLiteral("W");
    QCOMPARE(field.validate(text, position), QValidator::Acceptable);
}

void TstFieldValidators::rangeAnswers_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("text");
    // {5,1} has its bottom above its top, and {0,9999999} has a seven-digit top. With 6 ranges and
    // 23 texts, that gives 138 rows.
    const QList<QPair<int, int>> ranges
        = { { 0, 8 }, { 1, 99 }, { -13, 13 }, { 0, 9999999 }, { 10, 99 }, { 5, 1 } };
    // The texts probe leading zeros, signs, spaces, values past the top, overlong digit runs, a
    // group separator and a non-ASCII digit.
    const QStringList texts = { "0", "07", "8", "9", "1", "10", "99", "100", "-1", "-0", "-13",
        "+5", "", "1a", " 5", "5 ", "9999999", "10000000", "000000001", "0000000001", "999999999",
        "1,000", "\u0663" };
    for (const auto &range : ranges) {
        for (const QString &text : texts) {
            QTest::newRow(
                qPrintable(QStringLiteral("%1;%2 %3").arg(range.first).arg(range.second).arg(text)))
                << range.first << range.second << text;
        }
    }
}

void TstFieldValidators::rangeAnswers()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, text);
    FieldRangeValidator field(bottom, top);
    QIntValidator reference(bottom, top);
    // QIntValidator reads digits, signs and group separators through its locale, so both
    // validators get the same English locale to keep the answers independent of the machine's
    // default.
    const QLocale english(QLocale::English, QLocale::AnyCountry);
    field.setLocale(english);
    reference.setLocale(english);
    compareAnswers(field, reference, text);
}

VGR_TEST_MAIN(TstFieldValidators)
#include "tst_fieldvalidators.moc"
