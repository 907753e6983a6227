/*
 * Connects each data object to the serializers' signal emitter and re-emits every string it relays
 * as the parseData signal, tagged with one fixed identifier and a list of destination SFIs.
 * Strings relayed without destinations go out with an empty list.
 */
#include "datamodel/abstractdataclass.h"

#include "datamodel/cu_r207_setup.h"
#include "datamodel/localserializableclass.h"
#include "datamodel/runtimeserializableclass.h"
#include "datamodel/serializableclass.h"
#include "datamodel/setupserializableclass.h"
#include "datamodel/signalemitter.h"

#include <QMetaType>

AbstractDataClass::AbstractDataClass(QObject *parent) : QObject(parent)
{
    // Data objects are QObjects and cannot be copied, so only their pointer
    // types are registered; the serializer recognises children by them.
    qRegisterMetaType<RuntimeSerializableClass *>("RuntimeSerializableClass*");
    qRegisterMetaType<LocalSerializableClass *>("LocalSerializableClass*");
    qRegisterMetaType<SetupSerializableClass *>("SetupSerializableClass*");
    qRegisterMetaType<CU_R207_Setup *>("CU_R207_Setup*");
    qRegisterMetaType<SerializableClass *>("SerializableClass*");

    SignalEmitter *relay = SerializableClass::signalEmitter();
    // The qOverload picks the testSlot overload whose arguments match each relay signal; both
    // overloads end in the same parseData emission.
    connect(relay, &SignalEmitter::signalEmitString, this,
        qOverload<QString>(&AbstractDataClass::testSlot));
    connect(relay, &SignalEmitter::signalSerializedSetupAndDestinationSfis, this,
        qOverload<QString, QStringList>(&AbstractDataClass::testSlot));
}

void AbstractDataClass::testSlot(QString string, QStringList destination_sfis)
{
    // The identifier does not depend on the string's content.
    emit parseData(string, QStringLiteral("PZVQAVG"), destination_sfis);
}

void AbstractDataClass::testSlot(QString string)
{
    // An empty destination list stands for no named destinations.
    testSlot(string, QStringList());
}
