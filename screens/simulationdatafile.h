#ifndef SIMULATIONDATAFILE_H
#define SIMULATIONDATAFILE_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QFile;

// One recorded data stream under "sim_data/": text chunks, lists of texts
// or binary echo line records. Recording appends what was written during a
// tick as one group (text) or one block (binary); replay gives back one
// group, list or block per tick through the signals.
class SimulationDataFile : public QObject
{
    Q_OBJECT

public:
    SimulationDataFile(
        const QString &name, bool binary, bool list, int tag, QObject *parent = nullptr);
    ~SimulationDataFile() override;

    QString fileName() const { return name; }
    bool isBinary() const { return binary; }
    bool isList() const { return list; }
    int tag() const { return fileTag; }
    bool isEnabled() const { return enabled; }
    void setEnabled(bool on) { enabled = on; }
    bool isReadMode() const { return readMode; }
    // Closes and rewinds; switching to recording deletes the old recording.
    void setReadMode(bool read);
    // Writes what was buffered during the last tick.
    void flushBuffers();
    QString filePath() const;

signals:
    void textChunkData(QString data);
    void textListData(QList<QString> data);
    void binaryData(QByteArray data, QString info, int channel);
    void endOfFileReached();

public slots:
    void readData();
    void writeTextChunk(QString data);
    void writeTextList(QList<QString> data);
    void writeBinaryChunk(QByteArray data, QString info, int channel);

private:
    void flushText();
    void flushBinary();
    bool openForAppending();
    // One chunk from the read position; `ended` tells whether the end of
    // the file was reached.
    QString readTextChunk(bool *ended);
    // One list and the group trailer after it; `complete` is false for a
    // list cut short by the end of the file.
    QString readListChunk(bool *complete);
    void readTextGroup();
    void readBinaryBlock();
    // Reads one line at the file position and notes where the next starts.
    QByteArray readLine();
    void reachedEnd();

    const QString name;
    const QString groupMarker = QStringLiteral("+++++++++++++");
    const QString chunkSeparator = QString(72, QLatin1Char('#'));
    const QString listSeparator = QStringLiteral("~");
    const QString directory = QStringLiteral("sim_data/");
    const bool binary;
    const bool list;
    const int fileTag;
    bool enabled = true;
    bool readMode = true;
    QFile *file;
    qint64 readPosition = 0;
    QString textBuffer;
    QByteArray binaryBuffer;
};

#endif // SIMULATIONDATAFILE_H
