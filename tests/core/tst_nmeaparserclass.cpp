/*
 * Checks both directions of NmeaParserClass: dataToNmeaList cuts a record into "$PZVQAVG"
 * sentences and returns them as a serialized-data group for UDP, and nmeaListToData joins the
 * payloads of a received group back into the record and emits dataReceived. The cutting rows pin
 * the exact sentence lengths. The round-trip rows use a separate receiving parser so no state is
 * shared with the sender. The remaining rows show which malformed sentences contribute nothing,
 * and that checksums are not verified when joining.
 */
#include "core/nmeaparserclass.h"
#include "nmea/nmeamessage.h"

#include "forwardingfixture.h"
#include "vgrtestmain.h"

#include <QSignalSpy>

using vgrtest::completeSentence;

// Records cut into "$PZVQAVG" sentences of at most 82 characters and joined
// back from a received group.
class TstNmeaParserClass : public QObject
{
    Q_OBJECT

private slots:
    void cutting_data();
    void cutting();
    void cutGroupIsSerializedDataForTheNetwork();
    void recordsJoinBackExactly_data();
    void recordsJoinBackExactly();
    void joiningBadSentences_data();
    void joiningBadSentences();
    void joiningKeepsWrongChecksumsAndOrder();
};

// Each sentence is "$PZVQAVG," (9 characters), a chunk of up to 68, "*" with two checksum digits
// (3) and "\r\n" (2): 9 + 68 + 5 = 82, and one character gives 9 + 1 + 5 = 15.
void TstNmeaParserClass::cutting_data()
{
    QTest::addColumn<int>("recordLength");
    QTest::addColumn<QList<int>>("sentenceLengths");

    QTest::newRow("empty record, no sentence") << 0 << QList<int>();
    QTest::newRow("one character") << 1 << QList<int>({ 15 });
    QTest::newRow("68 characters fill one sentence") << 68 << QList<int>({ 82 });
    QTest::newRow("69 characters spill one") << 69 << QList<int>({ 82, 15 });
    QTest::newRow("136 characters, two full") << 136 << QList<int>({ 82, 82 });
}

void TstNmeaParserClass::cutting()
{
    QFETCH(int, recordLength);
    QFETCH(QList<int>, sentenceLengths);

    QString record;
    // Cycling letters make a chunk that is lost, doubled or misplaced show up when the chunks are
    // joined.
    for (int index = 0; index < recordLength; ++index)
        record += QChar('a' + index % 26);
    NmeaParserClass parser;
    const QStringList sentences = parser.dataToNmeaList(record, "PZVQAVG").sentences();
    QList<int> lengths;
    QString chunks;
    for (const QString &sentence : sentences) {
        lengths << sentence.length();
        QVERIFY(sentence.startsWith("$PZVQAVG,"));
        QVERIFY(sentence.endsWith("\r\n"));
        // The checksum covers formatter, comma and chunk, not the "$".
        QCOMPARE(verifyChecksum(sentence.mid(1, sentence.length() - 3)), 0);
        QCOMPARE(validateSentence(sentence), 0);
        // Skips the 9-character prefix and the 5-character suffix, leaving only the chunk.
        chunks += sentence.mid(9, sentence.length() - 14);
    }
    QCOMPARE(lengths, sentenceLengths);
    QCOMPARE(chunks, record);
    // The parser keeps the sentences it last produced and the formatter used.
    QCOMPARE(parser.getSentSentences(), sentences);
    QCOMPARE(parser.getFormatter(), QString("PZVQAVG"));
}

void TstNmeaParserClass::cutGroupIsSerializedDataForTheNetwork()
{
    NmeaParserClass parser;
    const NmeaGroupInfo group = parser.dataToNmeaList("Type_Setup,Ob,A=1", "PZVQAVG");
    QCOMPARE(group.sentences(), QStringList(completeSentence("PZVQAVG,Type_Setup,Ob,A=1")));
    QCOMPARE(group.port(), UDP);
    QCOMPARE(group.messageType(), int(SerializedData));
    QVERIFY(group.sourceSfi().isEmpty());
    QVERIFY(group.destinationSfis().isEmpty());
    // The overload without formatter.
    QCOMPARE(parser.dataToNmeaList("x").sentences(), QStringList(completeSentence("PZVQMMM,x")));
}

// Each record must come back unchanged after cutting and joining, including text that looks like
// the formatter or a checksum.
void TstNmeaParserClass::recordsJoinBackExactly_data()
{
    QTest::addColumn<QString>("record");

    QTest::newRow("commas and equals")
        << "Type_Setup,SingleProperty,ESSetup,OptionsSetup,AutoFunctions=1";
    QTest::newRow("a monitored sentence with the formatter")
        << "Type_SetupCommsInfo,ComminicationInformation,CommsData=$PZVQAVG<Type_Setup0";
    QTest::newRow("the formatter with its comma") << "CommsData=PZVQAVG,PZVQAVG,x";
    // The 64 x's put "PZVQAVG," at positions 64 to 71, across the 68-character cut.
    QTest::newRow("the formatter across a cut") << QString(64, 'x') + "PZVQAVG,tail";
    QTest::newRow("stars") << "A=*,B=**,C=*1F";
    QString longRecord;
    // At least 10000 characters, so at least 148 sentences of 68-character chunks.
    while (longRecord.length() < 10000)
        longRecord += QStringLiteral("Name%1=%1,").arg(longRecord.length());
    QTest::newRow("a long record") << longRecord;
}

void TstNmeaParserClass::recordsJoinBackExactly()
{
    QFETCH(QString, record);

    NmeaParserClass sender;
    NmeaParserClass receiver;
    QSignalSpy received(&receiver, &NmeaParserClass::dataReceived);
    const QString joined = receiver.nmeaListToData(sender.dataToNmeaList(record, "PZVQAVG"));
    QCOMPARE(joined, record);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toString(), record);
    QCOMPARE(receiver.getReceivedData(), record);
    QCOMPARE(receiver.getLastAddress(), QString("PZVQAVG"));
}

// The rows show that a sentence contributes only when it starts with "$", ends with "\r\n", and
// has a "*" after the first comma; its payload runs from that comma to the last "*".
void TstNmeaParserClass::joiningBadSentences_data()
{
    QTest::addColumn<QStringList>("sentences");
    QTest::addColumn<QString>("joined");

    const QString good = completeSentence("PZVQAVG,good");
    QTest::newRow("no sentences") << QStringList() << "";
    QTest::newRow("empty") << QStringList({ "", good }) << "good";
    QTest::newRow("dollar alone") << QStringList({ "$", "$\r\n", good }) << "good";
    QTest::newRow("dollar star") << QStringList({ "$*", "$*\r\n", good }) << "good";
    QTest::newRow("exclamation mark") << QStringList({ "!", "!PZVQAVG,x*00\r\n" }) << "";
    QTest::newRow("no line end") << QStringList({ "$PZVQAVG,lost*00", good }) << "good";
    QTest::newRow("no dollar") << QStringList({ "PZVQAVG,lost*00\r\n" }) << "";
    QTest::newRow("no payload") << QStringList({ completeSentence("PZVQAVG"), good }) << "good";
    QTest::newRow("empty payload") << QStringList({ completeSentence("PZVQAVG,"), good }) << "good";
    QTest::newRow("no star") << QStringList({ "$PZVQAVG,lost\r\n", good }) << "good";
    QTest::newRow("star last") << QStringList({ "$PZVQAVG,kept*\r\n" }) << "kept";
    QTest::newRow("several stars") << QStringList({ "$PZVQAVG,a*b*c*4F\r\n" }) << "a*b*c";
    QTest::newRow("star before the comma") << QStringList({ "$PZVQ*AVG,x\r\n", good }) << "good";
    // The inner line end is dropped, so the two halves join as "ab".
    QTest::newRow("line end inside") << QStringList({ "$PZVQAVG,a\r\nb*00\r\n" }) << "ab";
}

void TstNmeaParserClass::joiningBadSentences()
{
    QFETCH(QStringList, sentences);
    QFETCH(QString, joined);

    NmeaParserClass parser;
    QSignalSpy received(&parser, &NmeaParserClass::dataReceived);
    QCOMPARE(parser.nmeaListToData(NmeaGroupInfo(sentences, UDP)), joined);
    // Nothing is emitted for an empty result.
    QCOMPARE(received.count(), joined.isEmpty() ? 0 : 1);
}

// Wrong checksums and another address are still joined, in the order given; the trailing comma of
// "first," stays, giving "first,secondthird".
void TstNmeaParserClass::joiningKeepsWrongChecksumsAndOrder()
{
    NmeaParserClass parser;
    const QStringList sentences
        = { "$PZVQAVG,first,*00\r\n", completeSentence("OTHER,second"), "$PZVQAVG,third*FF\r\n" };
    QCOMPARE(parser.nmeaListToData(NmeaGroupInfo(sentences, UDP)), QString("first,secondthird"));
}

VGR_TEST_MAIN(TstNmeaParserClass)
#include "tst_nmeaparserclass.moc"
