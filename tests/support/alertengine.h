#ifndef ALERTENGINE_H
#define ALERTENGINE_H

#include <QStringList>

class QSignalSpy;

namespace vgrtest {

// The system's alert definition lines, one per alert type.
QStringList systemAlertDefinitions();

// The first argument of every emission a spy caught, as text: the sentence
// contents of the alert engine's controllers.
QStringList firstArguments(const QSignalSpy &spy);

} // namespace vgrtest

#endif // ALERTENGINE_H
