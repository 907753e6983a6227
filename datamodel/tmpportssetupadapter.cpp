/*
 * Reads the port settings of the shared communications setup at every question. Answers "on" for a
 * sentence type only on a selectable port whose settings object has a property of that name,
 * holding either 0 or a non-numeric value.
 */
#include "datamodel/tmpportssetupadapter.h"

#include "datamodel/escommunicationssetup.h"

#include <QVariant>

TmpPortsSetupAdapter::TmpPortsSetupAdapter(
    ESCommunicationsSetup *communicationsSetup, QObject *parent)
    : QObject(parent), communicationsSetup(communicationsSetup)
{ }

bool TmpPortsSetupAdapter::isMessageEnabledOnPort(const QString &sentenceType, Port port) const
{
    if (!isSelectablePort(port))
        return false;
    const ESPortSetup *setup = portSetup(port);
    if (!setup)
        return false;
    // The sentence type is used directly as the property name. A port without such a property
    // leaves the type off.
    const QVariant choice = setup->property(sentenceType.toLatin1().constData());
    if (!choice.isValid())
        return false;
    bool isNumber = false;
    // A value that is not a number counts as on.
    const int value = choice.toInt(&isNumber);
    // 0 is "ON", the first entry of the "ON;off" list.
    return !isNumber || value == 0;
}

bool TmpPortsSetupAdapter::isMessageAcceptedOnPort(const QString &, Port) const
{
    return true;
}

ESPortSetup *TmpPortsSetupAdapter::portSetup(Port port) const
{
    return communicationsSetup ? communicationsSetup->portSetup(port) : nullptr;
}
