#ifndef MULTIPLEES_TRANSDUCERSBUFFER_H
#define MULTIPLEES_TRANSDUCERSBUFFER_H

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class EchosounderDataBuffer;
class ESHistoryPoint;

// Where every echo line from the junction box enters the display unit. Raw
// and filtered lines go on to the raw data logger and the echo scope; echo
// lines are stored, thinned per display range, in seven stores per channel
// set, counted for the depth history, repeated so that at least one line a
// second reaches the stores, and announced to the echograms. A channel that
// goes silent receives blank lines. Lives in the main thread.
class MultipleES_TransducersBuffer : public QObject
{
    Q_OBJECT

public:
    static constexpr int channelCount = 2;
    static constexpr int lineLength = 500;
    static constexpr int linesPerStore = 600;
    static constexpr int rangeCount = 7;
    static constexpr int refreshIntervalMs = 1200;

    // Milliseconds of a monotonic clock; tests put their own in place of the
    // system's so that no test waits for real seconds.
    using ElapsedClock = std::function<qint64()>;

    explicit MultipleES_TransducersBuffer(QObject *parent = nullptr);
    ~MultipleES_TransducersBuffer() override;

    static const QStringList &rangeNames();

    // Null for a range name that is not one of the seven, and for a channel
    // without a set of its own.
    EchosounderDataBuffer *dataBuffer(int channel, const QString &rangeName) const;
    // The caller provides at least line-length samples of a channel that has
    // a set; returns the minutes of the longest range the line reached.
    int addLineToRangeBuffers(int channel, const char *samples, const QString &info);
    void countLineForHistory(int set, const QString &info);

    void convertSamples16To8(const QByteArray &in, QByteArray &out, int skipSamples, int step);
    void reduceLineTo500Samples(QByteArray &line);

    void setElapsedClock(ElapsedClock clock);

signals:
    void sigES_NewData(int channel_number, int biggest_updated_range_in_minutes);
    void sendDataToLogger(QByteArray raw_buffer, QString info, int channel);
    void sendRawDataToScope(QByteArray raw_buffer, QString info, int channel);
    void sendFilteredDataToScope(QByteArray buffer, QString info, int channel);
    void logHistoryData(QString data, int channel);

public slots:
    void addData(QByteArray raw_buffer, QString info, int channel);

private slots:
    void increaseTimeFromRefresh();
    void simDataReceived(QByteArray raw_buffer, QString info, int channel);

private:
    using RangeStores = std::array<EchosounderDataBuffer *, rangeCount>;

    int setOf(int channel) const;
    void handleRawLine(const QByteArray &rawBuffer, int channel);
    void handleEchogramLine(const char *samples, const QString &info, int channel);
    void keepOneLinePerSecond(int set, int channel, const char *samples, const QString &info);
    bool isRawLoggingAllowed() const;

    const int setCount;
    int lastRawTime = 0;
    QVector<QMap<QString, EchosounderDataBuffer *>> rangeBuffers;
    // The same stores in the order of the range table, for the line path.
    QVector<RangeStores> orderedStores;
    std::vector<std::unique_ptr<EchosounderDataBuffer>> ownedStores;
    QVector<int> decimationCounters;
    bool lowByte = true;
    QVector<int> historyCounters;
    QVector<int> secondAccumulators;
    QTimer refreshTimer;
    QVector<int> silenceCounters;
    QByteArray blankLine;
    // Start of each set's second timer; -1 while it has not been started.
    QVector<qint64> secondTimerStarts;
    ElapsedClock elapsedClock;
    // The received text without its prefix, kept so that a line costs no
    // allocation of its own.
    QString recordText;
    QString storeText;
    // The record of the line being stored, read once for all its stores.
    std::unique_ptr<ESHistoryPoint> lineRecord;
};

#endif // MULTIPLEES_TRANSDUCERSBUFFER_H
