#ifndef STORESNAPSHOT_H
#define STORESNAPSHOT_H

#include <QStringList>

class QObject;

namespace vgrtest {

// Every field value of a navigation store as "name=text" with "!" after an
// invalid one, in property order, to see at once whether anything changed.
QStringList storeSnapshot(const QObject *store);

} // namespace vgrtest

#endif // STORESNAPSHOT_H
