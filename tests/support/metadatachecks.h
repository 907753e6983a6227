#ifndef METADATACHECKS_H
#define METADATACHECKS_H

#include <QObject>
#include <QString>
#include <QStringList>

namespace vgrtest {

// Checks the shape every data class gives its metadata: each plain property
// has its metadata text at the same position, the text names the property
// in its "name=" token, and the change signal is named after the property.
// Class-level entries after the property entries are allowed. Reports
// through QTest; check QTest::currentTestFailed() afterwards.
void verifyMetadataOrder(const QObject *object);

// The metadata text of a property or class-level entry; empty when none.
QString metadata(const QObject *object, const char *name);

// The names of the plain properties, in declaration order.
QStringList propertyNames(const QObject *object);

} // namespace vgrtest

#endif // METADATACHECKS_H
