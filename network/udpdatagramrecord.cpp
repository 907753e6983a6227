#include "network/udpdatagramrecord.h"

#include "network/udpparserclass.h"

#include <QDebug>

namespace {
// The first number of the "g:" value of a tag text; 0 without one.
int sentenceNumberOfTag(const QString &tag)
{
    const int code = tag.indexOf(QLatin1String("g:"));
    if (code < 0)
        return 0;
    const int start = code + 2;
    int end = start;
    while (end < tag.size() && tag.at(end).isDigit())
        ++end;
    return tag.midRef(start, end - start).toInt();
}

// A received key names its group by the sentence count and the group
// identifier ("1-2-5-41"); a shorter "g:" value leaves the datagram without
// a group, and it is dropped.
constexpr int groupKeyParts = 4;
} // namespace

UdpDatagramRecord::UdpDatagramRecord(const QByteArray &datagram, const QStringList &awaitingSfis)
    : bytes(datagram)
    , key(UdpParserClass::getGroupLineKey(datagram))
    , settingsDatagram(datagram.contains("t:pzvqsetup"))
    , groupTag(UdpParserClass::getTagBlock(datagram).contains(QLatin1String("g:")))
    , awaiting(awaitingSfis)
{
    valid = key.split(QLatin1Char('-')).size() >= groupKeyParts
        && UdpParserClass::verifyTagBlockChecksums(datagram);
}

void UdpDatagramRecord::acknowledge(const QString &sfi)
{
    awaiting.removeOne(sfi);
    if (awaiting.isEmpty())
        acknowledged = true;
    else
        UdpParserClass::removeDestinationFromDatagram(bytes, sfi);
}

int UdpDatagramRecord::nextTick()
{
    return ++ticks;
}

int UdpDatagramRecord::sentenceCount() const
{
    int count = 0;
    for (const QString &piece : UdpParserClass::splitDatagram(bytes)) {
        if (piece.contains(QLatin1Char('$')) && piece.endsWith(QLatin1String("\r\n")))
            ++count;
    }
    return count;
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
    QVector<NumberedSentence> sentences;
    const QStringList pieces = UdpParserClass::splitDatagram(datagram);
    int sentenceNumber = 0;
    for (int i = 1; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        if (!piece.contains(QLatin1String("n:"))) {
            sentences.append({ sentenceNumber, piece });
            continue;
        }
        if (UdpParserClass::verifyChecksum(piece) < 0) {
            const QString text = piece.left(piece.indexOf(QLatin1Char('*')));
            qDebug().noquote() << "Corrupt Header!"
                               << piece.chopped(2) + UdpParserClass::checksum(text);
            return {};
        }
        sentenceNumber = sentenceNumberOfTag(piece);
    }
    return sentences;
}
