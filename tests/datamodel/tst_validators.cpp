/*
 * Tests the input validators. Integer and unsigned validators check limits and fill them into
 * their messages. Real validators add a special value and convert the shown limits between display
 * units. The IP validator classifies addresses as approved and preferred, and also reads
 * dotted-decimal text. Regular-expression and SFI validators refuse separator characters, and the
 * SFI one also checks a list of names in use. validate() may change a validator's error message,
 * so several tests check the message after each call as well as the result.
 */
#include "datamodel/floatvalidator.h"
#include "datamodel/intvalidator.h"
#include "datamodel/ipvalidator.h"
#include "datamodel/regexvalidator.h"
#include "datamodel/sfivalidator.h"
#include "datamodel/uintvalidator.h"

#include "vgrtestmain.h"

class TstValidators : public QObject
{
    Q_OBJECT

private slots:
    void integers_data();
    void integers();
    void integerLimitsChangeAtRunTime();
    void reals_data();
    void reals();
    void realLimitsFollowTheDisplayUnit();
    void changedRealLimitScalesItsDisplayLimit();
    void ipAddresses_data();
    void ipAddresses();
    void ipClassificationOfRefusedAddresses();
    void dottedDecimalAddresses_data();
    void dottedDecimalAddresses();
    void patterns_data();
    void patterns();
    void sfis();

private:
    // Messages with %1 and %2 placeholders, which the validators fill with their current limits.
    static const QString integerMessage;
    static const QString realMessage;
    // The message any text-checking validator gives for blanks and record separators.
    static const QString separatorMessage;
};

const QString TstValidators::integerMessage = "value must be an integer between %1 and %2!";
const QString TstValidators::realMessage = "value must be a real number between %1 and %2!";
const QString TstValidators::separatorMessage
    = "- Blanks and the characters \",\", \"=\" and \";\" are not allowed!";

void TstValidators::integers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asInt");
    QTest::addColumn<bool>("asUint");
    // Int 1..100 and uint 0..4294967295.
    QTest::newRow("lowest") << "1" << true << true;
    QTest::newRow("highest int") << "100" << true << true;
    QTest::newRow("below") << "0" << false << true;
    QTest::newRow("above") << "101" << false << true;
    QTest::newRow("highest uint") << "4294967295" << false << true;
    QTest::newRow("beyond 32 bits") << "4294967296" << false << false;
    QTest::newRow("negative") << "-1" << false << false;
    QTest::newRow("letters") << "abc" << false << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("blank") << " " << false << false;
    // Blanks around the digits and a leading plus sign are accepted; exponent, hexadecimal and
    // fraction forms are not.
    QTest::newRow("blank-padded") << " 5 " << true << true;
    QTest::newRow("plus sign") << "+5" << true << true;
    QTest::newRow("exponent") << "1e3" << false << false;
    QTest::newRow("hexadecimal") << "0x10" << false << false;
    QTest::newRow("fraction") << "5.0" << false << false;
    // Thirty-three digits pass when all but the last are zeros, but twenty nines fail both
    // validators, being above 4294967295, the largest 32-bit unsigned value.
    QTest::newRow("overlong digits") << "000000000000000000000000000000005" << true << true;
    QTest::newRow("too many digits") << "99999999999999999999" << false << false;
    QTest::newRow("dotted") << "1..2.3" << false << false;
    // Only ASCII digits count; a digit from another script is refused.
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0665)) << false << false;
}

void TstValidators::integers()
{
    QFETCH(QString, text);
    QFETCH(bool, asInt);
    QFETCH(bool, asUint);
    IntValidator intValidator(1, 100, integerMessage);
    // The u suffix makes 4294967295 an unsigned int literal rather than a wider signed one.
    UintValidator uintValidator(0, 4294967295u, integerMessage);
    QCOMPARE(intValidator.validate(text), asInt);
    QCOMPARE(uintValidator.validate(text), asUint);
    // The placeholders are filled from the limits given to the constructor.
    QCOMPARE(intValidator.errorMessage(), QString("value must be an integer between 1 and 100!"));
    QCOMPARE(uintValidator.errorMessage(),
        QString("value must be an integer between 0 and 4294967295!"));
}

void TstValidators::integerLimitsChangeAtRunTime()
{
    IntValidator power(1, 100, integerMessage);
    // A new maximum changes both the accepted range and the message.
    power.setMaximum(40);
    QVERIFY(power.validate("40"));
    QVERIFY(!power.validate("41"));
    QCOMPARE(power.errorMessage(), QString("value must be an integer between 1 and 40!"));
    // A message that carries no place for the limits is shown as it is.
    IntValidator plain(-5, 5, "- out of range");
    QVERIFY(plain.validate("-5"));
    QCOMPARE(plain.errorMessage(), QString("- out of range"));
}

void TstValidators::reals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // 1..100 with the special value 0 ("off").
    QTest::newRow("special value") << "0" << true;
    QTest::newRow("special value written as real") << "0.0" << true;
    QTest::newRow("lowest") << "1" << true;
    QTest::newRow("highest") << "100.0" << true;
    QTest::newRow("between special and lowest") << "0.5" << false;
    QTest::newRow("above") << "100.01" << false;
    // Exponent form is accepted for reals, unlike for integers; nan, inf, hexadecimal and a
    // decimal comma are refused.
    QTest::newRow("exponent") << "1e2" << true;
    QTest::newRow("blank-padded") << " 5 " << true;
    QTest::newRow("plus sign") << "+5" << true;
    QTest::newRow("overlong digits") << "000000000000000000000000000000005" << true;
    QTest::newRow("too many digits") << "99999999999999999999" << false;
    QTest::newRow("blank") << " " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("not a number") << "nan" << false;
    QTest::newRow("infinite") << "inf" << false;
    QTest::newRow("hexadecimal") << "0x10" << false;
    QTest::newRow("two points") << "1..2" << false;
    QTest::newRow("comma") << "5,5" << false;
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0665)) << false;
}

void TstValidators::reals()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    // The fourth argument is the special value; the empty message is replaced by the default
    // real-number text, filled with 1 and 100, as checked below.
    FloatValidator alarm(1.0f, 100.0f, QString(), 0.0f);
    QCOMPARE(alarm.validate(text), valid);
    QVERIFY(alarm.hasSpecialValue());
    QCOMPARE(alarm.errorMessage(), QString("value must be a real number between 1 and 100!"));
}

void TstValidators::realLimitsFollowTheDisplayUnit()
{
    // minimum() and maximum() keep the stored unit, while convertLimits changes only the display
    // limits that validate() checks.
    FloatValidator depth(0.2f, 6000.0f, realMessage);
    QVERIFY(!depth.hasSpecialValue());
    QVERIFY(!depth.validate("-101"));
    // Metres to feet: 6000 / 0.3048 is about 19685.04, so 19685 passes and 19686 fails; 0.2 /
    // 0.3048 is about 0.656, so 0.6 fails and 0.7 passes.
    depth.convertLimits("m", "ft");
    QVERIFY(depth.validate("19685"));
    QVERIFY(!depth.validate("19686"));
    QVERIFY(!depth.validate("0.6"));
    QVERIFY(depth.validate("0.7"));
    // The message shows the display limits with their fraction cut off: 0.656 becomes 0 and
    // 19685.04 becomes 19685.
    QCOMPARE(depth.errorMessage(), QString("value must be a real number between 0 and 19685!"));
    QCOMPARE(depth.minimum(), 0.2f);
    QCOMPARE(depth.maximum(), 6000.0f);

    // Units that no conversion joins leave the display limits alone.
    depth.convertLimits("m", "kn");
    QVERIFY(depth.validate("19685"));
    depth.convertLimits("m", "M");
    QVERIFY(depth.validate("19685"));

    // Converting to the stored unit itself brings back the stored limits, so 19685 fails again.
    depth.convertLimits("m", "m");
    QCOMPARE(depth.displayMinimum(), 0.2f);
    QCOMPARE(depth.displayMaximum(), 6000.0f);
    QVERIFY(!depth.validate("19685"));

    FloatValidator speed(0.0f, 10.0f, realMessage);
    // Knots to m/s: 10 kn is about 5.144 m/s, so 5.14 passes and 5.15 fails.
    speed.convertLimits("kn", "m/s");
    QVERIFY(speed.validate("5.14"));
    QVERIFY(!speed.validate("5.15"));
    FloatValidator distance(0.0f, 1.0f, realMessage);
    // One nautical mile is 1.852 km, so the shown maximum becomes 1.852.
    distance.convertLimits("NM", "km");
    QCOMPARE(distance.displayMaximum(), 1.852f);

    FloatValidator small(0.1f, 500.0f, realMessage);
    // The same cut-off shows 0.1 as 0, and -0.9 and -0.1 both as 0.
    QCOMPARE(small.errorMessage(), QString("value must be a real number between 0 and 500!"));
    FloatValidator negative(-0.9f, -0.1f, realMessage);
    QCOMPARE(negative.errorMessage(), QString("value must be a real number between 0 and 0!"));
}

void TstValidators::changedRealLimitScalesItsDisplayLimit()
{
    FloatValidator alarm(1.0f, 100.0f, realMessage);
    alarm.convertLimits("m", "ft");
    // With feet displayed, a new minimum in metres is converted too: 5 m shows as 5 / 0.3048,
    // about 16.4 ft.
    alarm.setMinimum(5.0f);
    QCOMPARE(alarm.minimum(), 5.0f);
    QVERIFY(qFuzzyCompare(alarm.displayMinimum(), 5.0f / 0.3048f));
    alarm.setMaximum(50.0f);
    QVERIFY(qFuzzyCompare(alarm.displayMaximum(), 50.0f / 0.3048f));

    // From a limit of 0 the display limit follows the last conversion.
    FloatValidator fromZero(0.0f, 100.0f, realMessage);
    fromZero.convertLimits("m", "ft");
    fromZero.setMinimum(5.0f);
    QVERIFY(qFuzzyCompare(fromZero.displayMinimum(), 5.0f / 0.3048f));
    FloatValidator unconverted(0.0f, 100.0f, realMessage);
    // Without any conversion the display minimum is simply the new limit.
    unconverted.setMinimum(3.0f);
    QCOMPARE(unconverted.displayMinimum(), 3.0f);

    // A limit changed twice is still accepted when typed (25 * (15 / 25) is
    // one rounding step above 15 in single precision).
    FloatValidator deep(120.0f, 6000.0f, realMessage, 0.0f);
    deep.setMinimum(25.0f);
    deep.setMinimum(15.0f);
    // After the two changes the display minimum is exactly 15, so typing 15 passes and 14.99
    // fails.
    QCOMPARE(deep.displayMinimum(), 15.0f);
    QVERIFY(deep.validate("15"));
    QVERIFY(!deep.validate("14.99"));
}

void TstValidators::ipAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("approved");
    QTest::addColumn<bool>("preferred");
    // Approved means inside 10/8, 172.16/12 or 192.168/16, as the message below lists; among
    // accepted addresses, preferred covers the 172.16 and 192.168 ranges but not 10.
    QTest::newRow("192.168 private") << "192.168.1.1" << true << true << true;
    QTest::newRow("172.16 private") << "172.16.0.1" << true << true << true;
    QTest::newRow("172.31 private") << "172.31.255.254" << true << true << true;
    QTest::newRow("172.32 public") << "172.32.0.1" << true << false << false;
    QTest::newRow("10 private") << "10.0.0.5" << true << true << false;
    QTest::newRow("public") << "8.8.8.8" << true << false << false;
    QTest::newRow("past the multicast range") << "239.192.0.65" << true << false << false;
    // Leading zeros read as decimal, so 010 is 10 and falls in the approved 10 range.
    QTest::newRow("leading zeros") << "010.0.0.5" << true << true << false;
    // A readable but refused address clears approved and leaves preferred at its earlier answer,
    // which is true for a fresh validator.
    QTest::newRow("multicast range") << "239.192.0.64" << false << false << true;
    // Host parts 0 and 255 are refused here.
    QTest::newRow("network address") << "192.168.1.0" << false << false << true;
    QTest::newRow("broadcast") << "192.168.1.255" << false << false << true;
    QTest::newRow("past 255") << "256.1.1.1" << false << false << true;
    QTest::newRow("three parts") << "1.2.3" << false << false << true;
    QTest::newRow("five parts") << "1.2.3.4.5" << false << false << true;
    QTest::newRow("empty") << "" << false << false << true;
    // Parts that do not read leave the classification as it was.
    QTest::newRow("empty part") << "1..2.3" << false << true << true;
    QTest::newRow("letters") << "a.b.c.d" << false << true << true;
    // Blanks, signs, hexadecimal, overlong numbers and non-ASCII digits make a part unreadable
    // rather than a refused address.
    QTest::newRow("blank before") << " 192.168.1.1" << false << true << true;
    QTest::newRow("blank after") << "192.168.1.1 " << false << true << true;
    QTest::newRow("plus sign") << "+10.0.0.1" << false << true << true;
    QTest::newRow("hexadecimal") << "0x10.0.0.1" << false << true << true;
    QTest::newRow("minus zero") << "-0.1.2.3" << false << true << true;
    QTest::newRow("too many digits") << "99999999999.1.1.1" << false << true << true;
    QTest::newRow("arabic-indic digits")
        << QString("192.168.1.") + QChar(0x0665) << false << true << true;
}

void TstValidators::ipAddresses()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(bool, approved);
    QFETCH(bool, preferred);
    // A fresh validator for each row, since the classification carries over from earlier calls.
    IpValidator validator("- Invalid value!");
    QCOMPARE(validator.validate(text), valid);
    QCOMPARE(validator.isApprovedAddress(), approved);
    QCOMPARE(validator.isPreferredRange(), preferred);
    QCOMPARE(validator.errorMessage(), QString("- Invalid value!"));
}

void TstValidators::ipClassificationOfRefusedAddresses()
{
    IpValidator validator("- Invalid value!");
    // An address in 10/8 is approved but not preferred.
    QVERIFY(validator.validate("10.1.2.3"));
    QVERIFY(validator.isApprovedAddress());
    QVERIFY(!validator.isPreferredRange());
    // An unreadable part keeps both answers of the last address.
    QVERIFY(!validator.validate("10.x.2.3"));
    QVERIFY(validator.isApprovedAddress());
    QVERIFY(!validator.isPreferredRange());
    // An address out of range is not approved; preferred stays.
    QVERIFY(!validator.validate("10.1.2.255"));
    QVERIFY(!validator.isApprovedAddress());
    QVERIFY(!validator.isPreferredRange());
    // The message lists the three approved ranges, one per line.
    QCOMPARE(validator.unapprovedAddressMessage(),
        QString("Unapproved IP address, approved ranges are:\n(10.0.0.0 - 10.255.255.255),\n"
                "(172.16.0.0 - 172.31.255.255),\n(192.168.0.0 - 192.168.255.255)"));
}

void TstValidators::dottedDecimalAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::newRow("plain") << "10.0.0.1"
                           << "10.0.0.1";
    QTest::newRow("ends of the range") << "0.255.0.255"
                                       << "0.255.0.255";
    // Leading zeros are dropped and the rest is read as decimal, so 09 gives 9.
    QTest::newRow("leading zeros read as decimal") << "010.000.0.09"
                                                   << "10.0.0.9";
    // Each failing row expects a null string, not just an empty one.
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("three parts") << "1.2.3" << QString();
    QTest::newRow("two parts") << "10.1" << QString();
    QTest::newRow("empty part") << "10..0.1" << QString();
    QTest::newRow("above 255") << "10.0.0.256" << QString();
    QTest::newRow("hexadecimal") << "0x0a.0.0.1" << QString();
    // Anything after the fourth number, whether blanks or a separator, fails the whole text.
    QTest::newRow("blank and more") << "10.0.0.1 -O x" << QString();
    QTest::newRow("separator") << "10.0.0.1;x" << QString();
    QTest::newRow("sign") << "-1.0.0.1" << QString();
    // A thousand nines fail, while a thousand zeros before a 1 still read as 1.
    QTest::newRow("long") << QString(1000, QLatin1Char('9')) << QString();
    QTest::newRow("many leading zeros") << "1.2.3." + QString(1000, QLatin1Char('0')) + "1"
                                        << "1.2.3.1";
}

void TstValidators::dottedDecimalAddresses()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    const QString result = IpValidator::dottedDecimalAddress(text);
    QCOMPARE(result, address);
    // Nullness is compared separately because QCOMPARE treats a null and an empty QString as
    // equal.
    QCOMPARE(result.isNull(), address.isNull());
}

void TstValidators::patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("message");
    const QString name = "[A-z0-9]{2,20}";
    QTest::newRow("name") << name << "Bridge2" << true << "- Invalid input!";
    QTest::newRow("too short") << name << "B" << false << "- Invalid input!";
    // The pattern must match the whole text, and case is significant.
    QTest::newRow("whole text must match") << name << "Bridge2!" << false << "- Invalid input!";
    QTest::newRow("case-sensitive") << "abc"
                                    << "ABC" << false << "- Invalid input!";
    QTest::newRow("any character") << "."
                                   << "a" << true << "- Invalid input!";
    // Blanks, commas, '=', ';', tabs, line ends and no-break spaces are refused with the separator
    // message even where the pattern matches.
    QTest::newRow("blank") << "."
                           << " " << false << separatorMessage;
    QTest::newRow("comma") << "."
                           << "," << false << separatorMessage;
    QTest::newRow("equals") << ".*"
                            << "a=b" << false << separatorMessage;
    QTest::newRow("semicolon") << ".*"
                               << "a;b" << false << separatorMessage;
    QTest::newRow("tab") << ".*"
                         << "a\tb" << false << separatorMessage;
    QTest::newRow("line end") << ".*"
                              << "ab\n"
                              << false << separatorMessage;
    QTest::newRow("no-break space")
        << ".*" << QString("a") + QChar(0x00A0) << false << separatorMessage;
    QTest::newRow("empty") << ".*"
                           << "" << true << "- Invalid input!";
    // A pattern that does not compile refuses the text with the plain message.
    QTest::newRow("faulty pattern") << "(("
                                    << "((" << false << "- Invalid input!";
}

void TstValidators::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, message);
    RegexValidator validator(pattern, "- Invalid input!");
    QCOMPARE(validator.validate(text), valid);
    if (!valid)
        QCOMPARE(validator.errorMessage(), message);
    // The refusal of a separator does not stick to the next text.
    validator.validate("((");
    QCOMPARE(validator.errorMessage(), QString("- Invalid input!"));
}

void TstValidators::sfis()
{
    QStringList inUse = { "SD0108" };
    // The validator is given a pointer to inUse, so the list must outlive it, and later edits take
    // effect.
    SfiValidator validator(&inUse, "[a-zA-Z]{2}\\d{4}", "- SFI is taken!", "- Invalid input!");
    QCOMPARE(validator.errorMessage(), QString("- Invalid input!"));
    // CA123 has only three digits and fails the pattern, which gives the plain message.
    QVERIFY(!validator.validate("CA123"));
    QCOMPARE(validator.errorMessage(), QString("- Invalid input!"));
    // A name that matches but is in use gives the taken message.
    QVERIFY(!validator.validate("SD0108"));
    QCOMPARE(validator.errorMessage(), QString("- SFI is taken!"));
    // Accepted: the message keeps what the last refusal left.
    QVERIFY(validator.validate("SD0200"));
    QCOMPARE(validator.errorMessage(), QString("- SFI is taken!"));
    // The in-use check is case-sensitive: the pattern allows lower case, and sd0108 does not match
    // SD0108.
    QVERIFY(validator.validate("sd0108"));
    // The list is read at each validation.
    inUse.append("SD0200");
    QVERIFY(!validator.validate("SD0200"));
    inUse.clear();
    QVERIFY(validator.validate("SD0108"));
    // A trailing blank is refused with the separator message.
    QVERIFY(!validator.validate("SD0108 "));
    QCOMPARE(validator.errorMessage(), separatorMessage);

    SfiValidator any(&inUse, ".*", "- SFI is taken!", "- Invalid input!");
    // Even a pattern that takes anything cannot let a comma through.
    QVERIFY(!any.validate("S,0108"));
    QCOMPARE(any.errorMessage(), separatorMessage);
}

VGR_TEST_MAIN(TstValidators)
#include "tst_validators.moc"
