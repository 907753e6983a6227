#ifndef UDPPARSERCLASS_H
#define UDPPARSERCLASS_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

// Every sentence datagram starts with these five characters and one NUL byte.
constexpr char NMEA_DATAGRAM_HEADER[] = "UdPbC";

// The codec of sentence datagrams: builds the tag blocks this unit sends and
// checks and reads the ones it receives. Stateless; every operation is
// static. Datagrams are byte arrays in Latin-1, header and NUL included; a
// tag text is what lies between the backslashes of one tag block, "*" and
// checksum included.
//
// Received datagrams come from any unit on the network, so no reader here
// may assume a well-formed datagram: on short, truncated or garbled input
// each gives its empty or negative result.
class UdpParserClass : public QObject
{
    Q_OBJECT

public:
    explicit UdpParserClass(QObject *parent = nullptr);

    // Building
    static QString createTagBlock(const QString &sourceSfi, const QStringList &destinationSfis,
        int sentenceNumber, int sentenceCount, const QString &text, int groupId, int lineNumber);
    static QString createTagBlockWithClusters(const QString &sourceSfi,
        const QStringList &destinationSfis, int sentenceNumber, int sentenceCount,
        const QString &text, int groupId, int lineNumber, const QString &destinationCluster,
        const QString &sourceCluster);
    static void prependHeader(QByteArray &datagram, const QString &header);

    // The tag and sentence checksum: XOR of the Latin-1 codes, two upper-case
    // hexadecimal digits.
    static QString checksum(const QByteArray &latin1Text);
    static QString checksum(const QString &text);
    // 1 no "*"; -2 the "*" is not third from the end; -1 the digits differ
    // (compared without regard to case); 0 they match.
    static int verifyChecksum(const QString &text);

    // Checks on one tag text
    static int checkSourceTag(const QString &tag);
    static int checkLineTag(const QString &tag);
    static int checkDestinationTag(const QString &tag);
    static int checkDestinationCluster(const QString &tag);
    static int checkSourceCluster(const QString &tag);

    // Reading a datagram. The readers that take a tag block as well use the
    // one already read (getTagBlock), so that a datagram is split only once.
    static QString getTagBlock(QByteArray datagram);
    static QString getTagBlock(const QStringList &pieces);
    // The same for the datagram's text (splitDatagram before the split).
    static QString getTagBlockOfText(const QString &text);
    static int checkDatagramSourceTag(const QByteArray &datagram);
    static int checkDatagramLineTag(const QByteArray &datagram);
    static int checkDatagramDestinationTag(const QByteArray &datagram);
    static int checkDatagramDestinationCluster(const QByteArray &datagram);
    static int checkDatagramSourceCluster(const QByteArray &datagram);
    static int checkDatagramTagBlock(const QByteArray &datagram);
    static QString getSourceSfi(const QByteArray &datagram);
    static QString getSourceSfi(const QByteArray &datagram, const QString &tagBlock);
    static QStringList getDestinationSfis(const QByteArray &datagram);
    static QStringList getDestinationSfis(const QByteArray &datagram, const QString &tagBlock);
    static QString getDestinationCluster(const QByteArray &datagram);
    static QString getDestinationCluster(const QByteArray &datagram, const QString &tagBlock);
    static QString getSourceCluster(const QByteArray &datagram);
    static QString getSourceCluster(const QByteArray &datagram, const QString &tagBlock);
    static QString getLineNumber(const QByteArray &datagram);
    static QString getLineNumber(const QByteArray &datagram, const QString &tagBlock);
    static QString getGroupLineKey(const QByteArray &datagram);
    static QString getGroupLineKey(const QByteArray &datagram, const QString &tagBlock);
    static bool verifyTagBlockChecksums(const QByteArray &datagram);
    // The same on the pieces of splitDatagram.
    static bool verifyTagBlockChecksums(const QStringList &pieces);
    static bool isAcknowledgement(const QByteArray &datagram);
    static bool isSerializedData(const QByteArray &datagram);
    static QString getAcknowledgedTag(const QByteArray &datagram);
    static bool isSourceSfiInList(const QByteArray &datagram, const QStringList &sfis);
    static bool isDestinedFor(const QByteArray &datagram, const QString &sfi);
    static int checkSourceAndDestination(
        const QByteArray &datagram, const QString &sfi, const QStringList &sourceSfis);

    // Plain searches for the short codes and texts of tag blocks (cheaper
    // than Qt's general ones); -1 when not found.
    static int find(const QString &text, const char *latin1, int from = 0);
    static int find(const QByteArray &data, const char *text, int from = 0);

    // The datagram read as text: the header's NUL dropped, cut at the next
    // NUL byte, split at every backslash (empty pieces kept).
    static QStringList splitDatagram(QByteArray datagram);
    // The same text before the split.
    static QString datagramText(const QByteArray &datagram);

    // Changing a datagram
    static void removeDestinationFromDatagram(QByteArray &datagram, const QString &sfi);
    static QByteArray addDestinationToDatagram(QByteArray datagram, const QString &sfi);

private:
    // The clusters (destination, source) are written only with destinations.
    static QString buildTagBlock(const QString &sourceSfi, const QStringList &destinationSfis,
        int sentenceNumber, int sentenceCount, const QString &text, int groupId, int lineNumber,
        const QStringList *clusters);
    static int valueEnd(const QString &text, int valueStart);
    static int findValue(const QString &tag, const char *code, const char *notFound,
        const char *noEnd, int &start, int &end);
    static int checkCluster(const QString &tag, const char *code, const char *wrongFormat);
    static QString getCluster(const QByteArray &datagram, const char *code);
    static bool namesSourceAndLine(const QString &tag);
};

#endif // UDPPARSERCLASS_H
