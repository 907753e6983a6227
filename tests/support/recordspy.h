#ifndef RECORDSPY_H
#define RECORDSPY_H

#include "datamodel/serializableclass.h"
#include "datamodel/signalemitter.h"

#include <QSignalSpy>
#include <QStringList>

namespace vgrtest {

// Listens on the serialization relay for the records that settings and
// runtime objects hand out for sending.
class RecordSpy : public QSignalSpy
{
public:
    RecordSpy() : QSignalSpy(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString)
    { }

    // The records heard so far, oldest first; forgets them.
    QStringList take()
    {
        QStringList texts;
        for (const QList<QVariant> &arguments : qAsConst(*this))
            texts.append(arguments.at(0).toString());
        clear();
        return texts;
    }
};

// The records among these that set the property.
inline QStringList recordsOf(const QStringList &records, const QString &property)
{
    QStringList found;
    for (const QString &record : records) {
        if (record.contains(QLatin1Char(',') + property + QLatin1Char('=')))
            found.append(record);
    }
    return found;
}

} // namespace vgrtest

#endif // RECORDSPY_H
