/*
 * Each layout letter pairs with its own objects. A reads TransducerSetup1 and RuntimeScreenSetupA,
 * B reads TransducerSetup2 and RuntimeScreenSetupB, and C names both transducer setups joined by
 * "_|_" together with RuntimeScreenSetupC. Entries are separated by semicolons. Each "ToDisplay"
 * list gives one label per pair in the same order: ten pairs and ten labels for each
 * SetupInformation entry, and one for each Range entry. Shared entries, such as AlarmShallow with
 * AlertSetup, point at the names the setup objects are built with.
 */
#ifndef ESBOTTOMBARS_H
#define ESBOTTOMBARS_H

#include "datamodel/runtimeserializableclass.h"

#include <QString>

// Holds no value: its entries tell the bottom-bar buttons of each runtime
// page layout which settings they show ("property,object" pairs) and the
// labels they show for them.
class ESBottomBars : public RuntimeSerializableClass
{
    Q_OBJECT
    Q_CLASSINFO("RangeSetupInformationA", "Range,TransducerSetup1")
    Q_CLASSINFO("RangeSetupInformationToDisplayA", "Range")
    Q_CLASSINFO("RangeSetupInformationB", "Range,TransducerSetup2")
    Q_CLASSINFO("RangeSetupInformationToDisplayB", "Range")
    Q_CLASSINFO("RangeSetupInformationC", "Range,TransducerSetup1_|_TransducerSetup2")
    Q_CLASSINFO("RangeSetupInformationToDisplayC", "Range")
    Q_CLASSINFO("SetupInformationA",
        "CombinedGain,TransducerSetup1;TvgPercentage,TransducerSetup1;"
        "PowerPercentage,TransducerSetup1;PicSpeed,RuntimeScreenSetupA;AlarmShallow,AlertSetup;"
        "AlertDeep,AlertSetup;Mark,OtherSettings;EchoColour,RuntimeScreenSetupA;"
        "AutoFunctions,OptionsSetup;None,OtherLocalSettings")
    Q_CLASSINFO("SetupInformationToDisplayA",
        "Gain;TVG;Power;Pic_Speed;Alarm_Shallow;Alert_Deep;Mark;Echo_Colour;Auto_Functions;None")
    Q_CLASSINFO("SetupInformationB",
        "CombinedGain,TransducerSetup2;TvgPercentage,TransducerSetup2;"
        "PowerPercentage,TransducerSetup2;PicSpeed,RuntimeScreenSetupB;AlarmShallow,AlertSetup;"
        "AlertDeep,AlertSetup;Mark,OtherSettings;EchoColour,RuntimeScreenSetupB;"
        "AutoFunctions,OptionsSetup;None,OtherLocalSettings")
    Q_CLASSINFO("SetupInformationToDisplayB",
        "Gain;TVG;Power;Pic_Speed;Alarm_Shallow;Alert_Deep;Mark;Echo_Colour;Auto_Functions;None")
    Q_CLASSINFO("SetupInformationC",
        "CombinedGain,TransducerSetup1_|_TransducerSetup2;"
        "TvgPercentage,TransducerSetup1_|_TransducerSetup2;"
        "PowerPercentage,TransducerSetup1_|_TransducerSetup2;PicSpeed,RuntimeScreenSetupC;"
        "AlarmShallow,AlertSetup;AlertDeep,AlertSetup;Mark,OtherSettings;"
        "EchoColour,RuntimeScreenSetupC;AutoFunctions,OptionsSetup;None,OtherLocalSettings")
    Q_CLASSINFO("SetupInformationToDisplayC",
        "Gain;TVG;Power;Pic_Speed;Alarm_Shallow;Alert_Deep;Mark;Echo_Colour;Auto_Functions;None")

public:
    // Adds no properties, so the instance carries only its class info. The default name matches
    // the one the data hub passes when it builds the object. A pair's object name here must stay
    // in step with the name its target object is built under.
    explicit ESBottomBars(
        QObject *parent = nullptr, const QString &name = QStringLiteral("ESBottomBars"));
};

#endif // ESBOTTOMBARS_H
