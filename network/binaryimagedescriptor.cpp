/*
 * Encodes and decodes an image descriptor: big-endian fields at fixed offsets, then the type text
 * and the information text, each led by a length that counts its zero byte. Both constructors keep
 * the encoded bytes, so bytes() returns them either way.
 */
#include "network/binaryimagedescriptor.h"

#include "network/bigendianbytes.h"

namespace {
constexpr int fileLengthOffset = 4;
constexpr int statusOffset = 8;
constexpr int fixedValueOffset = 10;
constexpr int typeLengthOffset = 12;
constexpr int typeOffset = 13;
} // namespace

// For example, a 24-character type and the information "abc" give typeSize 25, infoSize 4 and
// length 25 + 4 + 15 = 44.
BinaryImageDescriptor::BinaryImageDescriptor(
    qint32 fileLength, const QString &information, const QString &type, int status)
    : file(fileLength)
    , info(information)
    , typeText(type)
    , statusValue(status)
    , typeSize(typeText.size() + 1)
    , fixed(fixedFieldValue())
    , infoSize(info.size() + 1)
{
    length = typeSize + infoSize + fixedPartLength();
    descriptorBytes.reserve(length);
    descriptorBytes += intToBigEndianBytes(length, 4);
    descriptorBytes += intToBigEndianBytes(file, 4);
    descriptorBytes += intToBigEndianBytes(statusValue, 2);
    descriptorBytes += intToBigEndianBytes(fixed, 2);
    descriptorBytes += intToBigEndianBytes(typeSize, 1);
    descriptorBytes += typeText.toLatin1() + '\0';
    descriptorBytes += intToBigEndianBytes(infoSize, 2);
    descriptorBytes += info.toLatin1() + '\0';
}

// typeSize is declared before infoSize, so it has already been read when the offset of infoSize,
// which lies after the type text, is computed.
BinaryImageDescriptor::BinaryImageDescriptor(const QByteArray &bytes)
    : length(readDescriptorLength(bytes))
    , file(bigEndianField(bytes, fileLengthOffset, 4))
    , statusValue(bigEndianField(bytes, statusOffset, 2))
    , typeSize(readTypeLength(bytes))
    , fixed(bigEndianField(bytes, fixedValueOffset, 2))
    , infoSize(bigEndianField(bytes, typeOffset + typeSize, 2))
    , descriptorBytes(bytes)
{
    typeText = latin1Field(bytes, typeOffset, typeSize);
    // The information runs to the end of the descriptor, whatever its length
    // field says.
    info = latin1Field(bytes, typeOffset + typeSize + 2, -1);
}

qint32 BinaryImageDescriptor::readDescriptorLength(const QByteArray &bytes)
{
    return bigEndianField(bytes, 0, 4);
}

qint32 BinaryImageDescriptor::readTypeLength(const QByteArray &bytes)
{
    return bigEndianField(bytes, typeLengthOffset, 1);
}
