/*
 * Checks that ValidatorFactory::create turns a semicolon-separated text (a kind word, then that
 * kind's parameters) into the right Validator subclass, returns null for texts it does not
 * recognise, and throws a fixed text for malformed parameters. Data-driven slots pair each input
 * text with the expected kind, the limits and messages of the built validator, or the thrown text.
 * One test adds and then removes an entry in the ListOfSfisOnNetwork singleton, and leaves it as
 * it found it. The last test builds every validator named in the class info of three settings
 * classes and checks each property's own default against it.
 */
#include "presentation/propertyinfo/validatorfactory.h"

#include "datamodel/esautofunctionssetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/floatvalidator.h"
#include "datamodel/intvalidator.h"
#include "datamodel/ipvalidator.h"
#include "datamodel/regexvalidator.h"
#include "datamodel/sfivalidator.h"
#include "datamodel/uintvalidator.h"
#include "network/listofsfisonnetwork.h"

#include <QMetaClassInfo>

#include "throwntext.h"
#include "vgrtestmain.h"

class TstValidatorFactory : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void messagesAndLimits_data();
    void messagesAndLimits();
    void malformedValuesThrow_data();
    void malformedValuesThrow();
    void sfiValidatorReadsTheNetworkRegistry();
    void transducerMetadataDefaultsPassTheirValidators();
};

// Maps a validator to a short kind name by trying the casts in this order; the first match wins.
// Null gives "none", and a validator that matches none of the listed classes gives "base".
static QString kindOf(const Validator *validator)
{
    if (!validator)
        return "none";
    if (dynamic_cast<const FloatValidator *>(validator))
        return "float";
    if (dynamic_cast<const UintValidator *>(validator))
        return "uint";
    if (dynamic_cast<const IntValidator *>(validator))
        return "int";
    if (dynamic_cast<const SfiValidator *>(validator))
        return "sfi";
    if (dynamic_cast<const RegexValidator *>(validator))
        return "regex";
    if (dynamic_cast<const IpValidator *>(validator))
        return "ip";
    return "base";
}

void TstValidatorFactory::kinds_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("kind");
    QTest::newRow("float") << "float;0.0;50.0"
                           << "float";
    // Kind words are matched by containment and without regard to case ("IP", "myFloatKind"), so
    // "uint" also contains "int"; this row requires the uint kind to win.
    QTest::newRow("uint before int") << "uint;0;4294967295"
                                     << "uint";
    QTest::newRow("int") << "int;1;100"
                         << "int";
    QTest::newRow("regex") << "regex;[A-z0-9]{2,20}"
                           << "regex";
    QTest::newRow("ip") << "ip"
                        << "ip";
    QTest::newRow("ip, other case") << "IP;Wrong_message"
                                    << "ip";
    QTest::newRow("sfi") << "sfi;[a-zA-Z]{2}\\d{4}"
                         << "sfi";
    QTest::newRow("kind by containment") << "myFloatKind;1;2"
                                         << "float";
    // A text whose first field names no kind yields a null validator rather than an exception, as
    // do the unknown kind and the empty text below.
    QTest::newRow("sentence field form") << "1;99"
                                         << "none";
    QTest::newRow("unknown kind") << "bool;0;1"
                                  << "none";
    QTest::newRow("empty") << ""
                           << "none";
}

void TstValidatorFactory::kinds()
{
    QFETCH(QString, value);
    QFETCH(QString, kind);
    // The unique_ptr returned by create lives only for this comparison.
    QCOMPARE(kindOf(ValidatorFactory::create(value).get()), kind);
}

// Each row gives one entry the validator must accept, one it must refuse, and the error message it
// reports after that refusal.
void TstValidatorFactory::messagesAndLimits_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("message");
    QTest::newRow("int") << "int;1;100"
                         << "100"
                         << "101"
                         << "value must be an integer between 1 and 100!";
    // A fourth field replaces the default message, and %1 and %2 in it are filled with the minimum
    // and maximum, giving "Out_of_0..20".
    QTest::newRow("int, own message") << "int;0;20;Out_of_%1..%2"
                                      << "0"
                                      << "21"
                                      << "Out_of_0..20";
    QTest::newRow("int, negative limit") << "int;-10;10"
                                         << "-10"
                                         << "-11"
                                         << "value must be an integer between -10 and 10!";
    QTest::newRow("uint") << "uint;0;4294967295"
                          << "4294967295"
                          << "-1"
                          << "value must be an integer between 0 and 4294967295!";
    QTest::newRow("uint, own message") << "uint;5;6;Bad"
                                       << "6"
                                       << "7"
                                       << "Bad";
    // 0.05 is below the minimum of 0.1, yet the default message prints that minimum as "0".
    QTest::newRow("float") << "float;0.1;500.0"
                           << "0.1"
                           << "0.05"
                           << "value must be a real number between 0 and 500!";
    QTest::newRow("float, own message") << "float;21.0;28;Supply"
                                        << "24"
                                        << "20.5"
                                        << "Supply";
    // A fifth field is a special value accepted outside the limits: 0 passes although the minimum
    // is 1. The empty fourth field keeps the default message.
    QTest::newRow("float, special value, default message")
        << "float;1.0;100.0;;0.0"
        << "0"
        << "0.5"
        << "value must be a real number between 1 and 100!";
    QTest::newRow("float, special value, own message") << "float;5;10;Deep;-1"
                                                       << "-1"
                                                       << "4"
                                                       << "Deep";
    // "A" is one character, below the pattern's minimum length of 2.
    QTest::newRow("regex") << "regex;[A-z0-9]{2,20}"
                           << "Ab12"
                           << "A"
                           << "- Invalid input!";
    QTest::newRow("regex, own message") << "regex;\\d{3};Three_digits"
                                        << "123"
                                        << "12a"
                                        << "Three_digits";
    // The pattern "." matches a single blank, but the blank is refused with the separator message,
    // so blanks, commas, "=" and ";" are checked apart from the pattern.
    QTest::newRow("regex refuses separators") << "regex;."
                                              << "x"
                                              << " "
                                              << "- Blanks and the characters \",\", \"=\" and "
                                                 "\";\" are not allowed!";
    QTest::newRow("ip") << "ip"
                        << "192.168.1.1"
                        << "192.168.1.255"
                        << "- Invalid value!";
    QTest::newRow("ip, own message") << "ip;Wrong_message"
                                     << "10.0.0.5"
                                     << "1.2.3"
                                     << "Wrong_message";
    // "CA123" has only three digits where the pattern needs four.
    QTest::newRow("sfi") << "sfi;[a-zA-Z]{2}\\d{4}"
                         << "SD0109"
                         << "CA123"
                         << "- Invalid input!";
    // The refused entry breaks the pattern, and the fourth field is the message reported for it.
    QTest::newRow("sfi, own messages") << "sfi;[a-zA-Z]{2}\\d{4};Taken;Form"
                                       << "SD0109"
                                       << "CA123"
                                       << "Form";
}

void TstValidatorFactory::messagesAndLimits()
{
    QFETCH(QString, value);
    QFETCH(QString, accepted);
    QFETCH(QString, refused);
    QFETCH(QString, message);
    const std::unique_ptr<Validator> validator = ValidatorFactory::create(value);
    QVERIFY(validator);
    QVERIFY(validator->validate(accepted));
    QVERIFY(!validator->validate(refused));
    // The message belongs to the last validate call, which was the refused entry.
    QCOMPARE(validator->errorMessage(), message);
    QCOMPARE(validator->format(), QString());
}

// The rows below also show the order in which checks are made: limits are parsed before the field
// count is checked, and the minimum before the maximum.
void TstValidatorFactory::malformedValuesThrow_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error");
    QTest::newRow("float minimum") << "float;x;1"
                                   << "wrong min parameter";
    // Both limits are bad, and only the minimum is reported.
    QTest::newRow("minimum first") << "float;x;y"
                                   << "wrong min parameter";
    QTest::newRow("float maximum") << "float;1;y"
                                   << "wrong max parameter";
    // A missing limit is reported as a wrong parameter, just as an unparsable one is.
    QTest::newRow("float without limits") << "float"
                                          << "wrong min parameter";
    QTest::newRow("float with one limit") << "float;1"
                                          << "wrong max parameter";
    QTest::newRow("float special value") << "float;1;2;m;z"
                                         << "wrong additional value parameter";
    // An empty special value counts as malformed, not as absent.
    QTest::newRow("float empty special value") << "float;1;2;m;"
                                               << "wrong additional value parameter";
    // Six fields exceed what a float validator takes: kind, minimum, maximum, message and special
    // value.
    QTest::newRow("float count") << "float;1;2;m;0;9"
                                 << "wrong float validator parameters";
    QTest::newRow("int minimum") << "int;1.5;3"
                                 << "wrong min parameter";
    // 2147483648 is one more than the largest 32-bit signed integer.
    QTest::newRow("int maximum beyond 32 bits") << "int;0;2147483648"
                                                << "wrong max parameter";
    QTest::newRow("int count") << "int;1;2;m;x"
                               << "wrong int validator parameters";
    // Five fields are too many for int, but the bad minimum is reported first.
    QTest::newRow("int count, limits read first") << "int;a;b;m;x"
                                                  << "wrong min parameter";
    QTest::newRow("uint negative minimum") << "uint;-1;5"
                                           << "wrong min parameter";
    // Five fields are too many for uint, which has no special value.
    QTest::newRow("uint count") << "uint;1;2;a;b"
                                << "wrong uint validator parameters";
    QTest::newRow("regex without pattern") << "regex"
                                           << "wrong regex validator parameters";
    // A regex validator takes at most the kind, a pattern and a message.
    QTest::newRow("regex count") << "regex;a;b;c"
                                 << "wrong regex validator parameters";
    QTest::newRow("ip count") << "ip;a;b"
                              << "wrong ip validator parameters";
    // An sfi validator needs a pattern and takes at most four fields.
    QTest::newRow("sfi without pattern") << "sfi"
                                         << "wrong sfi validator parameters";
    QTest::newRow("sfi count") << "sfi;a;b;c;d"
                               << "wrong sfi validator parameters";
}

void TstValidatorFactory::malformedValuesThrow()
{
    QFETCH(QString, value);
    QFETCH(QString, error);
    // The text thrown while building the validator must equal the expected text.
    QCOMPARE(vgrtest::thrownText([&value] { ValidatorFactory::create(value); }), error);
}

void TstValidatorFactory::sfiValidatorReadsTheNetworkRegistry()
{
    // The validator is built before the SFI is registered, so it reads the registry when
    // validating, not when it is created.
    const std::unique_ptr<Validator> validator = ValidatorFactory::create("sfi;[a-zA-Z]{2}\\d{4}");
    QVERIFY(validator->validate("SD0108"));
    // Once "SD0108" is registered, the same entry is refused with the "taken" message even though
    // it matches the pattern.
    ListOfSfisOnNetwork::instance()->addSfi("SD0108");
    QVERIFY(!validator->validate("SD0108"));
    QCOMPARE(
        validator->errorMessage(), QString("- SFI is taken by another device on the network!"));
    // Removing the entry restores the singleton for later tests and makes the entry valid again.
    ListOfSfisOnNetwork::instance()->removeSfi("SD0108");
    QVERIFY(validator->validate("SD0108"));
}

// Every validator text of the transducer and automatic-function settings
// builds, and the property's own default passes it.
void TstValidatorFactory::transducerMetadataDefaultsPassTheirValidators()
{
    int built = 0;
    for (const QMetaObject *meta :
        { &EsTransducerSetup::staticMetaObject, &ESTransducerAutoFunctionsSetup::staticMetaObject,
            &GainAutoFunctionSetup::staticMetaObject }) {
        for (int entry = 0; entry < meta->classInfoCount(); ++entry) {
            // Each class info value is one property's metadata text, a list of blank-separated
            // key=value tokens.
            const QString text = QString::fromUtf8(meta->classInfo(entry).value());
            // The split on blanks means a validator text in metadata cannot itself contain a
            // blank.
            for (const QString &token : text.split(' ')) {
                if (!token.startsWith("validator="))
                    continue;
                const std::unique_ptr<Validator> validator
                    = ValidatorFactory::create(token.section('=', 1));
                QVERIFY2(validator, qPrintable(token));
                // The default is read from the whole metadata text, not from the validator token.
                const QString defaultText = SerializableClass::defaultValueText(text);
                QVERIFY2(validator->validate(defaultText),
                    qPrintable(meta->classInfo(entry).name() + QString(" ") + defaultText));
                ++built;
            }
        }
    }
    // The exact number of validators across the three classes; adding or removing a validator
    // entry in any of them changes this count.
    QCOMPARE(built, 17 + 12 + 2);
}

VGR_TEST_MAIN(TstValidatorFactory)
#include "tst_validatorfactory.moc"
