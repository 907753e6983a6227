#include "datamodel/cu_r207_setup.h"

#include "core/serialnumberrecord.h"

CU_R207_Setup::CU_R207_Setup(QObject *parent, const QString &name)
    : LocalSerializableClass(parent, name)
{ }

QString CU_R207_Setup::previousLocalSfi() const
{
    return m_previousLocalSfi;
}

QString CU_R207_Setup::previousPairedSfi() const
{
    return m_previousPairedSfi;
}

int CU_R207_Setup::previousGroup() const
{
    return m_previousGroup;
}

// Once the unit knows its serial number, only that number can be written
// again; the process-wide record follows the setting.
void CU_R207_Setup::setDisplaySerialNumber(const uint &value)
{
    const SerialNumberRecord &record = SerialNumberRecord::instance();
    if (record.isDisplaySerialNumberSet() && uint(record.displaySerialNumber()) != value)
        return;
    m_DisplaySerialNumber = value;
    SerialNumberRecord::instance().setDisplaySerialNumber(int(value));
    emit DisplaySerialNumberChanged(m_DisplaySerialNumber);
}

void CU_R207_Setup::setLocalSFI(const QString &value)
{
    if (replaceKeepingPrevious(m_LocalSFI, m_previousLocalSfi, value))
        emit LocalSFIChanged(m_LocalSFI);
}

void CU_R207_Setup::setPairedSFI(const QString &value)
{
    if (replaceKeepingPrevious(m_PairedSFI, m_previousPairedSfi, value))
        emit PairedSFIChanged(m_PairedSFI);
}

// Always emits: the display follows the junction box's transmission group
// through this write, also when the group is the same.
void CU_R207_Setup::setGroup(const int &value)
{
    m_previousGroup = m_Group;
    m_Group = value;
    emit GroupChanged(m_Group);
}
