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

// The values of the records heard that set the property, oldest first;
// forgets every record heard.
inline QStringList takeValuesOf(RecordSpy &records, const QString &property)
{
    QStringList values;
    for (const QString &record : recordsOf(records.take(), property))
        values.append(record.section(QLatin1Char('='), 1));
    return values;
}

} // namespace vgrtest

#endif // RECORDSPY_H
