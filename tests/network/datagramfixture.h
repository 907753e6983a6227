#ifndef DATAGRAMFIXTURE_H
#define DATAGRAMFIXTURE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Builds sentence datagrams the way a peer on the network would, with its
// own tag checksum, so that the tests do not lean on the codec they test.
namespace datagramfixture {

inline QString tagChecksum(const QString &tagText)
{
    quint8 sum = 0;
    for (char c : tagText.toLatin1())
        sum ^= quint8(c);
    return QString::asprintf("%02X", sum);
}

inline QByteArray header()
{
    return QByteArray("UdPbC", 5) + '\0';
}

// One line: the tag text gets its checksum; the sentence is taken as given.
inline QByteArray line(const QString &tagText, const QString &sentence)
{
    return ('\\' + tagText + '*' + tagChecksum(tagText) + '\\' + sentence).toLatin1();
}

inline QByteArray datagram(const QString &tagText, const QString &sentence)
{
    return header() + line(tagText, sentence);
}

inline QString sentence(const QString &body)
{
    return QStringLiteral("$") + body + QStringLiteral("*00\r\n");
}

} // namespace datagramfixture

#endif // DATAGRAMFIXTURE_H
