/*
 * Builds, parses and edits the tag blocks of sentence datagrams. A datagram is a fixed six-byte
 * header followed by backslash-delimited pieces that alternate tag block and sentence. Most
 * readers take the tag block of the last line, validate one parameter with a check routine
 * returning 0 or a negative code, and then read the value from the raw bytes. The editing routines
 * add or strip "d:" destinations and rewrite each affected tag block's checksum.
 */
#include "network/udpparserclass.h"

#include "nmea/nmeamessage.h"

#include <QDebug>

#include <cstring>
#include <string_view>

namespace {
constexpr int headerSize = 6; // "UdPbC" and its NUL
constexpr int sfiLength = 6;
constexpr int maxClusterLength = 15;
constexpr int lowestLineNumber = 1;
constexpr int highestLineNumber = 999;
const char ackText[] = "t:pzvqack";

void debugTag(const char *text, const QString &tag)
{
    qDebug().noquote() << text + tag;
}

QString textUpToNul(const QByteArray &data)
{
    const int nul = data.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? data : data.left(nul));
}

// The same as QString::fromLatin1(data.mid(start, length)) (which ends at a
// NUL byte), without copying the bytes first. The length is not negative.
QString latin1Slice(const QByteArray &data, int start, int length)
{
    // A start past the end yields an empty text. A negative start is moved to 0 and the length
    // shortened by the same amount, so start -1 with length 6 reads 5 bytes from 0.
    if (start > data.size())
        return QString();
    if (start < 0) {
        length += start;
        start = 0;
    }
    const char *bytes = data.constData() + start;
    return QString::fromLatin1(
        bytes, int(qstrnlen(bytes, uint(qMin(length, data.size() - start)))));
}
} // namespace

UdpParserClass::UdpParserClass(QObject *parent) : QObject(parent) { }

int UdpParserClass::find(const QString &text, const char *latin1, int from)
{
    const int length = int(std::strlen(latin1));
    const QChar *characters = text.constData();
    // The match is exact and case-sensitive, one QChar per Latin-1 byte, and a negative from
    // searches from 0.
    for (int at = qMax(from, 0); at + length <= text.size(); ++at) {
        int matched = 0;
        while (matched < length && characters[at + matched].unicode() == uchar(latin1[matched]))
            ++matched;
        if (matched == length)
            return at;
    }
    return -1;
}

int UdpParserClass::find(const QByteArray &data, const char *text, int from)
{
    // The view is built with an explicit size, so NUL bytes inside the datagram do not end the
    // search.
    const std::string_view bytes(data.constData(), size_t(data.size()));
    const size_t at = bytes.find(text, size_t(qMax(from, 0)));
    return at == std::string_view::npos ? -1 : int(at);
}

QString UdpParserClass::createTagBlock(const QString &sourceSfi, const QStringList &destinationSfis,
    int sentenceNumber, int sentenceCount, const QString &text, int groupId, int lineNumber)
{
    return buildTagBlock(sourceSfi, destinationSfis, sentenceNumber, sentenceCount, text, groupId,
        lineNumber, nullptr);
}

QString UdpParserClass::createTagBlockWithClusters(const QString &sourceSfi,
    const QStringList &destinationSfis, int sentenceNumber, int sentenceCount, const QString &text,
    int groupId, int lineNumber, const QString &destinationCluster, const QString &sourceCluster)
{
    const QStringList clusters { destinationCluster, sourceCluster };
    return buildTagBlock(sourceSfi, destinationSfis, sentenceNumber, sentenceCount, text, groupId,
        lineNumber, &clusters);
}

QString UdpParserClass::buildTagBlock(const QString &sourceSfi, const QStringList &destinationSfis,
    int sentenceNumber, int sentenceCount, const QString &text, int groupId, int lineNumber,
    const QStringList *clusters)
{
    QString tag = QStringLiteral("\\g:%1-%2-%3,s:%4")
                      .arg(sentenceNumber)
                      .arg(sentenceCount)
                      .arg(groupId)
                      .arg(sourceSfi);
    if (!destinationSfis.isEmpty()) {
        tag += QStringLiteral(",d:") + destinationSfis.join(QStringLiteral(",d:"));
        // Clusters are written only after at least one destination, never in a tag without "d:".
        if (clusters)
            tag += QStringLiteral(",x:%1,z:%2").arg(clusters->at(0), clusters->at(1));
    }
    tag += QStringLiteral(",n:%1").arg(lineNumber);
    // "noTag" is how callers say there is no text parameter.
    if (!text.isEmpty() && text != QLatin1String("noTag"))
        tag += QStringLiteral(",t:") + text;
    return tag;
}

void UdpParserClass::prependHeader(QByteArray &datagram, const QString &header)
{
    QByteArray prefix(headerSize, '\0');
    // At most five characters are copied, and the sixth byte stays NUL. A shorter header is padded
    // with NULs, and a character above Latin-1 becomes NUL.
    for (int i = 0; i < headerSize - 1 && i < header.size(); ++i) {
        const ushort code = header.at(i).unicode();
        prefix[i] = code < 256 ? char(code) : '\0';
    }
    datagram.prepend(prefix);
}

// Tag blocks and sentences share one checksum routine.
QString UdpParserClass::checksum(const QByteArray &latin1Text)
{
    return nmeaChecksumOfBytes(latin1Text.constData(), latin1Text.size());
}

QString UdpParserClass::checksum(const QString &text)
{
    return nmeaChecksum(text);
}

int UdpParserClass::verifyChecksum(const QString &text)
{
    // Callers such as readNumberedSentences treat a negative result as a checksum mismatch.
    return ::verifyChecksum(text);
}

// A value ends at the first "," after it, else at the first "*"; either must
// leave the value at least one character long. -1: the value has no end.
int UdpParserClass::valueEnd(const QString &text, int valueStart)
{
    const int comma = text.indexOf(QLatin1Char(','), valueStart);
    // A comma right at valueStart marks an empty value, so the search falls through to the '*'.
    // For "n:12*5A" with valueStart 2 the end is the '*', at index 4.
    if (comma >= valueStart + 1)
        return comma;
    const int star = text.indexOf(QLatin1Char('*'), valueStart);
    if (star >= valueStart + 1)
        return star;
    return -1;
}

// Locates the value of a parameter: 0 with its bounds, -1 without the code,
// -2 when the value has no end. The debug texts may be null.
int UdpParserClass::findValue(const QString &tag, const char *code, const char *notFound,
    const char *noEnd, int &start, int &end)
{
    const int at = find(tag, code);
    if (at < 0) {
        if (notFound)
            debugTag(notFound, tag);
        return -1;
    }
    start = at + 2;
    end = valueEnd(tag, start);
    if (end < 0) {
        debugTag(noEnd, tag);
        return -2;
    }
    return 0;
}

int UdpParserClass::checkSourceTag(const QString &tag)
{
    int start = 0;
    int end = 0;
    const int found
        = findValue(tag, "s:", "Source tag not found: ", "Missing end of tag: ", start, end);
    if (found < 0)
        return found;
    // The value must be exactly six characters long; -1 and -2 pass through from findValue.
    if (end - start != sfiLength) {
        debugTag("Wrong format of source tag: ", tag);
        return -3;
    }
    return 0;
}

int UdpParserClass::checkLineTag(const QString &tag)
{
    int start = 0;
    int end = 0;
    const int found
        = findValue(tag, "n:", "Line tag not found: ", "Missing end of tag: ", start, end);
    if (found < 0)
        return found;
    bool isInteger = false;
    // "0" and "1000" pass the integer test but fail the range check with -4, while "a1" fails with
    // -3.
    const int line = tag.midRef(start, end - start).toInt(&isInteger);
    if (!isInteger) {
        debugTag("Line number inside tag is not an integer: ", tag);
        return -3;
    }
    if (line < lowestLineNumber || line > highestLineNumber) {
        debugTag("Line number inside tag is out of range (1 - 999): ", tag);
        return -4;
    }
    return 0;
}

int UdpParserClass::checkDestinationTag(const QString &tag)
{
    QString rest = tag;
    int code = find(rest, "d:");
    // 1 tells the caller that the tag has no destination, as opposed to 0 for valid destinations;
    // callers testing for < 0 accept both.
    if (code < 0)
        return 1;
    while (code >= 0) {
        const int end = valueEnd(rest, code + 2);
        if (end < 0) {
            debugTag("Missing end of tag: ", tag);
            return -2;
        }
        if (end - code - 2 != sfiLength) {
            debugTag("Wrong format of destination tag: ", tag);
            return -3;
        }
        // The checked "d:" and its six characters are cut from the working copy so that the next
        // find reaches the following destination. "d:AAAAAA,d:BBBBBB,n:1" becomes ",d:BBBBBB,n:1".
        rest.remove(code, 2 + sfiLength);
        code = find(rest, "d:");
    }
    return 0;
}

int UdpParserClass::checkCluster(const QString &tag, const char *code, const char *wrongFormat)
{
    int start = 0;
    int end = 0;
    // A missing cluster returns -1 without a log line, because the not-found text is null.
    const int found = findValue(tag, code, nullptr, "Missing end of cluster: ", start, end);
    if (found < 0)
        return found;
    // Clusters shorter than the limit pass, and only one longer than 15 characters gives -3.
    if (end - start > maxClusterLength) {
        debugTag(wrongFormat, tag);
        return -3;
    }
    return 0;
}

int UdpParserClass::checkDestinationCluster(const QString &tag)
{
    return checkCluster(tag, "x:", "Wrong format of destination cluster: ");
}

int UdpParserClass::checkSourceCluster(const QString &tag)
{
    return checkCluster(tag, "z:", "Wrong format of source cluster: ");
}

QStringList UdpParserClass::splitDatagram(QByteArray datagram)
{
    // Piece 0 of the result is the header text before the first backslash.
    return datagramText(datagram).split(QLatin1Char('\\'));
}

QString UdpParserClass::datagramText(const QByteArray &datagram)
{
    // Read without copying the bytes first: the header and the rest after
    // its NUL, up to the next NUL.
    if (datagram.size() < headerSize || datagram.at(headerSize - 1) != '\0')
        return textUpToNul(datagram);
    const char *bytes = datagram.constData();
    const int headerText = int(qstrnlen(bytes, headerSize - 1));
    // A NUL inside the first five bytes ends the text there, and only the header part is returned.
    if (headerText < headerSize - 1)
        return QString::fromLatin1(bytes, headerText);
    const int nul = datagram.indexOf('\0', headerSize);
    const int end = nul < 0 ? datagram.size() : nul;
    QString text;
    // The header's NUL is dropped: five header characters plus the bytes from index 6 up to the
    // next NUL, for end - 1 characters in all.
    text.reserve(end - 1);
    text.append(QLatin1String(bytes, headerSize - 1));
    text.append(QLatin1String(bytes + headerSize, end - headerSize));
    return text;
}

QString UdpParserClass::getTagBlock(QByteArray datagram)
{
    return getTagBlock(splitDatagram(datagram));
}

// The tag block of the last line.
QString UdpParserClass::getTagBlock(const QStringList &pieces)
{
    // At least a header, a tag block and a sentence are needed. The tag block taken is the
    // second-to-last piece, which is the one just before the last sentence.
    if (pieces.size() <= 2)
        return QString();
    const QString &tag = pieces.at(pieces.size() - 2);
    return namesSourceAndLine(tag) ? tag : QString();
}

QString UdpParserClass::getTagBlockOfText(const QString &text)
{
    // Between the last two backslashes, without splitting the whole text.
    const int last = text.lastIndexOf(QLatin1Char('\\'));
    // A single backslash at index 0, or none at all, leaves no pair to read between.
    if (last <= 0)
        return QString();
    const int before = text.lastIndexOf(QLatin1Char('\\'), last - 1);
    if (before < 0)
        return QString();
    const QString tag = text.mid(before + 1, last - before - 1);
    return namesSourceAndLine(tag) ? tag : QString();
}

// Only a tag text with a source and a line number is a datagram's tag block.
bool UdpParserClass::namesSourceAndLine(const QString &tag)
{
    return find(tag, "s:") >= 0 && find(tag, "n:") >= 0;
}

int UdpParserClass::checkDatagramSourceTag(const QByteArray &datagram)
{
    return checkSourceTag(getTagBlock(datagram));
}

int UdpParserClass::checkDatagramLineTag(const QByteArray &datagram)
{
    return checkLineTag(getTagBlock(datagram));
}

int UdpParserClass::checkDatagramDestinationTag(const QByteArray &datagram)
{
    return checkDestinationTag(getTagBlock(datagram));
}

int UdpParserClass::checkDatagramDestinationCluster(const QByteArray &datagram)
{
    return checkDestinationCluster(getTagBlock(datagram));
}

int UdpParserClass::checkDatagramSourceCluster(const QByteArray &datagram)
{
    return checkSourceCluster(getTagBlock(datagram));
}

int UdpParserClass::checkDatagramTagBlock(const QByteArray &datagram)
{
    // Only the source, destination and line parameters are checked, in that order, each mapped to
    // its own code. Clusters are not checked, and the 1 for "no destinations" passes.
    if (checkDatagramSourceTag(datagram) < 0)
        return -1;
    if (checkDatagramDestinationTag(datagram) < 0)
        return -2;
    if (checkDatagramLineTag(datagram) < 0)
        return -3;
    return 0;
}

QString UdpParserClass::getSourceSfi(const QByteArray &datagram)
{
    return getSourceSfi(datagram, getTagBlock(datagram));
}

QString UdpParserClass::getSourceSfi(const QByteArray &datagram, const QString &tagBlock)
{
    if (checkSourceTag(tagBlock) < 0)
        return QString();
    // After the tag block is validated, the six bytes following the first "s:" in the raw datagram
    // are returned.
    const int code = find(datagram, "s:");
    return latin1Slice(datagram, code + 2, sfiLength);
}

QStringList UdpParserClass::getDestinationSfis(const QByteArray &datagram)
{
    return getDestinationSfis(datagram, getTagBlock(datagram));
}

QStringList UdpParserClass::getDestinationSfis(const QByteArray &datagram, const QString &tagBlock)
{
    QStringList sfis;
    if (checkDestinationTag(tagBlock) < 0)
        return sfis;
    // Only the first line is read; without a line end only the first byte.
    const int firstLineSize = find(datagram, "\r\n") + 2;
    const int firstCode = find(datagram, "d:");
    // A first "d:" that lies past the end of the first line means the first line has no
    // destinations.
    if (firstCode < 0 || firstCode + 2 > firstLineSize)
        return sfis;
    QByteArray firstLine = datagram.left(firstLineSize);
    for (int code = find(firstLine, "d:"); code >= 0; code = find(firstLine, "d:")) {
        // Each destination is cut from the copy after reading, so the next find lands on the next
        // "d:".
        sfis.append(QString::fromLatin1(firstLine.mid(code + 2, sfiLength)));
        firstLine.remove(code, 2 + sfiLength);
    }
    return sfis;
}

// The value runs to the next parameter's code ("," and one letter before its
// colon); a cluster that is the last parameter ends at the "*".
QString UdpParserClass::getCluster(const QByteArray &datagram, const char *code)
{
    const int at = datagram.indexOf(code);
    if (at < 0)
        return QString();
    const int start = at + 2;
    const int colon = datagram.indexOf(':', start);
    const int star = datagram.indexOf('*', start);
    // Example: in "x:CL1,z:CL2,n:3*", the colon of "z:" ends the x value, and dropping ",z" leaves
    // "CL1". The qMax guards against a colon within two bytes of the start.
    if (colon >= 0 && (star < 0 || colon < star))
        return QString::fromLatin1(datagram.mid(start, qMax(0, colon - start - 2)));
    if (star >= 0)
        return QString::fromLatin1(datagram.mid(start, star - start));
    return QString();
}

QString UdpParserClass::getDestinationCluster(const QByteArray &datagram)
{
    return getDestinationCluster(datagram, getTagBlock(datagram));
}

QString UdpParserClass::getDestinationCluster(const QByteArray &datagram, const QString &tagBlock)
{
    if (checkDestinationCluster(tagBlock) < 0)
        return QString();
    return getCluster(datagram, "x:");
}

QString UdpParserClass::getSourceCluster(const QByteArray &datagram)
{
    return getSourceCluster(datagram, getTagBlock(datagram));
}

QString UdpParserClass::getSourceCluster(const QByteArray &datagram, const QString &tagBlock)
{
    if (checkSourceCluster(tagBlock) < 0)
        return QString();
    return getCluster(datagram, "z:");
}

QString UdpParserClass::getLineNumber(const QByteArray &datagram)
{
    return getLineNumber(datagram, getTagBlock(datagram));
}

QString UdpParserClass::getLineNumber(const QByteArray &datagram, const QString &tagBlock)
{
    if (checkLineTag(tagBlock) < 0)
        return QString();
    const int start = find(datagram, "n:") + 2;
    const int comma = datagram.indexOf(',', start);
    const int star = datagram.indexOf('*', start);
    int end = comma;
    // The value ends at whichever of ',' and '*' comes first, so "n:12*" gives "12". With neither
    // present the result is empty.
    if (end < 0 || (star >= 0 && star < end))
        end = star;
    if (end < 0)
        return QString();
    return latin1Slice(datagram, start, end - start);
}

QString UdpParserClass::getGroupLineKey(const QByteArray &datagram)
{
    return getGroupLineKey(datagram, getTagBlock(datagram));
}

QString UdpParserClass::getGroupLineKey(const QByteArray &datagram, const QString &tag)
{
    if (tag.isEmpty())
        return QString();
    const QString line = getLineNumber(datagram, tag);
    if (line.isEmpty())
        return QString();
    const int code = find(tag, "g:");
    if (code < 0)
        return QStringLiteral("1-1-1-") + line;
    const int end = valueEnd(tag, code + 2);
    if (end < 0)
        return QString();
    return tag.mid(code + 2, end - code - 2) + QLatin1Char('-') + line;
}

bool UdpParserClass::verifyTagBlockChecksums(const QByteArray &datagram)
{
    return verifyTagBlockChecksums(splitDatagram(datagram));
}

bool UdpParserClass::verifyTagBlockChecksums(const QStringList &pieces)
{
    for (int i = 1; i < pieces.size(); ++i) {
        // As in the record reader, a piece with "n:" is treated as a tag block and its checksum is
        // checked; sentence pieces are left alone.
        if (find(pieces.at(i), "n:") >= 0 && verifyChecksum(pieces.at(i)) < 0)
            return false;
    }
    return true;
}

bool UdpParserClass::isAcknowledgement(const QByteArray &datagram)
{
    return find(datagram, ackText) >= 0;
}

bool UdpParserClass::isSerializedData(const QByteArray &datagram)
{
    return find(datagram, "t:pzvq") >= 0;
}

QString UdpParserClass::getAcknowledgedTag(const QByteArray &datagram)
{
    const int at = find(datagram, ackText);
    if (at < 0)
        return QString();
    // The sizeof count includes the terminating NUL, hence the -1. The result is the text between
    // the ack code and the next '*'.
    const int start = at + int(sizeof(ackText)) - 1;
    const int star = datagram.indexOf('*', start);
    if (star < 0)
        return QString();
    return QString::fromLatin1(datagram.mid(start, star - start));
}

bool UdpParserClass::isSourceSfiInList(const QByteArray &datagram, const QStringList &sfis)
{
    if (checkDatagramSourceTag(datagram) < 0)
        return false;
    return sfis.contains(getSourceSfi(datagram));
}

bool UdpParserClass::isDestinedFor(const QByteArray &datagram, const QString &sfi)
{
    const QStringList destinations = getDestinationSfis(datagram);
    // A datagram without destinations is addressed to every unit.
    return destinations.isEmpty() || destinations.contains(sfi);
}

int UdpParserClass::checkSourceAndDestination(
    const QByteArray &datagram, const QString &sfi, const QStringList &sourceSfis)
{
    // The destination is tested first, so -1 is returned when both tests fail.
    if (!isDestinedFor(datagram, sfi))
        return -1;
    if (!isSourceSfiInList(datagram, sourceSfis))
        return -2;
    return 0;
}

void UdpParserClass::removeDestinationFromDatagram(QByteArray &datagram, const QString &sfi)
{
    // An empty sfi would make the pattern a bare "d:" and strip every destination.
    if (sfi.isEmpty())
        return;
    const QByteArray parameter = "d:" + sfi.toLatin1();
    for (int at = datagram.indexOf(parameter); at >= 0; at = datagram.indexOf(parameter)) {
        datagram.remove(at, parameter.size());
        // When removing the parameter leaves a comma next to another comma or to the '*', the
        // leftover comma is removed as well. For example, "s:S,d:D,n:1*" becomes "s:S,n:1*".
        if (at > 0 && datagram.at(at - 1) == ',' && at < datagram.size()
            && (datagram.at(at) == '*' || datagram.at(at) == ',')) {
            --at;
            datagram.remove(at, 1);
        }
        const int star = datagram.indexOf('*', at);
        if (star < 0)
            continue;
        const int backslash = datagram.lastIndexOf('\\', star);
        // The new checksum covers the text from the tag block's backslash to its '*'. It is
        // written over the two characters after the '*', which must both exist.
        if (backslash < 0 || star + 2 >= datagram.size())
            continue;
        const QByteArray sum
            = checksum(datagram.mid(backslash + 1, star - backslash - 1)).toLatin1();
        datagram[star + 1] = sum.at(0);
        datagram[star + 2] = sum.at(1);
    }
}

QByteArray UdpParserClass::addDestinationToDatagram(QByteArray datagram, const QString &sfi)
{
    if (!getDestinationSfis(datagram).isEmpty())
        return datagram;
    QStringList pieces = splitDatagram(datagram);
    pieces.removeFirst();
    // Once the header piece is dropped, the pieces at even indices are taken to be tag blocks. A
    // tag block without "n:" makes the whole result empty.
    for (int i = 0; i < pieces.size(); i += 2) {
        QString &tag = pieces[i];
        const int line = tag.indexOf(QLatin1String("n:"));
        if (line < 0)
            return QByteArray();
        tag.insert(line, QStringLiteral("d:") + sfi + QLatin1Char(','));
        const int star = tag.indexOf(QLatin1Char('*'));
        if (star >= 0)
            tag.truncate(star);
        // The old checksum is cut off and a new one computed over the edited tag. Inserted before
        // "n:", "s:S,n:1*hh" becomes "s:S,d:D,n:1*" followed by the new checksum.
        tag += QLatin1Char('*') + checksum(tag);
    }
    QByteArray result = '\\' + pieces.join(QLatin1Char('\\')).toLatin1();
    prependHeader(result, QString::fromLatin1(NMEA_DATAGRAM_HEADER));
    return result;
}
