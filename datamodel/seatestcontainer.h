/*
 * Groups the five sea-trial setup objects as children of one object so that they travel in a
 * single record. writeRecord nests each child's pieces behind a
 * "SerializableClass<level>=<property>" marker, and readPieces routes them back to the child found
 * under that property name.
 */
#ifndef SEATESTCONTAINER_H
#define SEATESTCONTAINER_H

#include "datamodel/dataproperties.h"
#include "datamodel/seatestcommands.h"
#include "datamodel/seatestresults.h"
#include "datamodel/seatestsetup.h"
#include "datamodel/seateststatus.h"
#include "datamodel/seatestzoneselectionsetup.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// Everything of a speed-log sea trial: its settings, results, commands,
// progress and zones.
class SeaTestContainer : public SetupSerializableClass
{
    Q_OBJECT
    DATA_CHILD(SeaTestSetup, SeaTestStp)
    DATA_CHILD(SeaTestResults, SeaTestTempRes)
    DATA_CHILD(SeaTestCommands, SeaTestCmds)
    DATA_CHILD(SeaTestStatus, SeaTestStatusObj)
    DATA_CHILD(SeaTestZoneSelectionSetup, SeaTestZoneSelStp)

public:
    // When this object is the root, SeaTestContainerStp is the first path name of its
    // single-property records; any record naming another root is forwarded to the root or refused
    // there.
    explicit SeaTestContainer(
        QObject *parent = nullptr, const QString &name = QStringLiteral("SeaTestContainerStp"));
};

#endif // SEATESTCONTAINER_H
