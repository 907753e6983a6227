/*
 * Routes incoming text records to the runtime, setup, alert, mark and communication-information
 * objects by the header before the first comma, and watches the link to the junction box. A
 * one-second timer counts ticks that only an accepted complete setup lets incoming records reset;
 * once the count passes the limit, runtime values are marked invalid, the link is reported lost
 * and a PAIR message is sent. The controller also takes UTC from NMEA ZDA or position data into
 * the clock, then publishes the time to the runtime object and records its reception in the other
 * settings. start() must be called for any supervision to happen.
 */
#include "datamodel/serializationcontroller.h"

#include "core/clockservices.h"
#include "core/systeminformation.h"
#include "datamodel/datasingleton.h"
#include "datamodel/es_alerts.h"
#include "datamodel/escommunicationinformation.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esothersettings.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "datamodel/markclass.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeahandlercontainer.h"
#include "nmea/nmeamessage.h"
#include "nmea/proprietary/handlerpzvqpair.h"
#include "nmea/zdadata.h"

#include <QDebug>
#include <QTimer>

namespace {
// Timer period; with silentTicksAllowed, the link counts as lost on the eleventh tick without a
// reset, about 11 s.
constexpr int supervisionIntervalMs = 1000;
// Seconds without junction-box records before the link counts as lost.
constexpr int silentTicksAllowed = 10;

// Suffix a header may carry; it is stripped so that "Type_SetupNoAck" is routed like "Type_Setup".
const QLatin1String noAck("NoAck");
// A second field equal to this marks a single-property record rather than a complete one.
const QLatin1String singleProperty("SingleProperty");
const QLatin1String runtimeType("Type_Runtime");
const QLatin1String setupType("Type_Setup");
const QLatin1String alertType("Type_Alert");
const QLatin1String markType("Type_Mark");
const QLatin1String commsInfoType("Type_SetupCommsInfo");

// Both roots are fetched from the data singleton on every call, not cached.
SerializableClass *runtimeRoot()
{
    return DataSingleton::instance()->getData()->runtimeObject();
}

SerializableClass *setupRoot()
{
    return DataSingleton::instance()->getData()->setupObject();
}

// A time of day received as the number hhmmss, on the given date in UTC;
// invalid when no such time exists.
QDateTime utcOnDate(const QDate &date, double hhmmss)
{
    // Example: 123045.6 gives 123045, so 12:30:45 with the fraction dropped; 250000 gives hour 25,
    // which is invalid, so an invalid QDateTime is returned.
    const qint64 value = qint64(hhmmss);
    const QTime time(int(value / 10000), int(value % 10000 / 100), int(value % 100));
    return time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}
} // namespace

// Created on first use with no parent and never deleted.
SerializationController *SerializationController::instance()
{
    static SerializationController *const controller = new SerializationController;
    return controller;
}

// The timer is owned by the controller but stays idle until start().
SerializationController::SerializationController() : supervisionTimer(new QTimer(this))
{
    supervisionTimer->setInterval(supervisionIntervalMs);
    connect(supervisionTimer, &QTimer::timeout, this, &SerializationController::timerTimeout);
}

void SerializationController::start()
{
    supervisionTimer->start();
}

void SerializationController::setHandlerContainer(const NmeaHandlerContainer *container)
{
    handlerContainer = container;
}

// A container set through setHandlerContainer wins over the global one; the result is null when no
// PAIR handler is registered or it is of another type.
HandlerPzvqPair *SerializationController::pairHandler() const
{
    const NmeaHandlerContainer *registry
        = handlerContainer ? handlerContainer : NmeaHandlerContainer::instance();
    return qobject_cast<HandlerPzvqPair *>(
        registry->findHandler(NmeaMessage::proprietaryTalker(), QStringLiteral("PAIR")));
}

void SerializationController::connectPairHandler()
{
    // UniqueConnection keeps repeated calls from connecting twice; nothing happens if the handler
    // does not exist yet.
    if (HandlerPzvqPair *pair = pairHandler())
        connect(pair, &HandlerPzvqPair::aboutToSendPairMsg, this,
            &SerializationController::setConnectingToJb, Qt::UniqueConnection);
}

void SerializationController::setConnectingToJb()
{
    // Consumed by the next accepted complete setup, which passes it on in
    // finishedDeserializingCompleteSetup and clears it.
    connectingToJb = true;
}

void SerializationController::deserializeData(QString data)
{
    // Before a setup has been accepted, traffic does not count as a live link, so ticks keep
    // running and a PAIR message goes out about every 11 s.
    if (setupAccepted)
        tickCounter = 0;
    const int firstComma = data.indexOf(QLatin1Char(','));
    if (firstComma < 0)
        return;
    QString header = data.left(firstComma);
    if (header.endsWith(noAck))
        header.remove(noAck);
    // The second field runs to the next comma or to the end;
    // "Type_Runtime,SingleProperty,ESRuntime,Trip=0" gives header "Type_Runtime" and second field
    // "SingleProperty".
    const int secondComma = data.indexOf(QLatin1Char(','), firstComma + 1);
    const QStringRef second
        = data.midRef(firstComma + 1, secondComma < 0 ? -1 : secondComma - firstComma - 1);
    if (second == singleProperty)
        deserializeSingleProperty(header, data);
    else
        deserializeComplete(header, data);
}

void SerializationController::deserializeSingleProperty(const QString &header, const QString &data)
{
    ESDataClass *hub = ESDataClass::instance();
    // Unknown headers are dropped silently; mark records have no single-property route.
    if (header == runtimeType) {
        runtimeRoot()->deserializeSingleProperty(data);
        const SystemInformation &system = SystemInformation::instance();
        if ((system.isVornix1000 || system.isVornix2000)
            && data == QLatin1String("Type_Runtime,SingleProperty,ESRuntime,Trip=0"))
            qDebug() << "Trip reset received; its message is not implemented";
    } else if (header == setupType) {
        if (data.contains(QLatin1String("NewFileReady")))
            qDebug().noquote() << "NEW FILE READY: " + data;
        setupRoot()->deserializeSingleProperty(data);
    } else if (header == alertType) {
        hub->alerts->deserializeSingleProperty(data);
    } else if (header == commsInfoType) {
        hub->communicationInformation->deserializeSingleProperty(data);
    }
}

void SerializationController::deserializeComplete(const QString &header, const QString &data)
{
    ESDataClass *hub = ESDataClass::instance();
    if (header == runtimeType)
        runtimeRoot()->deserialize(data);
    else if (header == setupType)
        deserializeCompleteSetup(data);
    else if (header == alertType)
        hub->alerts->deserialize(data);
    else if (header == markType)
        hub->getMarkObject()->deserialize(data);
    else if (header == commsInfoType)
        hub->communicationInformation->deserialize(data);
}

void SerializationController::deserializeCompleteSetup(const QString &data)
{
    // Saved junction-box setups travel as settings records too; they are not
    // this unit's settings.
    if (data.contains(QLatin1String("Set_Mark")))
        return;
    // Emitted before the setup tree is changed, so listeners see the old values.
    emit aboutToDeserializeCompleteSetup();
    setupAccepted = setupRoot()->deserialize(data);
    if (!setupAccepted) {
        qDebug() << "Deserialization of setups failed, sending new PAIR message...";
        // Setting the counter to the limit makes the immediate timerTimeout call exceed it, so a
        // live link is reported lost and a PAIR message is sent at once.
        tickCounter = silentTicksAllowed;
        timerTimeout();
        return;
    }
    // The state change is reported only on the transition from lost to working.
    if (!commsOk) {
        commsOk = true;
        emit commsToCX40StateChanged(true);
    }
    // The flag tells listeners whether this setup answered a PAIR message sent by this unit.
    emit finishedDeserializingCompleteSetup(connectingToJb);
    connectingToJb = false;
}

void SerializationController::timerTimeout()
{
    // Counts ticks since the last reset; the first ten return early.
    if (++tickCounter <= silentTicksAllowed)
        return;
    if (commsOk) {
        emit commsToCX40StateChanged(false);
        SerializableClass *runtime = runtimeRoot();
        runtime->setAllPropertiesValid(false);
        // Every display then shows the values as missing.
        runtime->emitAllPropertySignals();
        commsOk = false;
        // From here on, incoming records stop resetting the counter until a new complete setup is
        // accepted.
        setupAccepted = false;
    }
    if (HandlerPzvqPair *pair = pairHandler())
        pair->sendSinglePairMessage();
    // Restarts the count so the next PAIR message follows after another eleven silent ticks.
    tickCounter = 0;
}

void SerializationController::utcAndLocaDatelTimeUpdated()
{
    const ZdaData *zda = NmeaData::instance()->getZdaData();
    if (!zda->Utc()->isValid())
        return;
    const bool dateValid
        = zda->Year()->isValid() && zda->Month()->isValid() && zda->Day()->isValid();
    const bool zoneValid = zda->LocalHoursOffset()->isValid()
        && zda->LocalMinutesOffset()->isValid() && zda->getLocalDateTime().isValid();
    // Without a valid date the time of day is taken on the clock's date: an
    // invalid date-time would make the clock forget what it learnt.
    const QDateTime utc = dateValid
        ? zda->getUtcDateTime()
        : utcOnDate(currentUtcDateTime().date(), zda->Utc()->getValue());
    if (!utc.isValid())
        return;
    bool changed = false;
    // Local time is set only when both the zone and the date are valid; the offset is pushed to
    // the runtime object when something changed or on the first such message.
    if (zoneValid && dateValid) {
        qDebug() << "Local and UTC are valid";
        changed = setDateTimeWithLocalOffset(zda->getLocalDateTime());
        if (!isUtcToLocalOffsetValid()) {
            setUtcToLocalOffsetValid(true);
            changed = true;
        }
        if (changed || !localZoneSeen) {
            localZoneSeen = true;
            ESDataClass::instance()->getRuntime()->setUtcToLocalDateTimeSecsOffset(
                utcToLocalOffsetSecs());
        }
    } else {
        changed = setUtcDateTime(utc, dateValid);
        qDebug() << "Only UTC is valid";
    }
    // The first reception always publishes; later ones only when the clock changed or when nothing
    // has been published yet.
    if (!isUtcTimeReceived()) {
        setUtcTimeReceived(true);
    } else if (!changed && timeUpdatedOnce) {
        return;
    }
    publishUtcDateTime("utcAndLocaDatelTimeUpdated", true);
}

void SerializationController::utcTimeUpdated()
{
    const NmeaData *store = NmeaData::instance();
    // Position time is used only while ZDA has no valid UTC, so ZDA always takes precedence.
    if (!store->UtcOfPosition()->isValid() || store->getZdaData()->Utc()->isValid())
        return;
    const QDateTime utc
        = utcOnDate(currentUtcDateTime().date(), store->UtcOfPosition()->getValue());
    if (!utc.isValid())
        return;
    // The date comes from the clock, not from the message, hence false.
    const bool changed = setUtcDateTime(utc, false);
    if (!isUtcTimeReceived())
        setUtcTimeReceived(true);
    else if (!changed)
        return;
    publishUtcDateTime("utcTimeUpdated", false);
}

void SerializationController::publishUtcDateTime(const char *caller, bool counterFirst)
{
    timeUpdatedOnce = true;
    const QString text = currentUtcDateTime().toString(Qt::ISODate);
    ESDataClass::instance()->getRuntime()->setUtcDateTime(text);
    qDebug().noquote() << QLatin1String(caller) + QLatin1String(" - time changed: ") + text;
    ESOtherSettings *other = ESDataClass::instance()->getSetup()->OtherSettings();
    // The counter is raised only while isDateTimeSet() holds, and each change is sent at once as a
    // single-property record.
    const auto countReception = [other] {
        if (!isDateTimeSet())
            return;
        other->setDateTimeReceivedCounter(other->DateTimeReceivedCounter() + 1);
        other->serializeCurrentValue(QStringLiteral("DateTimeReceivedCounter"));
    };
    // Only the order of the two sent records differs: the ZDA path sends the counter before
    // TimeReceived, the position path after it.
    if (counterFirst)
        countReception();
    other->setTimeReceived(1);
    other->serializeCurrentValue(QStringLiteral("TimeReceived"));
    if (!counterFirst)
        countReception();
}

void SerializationController::updateRuntimeInfoTime() { }

// The data-timeout evaluator this would report to is never given to the
// controller in this system.
void SerializationController::utcTimeReceivedFromNmea() { }
