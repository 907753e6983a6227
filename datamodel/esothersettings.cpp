#include "datamodel/esothersettings.h"

#include "datamodel/signalemitter.h"

ESOtherSettings::ESOtherSettings(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }

// Every write is a manual mark, also with the same value: both items of the
// enumeration read "Mark".
void ESOtherSettings::setMark(const int &value)
{
    m_Mark = value;
    emit MarkChanged(m_Mark);
    emit signalEmitter()->signalMarkString(QStringLiteral("ManualMark"));
}
