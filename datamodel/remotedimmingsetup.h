#ifndef REMOTEDIMMINGSETUP_H
#define REMOTEDIMMINGSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/localserializableclass.h"

#include <QString>

// The dimming state exchanged with other bridge equipment. The dimming
// preset and the colour palette are each kept twice, as the letter other
// equipment sends ("D" day, "K" twilight, "N" night, "O" off) and as the
// index of the preset; the object keeps the twins equal, so a letter outside
// those four ends as "U" with the index -1.
class RemoteDimmingSetup : public LocalSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, OperationMode)
    DATA_PROPERTY(int, IgnorePercentageInDdc)
    DATA_PROPERTY_COMPARED(QString, DimmingPreset)
    DATA_PROPERTY(int, BrightnessPercentage)
    DATA_PROPERTY_COMPARED(QString, ColorPalette)
    DATA_PROPERTY(int, CurrentBrightnessPercentage)
    DATA_PROPERTY_COMPARED(int, DimmingPresetEnum)
    DATA_PROPERTY_COMPARED(int, ColorPaletteEnum)
    Q_CLASSINFO("OperationMode",
        "type=enum name=OperationMode nameToDisplay=Operation_Mode enumList=RX;RX/TX;TX;off "
        "isLocal=true")
    Q_CLASSINFO("IgnorePercentageInDdc",
        "type=enum name=IgnorePercentageInDdc nameToDisplay=Ignore_%_In_DDC enumList=Yes;No "
        "defaultValue=1 isLocal=true")
    Q_CLASSINFO("DimmingPreset",
        "type=value name=DimmingPreset showStatus=true isNumeric=false defaultValue=D "
        "validator=regex;[DKNO] isLocal=true")
    Q_CLASSINFO("BrightnessPercentage",
        "type=value name=BrightnessPercentage showStatus=true validator=int;0;99 unit=% "
        "defaultValue=50 isLocal=true")
    Q_CLASSINFO("ColorPalette",
        "type=value name=ColorPalette showStatus=true isNumeric=false defaultValue=D "
        "validator=regex;[DKNO] isLocal=true")
    Q_CLASSINFO("CurrentBrightnessPercentage",
        "type=value name=CurrentBrightnessPercentage showStatus=true validator=int;0;99 unit=% "
        "defaultValue=50 isLocal=true")
    Q_CLASSINFO("DimmingPresetEnum",
        "type=enum name=DimmingPresetEnum nameToDisplay=Dimming_Preset "
        "enumList=Day;Twilight;Night;Off showStatus=true isNumeric=false isLocal=true")
    Q_CLASSINFO("ColorPaletteEnum",
        "type=enum name=ColorPaletteEnum nameToDisplay=Color_Preset "
        "enumList=Day;Twilight;Night;Off showStatus=true isNumeric=false isLocal=true")

public:
    RemoteDimmingSetup(QObject *parent, const QString &name);

    // The index of a preset letter, -1 for any other text; and back, "U"
    // for an index outside the four presets.
    static int presetIndex(const QString &letter);
    static QString presetLetter(int index);
};

#endif // REMOTEDIMMINGSETUP_H
