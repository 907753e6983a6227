#ifndef ECHOSOUNDERDATALOGGER_H
#define ECHOSOUNDERDATALOGGER_H

#include <QByteArray>
#include <QObject>
#include <QString>

class QFile;

// Writes every echo line of the junction box, behind a fixed binary header of
// depth, quality, position and motion values, into raw data files: one file
// per channel, the two files of a pair sharing one 7-digit index and started
// together. Lives in the raw data logging thread and is driven only by queued
// calls; the header's navigation values and auto-functions flag come from the
// main thread through RawDataHeaderValues.
//
// Each record: a 16-bit header length (28), the 28 header bytes, a 16-bit
// line length and the line bytes, all little-endian. A file is a plain run of
// records.
class EchosounderDataLogger : public QObject
{
    Q_OBJECT

public:
    // Bytes of a record before the line: header length field, header and
    // line length field.
    static constexpr int recordHeaderSize = 30;
    static constexpr int recordPrefixSize = recordHeaderSize + 2;
    // The longest line whose length the 16-bit field can hold.
    static constexpr int maxLineSize = 0xFFFF;
    // Size of a record per line that sets the file size limit.
    static constexpr qint64 bytesPerLine = 5069;
    // The highest index a file pair gets; the next one is 0.
    static constexpr int maxFileIndex = 9999998;

    // Must be built in the main thread, before it is moved to its own.
    EchosounderDataLogger(
        QString path, qint64 loggingSpace, int linesPerFile, QObject *parent = nullptr);
    ~EchosounderDataLogger() override;

    qint64 loggingFileMaxSize() const { return m_loggingFileMaxSize; }
    // The index in the newest file name of a channel (0 for channel 1), or
    // -1 when the folder holds none.
    int getLatestFileIndex(int channel) const;
    void changeFile();
    void logSensorData(const QByteArray &raw_buffer, const QString &info, int channel);

public slots:
    void receivedDataForLogging(QByteArray raw_buffer, QString info, int channel);
    void startStopLogging(bool logging_on);
    void setDeviceInfo(bool bLoggingPossible, QString path);
    void fileImportanceChanged(int v);

signals:
    void sigStaringNewFile();

private:
    void createNewFiles();
    void closeFiles();
    QString filePath(int channel, const QString &timeText) const;
    // Writes the 30 bytes before the line length of a record.
    void recordHeader(const QString &info, uchar *header) const;

    QString rawDataFolder;
    QFile *channel1File = nullptr;
    QFile *channel2File = nullptr;
    qint64 m_loggingFileMaxSize;
    const QString rawFileNameTemplate = QStringLiteral("EchoData_ch%1_n%2_utc%3.bin");
    int fileIndex = -1;
    bool loggingOn = false;
    bool loggingPossible = false;
    // Kept between lines so a record costs no allocation.
    QByteArray record;
};

#endif // ECHOSOUNDERDATALOGGER_H
