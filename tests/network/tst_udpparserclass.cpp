/*
 * Builds sentence datagrams and tag blocks with UdpParserClass's static helpers, then reads and
 * edits them again, checking the exact bytes, result codes and debug messages. Expected datagrams
 * come from the datagramfixture helpers: header() yields the five-character header and its NUL,
 * line() yields a backslash-delimited tag block with its checksum followed by a sentence, and
 * datagram() is a header plus one line. The per-code tag checks share one scheme of result codes
 * that the extractors and filters build on. The truncated rows feed every reader and changer input
 * that is cut or broken.
 */
#include "network/udpparserclass.h"

#include "datagramfixture.h"
#include "vgrtestmain.h"

using namespace datagramfixture;

// The wire format of sentence datagrams: what this unit writes must be
// byte-exact for its peers, and what it reads may be anything.
class TstUdpParserClass : public QObject
{
    Q_OBJECT

private slots:
    void tagBlockLayouts_data();
    void tagBlockLayouts();
    void tagBlockExampleChecksum();
    void prependHeader_data();
    void prependHeader();
    void verifyChecksum_data();
    void verifyChecksum();
    void tagChecks_data();
    void tagChecks();
    void checkDebugLines();
    void clusterWithoutCodeIsSilent();
    void destinations_data();
    void destinations();
    void extractors();
    void groupLineKey_data();
    void groupLineKey();
    void acknowledgedTag();
    void tagBlockChecksums_data();
    void tagBlockChecksums();
    void removeDestination();
    void addDestination();
    void sourceAndDestinationFilter();
    void truncatedDatagrams_data();
    void truncatedDatagrams();

private:
    // Filled by collect while it is installed as the message handler; static because a
    // QtMessageHandler is a plain function pointer and cannot capture.
    static QStringList debugLines;
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        debugLines.append(message);
    }
};

QStringList TstUdpParserClass::debugLines;

void TstUdpParserClass::tagBlockLayouts_data()
{
    QTest::addColumn<QStringList>("destinations");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("clusters");
    QTest::addColumn<QString>("expected");

    const QStringList none;
    const QStringList two { "CD0002", "EF0003" };
    // Parameters come in a fixed order: g, s, every d in list order, then x and z when clusters
    // are asked for, then n, and t last; the block starts with a backslash and has no star or
    // checksum.
    QTest::newRow("no destination, no text") << none << "" << false << "\\g:1-2-7,s:AB0001,n:15";
    QTest::newRow("destinations, no text")
        << two << "" << false << "\\g:1-2-7,s:AB0001,d:CD0002,d:EF0003,n:15";
    QTest::newRow("no destination, text")
        << none << "pzvqruntime" << false << "\\g:1-2-7,s:AB0001,n:15,t:pzvqruntime";
    QTest::newRow("destinations, text")
        << two << "pzvqsetup" << false << "\\g:1-2-7,s:AB0001,d:CD0002,d:EF0003,n:15,t:pzvqsetup";
    QTest::newRow("clusters, no text")
        << two << "" << true << "\\g:1-2-7,s:AB0001,d:CD0002,d:EF0003,x:Nav,z:Nav,n:15";
    QTest::newRow("clusters, text")
        << two << "abc" << true << "\\g:1-2-7,s:AB0001,d:CD0002,d:EF0003,x:Nav,z:Nav,n:15,t:abc";
    // Without destinations the cluster parameters are left out, even with
    // createTagBlockWithClusters.
    QTest::newRow("clusters need destinations")
        << none << "abc" << true << "\\g:1-2-7,s:AB0001,n:15,t:abc";
    // Only the exact text "noTag" suppresses the t parameter; the comparison is case-sensitive, so
    // "notag" is written as text.
    QTest::newRow("noTag writes no text") << none << "noTag" << false << "\\g:1-2-7,s:AB0001,n:15";
    QTest::newRow("notag is a text")
        << none << "notag" << false << "\\g:1-2-7,s:AB0001,n:15,t:notag";
}

void TstUdpParserClass::tagBlockLayouts()
{
    QFETCH(QStringList, destinations);
    QFETCH(QString, text);
    QFETCH(bool, clusters);
    QFETCH(QString, expected);
    // The numeric arguments 1, 2 and 7 form "g:1-2-7" and 15 becomes "n:15"; the text argument
    // sits between the second and third group numbers.
    const QString tag = clusters
        ? UdpParserClass::createTagBlockWithClusters(
            "AB0001", destinations, 1, 2, text, 7, 15, "Nav", "Nav")
        : UdpParserClass::createTagBlock("AB0001", destinations, 1, 2, text, 7, 15);
    QCOMPARE(tag, expected);
}

void TstUdpParserClass::tagBlockExampleChecksum()
{
    const QString tag
        = UdpParserClass::createTagBlock("AB0001", { "CD0002" }, 1, 2, "pzvqsetup", 7, 15);
    QCOMPARE(tag, QString("\\g:1-2-7,s:AB0001,d:CD0002,n:15,t:pzvqsetup"));
    // The checksum is taken over the block without its leading backslash and written as two
    // upper-case hex digits; an empty text gives "00".
    QCOMPARE(UdpParserClass::checksum(tag.mid(1)), QString("0D"));
    QCOMPARE(UdpParserClass::checksum(QString()), QString("00"));
}

void TstUdpParserClass::prependHeader_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QByteArray>("expected");
    // Exactly five characters of the header are written, shorter text padded with NUL, then one
    // NUL separator before the body: "Ab" becomes "Ab" plus four NULs, ten bytes in all.
    QTest::newRow("datagram header") << "UdPbC" << QByteArray("UdPbC\0body", 10);
    QTest::newRow("longer text, five taken") << "RaUdPx" << QByteArray("RaUdP\0body", 10);
    QTest::newRow("short text padded") << "Ab" << QByteArray("Ab\0\0\0\0body", 10);
    // A character outside Latin-1 is written as a zero byte, so "A", U+263A, "C" gives "A\0C" plus
    // the padding NUL and the separator.
    QTest::newRow("beyond Latin-1")
        << QString("A") + QChar(0x263A) + "C" << QByteArray("A\0C\0\0\0body", 10);
}

void TstUdpParserClass::prependHeader()
{
    QFETCH(QString, header);
    QFETCH(QByteArray, expected);
    QByteArray datagram("body");
    UdpParserClass::prependHeader(datagram, header);
    QCOMPARE(datagram, expected);
}

void TstUdpParserClass::verifyChecksum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    // Result codes: 0 when the two digits after the star match (in either case), -1 on a mismatch,
    // 1 when there is no star at all, -2 when the star is not followed by two digits.
    QTest::newRow("match") << "g:1-1-3,s:AB0001,n:12*72" << 0;
    QTest::newRow("lower case match") << "g:1-2-7,s:AB0001,d:CD0002,n:15,t:pzvqsetup*0d" << 0;
    QTest::newRow("mismatch") << "g:1-1-3,s:AB0001,n:12*73" << -1;
    QTest::newRow("no star") << "g:1-1-3,s:AB0001,n:12" << 1;
    QTest::newRow("star misplaced") << "g:1-1-3,s:AB0001,n:12*7" << -2;
}

void TstUdpParserClass::verifyChecksum()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QCOMPARE(UdpParserClass::verifyChecksum(text), result);
}

void TstUdpParserClass::tagChecks_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("result");

    // Result codes shared by the tag checks: 0 valid, -1 code not found, -2 value not closed by a
    // comma or star, or empty, -3 wrong format, -4 line number outside 1 to 999; the "*hh" endings
    // show the checks never read the checksum digits.
    QTest::newRow("source valid") << "s"
                                  << "g:1-1-3,s:AB0001,n:12*5C" << 0;
    QTest::newRow("source ends at star") << "s"
                                         << "s:AB0001*hh" << 0;
    // A source must be six characters long, so seven characters give -3.
    QTest::newRow("source too long") << "s"
                                     << "s:AB00001,n:1*hh" << -3;
    QTest::newRow("source missing") << "s"
                                    << "n:1*hh" << -1;
    QTest::newRow("source without end") << "s"
                                        << "s:AB0001" << -2;
    QTest::newRow("source empty value") << "s"
                                        << "s:*hh" << -2;

    QTest::newRow("line valid") << "n"
                                << "g:1-1-3,s:AB0001,n:12*5C" << 0;
    QTest::newRow("line 1") << "n"
                            << "s:AB0001,n:1*hh" << 0;
    QTest::newRow("line 999") << "n"
                              << "s:AB0001,n:999*hh" << 0;
    // Line numbers must be numeric and inside 1 to 999: 0 and 1000 give -4, while "1a" is a format
    // error, -3.
    QTest::newRow("line 0") << "n"
                            << "s:AB0001,n:0*hh" << -4;
    QTest::newRow("line 1000") << "n"
                               << "s:AB0001,n:1000*hh" << -4;
    QTest::newRow("line 1a") << "n"
                             << "s:AB0001,n:1a*hh" << -3;
    QTest::newRow("line missing") << "n"
                                  << "s:AB0001*hh" << -1;
    QTest::newRow("line without end") << "n"
                                      << "s:AB0001,n:5" << -2;

    // A tag block without any d parameter is addressed to everyone and gives 1, not an error.
    QTest::newRow("no destination is for all") << "d"
                                               << "g:1-1-3,s:AB0001,n:12*5C" << 1;
    QTest::newRow("two destinations") << "d"
                                      << "d:AB0001,d:CD0002,n:1*hh" << 0;
    // Every destination is checked, not just the first: the five-character second one fails with
    // -3.
    QTest::newRow("second destination short") << "d"
                                              << "d:AB0001,d:CD002,n:1*hh" << -3;
    QTest::newRow("destination without end") << "d"
                                             << "s:AB0001,d:CD0002" << -2;

    // Cluster names may have at most 15 characters; 16 give -3.
    QTest::newRow("cluster 15 characters") << "x"
                                           << "x:ABCDEFGHIJKLMNO,n:1*hh" << 0;
    QTest::newRow("cluster 16 characters") << "x"
                                           << "x:ABCDEFGHIJKLMNOP,n:1*hh" << -3;
    QTest::newRow("cluster missing") << "x"
                                     << "s:AB0001,n:1*hh" << -1;
    QTest::newRow("cluster without end") << "x"
                                         << "x:Nav" << -2;
    QTest::newRow("source cluster 16") << "z"
                                       << "z:ABCDEFGHIJKLMNOP,n:1*hh" << -3;
    QTest::newRow("source cluster valid") << "z"
                                          << "x:Nav,z:Nav,n:5*hh" << 0;
}

void TstUdpParserClass::tagChecks()
{
    QFETCH(QString, check);
    QFETCH(QString, tag);
    QFETCH(int, result);
    // Any check code other than s, n, d and x falls through to checkSourceCluster, which serves
    // the z rows.
    int actual = 0;
    if (check == "s")
        actual = UdpParserClass::checkSourceTag(tag);
    else if (check == "n")
        actual = UdpParserClass::checkLineTag(tag);
    else if (check == "d")
        actual = UdpParserClass::checkDestinationTag(tag);
    else if (check == "x")
        actual = UdpParserClass::checkDestinationCluster(tag);
    else
        actual = UdpParserClass::checkSourceCluster(tag);
    QCOMPARE(actual, result);
}

void TstUdpParserClass::checkDebugLines()
{
    // Each failure prints its own debug message with the checked text appended; ignoreMessage
    // fails the test if the exact line is not printed.
    QTest::ignoreMessage(QtDebugMsg, "Source tag not found: n:1*hh");
    QCOMPARE(UdpParserClass::checkSourceTag("n:1*hh"), -1);
    QTest::ignoreMessage(QtDebugMsg, "Line number inside tag is out of range (1 - 999): n:0*hh");
    QCOMPARE(UdpParserClass::checkLineTag("n:0*hh"), -4);
    QTest::ignoreMessage(QtDebugMsg, "Wrong format of destination tag: d:CD002,n:1*hh");
    QCOMPARE(UdpParserClass::checkDestinationTag("d:CD002,n:1*hh"), -3);
    QTest::ignoreMessage(QtDebugMsg, "Wrong format of source cluster: z:ABCDEFGHIJKLMNOP*hh");
    QCOMPARE(UdpParserClass::checkSourceCluster("z:ABCDEFGHIJKLMNOP*hh"), -3);
}

void TstUdpParserClass::clusterWithoutCodeIsSilent()
{
    debugLines.clear();
    // The previous handler is restored before any assertion, because a failing QCOMPARE returns at
    // once and would otherwise leave collect installed for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const int result = UdpParserClass::checkDestinationCluster("s:AB0001,n:1*hh");
    qInstallMessageHandler(previous);
    QCOMPARE(result, -1);
    // A missing destination cluster gives -1 like the other checks but, unlike the source check,
    // prints nothing; on failure the collected lines are joined into the message.
    QVERIFY2(debugLines.isEmpty(), qPrintable(debugLines.join('|')));
}

void TstUdpParserClass::destinations_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QStringList>("expected");
    const QString sentence = datagramfixture::sentence("SDDPT,1.0,0.0");
    // Destinations are returned in the order they appear in the tag block.
    QTest::newRow("none") << datagram("g:1-1-3,s:AB0001,n:12", sentence) << QStringList();
    QTest::newRow("two in order") << datagram("s:AB0001,d:AB0001,d:CD0002,n:5", sentence)
                                  << QStringList { "AB0001", "CD0002" };
    // Only the tag block of the first line is read, so the second line's destination is not
    // returned.
    QTest::newRow("second line not read") << header() + line("s:AB0001,d:AB0001,n:5", sentence)
            + line("s:AB0001,d:EF0003,n:6", sentence)
                                          << QStringList { "AB0001" };
    // A malformed destination empties the whole list rather than returning the valid part.
    QTest::newRow("malformed destination")
        << datagram("s:AB0001,d:AB001,n:5", sentence) << QStringList();
}

void TstUdpParserClass::destinations()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QStringList, expected);
    QCOMPARE(UdpParserClass::getDestinationSfis(datagram), expected);
}

void TstUdpParserClass::extractors()
{
    const QByteArray alert
        = datagram("g:1-1-4,s:AB0001,d:CD0002,x:Nav,z:Bridge,n:5", sentence("SDALF,1"));
    // The tag block is returned without its backslashes but with its star and checksum.
    QCOMPARE(UdpParserClass::getTagBlock(alert),
        QString("g:1-1-4,s:AB0001,d:CD0002,x:Nav,z:Bridge,n:5*")
            + tagChecksum("g:1-1-4,s:AB0001,d:CD0002,x:Nav,z:Bridge,n:5"));
    QCOMPARE(UdpParserClass::getSourceSfi(alert), QString("AB0001"));
    QCOMPARE(UdpParserClass::getDestinationCluster(alert), QString("Nav"));
    QCOMPARE(UdpParserClass::getSourceCluster(alert), QString("Bridge"));
    QCOMPARE(UdpParserClass::getLineNumber(alert), QString("5"));

    // A cluster as the last parameter ends at the "*".
    const QByteArray lastCluster = datagram("s:AB0001,n:5,x:Nav", sentence("SDALF,1"));
    QCOMPARE(UdpParserClass::getDestinationCluster(lastCluster), QString("Nav"));

    const QByteArray plain = datagram("s:AB0001,n:17", sentence("SDDPT,1.0,0.0"));
    // A plain datagram has no cluster, is neither an acknowledgement nor serialized data, and
    // passes the whole tag block check with 0.
    QCOMPARE(UdpParserClass::getDestinationCluster(plain), QString());
    QVERIFY(!UdpParserClass::isAcknowledgement(plain));
    QVERIFY(!UdpParserClass::isSerializedData(plain));
    QCOMPARE(UdpParserClass::checkDatagramTagBlock(plain), 0);

    // A five-character source gives an empty SFI, and the whole-block check passes on the source
    // check's -1.
    const QByteArray noSource = datagram("g:1-1-3,s:AB001,n:12", sentence("SDDPT,1.0,0.0"));
    QCOMPARE(UdpParserClass::getSourceSfi(noSource), QString());
    QCOMPARE(UdpParserClass::checkDatagramTagBlock(noSource), -1);

    // The tag block read is the one of the last line.
    const QByteArray twoLines = header() + line("s:AB0001,n:1", sentence("A"))
        + line("g:2-2-3,s:CD0002,n:2", sentence("B"));
    QCOMPARE(UdpParserClass::getTagBlock(twoLines),
        "g:2-2-3,s:CD0002,n:2*" + tagChecksum("g:2-2-3,s:CD0002,n:2"));
    // splitDatagram's parts joined again with backslashes give a text in which getTagBlockOfText
    // finds the same last tag block.
    QCOMPARE(UdpParserClass::getTagBlockOfText(
                 UdpParserClass::splitDatagram(twoLines).join(QLatin1Char('\\'))),
        UdpParserClass::getTagBlock(twoLines));
}

void TstUdpParserClass::groupLineKey_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("key");
    const QString sentence = datagramfixture::sentence("PZVQAVG,Type_Setup");
    // The key is the three group numbers and the line number joined with dashes; without a g
    // parameter the group counts as 1-1-1, giving "1-1-1-7".
    QTest::newRow("no group") << datagram("s:AB0001,n:7", sentence) << "1-1-1-7";
    QTest::newRow("group") << datagram("g:2-3-17,s:AB0001,n:41,t:pzvqsetup", sentence)
                           << "2-3-17-41";
    // Any failure gives an empty key: a line number out of range, no tag block at all, or a "g:"
    // with no value before the star.
    QTest::newRow("line out of range") << datagram("g:2-3-17,s:AB0001,n:0", sentence) << "";
    QTest::newRow("no tag block") << QByteArray("UdPbC\0$X*00\r\n", 13) << "";
    QTest::newRow("group without end") << datagram("s:AB0001,n:7,g:", sentence) << "";
}

void TstUdpParserClass::groupLineKey()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, key);
    QCOMPARE(UdpParserClass::getGroupLineKey(datagram), key);
}

void TstUdpParserClass::acknowledgedTag()
{
    // The t value is "pzvqack" followed by a group line key; getAcknowledgedTag returns that key,
    // "2-3-17-41", in the same form getGroupLineKey builds.
    const QByteArray ack
        = datagram("g:1-1-9,s:AB0001,d:CD0002,n:3,t:pzvqack2-3-17-41", "$PZVQAVG,ackmessage\r\n");
    QVERIFY(UdpParserClass::isAcknowledgement(ack));
    QVERIFY(UdpParserClass::isSerializedData(ack));
    QCOMPARE(UdpParserClass::getAcknowledgedTag(ack), QString("2-3-17-41"));
}

void TstUdpParserClass::tagBlockChecksums_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("valid");
    const QString s = sentence("SDDPT,1.0,0.0");
    // Every line's checksum is checked: replacing n:2 with n:3 keeps the old checksum of the
    // second line, so the datagram fails.
    QTest::newRow("two correct") << header() + line("s:AB0001,n:1", s) + line("s:AB0001,n:2", s)
                                 << true;
    QByteArray wrong = header() + line("s:AB0001,n:1", s) + line("s:AB0001,n:2", s);
    wrong.replace("n:2*", "n:3*");
    QTest::newRow("one wrong") << wrong << false;
    // Lower-case hex digits are accepted, and a tag block without a star has nothing to check and
    // passes, as with verifyChecksum's result 1.
    QTest::newRow("lower case digits")
        << header() + "\\g:1-2-7,s:AB0001,d:CD0002,n:15,t:pzvqsetup*0d\\" + s.toLatin1() << true;
    QTest::newRow("no star passes") << header() + "\\s:AB0001,n:1\\" + s.toLatin1() << true;
}

void TstUdpParserClass::tagBlockChecksums()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, valid);
    QCOMPARE(UdpParserClass::verifyTagBlockChecksums(datagram), valid);
}

void TstUdpParserClass::removeDestination()
{
    const QString s = sentence("PZVQAVG,Type_Setup");
    QByteArray datagram = datagramfixture::datagram("s:AB0001,d:CD0002,d:GH0003,n:5", s);
    // The datagram is changed in place: the d parameter and its comma are removed and the checksum
    // recomputed, here to 78, so the result verifies again.
    UdpParserClass::removeDestinationFromDatagram(datagram, "CD0002");
    QCOMPARE(datagram, header() + "\\s:AB0001,d:GH0003,n:5*78\\" + s.toLatin1());
    QVERIFY(UdpParserClass::verifyTagBlockChecksums(datagram));

    // Removing the last destination leaves a block addressed to everyone, with checksum 06.
    UdpParserClass::removeDestinationFromDatagram(datagram, "GH0003");
    QCOMPARE(datagram, header() + "\\s:AB0001,n:5*06\\" + s.toLatin1());

    const QByteArray unchanged = datagram;
    // An SFI that is not among the destinations leaves the bytes unchanged.
    UdpParserClass::removeDestinationFromDatagram(datagram, "ZZ9999");
    QCOMPARE(datagram, unchanged);
}

void TstUdpParserClass::addDestination()
{
    const QString s = sentence("SDDPT,1.0,0.0");
    const QByteArray forAll = datagram("g:1-1-4,s:AB0001,n:5", s);
    // A new datagram is returned with the destination inserted after the source and before the
    // line number, with the checksum matching a fixture-built one.
    const QByteArray addressed = UdpParserClass::addDestinationToDatagram(forAll, "CD0002");
    QCOMPARE(addressed, datagram("g:1-1-4,s:AB0001,d:CD0002,n:5", s));
    // A datagram that already has a destination is returned unchanged; no second destination is
    // added.
    QCOMPARE(UdpParserClass::addDestinationToDatagram(addressed, "EF0003"), addressed);
}

void TstUdpParserClass::sourceAndDestinationFilter()
{
    const QByteArray datagram = datagramfixture::datagram("s:AB0001,d:CD0002,n:5", "$X*00\r\n");
    // 0 when the destination is the given own SFI and the source is in the allowed list, -1 when
    // the datagram is addressed elsewhere, -2 when the source is not allowed.
    QCOMPARE(UdpParserClass::checkSourceAndDestination(datagram, "CD0002", { "AB0001" }), 0);
    QCOMPARE(UdpParserClass::checkSourceAndDestination(datagram, "EF0003", { "AB0001" }), -1);
    QCOMPARE(UdpParserClass::checkSourceAndDestination(datagram, "CD0002", { "EF0003" }), -2);
    // A datagram without any destination is destined for every SFI.
    QVERIFY(UdpParserClass::isDestinedFor(
        datagramfixture::datagram("s:AB0001,n:5", "$X*00\r\n"), "ZZ0000"));
}

// Datagrams from the network may be cut anywhere; every reader must answer
// with its empty or negative result.
void TstUdpParserClass::truncatedDatagrams_data()
{
    QTest::addColumn<QByteArray>("datagram");
    // A datagram using every code, with the acknowledged key cut short; its first zero to six
    // bytes end inside the header or just after its NUL.
    const QByteArray full = datagram(
        "g:1-1-9,s:AB0001,d:CD0002,x:Nav,z:Nav,n:3,t:pzvqack1-1-1-", "$PZVQAVG,ackmessage\r\n");
    for (int size = 0; size <= 6; ++size)
        QTest::newRow(qPrintable(QString("first %1 bytes").arg(size))) << full.left(size);
    QTest::newRow("no NUL") << QByteArray("UdPbC");
    QTest::newRow("no backslash") << QByteArray("UdPbC\0s:AB0001,n:3*00", 21);
    QTest::newRow("tag not closed") << QByteArray("UdPbC\0\\s:AB0001,n:3*00", 22);
    QTest::newRow("ack without star") << QByteArray("UdPbC\0\\t:pzvqack", 16);
    QTest::newRow("ack star before") << QByteArray("UdPbC\0\\*\\t:pzvqack1-1", 21);
    QTest::newRow("codes at the end") << QByteArray("UdPbC\0\\x:\\s:", 12);
    // Backslashes with no header or NUL before them.
    QTest::newRow("only backslashes") << QByteArray("\\\\\\\\\\\\");
    // Two literals, so that the NUL is not read as the octal escape "\000"
    // followed by "1"; the length comes from the array itself.
    static const char nulInsideTag[] = "UdPbC\0\\s:AB\0" "0001,n:3*00\\$A\r\n";
    // The array's size less the literal's terminating NUL gives the length, so the embedded NULs
    // stay in the data.
    QTest::newRow("NUL inside tag") << QByteArray(nulInsideTag, sizeof nulInsideTag - 1);
    static const char nulInsideHeader[] = "Ud\0bC\0\\s:AB0001,n:3*00\\$A\r\n";
    QTest::newRow("NUL inside header") << QByteArray(nulInsideHeader, sizeof nulInsideHeader - 1);
}

void TstUdpParserClass::truncatedDatagrams()
{
    QFETCH(QByteArray, datagram);
    // Each reader answers with an empty string or list; the whole-block check must be negative.
    QCOMPARE(UdpParserClass::getTagBlock(datagram), QString());
    QCOMPARE(UdpParserClass::getTagBlockOfText(
                 UdpParserClass::splitDatagram(datagram).join(QLatin1Char('\\'))),
        QString());
    QCOMPARE(UdpParserClass::getSourceSfi(datagram), QString());
    QCOMPARE(UdpParserClass::getDestinationSfis(datagram), QStringList());
    QCOMPARE(UdpParserClass::getDestinationCluster(datagram), QString());
    QCOMPARE(UdpParserClass::getSourceCluster(datagram), QString());
    QCOMPARE(UdpParserClass::getLineNumber(datagram), QString());
    QCOMPARE(UdpParserClass::getGroupLineKey(datagram), QString());
    QCOMPARE(UdpParserClass::getAcknowledgedTag(datagram), QString());
    QVERIFY(UdpParserClass::checkDatagramTagBlock(datagram) < 0);
    // The changers need only not read out of range (the fuzz target runs
    // them under the address sanitizer).
    UdpParserClass::addDestinationToDatagram(datagram, "CD0002");
    QByteArray changed = datagram;
    UdpParserClass::removeDestinationFromDatagram(changed, "CD0002");
    // Removing from a broken datagram leaves its bytes unchanged.
    QCOMPARE(changed, datagram);
}

VGR_TEST_MAIN(TstUdpParserClass)
#include "tst_udpparserclass.moc"
