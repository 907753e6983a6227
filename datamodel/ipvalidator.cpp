/*
 * Validates dotted IPv4 unit addresses and classifies the accepted ones as approved or preferred.
 * The classification is stored in members that isApprovedAddress and isPreferredRange read
 * afterwards, so those answers refer to the latest validate call. dottedDecimalAddress shares the
 * part reader but keeps no state.
 */
#include "datamodel/ipvalidator.h"

#include <QStringList>

namespace {

// A part of the address reads only as plain decimal digits: no sign, no
// blank (the address is stored as it was typed), no other script's digits.
bool readPart(const QString &part, int &value)
{
    if (part.isEmpty())
        return false;
    for (const QChar character : part) {
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    // Digits alone can still overflow an int, as in "99999999999", in which case ok is false and
    // the part is refused.
    value = part.toInt(&ok, 10);
    return ok;
}

bool isByte(int value)
{
    return value >= 0 && value <= 255;
}

} // namespace

IpValidator::IpValidator(const QString &message)
    : Validator(message)
    , unapprovedMessage(QStringLiteral("Unapproved IP address, approved ranges are:\n"
                                       "(10.0.0.0 - 10.255.255.255),\n"
                                       "(172.16.0.0 - 172.31.255.255),\n"
                                       "(192.168.0.0 - 192.168.255.255)"))
{ }

bool IpValidator::validate(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4) {
        approved = false;
        return false;
    }
    int numbers[4] = {};
    for (int index = 0; index < 4; ++index) {
        // Unlike the other refusals, a part that does not read returns without setting approved or
        // preferred, so they keep the values set by the previous call.
        if (!readPart(parts.at(index), numbers[index]))
            return false;
    }
    const int a = numbers[0];
    const int b = numbers[1];
    const int c = numbers[2];
    const int d = numbers[3];
    if (!isByte(a) || !isByte(b) || !isByte(c) || d < 1 || d > 254) {
        approved = false;
        return false;
    }
    if (a == 239 && b == 192 && c == 0 && d <= 64) {
        approved = false;
        return false;
    }
    if (a == 10) {
        approved = true;
        preferred = false;
    } else if ((a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168)) {
        approved = true;
        preferred = true;
    } else {
        approved = false;
        preferred = false;
    }
    return true;
}

bool IpValidator::isApprovedAddress() const
{
    return approved;
}

bool IpValidator::isPreferredRange() const
{
    return preferred;
}

QString IpValidator::unapprovedAddressMessage() const
{
    return unapprovedMessage;
}

QString IpValidator::dottedDecimalAddress(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return QString();
    QStringList numbers;
    for (const QString &part : parts) {
        int value = 0;
        if (!readPart(part, value) || !isByte(value))
            return QString();
        numbers << QString::number(value);
    }
    return numbers.join(QLatin1Char('.'));
}
