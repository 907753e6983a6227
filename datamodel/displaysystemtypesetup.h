#ifndef DISPLAYSYSTEMTYPESETUP_H
#define DISPLAYSYSTEMTYPESETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/localserializableclass.h"

#include <QString>
#include <QStringList>

// The system type a display unit of a speed log runs as (found by itself,
// or set to one of the two kinds). It belongs to the unit, not to a setup:
// it is only ever written to and read from the unit's own settings
// directory.
class DisplaySystemTypeSetup : public LocalSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, TwxKv1SelectedSystemType)
    Q_CLASSINFO("TwxKv1SelectedSystemType",
        "type=enum name=TwxKv1SelectedSystemType nameToDisplay=System_Type "
        "onlyLongPress=true enumList=Auto;TWX;KV1 defaultValue=0")

public:
    explicit DisplaySystemTypeSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("DisplaySystemTypeSetup"));

    // Both ignore the directory given and use the settings directory.
    void writeToFile(const QString &directory) const override;
    void readFromFile(const QString &directory, const QStringList &excluded) override;
};

#endif // DISPLAYSYSTEMTYPESETUP_H
