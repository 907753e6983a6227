/*
 * Declares five integer properties of one locally serialized dimming preset, each described by a
 * Q_CLASSINFO text of key=value pairs. The colour palette and the echogram colours of pages A, B
 * and C are enums with their choices in enumList and are flagged isLocal=true. Brightness is a
 * plain value validated as an int from 0 to 255 with a default of 128, and carries no isLocal
 * flag.
 */
#ifndef LOCALDIMMINGSETUP_H
#define LOCALDIMMINGSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/localserializableclass.h"

#include <QString>

// One dimming preset of this display: backlight brightness, colour palette
// and the echogram colour of each runtime page layout.
class LocalDimmingSetup : public LocalSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, ColorPalette)
    DATA_PROPERTY(int, Brightness)
    DATA_PROPERTY(int, EchogramColorPageA)
    DATA_PROPERTY(int, EchogramColorPageB)
    DATA_PROPERTY(int, EchogramColorPageC)
    Q_CLASSINFO("ColorPalette",
        "type=enum name=ColorPalette "
        "enumList=Bright_Green;Green;Pale_Green;Bright_Yellow;Yellow;Pale_Yellow isLocal=true")
    Q_CLASSINFO("Brightness", "type=value name=Brightness validator=int;0;255 defaultValue=128")
    Q_CLASSINFO("EchogramColorPageA",
        "type=enum name=EchogramColorPageA enumList=Brown;Orange;Yellow;Grey isLocal=true")
    Q_CLASSINFO("EchogramColorPageB",
        "type=enum name=EchogramColorPageB enumList=Brown;Orange;Yellow;Grey isLocal=true")
    Q_CLASSINFO("EchogramColorPageC",
        "type=enum name=EchogramColorPageC enumList=Brown;Orange;Yellow;Grey isLocal=true")

public:
    // Passes the parent and name straight to LocalSerializableClass.
    LocalDimmingSetup(QObject *parent, const QString &name);
};

#endif // LOCALDIMMINGSETUP_H
