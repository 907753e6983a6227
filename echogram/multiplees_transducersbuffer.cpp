#include "echogram/multiplees_transducersbuffer.h"

#include "core/clockservices.h"
#include "core/systeminformation.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esdiagnosticssetup.h"
#include "datamodel/eshistorysetup.h"
#include "datamodel/essetup.h"
#include "datamodel/estestscreensetup.h"
#include "echogram/echosounderdatabuffer.h"
#include "echogram/eshistorypoint.h"
#include "echogram/historyserializableclass.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QLocale>
#include <QMetaType>
#include <QStringRef>
#include <QTime>

#include <limits>

namespace {

// The information text starts with a prefix of this many characters; three
// of them, from tagPosition on, tell the kind of line.
constexpr int prefixLength = 13;
constexpr int tagPosition = 9;
constexpr int tagLength = 3;

// Accumulated time beyond one line a second is repeated in steps of this.
constexpr int secondMs = 1000;
// Lines faster than one a second may use up at most this much time in
// advance; an unbounded debt would run the accumulator past the end of int
// after hours of fast pinging and then repeat one line without end.
constexpr int lowestAccumulatorMs = -1000;

// Repeats keep one line a second below this simulation speed; taken in
// single precision so that a setting of exactly 1.1 still repeats.
constexpr double repeatBelowSpeed = double(1.1f);

const QString blankRecordTail = QStringLiteral(",-100,-100,-100,0,0,0,0,0,0");

struct RangeEntry
{
    int minutes;
    bool (*takesLine)(int n);
};

// The display ranges in table order; n is the set's decimation counter
// after it was increased for the line.
const std::array<RangeEntry, MultipleES_TransducersBuffer::rangeCount> rangeTable { {
    { 10, [](int) { return true; } },
    { 10, [](int) { return true; } },
    { 15, [](int n) { return (n + 1) % 3 != 0; } },
    { 30, [](int n) { return n % 3 == 0; } },
    { 60, [](int n) { return n % 6 == 0; } },
    { 720, [](int n) { return n % 72 == 0; } },
    { 1440, [](int n) { return n % 144 == 0; } },
} };
constexpr int lastDecimation = 144;

qint64 systemElapsedMs()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// Milliseconds since midnight of the second field of a record, 0 when the
// field is missing or is not a time "hh-mm-ss-zzz".
int rawLineTime(QStringView record)
{
    const int first = record.indexOf(QLatin1Char(','));
    if (first < 0)
        return 0;
    const int second = record.indexOf(QLatin1Char(','), first + 1);
    const QStringView field = record.mid(first + 1, second < 0 ? -1 : second - first - 1);
    const QTime time = QTime::fromString(field.toString(), QStringLiteral("hh-mm-ss-zzz"));
    return time.isValid() ? time.msecsSinceStartOfDay() : 0;
}

// Decided once per process: the platform and role never change.
bool isWindowsDisplayUnit()
{
    static const bool windowsCu = [] {
        const SystemInformation &system = SystemInformation::instance();
        return system.isWindows && system.isSoftwareCU;
    }();
    return windowsCu;
}

} // namespace

MultipleES_TransducersBuffer::MultipleES_TransducersBuffer(QObject *parent)
    : QObject(parent)
    , setCount(SystemInformation::instance().isVgr100 ? 1 : channelCount)
    , decimationCounters(channelCount, 0)
    , historyCounters(setCount, 0)
    , secondAccumulators(setCount, 0)
    , refreshTimer(this)
    , silenceCounters(setCount, 0)
    , blankLine(lineLength, char(255))
    , secondTimerStarts(setCount, -1)
    , elapsedClock(systemElapsedMs)
    , lineRecord(std::make_unique<ESHistoryPoint>())
{
    const QStringList &names = rangeNames();
    rangeBuffers.resize(setCount);
    orderedStores.resize(setCount);
    ownedStores.reserve(size_t(setCount * rangeCount));
    for (int set = 0; set < setCount; ++set) {
        for (int range = 0; range < rangeCount; ++range) {
            ownedStores.push_back(
                std::make_unique<EchosounderDataBuffer>(linesPerStore, lineLength));
            EchosounderDataBuffer *store = ownedStores.back().get();
            rangeBuffers[set].insert(names.at(range), store);
            orderedStores[set][size_t(range)] = store;
        }
    }

    qRegisterMetaType<HistorySerializableClass>("HistorySerializableClass");
    qRegisterMetaType<HistorySerializableClass *>("HistorySerializableClass*");
    qRegisterMetaType<QList<HistorySerializableClass *>>("QList<HistorySerializableClass*>");
    qRegisterMetaType<QList<HistorySerializableClass *> *>("QList<HistorySerializableClass*>*");

    connect(&refreshTimer, &QTimer::timeout, this,
        &MultipleES_TransducersBuffer::increaseTimeFromRefresh);
    refreshTimer.start(refreshIntervalMs);
}

MultipleES_TransducersBuffer::~MultipleES_TransducersBuffer() = default;

const QStringList &MultipleES_TransducersBuffer::rangeNames()
{
    static const QStringList names { QStringLiteral("5 min"), QStringLiteral("10 min"),
        QStringLiteral("15 min"), QStringLiteral("30 min"), QStringLiteral("1 hr"),
        QStringLiteral("12 hr"), QStringLiteral("24 hr") };
    return names;
}

EchosounderDataBuffer *MultipleES_TransducersBuffer::dataBuffer(
    int channel, const QString &rangeName) const
{
    const int set = setOf(channel);
    if (set < 0 || set >= setCount)
        return nullptr;
    return rangeBuffers.at(set).value(rangeName, nullptr);
}

void MultipleES_TransducersBuffer::setElapsedClock(ElapsedClock clock)
{
    elapsedClock = std::move(clock);
}

int MultipleES_TransducersBuffer::setOf(int channel) const
{
    return setCount == 1 ? 0 : channel;
}

void MultipleES_TransducersBuffer::addData(QByteArray raw_buffer, QString info, int channel)
{
    const QStringRef tag = info.midRef(tagPosition, tagLength);
    // Copied into a buffer of our own, which keeps its capacity from line to
    // line.
    recordText.resize(0);
    if (info.size() > prefixLength)
        recordText.append(QStringView(info).mid(prefixLength));

    if (tag == QLatin1String("Raw")) {
        handleRawLine(raw_buffer, channel);
        return;
    }
    if (tag == QLatin1String("Fil")) {
        if (SystemInformation::instance().isSoftwareCU)
            emit sendFilteredDataToScope(raw_buffer, recordText, channel);
        return;
    }
    // Channel and length come from the junction box: a line of a channel
    // without a set, or too short for a store, is dropped here instead of
    // being read past its end.
    if (setCount > 1 && (channel < 0 || channel >= setCount)) {
        qDebug() << "MultipleES_TransducersBuffer: echo line of unknown channel" << channel
                 << "dropped";
        return;
    }
    if (raw_buffer.size() < lineLength) {
        qDebug() << "MultipleES_TransducersBuffer: echo line of" << raw_buffer.size()
                 << "bytes dropped on channel" << channel;
        return;
    }
    handleEchogramLine(raw_buffer.constData(), recordText, channel);
}

void MultipleES_TransducersBuffer::handleRawLine(const QByteArray &rawBuffer, int channel)
{
    const int time = rawLineTime(recordText);
    if (time == lastRawTime)
        return;
    if (isRawLoggingAllowed())
        emit sendDataToLogger(rawBuffer, recordText, channel);
    if (SystemInformation::instance().isSoftwareCU)
        emit sendRawDataToScope(rawBuffer, recordText, channel);
    lastRawTime = time;
}

bool MultipleES_TransducersBuffer::isRawLoggingAllowed() const
{
    ESSetup *setup = ESDataClass::instance()->getSetup();
    if (isWindowsDisplayUnit())
        return setup->TestScreenSetup()->LoggingToDisk() == 0;
    return setup->HistorySetup()->RawDataLogging() == 0;
}

void MultipleES_TransducersBuffer::handleEchogramLine(
    const char *samples, const QString &info, int channel)
{
    const int set = setOf(channel);
    const int minutes = addLineToRangeBuffers(channel, samples, info);
    countLineForHistory(set, info);
    emit sigES_NewData(channel, minutes);
    silenceCounters[set] = 0;
    keepOneLinePerSecond(set, channel, samples, info);
}

void MultipleES_TransducersBuffer::keepOneLinePerSecond(
    int set, int channel, const char *samples, const QString &info)
{
    const qint64 now = elapsedClock();
    const double speed = ESDataClass::instance()->getSetup()->DiagnosticsSetup()->SimulationSpeed();
    if (speed < repeatBelowSpeed) {
        int &accumulator = secondAccumulators[set];
        if (secondTimerStarts.at(set) >= 0) {
            const qint64 sum = qint64(accumulator) + (now - secondTimerStarts.at(set)) - secondMs;
            accumulator
                = int(qBound<qint64>(lowestAccumulatorMs, sum, std::numeric_limits<int>::max()));
        }
        while (accumulator > secondMs) {
            const int minutes = addLineToRangeBuffers(set, samples, info);
            emit sigES_NewData(channel, minutes);
            countLineForHistory(set, info);
            accumulator -= secondMs;
        }
    }
    secondTimerStarts[set] = now;
}

int MultipleES_TransducersBuffer::addLineToRangeBuffers(
    int channel, const char *samples, const QString &info)
{
    const int set = setOf(channel);
    Q_ASSERT(set >= 0 && set < setCount);
    const int n = ++decimationCounters[set];
    const RangeStores &stores = orderedStores.at(set);
    int minutes = 0;
    // The record is read once; every store that takes the line copies what
    // was read. The first store, "5 min", takes every line.
    storeText = info;
    EchosounderDataBuffer::readRecord(*lineRecord, storeText);
    for (int range = 0; range < rangeCount; ++range) {
        const RangeEntry &entry = rangeTable[size_t(range)];
        if (!entry.takesLine(n))
            continue;
        stores[size_t(range)]->addLine(samples, *lineRecord);
        minutes = entry.minutes;
    }
    if (n >= lastDecimation)
        decimationCounters[set] = 0;
    return minutes;
}

void MultipleES_TransducersBuffer::countLineForHistory(int set, const QString &info)
{
    if (++historyCounters[set] < 10)
        return;
    historyCounters[set] = 0;
    emit logHistoryData(info, set);
}

void MultipleES_TransducersBuffer::increaseTimeFromRefresh()
{
    for (int set = 0; set < setCount; ++set) {
        if (silenceCounters.at(set) < 2) {
            ++silenceCounters[set];
            continue;
        }
        const QString record = QLocale::c().toString(currentDisplayDateTime(),
                                   QStringLiteral("dd-MM-yyyy,hh-mm-ss-zzz"))
            + blankRecordTail;
        handleEchogramLine(blankLine.constData(), record, set);
    }
}

void MultipleES_TransducersBuffer::simDataReceived(QByteArray, QString, int) { }

void MultipleES_TransducersBuffer::convertSamples16To8(
    const QByteArray &in, QByteArray &out, int skipSamples, int step)
{
    out.clear();
    // A step below one would never leave the loop.
    if (step < 1)
        return;
    const auto byteAt = [&in](int i) { return i < in.size() ? int(uchar(in.at(i))) : 0; };
    for (int i = 0; i < in.size() - 2 * skipSamples; i += 2 * step) {
        quint32 value = quint32(byteAt(i)) + 256u * quint32(byteAt(i + 1));
        if (value != 65535u)
            value = qMin<quint32>(quint32((quint64(value) * 34953u) >> 20), 254u);
        out.append(char(lowByte ? value & 0xFF : (value >> 8) & 0xFF));
    }
}

void MultipleES_TransducersBuffer::reduceLineTo500Samples(QByteArray &line)
{
    constexpr int fullLength = 2500;
    constexpr int every = fullLength / lineLength;
    if (line.size() != fullLength) {
        qDebug() << "Wrong buffer size!";
        return;
    }
    for (int i = 0; i < lineLength; ++i)
        line[i] = line.at(i * every);
    line.resize(lineLength);
}
