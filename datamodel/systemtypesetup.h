#ifndef SYSTEMTYPESETUP_H
#define SYSTEMTYPESETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>
#include <QStringList>

// The system type a speed log's junction box runs as (found by itself, or
// set to one of the two kinds). It belongs to the unit, not to a setup: it
// is only ever written to and read from the unit's own settings directory.
class SystemTypeSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, TwxKv1SelectedSystemType)
    Q_CLASSINFO("TwxKv1SelectedSystemType",
        "type=enum name=TwxKv1SelectedSystemType nameToDisplay=System_Type "
        "onlyLongPress=true enumList=Auto;TWX;KV1 defaultValue=0")

public:
    explicit SystemTypeSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("SystemTypeSetup"));

    // Both ignore the directory given and use the settings directory.
    void writeToFile(const QString &directory) const override;
    void readFromFile(const QString &directory, const QStringList &excluded) override;
};

#endif // SYSTEMTYPESETUP_H
