/*
 * Builds the communication monitor object, sets its record type and starts its validity as true.
 */
#include "datamodel/escommunicationinformation.h"

ESCommunicationInformation::ESCommunicationInformation(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name, false)
{
    setRecordType(QStringLiteral("Type_SetupCommsInfo"));
    initValidity(true);
}
