/*
 * Turns each echo line and its comma-separated info text into a binary record and appends it to
 * one file of a per-channel pair of raw data files. Lines arrive through receivedDataForLogging,
 * which drops them unless logging is both switched on and possible, creates a file pair on demand
 * and hands them to logSensorData. That method starts a new pair once either file reaches the size
 * limit, builds the prefix with recordHeader and writes the record. setDeviceInfo and
 * startStopLogging change the shared state and close the pair, so the next pair takes the index
 * after the newest found in the folder.
 */
#include "logging/storage/echosounderdatalogger.h"

#include "core/clockservices.h"
#include "logging/storage/rawdataheadervalues.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTime>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Time text in the file names; createNewFiles formats the current UTC time with it.
const QString timeFormat = QStringLiteral("yyyy_MMM_dd-hh_mm_ss");
// Time text of the info element at TimeStamp: hours, minutes, seconds and milliseconds.
const QString lineTimeFormat = QStringLiteral("hh-mm-ss-zzz");

// Info elements read into the header.
enum InfoElement {
    // Positions in the comma-separated info text. UsedElements is one past the highest position
    // read, so resizing to it makes every read position valid.
    TimeStamp = 1,
    DepthBlwTransducer = 2,
    CalculatedNoiseLevel = 6,
    MinSnr = 12,
    CalculatedStartingIndex = 14,
    UsedElements = 15
};

// The low bits of a value truncated toward zero, as a field of that many bits
// holds it. A value beyond every integer type still gives its exact low bits;
// one that is no number gives 0.
template <typename Field> Field lowBits(double value)
{
    // Infinity and NaN have no low bits to take.
    if (!std::isfinite(value))
        return 0;
    // 2^16 for quint16, 2^32 for quint32, both exact in a double.
    constexpr double modulus = double(std::numeric_limits<Field>::max()) + 1.0;
    double rest = std::fmod(std::trunc(value), modulus);
    // fmod keeps the sign of the value, so a negative rest is moved into range: -1.5 truncates to
    // -1 and gives 65535 as a quint16.
    if (rest < 0)
        rest += modulus;
    return Field(rest);
}

// An unsigned 16-bit element; 0 for an empty text, a text that is no unsigned
// decimal, or a value above 65535.
quint16 unsignedElement(const QStringRef &text)
{
    return text.toUShort();
}

float realElement(const QStringRef &text)
{
    // Empty or non-numeric text reads as 0.
    return text.toFloat();
}

qint32 secondsOfDay(const QStringRef &text)
{
    // A missing element gives 0 seconds.
    if (text.isEmpty())
        return 0;
    const QTime time = QTime::fromString(text.toString(), lineTimeFormat);
    // "01-02-03-456" gives 3723. Milliseconds are dropped, and an unparsable text gives 0.
    return time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
}

} // namespace

// The size limit is lines per file times bytesPerLine, so 1800 lines give 9124200 bytes.
EchosounderDataLogger::EchosounderDataLogger(
    QString path, qint64 loggingSpace, int linesPerFile, QObject *parent)
    : QObject(parent)
    , rawDataFolder(std::move(path))
    , m_loggingFileMaxSize(qint64(linesPerFile) * bytesPerLine)
{
    // The header values must start following the main thread's data before
    // this object moves to its own thread.
    RawDataHeaderValues::instance();
    qDebug().noquote() << "Logging space: " + QString::number(loggingSpace);
    qDebug().noquote() << "m_loggingFileMaxSize: " + QString::number(m_loggingFileMaxSize);
}

EchosounderDataLogger::~EchosounderDataLogger()
{
    closeFiles();
}

void EchosounderDataLogger::receivedDataForLogging(QByteArray raw_buffer, QString info, int channel)
{
    // Both flags must be set: startStopLogging sets the first and setDeviceInfo the second.
    if (!loggingOn || !loggingPossible)
        return;
    // The pair is null at start, after a stop and after closeFiles, so the first line afterwards
    // creates a new pair.
    if (!channel1File || !channel2File) {
        qDebug() << "***Memory/Logging, receivedDataForLogging but object is null, changeFile()";
        changeFile();
    }
    logSensorData(raw_buffer, info, channel);
}

void EchosounderDataLogger::logSensorData(
    const QByteArray &raw_buffer, const QString &info, int channel)
{
    Q_ASSERT(channel1File && channel2File);
    // The record's length field has 16 bits: a longer line behind a wrong
    // length would make every later record of the file unreadable.
    if (raw_buffer.size() > maxLineSize) {
        qDebug().noquote() << "Echo line of " + QString::number(raw_buffer.size())
                + " bytes too long for a raw data record, not logged";
        return;
    }
    // Sizes are read before this record is written, so a file can pass the limit by up to one
    // record before the next line changes the pair.
    const qint64 size1 = channel1File->size();
    const qint64 size2 = channel2File->size();
    if (size1 >= m_loggingFileMaxSize || size2 >= m_loggingFileMaxSize) {
        qDebug().noquote() << "Change file (logSensorData), file1: size: " + QString::number(size1)
                + ", file2: size: " + QString::number(size2)
                + ". Max size: " + QString::number(m_loggingFileMaxSize);
        changeFile();
    }

    const int lineSize = raw_buffer.size();
    uchar prefix[recordPrefixSize];
    // Fills bytes 0 to 29; the line length then goes into bytes 30 and 31.
    recordHeader(info, prefix);
    qToLittleEndian<quint16>(quint16(lineSize), prefix + recordHeaderSize);
    // The member buffer is reused; the two copies below overwrite all of its contents.
    record.resize(recordPrefixSize + lineSize);
    std::copy_n(prefix, recordPrefixSize, record.data());
    std::copy_n(raw_buffer.constData(), lineSize, record.data() + recordPrefixSize);

    // Channel 0 goes to the first file, and every other value goes to the second.
    QFile *file = channel == 0 ? channel1File : channel2File;
    // Each record opens, writes and closes the file, so size() above sees every earlier record on
    // disk. A failed open drops the line without notice.
    if (!file->open(QIODevice::Append | QIODevice::Unbuffered))
        return;
    file->write(record);
    file->flush();
    file->close();
}

void EchosounderDataLogger::recordHeader(const QString &info, uchar *header) const
{
    // KeepEmptyParts keeps positions fixed when an element is blank: "a,,b" gives three elements.
    QVector<QStringRef> elements = info.splitRef(QLatin1Char(','), Qt::KeepEmptyParts);
    // Positions missing from a short text become null references, which read as 0.
    if (elements.size() < UsedElements)
        elements.resize(UsedElements);

    const RawDataHeaderValues::Values navigation = RawDataHeaderValues::instance()->current();
    // Depth is written in tenths: "12.34" gives 123.
    const float depth = realElement(elements.at(DepthBlwTransducer)) * 10.0f;
    const float minSnr = realElement(elements.at(MinSnr));

    // The header length counts the 28 bytes that follow this field.
    qToLittleEndian<quint16>(recordHeaderSize - 2, header);
    qToLittleEndian<qint32>(secondsOfDay(elements.at(TimeStamp)), header + 2);
    qToLittleEndian<quint16>(lowBits<quint16>(double(depth)), header + 6);
    qToLittleEndian<quint16>(unsignedElement(elements.at(CalculatedNoiseLevel)), header + 8);
    qToLittleEndian<quint16>(unsignedElement(elements.at(CalculatedStartingIndex)), header + 10);
    qToLittleEndian<quint16>(lowBits<quint16>(double(minSnr)), header + 12);
    // Degrees times 1000 in 32 bits: 59.5 gives 59500. A negative value wraps, so -10 gives
    // 4294957296.
    qToLittleEndian<quint32>(
        navigation.latitudeValid ? lowBits<quint32>(navigation.latitude * 1000.0) : 0, header + 14);
    qToLittleEndian<quint32>(
        navigation.longitudeValid ? lowBits<quint32>(navigation.longitude * 1000.0) : 0,
        header + 18);
    // Knots times 10. Reading the low 32 bits back as signed keeps a negative speed, so -2.5 gives
    // -25. An invalid speed writes -20.
    qToLittleEndian<qint32>(navigation.speedOverGroundValid
            ? qint32(lowBits<quint32>(navigation.speedOverGroundKnots * 10.0))
            : -20,
        header + 22);
    qToLittleEndian<quint16>(
        navigation.rateOfTurnValid ? lowBits<quint16>(navigation.rateOfTurn * 10.0) : 0,
        header + 26);
    // Auto functions on writes 50; off writes 40.
    qToLittleEndian<quint16>(navigation.autoFunctionsOn ? 50 : 40, header + 28);
}

void EchosounderDataLogger::changeFile()
{
    qDebug() << "Change file";
    // Closing first nulls both pointers, so createNewFiles always starts a whole pair.
    closeFiles();
    createNewFiles();
}

void EchosounderDataLogger::closeFiles()
{
    // The files are closed and deleted here even though this object is their parent. The pointers
    // are then nulled so that no later call reaches a deleted file.
    for (QFile **file : { &channel1File, &channel2File }) {
        if (*file) {
            (*file)->close();
            delete *file;
            *file = nullptr;
        }
    }
}

QString EchosounderDataLogger::filePath(int channel, const QString &timeText) const
{
    // For channel 0 and index 42 the path is the folder + "/EchoData_ch1_n0000042_utc" + the time
    // text + ".bin".
    return rawDataFolder + QLatin1Char('/')
        + rawFileNameTemplate.arg(QString::number(channel + 1),
            QStringLiteral("%1").arg(fileIndex, 7, 10, QLatin1Char('0')), timeText);
}

void EchosounderDataLogger::createNewFiles()
{
    // Files are only named here. logSensorData opens them for each record, so the folder must
    // exist by then.
    QDir().mkpath(rawDataFolder);
    // The index goes one past the newest on the device. The -1 from an empty folder gives 0, and a
    // value of maxFileIndex or more wraps to 0.
    fileIndex = fileIndex >= maxFileIndex ? 0 : fileIndex + 1;
    qDebug().noquote() << "creating new files, new file No.: " + QString::number(fileIndex);
    // One time text for both files, so the names of a pair differ only in
    // the channel.
    const QString timeText = currentUtcDateTimeString(timeFormat);
    channel1File = new QFile(filePath(0, timeText), this);
    channel2File = new QFile(filePath(1, timeText), this);
}

void EchosounderDataLogger::startStopLogging(bool logging_on)
{
    const auto text
        = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    qDebug().noquote() << "startStopLogging: (old): " + text(loggingOn)
            + ", (new): " + text(logging_on);
    // Setting the same state again changes nothing, so an open pair is kept.
    if (logging_on == loggingOn)
        return;
    loggingOn = logging_on;
    // A stop closes the pair. A start opens nothing until the next line arrives.
    if (!loggingOn)
        closeFiles();
}

void EchosounderDataLogger::setDeviceInfo(bool bLoggingPossible, QString path)
{
    // Nothing is reset while both values are unchanged.
    if (bLoggingPossible == loggingPossible && path == rawDataFolder)
        return;
    loggingPossible = bLoggingPossible;
    qDebug() << "EchosounderDataLogger closing old rawdata files";
    closeFiles();
    rawDataFolder = path;
    if (!loggingPossible)
        return;
    qDebug() << "getLatestFileIndex";
    // Only channel 1 names are searched, since both files of a pair share the index.
    fileIndex = getLatestFileIndex(0);
    qDebug().noquote() << "NEWEST RAW DATA FILE No.: " + QString::number(fileIndex);
    // changeFile raises the index by one, so the new pair follows the newest on the device. With
    // logging off, the pair is created by the first line after a start.
    if (loggingOn)
        changeFile();
}

void EchosounderDataLogger::fileImportanceChanged(int v)
{
    Q_UNUSED(v)
}

int EchosounderDataLogger::getLatestFileIndex(int channel) const
{
    // Channel 0 gives "*EchoData_ch1_n*_utc*.bin".
    const QString filter = QLatin1Char('*')
        + rawFileNameTemplate.arg(channel + 1).arg(QLatin1Char('*')).arg(QLatin1Char('*'));
    const QDir folder(rawDataFolder);
    // An empty folder skips the listing.
    const uint entries = folder.count();
    qDebug().noquote() << "Dir. count: " + QString::number(entries);
    const QStringList names
        = entries == 0 ? QStringList() : folder.entryList({ filter }, QDir::Files, QDir::NoSort);
    if (!names.isEmpty()) {
        // Case-sensitive order; the zero-padded index makes the last name the
        // newest pair.
        const QString lastFile = *std::max_element(names.cbegin(), names.cend());
        qDebug().noquote() << "lastFile: " + lastFile;
        // The index lies between the first "_n" and the next underscore.
        const int nInd = lastFile.indexOf(QLatin1String("_n"));
        qDebug().noquote() << "nInd: " + QString::number(nInd);
        if (nInd > 0) {
            const int start = nInd + 2;
            const int end = lastFile.indexOf(QLatin1Char('_'), start);
            if (end > 0) {
                QStringRef digits = lastFile.midRef(start, end - start);
                // Leading zeros are stripped: "0000042" gives 42, and "0000000" gives an empty
                // text, which reads as 0.
                while (digits.startsWith(QLatin1Char('0')))
                    digits = digits.mid(1);
                const int value = digits.toInt();
                qDebug().noquote() << "lates RawData, for CH: " + QString::number(channel + 1)
                        + ", file index: " + QString::number(value);
                return value;
            }
        }
    }
    // No matching file and no parsable index both give -1, which makes the next pair 0.
    qDebug().noquote() << "getLatestFileIndex failed, not found latest index for CH: "
            + QString::number(channel + 1) + ". Directory: " + rawDataFolder;
    return -1;
}
