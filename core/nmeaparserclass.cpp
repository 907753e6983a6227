#include "core/nmeaparserclass.h"

#include "nmea/nmeamessage.h"

namespace {
// "$", "," before the chunk, "*", two checksum digits and "\r\n" around the
// formatter and the chunk of a sentence of at most 82 characters.
constexpr int longestSentence = 82;
constexpr int framingLength = 7;
} // namespace

NmeaParserClass::NmeaParserClass(QObject *parent) : QObject(parent) { }

NmeaGroupInfo NmeaParserClass::dataToNmeaList(QString data)
{
    return dataToNmeaList(data, QStringLiteral("PZVQMMM"));
}

NmeaGroupInfo NmeaParserClass::dataToNmeaList(QString data, QString local_formatter)
{
    formatter = local_formatter;
    sentData = data;
    sentSentences.clear();
    const int chunkLength = longestSentence - framingLength - formatter.length();
    Q_ASSERT(chunkLength > 0);
    sentSentences.reserve((data.length() + chunkLength - 1) / chunkLength);
    for (int start = 0; start < data.length(); start += chunkLength) {
        const QStringRef chunk = data.midRef(start, chunkLength);
        QString sentence;
        sentence.reserve(framingLength + formatter.length() + chunk.length());
        sentence += QLatin1Char('$');
        sentence += formatter;
        sentence += QLatin1Char(',');
        sentence += chunk;
        // The checksum covers everything between "$" and "*".
        sentence += QLatin1Char('*');
        sentence += nmeaChecksum(sentence.mid(1, sentence.length() - 2));
        sentence += QLatin1String("\r\n");
        sentSentences.append(sentence);
    }
    return NmeaGroupInfo(QString(), QStringList(), sentSentences, UDP, SerializedData);
}

QString NmeaParserClass::nmeaListToData(NmeaGroupInfo nmea_list)
{
    receivedSentences = nmea_list.sentences();
    receivedData.clear();
    for (QString &sentence : receivedSentences) {
        if (!sentence.startsWith(QLatin1Char('$')) || !sentence.endsWith(QLatin1String("\r\n")))
            continue;
        sentence.remove(0, 1);
        sentence.remove(QLatin1String("\r\n"));
        // The chunk lies between the comma after the address field and the
        // last "*": a record may itself hold commas, "*" or the formatter.
        const int comma = sentence.indexOf(QLatin1Char(','));
        const int star = sentence.lastIndexOf(QLatin1Char('*'));
        lastAddress = sentence.left(comma >= 0 ? comma : star);
        if (comma >= 0 && star > comma)
            receivedData += sentence.midRef(comma + 1, star - comma - 1);
    }
    if (!receivedData.isEmpty())
        emit dataReceived(receivedData);
    return receivedData;
}
