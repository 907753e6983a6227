/*
 * Declares three protected int enumerations, one per port, that pick a speed by index from 4800,
 * 38400 and 115200, so 0 means 4800 and 2 means 115200. None gives a defaultValue.
 */
#ifndef ESPORTSSETUP_H
#define ESPORTSSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The speeds of the three serial ports of a product without port pages.
class ESPortsSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, Baud1)
    DATA_PROPERTY(int, Baud2)
    DATA_PROPERTY(int, Baud3)
    Q_CLASSINFO("Baud1",
        "type=enum name=Baud1 nameToDisplay=Baud_1 enumList=4800;38400;115200 "
        "isProtected=true")
    Q_CLASSINFO("Baud2",
        "type=enum name=Baud2 nameToDisplay=Baud_2 enumList=4800;38400;115200 "
        "isProtected=true")
    Q_CLASSINFO("Baud3",
        "type=enum name=Baud3 nameToDisplay=Baud_3 enumList=4800;38400;115200 "
        "isProtected=true")

public:
    // Unlike the per-port objects, this one can be built with no arguments.
    explicit ESPortsSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("ESPortsSetup"));
};

#endif // ESPORTSSETUP_H
