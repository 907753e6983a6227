#ifndef ECHOLINEFIXTURE_H
#define ECHOLINEFIXTURE_H

#include "datamodel/esdataclass.h"
#include "datamodel/esdiagnosticssetup.h"
#include "datamodel/eshistorysetup.h"
#include "datamodel/essetup.h"
#include "datamodel/estestscreensetup.h"
#include "echogram/echosounderdatabuffer.h"
#include "echogram/multiplees_transducersbuffer.h"

#include <QByteArray>
#include <QSignalSpy>
#include <QString>

#include <memory>

// Echo lines as the junction box hands them over: a 13-character prefix with
// the line's tag at characters 9 to 11, then the line's record; and an
// intake whose clock the test moves by hand.
namespace echoline {

inline QString information(const QString &tag, const QString &record)
{
    return QStringLiteral("SD0108_C1") + tag + QLatin1Char('_') + record;
}

inline QString record(double depth = 12.4, const QString &time = QStringLiteral("14-05-33-120"))
{
    return QStringLiteral("21-03-2019,%1,%2,10.9,13.1,50,3,0,18.2,7.5,112,1.0,6.0,2.3,40,205,12")
        .arg(time)
        .arg(depth);
}

inline QByteArray samples(char value = char(17), int size = 500)
{
    return QByteArray(size, value);
}

inline ESSetup *setup()
{
    return ESDataClass::instance()->getSetup();
}

inline void setSimulationSpeed(double speed)
{
    setup()->DiagnosticsSetup()->setSimulationSpeed(speed);
}

inline void setRawLogging(int loggingToDisk, int rawDataLogging)
{
    setup()->TestScreenSetup()->setLoggingToDisk(loggingToDisk);
    setup()->HistorySetup()->setRawDataLogging(rawDataLogging);
}

// An intake with a spy on each of its signals.
struct Intake
{
    using Buffer = MultipleES_TransducersBuffer;

    Intake()
        : buffer(std::make_unique<Buffer>())
        , newData(buffer.get(), &Buffer::sigES_NewData)
        , logger(buffer.get(), &Buffer::sendDataToLogger)
        , rawScope(buffer.get(), &Buffer::sendRawDataToScope)
        , filteredScope(buffer.get(), &Buffer::sendFilteredDataToScope)
        , history(buffer.get(), &Buffer::logHistoryData)
    {
        buffer->setElapsedClock([this] { return now; });
    }

    void addData(
        const QString &tag, const QString &text, int channel, const QByteArray &line = samples())
    {
        buffer->addData(line, information(tag, text), channel);
    }

    void echo(int channel, const QString &text = record(), const QByteArray &line = samples())
    {
        addData(QStringLiteral("Eco"), text, channel, line);
    }

    void tick() { QMetaObject::invokeMethod(buffer.get(), "increaseTimeFromRefresh"); }

    EchosounderDataBuffer *store(int channel, const QString &range = QStringLiteral("5 min"))
    {
        return buffer->dataBuffer(channel, range);
    }

    // Lines a store has taken since the intake was built (below 600).
    int linesIn(int channel, const QString &range = QStringLiteral("5 min"))
    {
        return store(channel, range)->writeIndex();
    }

    qint64 now = 100000;
    std::unique_ptr<Buffer> buffer;
    QSignalSpy newData;
    QSignalSpy logger;
    QSignalSpy rawScope;
    QSignalSpy filteredScope;
    QSignalSpy history;
};

} // namespace echoline

#endif // ECHOLINEFIXTURE_H
