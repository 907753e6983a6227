/*
 * Turns one sentence datagram into a record by reading its tag blocks once, and turns its
 * group-and-line key text into a packed 64-bit GroupKey that compares with a single equality test.
 * The constructor splits the datagram into backslash pieces, takes the last line's tag block,
 * builds the key, and reads the sentences with their sentence numbers. If the key is malformed or
 * any tag block checksum fails, the record is invalid and holds no sentences. Acknowledgements
 * shrink the awaiting list and strip that unit's destination from the stored bytes.
 */
#include "network/udpdatagramrecord.h"

#include "network/udpparserclass.h"

#include <QDebug>

namespace {
// The first number of the "g:" value of a tag text; 0 without one.
int sentenceNumberOfTag(const QString &tag)
{
    // Reads only the leading digits after "g:": for "g:2-3-17" the result is 2. When no digit
    // follows the code, the empty slice converts to 0.
    const int code = UdpParserClass::find(tag, "g:");
    if (code < 0)
        return 0;
    const int start = code + 2;
    int end = start;
    while (end < tag.size() && tag.at(end).isDigit())
        ++end;
    return tag.midRef(start, end - start).toInt();
}

constexpr int groupKeyParts = 4;
constexpr int bitsPerPart = 16;
constexpr uint highestPartValue = 0xffff;
} // namespace

GroupKey GroupKey::fromText(const QString &text)
{
    GroupKey key;
    int parts = 0;
    uint number = 0;
    int digits = 0;
    // The loop runs one step past the end and treats that step as a '-', so the last number is
    // closed like the others. For "2-3-17-5" the packed value is 2<<48 | 3<<32 | 17<<16 | 5.
    for (int at = 0; at <= text.size(); ++at) {
        const ushort code = at < text.size() ? text.at(at).unicode() : ushort('-');
        if (code >= '0' && code <= '9') {
            number = number * 10 + (code - '0');
            // More than five digits fails even when the value is small, so "000001" is rejected.
            if (++digits > 5 || number > highestPartValue)
                return key;
            continue;
        }
        // A separator must follow at least one digit. A trailing "-", an empty text or any other
        // character therefore gives an invalid key, and so does a fifth number.
        if (code != '-' || digits == 0 || ++parts > groupKeyParts)
            return key;
        key.value = key.value << bitsPerPart | number;
        number = 0;
        digits = 0;
    }
    key.valid = parts == groupKeyParts;
    // Fewer than four parts also leaves the value at 0.
    if (!key.valid)
        key.value = 0;
    return key;
}

quint64 sfiCode(const QString &sfi)
{
    quint64 code = 0;
    // Each character contributes its low 8 bits, so "AB" gives 0x4142. Six characters fill 48
    // bits, and an empty SFI gives 0.
    for (QChar c : sfi)
        code = code << 8 | quint8(c.unicode());
    return code;
}

// A received key that is not four numbers ("g:" with fewer than three, or
// with other characters) names no group the reassembly can complete: the
// datagram is dropped.
UdpDatagramRecord::UdpDatagramRecord(const QByteArray &datagram, const QStringList &awaitingSfis)
    : bytes(datagram)
    , settingsDatagram(UdpParserClass::find(datagram, "t:pzvqsetup") >= 0)
    , serializedData(UdpParserClass::isSerializedData(datagram))
    , awaiting(awaitingSfis)
{
    const QStringList pieces = UdpParserClass::splitDatagram(datagram);
    const QString tag = UdpParserClass::getTagBlock(pieces);
    key = UdpParserClass::getGroupLineKey(datagram, tag);
    keyValue = GroupKey::fromText(key);
    // Reading the sentences checks the tag block checksums as well.
    valid = keyValue.isValid() && readNumberedSentences(pieces, sentences) == 0;
    if (!valid) {
        // The reader may already have appended sentences before it found the bad checksum, so they
        // are dropped here. The remaining fields keep their defaults.
        sentences.clear();
        return;
    }
    groupTag = UdpParserClass::find(tag, "g:") >= 0;
    source = UdpParserClass::getSourceSfi(datagram, tag);
    sourceNumber = sfiCode(source);
    destinations = UdpParserClass::getDestinationSfis(datagram, tag);
    if (UdpParserClass::find(tag, "x:") >= 0)
        xCluster = UdpParserClass::getDestinationCluster(datagram, tag);
    if (UdpParserClass::find(tag, "z:") >= 0)
        zCluster = UdpParserClass::getSourceCluster(datagram, tag);
    for (const QString &piece : pieces) {
        // Only lines with '$' that end in CR LF are counted. The count can therefore differ from
        // the number of entries in sentences, which holds every non-tag piece.
        if (piece.contains(QLatin1Char('$')) && piece.endsWith(QLatin1String("\r\n")))
            ++countedSentences;
    }
}

void UdpDatagramRecord::acknowledge(const QString &sfi)
{
    // When sfi is not in the list, nothing is removed. When the list was already empty, the record
    // still becomes acknowledged.
    awaiting.removeOne(sfi);
    if (awaiting.isEmpty())
        acknowledged = true;
    else
        UdpParserClass::removeDestinationFromDatagram(bytes, sfi);
}

int UdpDatagramRecord::nextTick()
{
    // ticks starts at -1, so the first call returns 0.
    return ++ticks;
}

QStringList UdpDatagramRecord::sentencesOfDatagram(const QByteArray &datagram)
{
    QStringList sentences;
    for (const NumberedSentence &sentence : numberedSentencesOfDatagram(datagram))
        sentences.append(sentence.second);
    return sentences;
}

QVector<UdpDatagramRecord::NumberedSentence> UdpDatagramRecord::numberedSentencesOfDatagram(
    const QByteArray &datagram)
{
    return numberedSentencesOfPieces(UdpParserClass::splitDatagram(datagram));
}

QVector<UdpDatagramRecord::NumberedSentence> UdpDatagramRecord::numberedSentencesOfPieces(
    const QStringList &pieces)
{
    QVector<NumberedSentence> sentences;
    const int corrupt = readNumberedSentences(pieces, sentences);
    if (corrupt == 0)
        return sentences;
    const QString &piece = pieces.at(corrupt);
    const QString text = piece.left(piece.indexOf(QLatin1Char('*')));
    // The log shows the piece with its received two checksum characters replaced by the checksum
    // computed over the text before '*'.
    qDebug().noquote() << "Corrupt Header!" << piece.chopped(2) + UdpParserClass::checksum(text);
    return {};
}

int UdpDatagramRecord::readNumberedSentences(
    const QStringList &pieces, QVector<NumberedSentence> &sentences)
{
    int sentenceNumber = 0;
    // Piece 0 is the header text before the first backslash and is skipped, so a returned index is
    // never 0; that is why 0 can mean "no corrupt piece".
    for (int i = 1; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        // A piece with "n:" is a tag block. Any other piece is sentence text and takes the number
        // of the last tag block seen, or 0 before any tag block.
        if (UdpParserClass::find(piece, "n:") < 0) {
            sentences.append({ sentenceNumber, piece });
            continue;
        }
        if (UdpParserClass::verifyChecksum(piece) < 0)
            return i;
        sentenceNumber = sentenceNumberOfTag(piece);
    }
    return 0;
}
