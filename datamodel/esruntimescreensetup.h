#ifndef ESRUNTIMESCREENSETUP_H
#define ESRUNTIMESCREENSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/localserializableclass.h"

#include <QString>

// The layout and contents of one runtime page: which echograms it shows and
// how, the digital values and bottom bars, marks, picture speed and echo
// colour. Every setter but that of DigitalFontSize may also be called by
// name.
class ESRuntimeScreenSetup : public LocalSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY_INVOKABLE(int, ShowPage)
    DATA_PROPERTY_INVOKABLE(int, ShowMarks)
    DATA_PROPERTY_INVOKABLE(int, MarkTypeToShow)
    DATA_PROPERTY_INVOKABLE(int, Echogram1)
    DATA_PROPERTY_INVOKABLE(int, Echogram2)
    DATA_PROPERTY_INVOKABLE(int, EchogramSplit)
    DATA_PROPERTY_COMPARED(int, DigitalFontSize)
    DATA_PROPERTY_INVOKABLE(int, DepthValue)
    DATA_PROPERTY_INVOKABLE(int, PicSpeed)
    DATA_PROPERTY_INVOKABLE(int, EchoColour)
    DATA_PROPERTY_INVOKABLE(int, Information)
    DATA_PROPERTY_INVOKABLE(int, Information1)
    DATA_PROPERTY_INVOKABLE(int, Information2)
    DATA_PROPERTY_INVOKABLE(int, Information3)
    DATA_PROPERTY_INVOKABLE(int, Information4)
    DATA_PROPERTY_INVOKABLE(int, Information5)
    DATA_PROPERTY_INVOKABLE(int, BottomBars)
    DATA_PROPERTY_INVOKABLE(int, BottomBar1)
    DATA_PROPERTY_INVOKABLE(int, BottomBar2)
    DATA_PROPERTY_INVOKABLE(int, BottomBar3)
    Q_CLASSINFO("ShowPage", "type=enum name=ShowPage enumList=ON;off isLocal=true defaultValue=0")
    Q_CLASSINFO("ShowMarks",
        "type=enum name=ShowMarks nameToDisplay=Show_Marks enumList=None;Lines;Info;Full "
        "isLocal=true defaultValue=1")
    Q_CLASSINFO("MarkTypeToShow",
        "type=enum name=MarkTypeToShow nameToDisplay=Mark_Type enumList=Alert;Basic;Other;All "
        "isLocal=true defaultValue=0")
    Q_CLASSINFO("Echogram1",
        "type=enum name=Echogram1 enumList=Connector_1;Connector_2 isLocal=true defaultValue=0")
    Q_CLASSINFO("Echogram2",
        "type=enum name=Echogram2 enumList=Connector_1;Connector_2;Off isLocal=true "
        "defaultValue=1")
    Q_CLASSINFO(
        "EchogramSplit", "type=enum name=EchogramSplit enumList=Vertical;Horizontal isLocal=true")
    Q_CLASSINFO("DigitalFontSize",
        "type=enum name=DigitalFontSize enumList=Small;Large;Very_Large;Extra_Large isLocal=true "
        "defaultValue=1")
    Q_CLASSINFO("DepthValue",
        "type=enum name=DepthValue enumList=Blw_Transducer;Blw_Surface;Blw_Keel isLocal=true "
        "defaultValue=0")
    Q_CLASSINFO("PicSpeed",
        "type=enum name=PicSpeed nameToDisplay=PIC_Speed "
        "enumList=5_min;10_min;15_min;30_min;1_hr;12_hr;24_hr defaultValue=2 isLocal=true")
    Q_CLASSINFO("EchoColour",
        "type=enum name=EchoColour nameToDisplay=Echo_Colour enumList=Brown;Orange;Yellow;Grey "
        "isLocal=true")
    Q_CLASSINFO(
        "Information", "type=enum name=Information enumList=Fix;Slide isLocal=true defaultValue=0")
    Q_CLASSINFO("Information1",
        "type=runtimeSetupInfoEnum name=Information1 enumList=RuntimeInformation isLocal=true "
        "defaultValue=9")
    Q_CLASSINFO("Information2",
        "type=runtimeSetupInfoEnum name=Information2 enumList=RuntimeInformation isLocal=true "
        "defaultValue=13")
    Q_CLASSINFO("Information3",
        "type=runtimeSetupInfoEnum name=Information3 enumList=RuntimeInformation isLocal=true "
        "defaultValue=14")
    Q_CLASSINFO("Information4",
        "type=runtimeSetupInfoEnum name=Information4 enumList=RuntimeInformation isLocal=true "
        "defaultValue=0")
    Q_CLASSINFO("Information5",
        "type=runtimeSetupInfoEnum name=Information5 enumList=RuntimeInformation isLocal=true "
        "defaultValue=11")
    Q_CLASSINFO(
        "BottomBars", "type=enum name=BottomBars enumList=Fix;Slide isLocal=true defaultValue=0")
    Q_CLASSINFO("BottomBar1",
        "type=runtimeSetupInfoEnum name=BottomBar1 enumList=RangeBottomBarsInformation "
        "enumListToDisplay=Range isLocal=true defaultValue=0")
    Q_CLASSINFO("BottomBar2",
        "type=runtimeSetupInfoEnum name=BottomBar2 enumList=BottomBarsInformation isLocal=true "
        "defaultValue=3")
    Q_CLASSINFO("BottomBar3",
        "type=runtimeSetupInfoEnum name=BottomBar3 enumList=BottomBarsInformation isLocal=true "
        "defaultValue=8")

public:
    ESRuntimeScreenSetup(QObject *parent, const QString &name);

    // Takes the echo colour of the page before it in the ring of pages that
    // share one colour: a page that already has the colour ends the ring;
    // otherwise the page stores it, tells its listeners (the next page among
    // them) and saves its file.
    void followEchoColour(int colour);

    // Set and cleared by the dimming page while it changes the page colours.
    bool dimmingUpdateInProgress = false;
};

#endif // ESRUNTIMESCREENSETUP_H
