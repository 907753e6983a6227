#ifndef STORESNAPSHOT_H
#define STORESNAPSHOT_H

#include <QStringList>

class QObject;

namespace vgrtest {

// Every field value of a navigation store as "name=text" with "!" after an
// invalid one, in property order, to see at once whether anything changed.
QStringList storeSnapshot(const QObject *store);

// The names of the field values whose entry differs between two snapshots
// of one store, in property order.
QStringList changedFields(const QStringList &before, const QStringList &after);

} // namespace vgrtest

#endif // STORESNAPSHOT_H
