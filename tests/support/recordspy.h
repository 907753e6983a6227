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

} // namespace vgrtest

#endif // RECORDSPY_H
