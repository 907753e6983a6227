#ifndef SERIALNUMBERRECORD_H
#define SERIALNUMBERRECORD_H

#include <QString>

// 99999 marks "no serial number"; it is never stored as one.
constexpr int notSetSerialNumber = 99999;

bool isValidSerialNumber(int number);

// The display serial number of this unit, one record per process. The
// display unit learns its number through the settings, never from the file.
class SerialNumberRecord
{
public:
    static SerialNumberRecord &instance();

    bool isDisplaySerialNumberSet() const;
    int displaySerialNumber() const;
    void setDisplaySerialNumber(int number);

    // Kept for the junction box, which owns the file; nothing here calls them.
    void readSerialNumberFile();
    void writeSerialNumberFile();
    void removeSerialNumberFile();

private:
    SerialNumberRecord() = default;

    int displayNumber = notSetSerialNumber;
    const QString serialNumberFilePath
        = QStringLiteral("/opt/Serial_Number/") + QStringLiteral("Serial_Number.txt");
};

#endif // SERIALNUMBERRECORD_H
