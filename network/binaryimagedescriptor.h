#ifndef BINARYIMAGEDESCRIPTOR_H
#define BINARYIMAGEDESCRIPTOR_H

#include <QByteArray>
#include <QString>

// The descriptor that follows the header in the first datagram of an image:
// descriptor length, file length (the image data, descriptor not counted),
// status, the fixed value 60021, the type text and the information text, each
// text with its length and a terminating zero byte.
class BinaryImageDescriptor
{
public:
    BinaryImageDescriptor() = default;
    // For sending: each text is written with a terminating zero byte, which
    // its length counts; the texts kept here are without it.
    BinaryImageDescriptor(
        qint32 fileLength, const QString &information, const QString &type, int status);
    // The descriptor region of a received first datagram. The caller has
    // checked that the type fits inside it; a field beyond the end reads only
    // the bytes that exist.
    explicit BinaryImageDescriptor(const QByteArray &bytes);

    qint32 descriptorLength() const { return length; }
    qint32 fileLength() const { return file; }
    const QString &information() const { return info; }
    const QString &type() const { return typeText; }
    int status() const { return statusValue; }
    int typeLength() const { return typeSize; }
    int fixedValue() const { return fixed; }
    int informationLength() const { return infoSize; }
    const QByteArray &bytes() const { return descriptorBytes; }

    static qint32 readDescriptorLength(const QByteArray &bytes);
    static qint32 readTypeLength(const QByteArray &bytes);

    static constexpr int fixedPartLength() { return 15; }
    static constexpr int fixedFieldValue() { return 60021; }

private:
    qint32 length = 0;
    qint32 file = 0;
    QString info;
    QString typeText;
    int statusValue = 0;
    int typeSize = 0;
    int fixed = 0;
    int infoSize = 0;
    QByteArray descriptorBytes;
};

#endif // BINARYIMAGEDESCRIPTOR_H
