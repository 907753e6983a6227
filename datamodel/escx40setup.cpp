/*
 * Keeps the junction box's local SFI together with its value before the last change.
 */
#include "datamodel/escx40setup.h"

ESCX40Setup::ESCX40Setup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }

QString ESCX40Setup::previousLocalSfi() const
{
    return m_previousLocalSfi;
}

// Emits LocalSFIChanged only when the helper reports a change.
void ESCX40Setup::setLocalSFI(const QString &value)
{
    if (replaceKeepingPrevious(m_LocalSFI, m_previousLocalSfi, value))
        emit LocalSFIChanged(m_LocalSFI);
}
