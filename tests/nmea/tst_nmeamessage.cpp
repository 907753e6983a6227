/*
 * Tests NMEA sentence handling: checksums, whole-sentence validation codes, the two factory tables
 * behind createMessage, and the reading of each message class's Q_PROPERTY and Q_CLASSINFO
 * metadata into validated field objects. Parsing through deserializeParamaters is checked for its
 * result codes, and buildSentence for the text it writes. Small classes with deliberately broken
 * metadata check that construction throws a const char* message.
 * ValidatedProperty::ageingFieldCount is read before and after several tests to show that every
 * field object created is released again.
 */
#include "nmea/msggga.h"
#include "nmea/msggsv.h"
#include "nmea/msgxdr.h"
#include "nmea/nmeamessage.h"
#include "nmea/proprietary/msgpzvqerrortable.h"
#include "nmea/validatedproperty.h"

#include "vgrtestmain.h"

#include <QLoggingCategory>
#include <QMetaProperty>
#include <QValidator>

namespace {

// A sentence text with its correct checksum and line end.
QString sentence(const QString &body, const QString &start = QStringLiteral("$"))
{
    // The checksum covers only the body, not the start character, e.g. sentence("SDHBT,30,A,9")
    // gives "$SDHBT,30,A,9*1E\r\n".
    return start + body + QLatin1Char('*') + nmeaChecksum(body) + QStringLiteral("\r\n");
}

QString parametersOf(const QString &text)
{
    const int comma = text.indexOf(QLatin1Char(','));
    // Returns the text between the first comma and the last '*', e.g.
    // "D,2.1,M,DRAFT_FWD,D,2.4,M,DRAFT_AFT" from the XDR line below.
    return text.mid(comma + 1, text.lastIndexOf(QLatin1Char('*')) - comma - 1);
}

} // namespace

// Classes whose metadata breaks the rules; each must throw on creation.
#define FAULTY_MESSAGE_BODY(Class)                                                                 \
public:                                                                                            \
    Class() : NmeaMessage(QStringLiteral("SD"), QStringLiteral("TST"))                             \
    {                                                                                              \
        initializeProperties(this);                                                                \
    }

// The classinfo is named Second but the only property is First, so the name check fails.
class MismatchedNames : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *First MEMBER first)
    Q_CLASSINFO("Second", "type=int")
    FAULTY_MESSAGE_BODY(MismatchedNames)
    ValidatedIntProperty *first = nullptr;
};

// Good is read without trouble; the unknown key colour on Bad then causes the field error.
class UnknownKey : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *Good MEMBER good)
    Q_PROPERTY(ValidatedIntProperty *Bad MEMBER bad)
    Q_CLASSINFO("Good", "type=int validator=0;9")
    Q_CLASSINFO("Bad", "type=int colour=red")
    FAULTY_MESSAGE_BODY(UnknownKey)
    ValidatedIntProperty *good = nullptr;
    ValidatedIntProperty *bad = nullptr;
};

// fixedLength must be a number, so "two" is rejected.
class BadNumber : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *Field MEMBER field)
    Q_CLASSINFO("Field", "type=int fixedLength=two")
    FAULTY_MESSAGE_BODY(BadNumber)
    ValidatedIntProperty *field = nullptr;
};

// The upper limit "x" of the float range cannot be read as a number, so createValidator throws.
class BadLimit : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *Field MEMBER field)
    Q_CLASSINFO("Field", "type=float validator=0;x")
    FAULTY_MESSAGE_BODY(BadLimit)
    ValidatedFloatProperty *field = nullptr;
};

// A validator with no type= key makes createValidator throw its type error.
class ValidatorOfNoType : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *Field MEMBER field)
    Q_CLASSINFO("Field", "validator=[AB]")
    FAULTY_MESSAGE_BODY(ValidatorOfNoType)
    ValidatedStringProperty *field = nullptr;
};

// The property holds integers but the metadata asks for a real field.
class KindMismatch : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *Field MEMBER field)
    Q_CLASSINFO("Field", "type=float")
    FAULTY_MESSAGE_BODY(KindMismatch)
    ValidatedIntProperty *field = nullptr;
};

class TstNmeaMessage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checksums();
    void verifyTrailingChecksum_data();
    void verifyTrailingChecksum();
    void validate_data();
    void validate();
    void hostileLinesThroughEveryClass();
    void factoryIds_data();
    void factoryIds();
    void lookupsThatFindNothing();
    void everyClassMetadata();
    void parseFieldCounts();
    void fieldErrorStopsParsing_data();
    void fieldErrorStopsParsing();
    void receivedMessageRepeatsItsText();
    void builtSentences_data();
    void builtSentences();
    void faultyMetadataThrows_data();
    void faultyMetadataThrows();
    void faultyValidatorTexts_data();
    void faultyValidatorTexts();
    void xdrMeasurements();
    void gsvSatelliteRecords();
    void errorTableText();
};

void TstNmeaMessage::initTestCase()
{
    // Rejected fields log a line each; the hostile table makes many.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

// The checksum is the XOR of the characters, written as two upper-case hex digits: 0x61 ^ 0x62 ^
// 0x63 = 0x60 for "abc". Empty input gives "00", and 0x0A keeps its leading zero. appendChecksum
// adds "*", the checksum and CRLF, but no '$'.
void TstNmeaMessage::checksums()
{
    QCOMPARE(nmeaChecksum(QStringLiteral("abc")), QStringLiteral("60"));
    QCOMPARE(nmeaChecksum(QString()), QStringLiteral("00"));
    QCOMPARE(nmeaChecksumOfBytes("abc", 3), QStringLiteral("60"));
    QCOMPARE(nmeaChecksumOfBytes("abc", 0), QStringLiteral("00"));
    QCOMPARE(nmeaChecksumOfBytes("\x0a", 1), QStringLiteral("0A"));
    // Beyond Latin-1 a character counts as "?".
    QCOMPARE(nmeaChecksum(QString(QChar(0x20ac))), nmeaChecksum(QStringLiteral("?")));
    QCOMPARE(appendChecksum(QStringLiteral("SDHBT,30,A,9")), QStringLiteral("SDHBT,30,A,9*1E\r\n"));
}

// Result codes: 0 for a match, with hex digits in either case; -1 for a wrong checksum; 1 when
// there is no '*'; -2 when the '*' is not followed by exactly two characters. "*00" passes because
// the checksum of nothing is 00.
void TstNmeaMessage::verifyTrailingChecksum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::newRow("upper case") << "s:SD0108,n:12*" + nmeaChecksum("s:SD0108,n:12") << 0;
    QTest::newRow("lower case") << "s:SD0108*" + nmeaChecksum("s:SD0108").toLower() << 0;
    QTest::newRow("wrong") << QStringLiteral("abc*61") << -1;
    QTest::newRow("no star") << QStringLiteral("abc") << 1;
    QTest::newRow("star too early") << QStringLiteral("ab*c60") << -2;
    QTest::newRow("star at the end") << QStringLiteral("abc*") << -2;
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("only checksum") << QStringLiteral("*00") << 0;
}

void TstNmeaMessage::verifyTrailingChecksum()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QCOMPARE(verifyChecksum(text), result);
}

// Result codes as these rows show them: 0 valid, 1 checksum fault (including a missing '*' or
// lower-case hex), 2 missing CRLF, 3 bad address, 7 too long. The order of checks can be read off:
// "$" alone gives 2 but "$\r\n" gives 1, and an over-long line with a bad checksum gives 7. "$*00"
// passes the checksum but gives 3 for its address.
void TstNmeaMessage::validate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    const QString gga = QStringLiteral("GPGGA,123519.00,5930.1234,N,01045.6789,E,1,08,0.9,12.5,M,"
                                       "18.3,M,,");
    // The filler pads the sentence to exactly 100 characters: 100 minus the six added by
    // sentence() ('$', '*', two hex digits, CR, LF), minus the GGA body.
    const QString longGga = gga + QString(100 - gga.length() - 6, QLatin1Char('0'));
    QTest::newRow("gga") << sentence(gga) << 0;
    QTest::newRow("exclamation start") << sentence(gga, QStringLiteral("!")) << 0;
    QTest::newRow("gga of 100 characters") << sentence(longGga) << 0;
    QTest::newRow("long other with bad checksum") << "$GPRMC," + QString(80, QLatin1Char('1'))
            + "*00\r\n" << 7;
    // "$" + 6 + 71 + "*XX" + CRLF = 83 characters, one past the limit for a sentence other than
    // GGA. The next row, at 82, passes.
    QTest::newRow("83 characters") << sentence("GPRMC," + QString(71, QLatin1Char('1'))) << 7;
    QTest::newRow("82 characters") << sentence("GPRMC," + QString(70, QLatin1Char('1'))) << 0;
    QTest::newRow("lower case checksum")
        << "$PZVQSFICHK,A,B,C*" + nmeaChecksum("PZVQSFICHK,A,B,C").toLower() + "\r\n"
        << 1;
    QTest::newRow("wrong checksum") << QStringLiteral("$GPHDT,1.0,T*00\r\n") << 1;
    QTest::newRow("proprietary") << sentence("PZVQSFICHK,SD0109,SD0110,1") << 0;
    // PZVQ with no sentence id after it is not a complete address.
    QTest::newRow("proprietary address alone") << sentence("PZVQ,1,2") << 3;
    QTest::newRow("six letter address") << sentence("GPGGAX,1") << 3;
    QTest::newRow("no line end") << "$" + QStringLiteral("GPHDT,1.0,T*")
            + nmeaChecksum("GPHDT,1.0,T")
                                 << 2;
    QTest::newRow("empty parameters") << sentence("PZVQGCF,") << 0;

    // Hostile lines: each gives a result code, never a crash.
    QTest::newRow("empty") << QString() << 2;
    QTest::newRow("dollar") << QStringLiteral("$") << 2;
    QTest::newRow("dollar line end") << QStringLiteral("$\r\n") << 1;
    QTest::newRow("only checksum") << QStringLiteral("$*00\r\n") << 3;
    QTest::newRow("no star") << QStringLiteral("$GPHDT,1.0,T\r\n") << 1;
    QTest::newRow("star at the end") << QStringLiteral("$GPHDT,1.0,T*\r\n") << 1;
    QTest::newRow("three digit checksum") << QStringLiteral("$GPHDT,1.0,T*123\r\n") << 1;
    QTest::newRow("non-hex checksum") << QStringLiteral("$GPHDT,1.0,T*ZZ\r\n") << 1;
    // A non-GGA line this long gives 7, but the GGA row below of the same length gives 0, so the
    // length limit does not apply to GGA.
    QTest::newRow("1000 characters") << sentence("GPHDT," + QString(990, QLatin1Char('9'))) << 7;
    QTest::newRow("1000 characters gga")
        << sentence("GPGGA," + QString(990, QLatin1Char(','))) << 0;
    QTest::newRow("nul inside") << sentence(QStringLiteral("GPHDT,1") + QChar(0) + ".0,T") << 0;
    QTest::newRow("0xff inside") << sentence(QStringLiteral("GPHDT,1") + QChar(0xff) + ".0,T") << 0;
    // The checksum covers "$GPGGA,1", so the checksum check passes and only the address check
    // fails.
    QTest::newRow("double dollar") << sentence("$GPGGA,1") << 3;
    QTest::newRow("comma runs") << sentence("GPGGA,,,,,,,,,,,,,,,,,,,,,,,") << 0;
    QTest::newRow("address without comma") << sentence("PZVQ") << 3;
    QTest::newRow("proprietary without comma") << sentence("PZVQSFICHK") << 3;
    QTest::newRow("standard without comma") << sentence("GPHDT") << 3;
    QTest::newRow("carriage return only") << "$" + QStringLiteral("GPHDT,1.0,T*") + "\r" << 2;
    // Here the checksum includes the inner CRLF, so once that pair is removed the checksum no
    // longer matches.
    QTest::newRow("line end inside") << sentence(QStringLiteral("GPHDT,1.0\r\n,T")) << 1;
    // Line ends inside are removed before the checksum is compared.
    QTest::newRow("line end inside, checksum without it") << "$GPHDT,1.0\r\n,T*"
            + nmeaChecksum("GPHDT,1.0,T") + "\r\n" << 0;
    // A lone line feed is accepted when the checksum covers it.
    QTest::newRow("line feed inside") << sentence(QStringLiteral("GPHDT,1.0\n,T")) << 0;
}

void TstNmeaMessage::validate()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QCOMPARE(validateSentence(text), result);
}

// Every hostile parameter text through every message class: codes only.
void TstNmeaMessage::hostileLinesThroughEveryClass()
{
    // Empty text, comma runs, an overlong number, malformed numbers, out-of-range integers, NUL,
    // 0xFF and a lone surrogate, sentence syntax inside fields, and a broken XDR quadruple list.
    const QStringList parameters = {
        QString(),
        QStringLiteral(",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"),
        QString(1000, QLatin1Char('9')),
        QStringLiteral("-,-,-,.,..,-.-,+,e,1e400,nan,inf"),
        QStringLiteral("99999999999999999999,-99999999999999999999,2147483648,-2147483649"),
        QString(QChar(0)) + QChar(0xff) + QStringLiteral(",") + QChar(0xd800),
        QStringLiteral("$$GPGGA,*,\r\n,*00"),
        QStringLiteral("D,1,M,,D,-1,M,FWD,D,x,M,AFT,D,2"),
    };
    for (const bool proprietary : { false, true }) {
        const auto &table
            = proprietary ? NmeaMessage::proprietaryFactories() : NmeaMessage::standardFactories();
        const QString talker = proprietary ? QStringLiteral("PZVQ") : QStringLiteral("GP");
        for (const QString &id : table.keys()) {
            for (const QString &text : parameters) {
                QScopedPointer<NmeaMessage> message(createMessage(talker, id));
                const int result = message->deserializeParamaters(text);
                // 0, 4 and 6 are the parse codes seen in fieldErrorStopsParsing: success, a wrong
                // field length and an invalid value.
                QVERIFY2(result == 0 || result == 4 || result == 6, qPrintable(id));
                // The received text is what the message repeats; the error
                // table always writes its own lists.
                if (!text.isEmpty() && id != QLatin1String("ERRORTABLE"))
                    QCOMPARE(message->buildSentence(),
                        appendChecksum(message->getTalker() + message->getSentenceId() + "," + text)
                            .prepend('$'));
            }
        }
    }
}

// Each standard id maps to "Msg" plus the id with only its first letter in capitals, e.g. "GGA" to
// "MsgGga", and keeps the talker asked for. IIVBW has a fixed address: it reports an empty talker
// and the whole IIVBW id whatever talker is passed. DPT1 and DPT2 are separate classes that both
// report DPT. The 34 listed ids plus IIVBW make 35 standard entries; the 29 listed here plus DPT1
// and DPT2 make 31 proprietary entries.
void TstNmeaMessage::factoryIds_data()
{
    QTest::addColumn<QString>("talker");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("sentenceId");
    QTest::addColumn<QString>("messageTalker");
    const QStringList standard = { "ACK", "ACN", "ALC", "ALF", "ALR", "ARC", "CUR", "DAT", "DBK",
        "DBS", "DBT", "DDC", "DPT", "DTM", "EPV", "GGA", "GLL", "GSA", "GST", "GSV", "HBT", "HDT",
        "MTW", "NAK", "RMC", "ROT", "SRP", "THS", "VBW", "VHW", "VLW", "VTG", "XDR", "ZDA" };
    for (const QString &id : standard) {
        const QString name = "Msg" + id.left(1) + id.mid(1).toLower();
        QTest::newRow(qPrintable(id)) << "SD" << id << name << id << "SD";
    }
    QTest::newRow("IIVBW") << ""
                           << "IIVBW"
                           << "MsgIivbw"
                           << "IIVBW"
                           << "";
    QTest::newRow("IIVBW with a talker") << "SD"
                                         << "IIVBW"
                                         << "MsgIivbw"
                                         << "IIVBW"
                                         << "";
    QTest::newRow("VBW of II") << "II"
                               << "VBW"
                               << "MsgVbw"
                               << "VBW"
                               << "II";

    const QList<QStringList> proprietary = {
        { "CFG", "MsgPzvqCfg" },
        { "CFGR", "MsgPzvqCfgr" },
        { "DAT", "MsgPzvqDat" },
        { "DEVSTART", "MsgPzvqDevStart" },
        { "DPT", "MsgPzvqDpt" },
        { "ERRORCODE", "MsgPzvqErrorcode" },
        { "ERRORTABLE", "MsgPzvqErrortable" },
        { "GCF", "MsgPzvqGcf" },
        { "ICM", "MsgPzvqIcm" },
        { "MACA", "MsgPzvqMaca" },
        { "MTWF", "MsgPzvqMtwf" },
        { "PAIR", "MsgPzvqPair" },
        { "PARA", "MsgPzvqPara" },
        { "REBOOT", "MsgPzvqReboot" },
        { "RSTO", "MsgPzvqRsto" },
        { "RSTT", "MsgPzvqRstt" },
        { "SCF", "MsgPzvqScf" },
        { "SFIACK", "MsgPzvqSfiAck" },
        { "SFICHANGE", "MsgPzvqSfiChange" },
        { "SFICHK", "MsgPzvqSfiChk" },
        { "SFITKN", "MsgPzvqSfiTkn" },
        { "SLP", "MsgPzvqSlp" },
        { "SNF", "MsgPzvqSnf" },
        { "STL", "MsgPzvqStl" },
        { "SYC", "MsgPzvqSyc" },
        { "TST", "MsgPzvqTst" },
        { "VBWF", "MsgPzvqVbwf" },
        { "VBWX", "MsgPzvqVbwx" },
        { "VMPCGTER", "MsgPzvqVmpcgter" },
    };
    for (const QStringList &entry : proprietary)
        QTest::newRow(qPrintable("PZVQ" + entry[0]))
            << "PZVQ" << entry[0] << entry[1] << entry[0] << "PZVQ";
    QTest::newRow("PZVQDPT1") << "PZVQ"
                              << "DPT1"
                              << "MsgPzvqDpt1"
                              << "DPT"
                              << "PZVQ";
    QTest::newRow("PZVQDPT2") << "PZVQ"
                              << "DPT2"
                              << "MsgPzvqDpt2"
                              << "DPT"
                              << "PZVQ";
}

void TstNmeaMessage::factoryIds()
{
    QFETCH(QString, talker);
    QFETCH(QString, id);
    QFETCH(QString, className);
    QFETCH(QString, sentenceId);
    QFETCH(QString, messageTalker);
    // createMessage gives a parentless object, so the caller owns it; QScopedPointer deletes it.
    QScopedPointer<NmeaMessage> message(createMessage(talker, id));
    QVERIFY(message);
    QCOMPARE(QString(message->metaObject()->className()), className);
    QCOMPARE(message->getSentenceId(), sentenceId);
    QCOMPARE(message->getTalker(), messageTalker);
    QVERIFY(!message->parent());
}

void TstNmeaMessage::lookupsThatFindNothing()
{
    // These sizes agree with the entries listed in factoryIds_data.
    QCOMPARE(NmeaMessage::standardFactories().size(), 35);
    QCOMPARE(NmeaMessage::proprietaryFactories().size(), 31);
    // createMessage returns null for an id missing from the table that the talker selects. Only
    // the talker PZVQ selects the proprietary table, so standard ids fail under PZVQ and
    // proprietary ids fail under SD.
    QVERIFY(!createMessage("SD", "XYZ"));
    QVERIFY(!createMessage("SD", "gga"));
    QVERIFY(!createMessage("SD", "SFICHK"));
    QVERIFY(!createMessage("PZVQ", "GGA"));
    QVERIFY(!createMessage("PZVQ", "NAK"));
    QVERIFY(!createMessage("PZVQ", QString()));
    // The talker test is case-sensitive: "pzvq" selects the standard table.
    QVERIFY(!createMessage("pzvq", "SFICHK"));
    QScopedPointer<NmeaMessage> dpt(createMessage("pzvq", "DPT"));
    QCOMPARE(dpt->metaObject()->className(), "MsgDpt");
}

// Every class's metadata parses, each field sits in its property, and a
// fresh message builds a sentence that passes the sentence check.
void TstNmeaMessage::everyClassMetadata()
{
    const int before = ValidatedProperty::ageingFieldCount();
    int classes = 0;
    for (const bool proprietary : { false, true }) {
        const auto &table
            = proprietary ? NmeaMessage::proprietaryFactories() : NmeaMessage::standardFactories();
        for (auto entry = table.cbegin(); entry != table.cend(); ++entry) {
            QScopedPointer<NmeaMessage> message(entry.value()(QStringLiteral("SD")));
            const QMetaObject *meta = message->metaObject();
            // Properties declared by QObject itself are skipped, so index - first is the position
            // in fields(). The check below shows that fields() follows property declaration order.
            const int first = QObject::staticMetaObject.propertyCount();
            QCOMPARE(message->fields().size(), meta->propertyCount() - first);
            for (int index = first; index < meta->propertyCount(); ++index) {
                const QVariant held = meta->property(index).read(message.data());
                QVERIFY2(held.value<ValidatedProperty *>() == message->fields().at(index - first),
                    meta->property(index).name());
                // Owned by the message, not its QObject children.
                QCOMPARE(message->fields().at(index - first)->parent(), nullptr);
            }
            // With no values set, the built sentence must still pass validateSentence.
            QCOMPARE(validateSentence(message->buildSentence()), 0);
            ++classes;
        }
    }
    // 35 standard plus 31 proprietary classes.
    QCOMPARE(classes, 66);
    // Every field value went with its message.
    QCOMPARE(ValidatedProperty::ageingFieldCount(), before);
}

void TstNmeaMessage::parseFieldCounts()
{
    MsgGga fewer(QStringLiteral("GP"));
    // Supplying fewer fields than the metadata declares is not an error; the fields not reached
    // stay invalid.
    QCOMPARE(fewer.deserializeParamaters(QStringLiteral("123519.00,5930.1234")), 0);
    QVERIFY(fewer.Latitude()->isValid());
    QVERIFY(!fewer.NorthOrSouth()->isValid());
    // The metadata default stays as it was.
    QVERIFY(fewer.GpsQualityIndicator()->isValid());
    QCOMPARE(fewer.GpsQualityIndicator()->getValue(), 0);

    MsgGga more(QStringLiteral("GP"));
    // Fields beyond those declared are ignored. "0042" is read as 42.
    QCOMPARE(more.deserializeParamaters(QStringLiteral("123519.00,5930.1234,N,01045.6789,E,1,08,"
                                                       "0.9,12.5,M,18.3,M,,0042,extra,more")),
        0);
    QCOMPARE(more.DifferentialReferenceStationId()->getValue(), 42);
}

// The third GGA field is NorthOrSouth. "X" is an invalid value (6) and "NN" has the wrong length
// (4). An empty field is accepted and leaves the field invalid.
void TstNmeaMessage::fieldErrorStopsParsing_data()
{
    QTest::addColumn<QString>("thirdField");
    QTest::addColumn<int>("result");
    QTest::newRow("invalid value") << "X" << 6;
    QTest::newRow("wrong field length") << "NN" << 4;
    QTest::newRow("empty allowed") << "" << 0;
}

void TstNmeaMessage::fieldErrorStopsParsing()
{
    QFETCH(QString, thirdField);
    QFETCH(int, result);
    MsgGga message(QStringLiteral("GP"));
    const int parsed
        = message.deserializeParamaters("123519.00,5930.1234," + thirdField + ",01045.6789,E,1");
    QCOMPARE(parsed, result);
    // Fields before the rejected one keep their parsed values, while Longitude, which comes after
    // it, is set only when parsing did not stop.
    QCOMPARE(message.UtcOfPosition()->getValue(), 123519.0);
    QCOMPARE(message.Latitude()->getValue(), 5930.1234);
    QVERIFY(!message.NorthOrSouth()->isValid());
    QCOMPARE(message.Longitude()->isValid(), result == 0);
}

void TstNmeaMessage::receivedMessageRepeatsItsText()
{
    const QString received = QStringLiteral(
        "$GPGGA,123519.00,5930.1234,N,01045.6789,E,1,08,0.9,12.5,M,18.3,M,,*57\r\n");
    QCOMPARE(validateSentence(received), 0);
    QScopedPointer<NmeaMessage> message(createMessage("SD", "GGA"));
    QCOMPARE(message->deserializeParamaters(parametersOf(received)), 0);
    // Written out as received, whatever the fields now hold.
    static_cast<MsgGga *>(message.data())->Latitude()->setValue(1.0);
    // The message was made with talker SD, yet the checksum stays 57. 'S' ^ 'D' and 'G' ^ 'P' both
    // give 0x17, so the SDGGA and GPGGA checksums are equal.
    QCOMPARE(message->buildSentence(),
        QStringLiteral("$SDGGA,123519.00,5930.1234,N,01045.6789,E,1,08,0.9,12.5,M,18.3,M,,"
                       "*57\r\n"));
    QCOMPARE(message->getParameters(), parametersOf(received));
}

void TstNmeaMessage::builtSentences_data()
{
    QTest::addColumn<QString>("talker");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("heartbeat") << "SD"
                               << "HBT"
                               << QVariantMap { { "RepeatInterval", "30" }, { "Status", "A" },
                                      { "SentenceIdentifier", "9" } }
                               << "$SDHBT,30,A,9*1E\r\n";
    QTest::newRow("time without offsets") << "SD"
                                          << "ZDA"
                                          << QVariantMap { { "Utc", "123519" }, { "Day", "14" },
                                                 { "Month", "03" }, { "Year", "2025" } }
                                          << "$SDZDA,123519.0,14,03,2025,,*58\r\n";
    // The unit fields f, M and F are not set in the row, so they come from the metadata defaults.
    QTest::newRow("depth with unit defaults")
        << "SD"
        << "DBT"
        << QVariantMap { { "DepthBlwTransducerFeet", "32.8" },
               { "DepthBlwTransducerMeters", "10.0" }, { "DepthBlwTransducerFathoms", "5.4" } }
        << "$SDDBT,32.8,f,10.0,M,5.4,F*0F\r\n";
    QTest::newRow("dimming command")
        << "SD"
        << "DDC"
        << QVariantMap { { "DimmingPreset", "D" }, { "BrightnessPercentage", "50" },
               { "ColorPalette", "D" }, { "Status", "C" } }
        << "$SDDDC,D,50,D,C*12\r\n";
    QTest::newRow("pair") << "PZVQ"
                          << "PAIR"
                          << QVariantMap { { "SourceSfi", "SD0109" },
                                 { "DestinationSfi", "SD0108" }, { "PairDevices", "P" } }
                          << "$PZVQPAIR,SD0109,SD0108,P*7A\r\n";
    // No values are set: the status fields write V by default, and the fixed IIVBW address
    // replaces the SD talker.
    QTest::newRow("fixed vbw address")
        << "SD"
        << "IIVBW" << QVariantMap() << sentence("IIVBW,,,V,,,V,,V,,V");
    // 200.6 is written with no decimals and rounded up to 201.
    QTest::newRow("range without decimals")
        << "SD"
        << "DPT" << QVariantMap { { "MaximumRangeScale", "200.6" } } << sentence("SDDPT,,,201");
    // A message with no fields still writes the comma after the address.
    QTest::newRow("no fields") << "SD"
                               << "XDR" << QVariantMap() << sentence("SDXDR,");
}

void TstNmeaMessage::builtSentences()
{
    QFETCH(QString, talker);
    QFETCH(QString, id);
    QFETCH(QVariantMap, values);
    QFETCH(QString, expected);
    QScopedPointer<NmeaMessage> message(createMessage(talker, id));
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        // Each map key is a property name, and the property holds the message's ValidatedProperty.
        // fromVariant returns 0 when it accepts the value.
        auto *field = message->property(qPrintable(value.key())).value<ValidatedProperty *>();
        QVERIFY2(field, qPrintable(value.key()));
        QCOMPARE(field->fromVariant(value.value()), 0);
    }
    QCOMPARE(message->buildSentence(), expected);
    QCOMPARE(validateSentence(expected), 0);
}

void TstNmeaMessage::faultyMetadataThrows_data()
{
    // which picks the class to construct in the switch of faultyMetadataThrows, and error is the
    // exact text that must be thrown.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("error");
    QTest::newRow("name mismatch") << 0
                                   << "void NmeaMessage::initializeProperties(): classinfo name "
                                      "and property name don't match!";
    QTest::newRow("unknown key")
        << 1 << "void NmeaMessage::initializeProperties(): classinfo field error!";
    QTest::newRow("bad number") << 2
                                << "void NmeaMessage::initializeProperties(): classinfo error!";
    QTest::newRow("bad limit") << 3 << "QValidator *NmeaMessage::createValidator: classinfo error!";
    QTest::newRow("validator without type")
        << 4 << "QValidator *NmeaMessage::createValidator: classinfo type error!";
    QTest::newRow("kind and property differ")
        << 5 << "void NmeaMessage::initializeProperties(): classinfo error!";
}

void TstNmeaMessage::faultyMetadataThrows()
{
    QFETCH(int, which);
    QFETCH(QString, error);
    const int before = ValidatedProperty::ageingFieldCount();
    // Twice: a faulty class is never remembered as read.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString thrown;
        try {
            switch (which) {
            case 0:
                // The constructor throws, so delete is never reached. The unchanged
                // ageingFieldCount below shows that field objects made before the throw were still
                // released.
                delete new MismatchedNames;
                break;
            case 1:
                delete new UnknownKey;
                break;
            case 2:
                delete new BadNumber;
                break;
            case 3:
                delete new BadLimit;
                break;
            case 4:
                delete new ValidatorOfNoType;
                break;
            default:
                delete new KindMismatch;
                break;
            }
        } catch (const char *text) {
            thrown = QString::fromLatin1(text);
        }
        QCOMPARE(thrown, error);
        QCOMPARE(ValidatedProperty::ageingFieldCount(), before);
    }
}

// debugLine is the exact debug text logged before the throw; the float message has a space before
// the colon and the int message has none. A float range needs two limits separated by ';', so "5"
// alone is rejected.
void TstNmeaMessage::faultyValidatorTexts_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("validatorText");
    QTest::addColumn<QString>("debugLine");
    QTest::addColumn<QString>("error");
    const QString prefix = QStringLiteral("QValidator *NmeaMessage::createValidator: classinfo ");
    QTest::newRow("real limit") << "float"
                                << "0;x" << prefix + "error : 0;x" << prefix + "error!";
    QTest::newRow("one real limit") << "float"
                                    << "5" << prefix + "error : 5" << prefix + "error!";
    QTest::newRow("integer limit") << "int"
                                   << "x;9" << prefix + "error: x;9" << prefix + "error!";
    QTest::newRow("other type") << "bool"
                                << "0;1" << prefix + "type error: 0;1" << prefix + "type error!";
}

void TstNmeaMessage::faultyValidatorTexts()
{
    QFETCH(QString, type);
    QFETCH(QString, validatorText);
    QFETCH(QString, debugLine);
    QFETCH(QString, error);
    // Debug output is switched on just for this call, so the expected line is actually emitted and
    // ignoreMessage can consume it. It is switched off again afterwards to match initTestCase.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(debugLine));
    QString thrown;
    try {
        delete NmeaMessage::createValidator(type, validatorText);
    } catch (const char *text) {
        thrown = QString::fromLatin1(text);
    }
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QCOMPARE(thrown, error);
}

void TstNmeaMessage::xdrMeasurements()
{
    const QString text = QStringLiteral("$IIXDR,D,2.1,M,DRAFT_FWD,D,2.4,M,DRAFT_AFT*4D\r\n");
    QCOMPARE(validateSentence(text), 0);
    MsgXdr drafts(QStringLiteral("II"));
    QCOMPARE(drafts.deserializeParamaters(parametersOf(text)), 0);
    // The fields are read in groups of four (type, value, unit, name), and each accepted group
    // adds one entry to every list.
    QCOMPARE(drafts.names(), QStringList({ "DRAFT_FWD", "DRAFT_AFT" }));
    QCOMPARE(drafts.values(), QList<float>({ 2.1f, 2.4f }));
    QCOMPARE(drafts.types(), QStringList({ "D", "D" }));
    QCOMPARE(drafts.units(), QStringList({ "M", "M" }));

    MsgXdr skipped(QStringLiteral("II"));
    QCOMPARE(skipped.deserializeParamaters(
                 "C,20.5,C,TEMP,D,1.0,F,A,D,-1,M,FWD,D,1.5,M,,D,,M,AFT,D,nan,M,FWD,"
                 "D,inf,M,AFT,D,3.0,M,AFT,D,4"),
        0);
    // The groups dropped here are: type C, unit F, a negative value, an empty name, an empty
    // value, nan, inf, and the incomplete trailing "D,4". Only "D,3.0,M,AFT" is kept.
    QCOMPARE(skipped.values(), QList<float>({ 3.0f }));
    MsgXdr six(QStringLiteral("II"));
    QCOMPARE(six.deserializeParamaters("D,1,M,FWD,D,2"), 0);
    QCOMPARE(six.values().size(), 1);
    // The trailing pair is not counted as a measurement, yet the sentence is written with the text
    // as received.
    QCOMPARE(six.buildSentence(), sentence("IIXDR,D,1,M,FWD,D,2"));
}

void TstNmeaMessage::gsvSatelliteRecords()
{
    MsgGsv gsv(QStringLiteral("GP"));
    QCOMPARE(gsv.deserializeParamaters("3,1,11,07,79,048,42,02,51,062,43,1"), 0);
    QCOMPARE(gsv.satelliteBlockCount(), 2);
    // After the three header fields come two four-field blocks and a final signal id of 1. Each
    // block comes back as five numbers with leading zeros dropped, e.g. 048 becomes 48.
    QCOMPARE(gsv.satelliteRecords(), QList<int>({ 7, 79, 48, 42, 1, 2, 51, 62, 43, 1 }));
    QCOMPARE(gsv.GSV_SignalID()->getValue(), 1);
}

void TstNmeaMessage::errorTableText()
{
    MsgPzvqErrortable table({ 70, -1, 84 }, { 3, -1, 0 });
    // Each -1 entry is written as an empty field. The two lists are written one after the other,
    // the first list before the second.
    QCOMPARE(table.buildSentence(), sentence("PZVQERRORTABLE,70,,84,3,,0"));
    MsgPzvqErrortable empty;
    QCOMPARE(empty.buildSentence(), sentence("PZVQERRORTABLE,"));
}

VGR_TEST_MAIN(TstNmeaMessage)
#include "tst_nmeamessage.moc"
