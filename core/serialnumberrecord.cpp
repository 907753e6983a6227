/*
 * Holds one process-wide display serial number; it starts at the not-set marker and accepts only
 * other values, so once a number is set it can be changed but never cleared.
 */
#include "core/serialnumberrecord.h"

bool isValidSerialNumber(int number)
{
    return number != notSetSerialNumber;
}

SerialNumberRecord &SerialNumberRecord::instance()
{
    static SerialNumberRecord record;
    return record;
}

bool SerialNumberRecord::isDisplaySerialNumberSet() const
{
    return isValidSerialNumber(displayNumber);
}

int SerialNumberRecord::displaySerialNumber() const
{
    return displayNumber;
}

void SerialNumberRecord::setDisplaySerialNumber(int number)
{
    if (isValidSerialNumber(number))
        displayNumber = number;
}

void SerialNumberRecord::readSerialNumberFile() { }

void SerialNumberRecord::writeSerialNumberFile() { }

void SerialNumberRecord::removeSerialNumberFile() { }
