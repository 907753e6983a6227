/*
 * Tests RuntimeEnumPropertyInfo, the enum setting whose choices for the runtime pages come from
 * lists named in its metadata, over the real RuntimeScreenSetup page objects of the local setup.
 * page() finds a page object by its letter suffix, and choice() builds an info from one page
 * property's metadata with the type removed. sources() walks every item to collect the object
 * class each item reads for a channel. The tests check allowed values and texts, classes per item
 * and channel, how out-of-range stored indices are shown, and the debug line and thrown text of
 * each construction error. Some tests write page properties and leave them changed.
 */
#include "presentation/propertyinfo/runtimeenumpropertyinfo.h"
#include "presentation/registry/serializableclassinfo.h"

#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntimescreensetup.h"

#include <QSignalSpy>

#include "demopresentedobjects.h"
#include "metadatachecks.h"
#include "throwntext.h"
#include "vgrtestmain.h"

// The choices of the information buttons and bottom bars of the runtime
// pages, over the real page objects and the real runtime and bottom-bar
// descriptions.
class TstRuntimeEnumPropertyInfo : public QObject
{
    Q_OBJECT

private slots:
    void informationOfPageA();
    void bottomBarsOfPageA();
    void rangeChoiceNamesTheChannelObject_data();
    void rangeChoiceNamesTheChannelObject();
    void pageWithoutEntries();
    void storedIndexOutsideTheList_data();
    void storedIndexOutsideTheList();
    void errors_data();
    void errors();

private:
    static ESRuntimeScreenSetup *page(const QString &letter);
    static std::unique_ptr<RuntimeEnumPropertyInfo> choice(const QString &letter, const char *name);
    static QStringList sources(RuntimeEnumPropertyInfo &info, const QString &channel);
};

// The page is found by object name, e.g. "RuntimeScreenSetupA" for letter A. An unknown letter
// gives null.
ESRuntimeScreenSetup *TstRuntimeEnumPropertyInfo::page(const QString &letter)
{
    return ESDataClass::instance()->getLocalSetup()->findChild<ESRuntimeScreenSetup *>(
        "RuntimeScreenSetup" + letter);
}

// Built from the metadata as the registry hands it over, without its type.
std::unique_ptr<RuntimeEnumPropertyInfo> TstRuntimeEnumPropertyInfo::choice(
    const QString &letter, const char *name)
{
    ESRuntimeScreenSetup *source = page(letter);
    return std::make_unique<RuntimeEnumPropertyInfo>(
        SerializableClassInfo::metadataWithoutType(vgrtest::metadata(source, name)), source);
}

// The object of every item for one channel, choosing each item in turn.
QStringList TstRuntimeEnumPropertyInfo::sources(
    RuntimeEnumPropertyInfo &info, const QString &channel)
{
    // maxIndex() is the last valid index, so the loop is inclusive. The starting index is put back
    // afterwards so later checks see the stored choice.
    QStringList classes;
    const int chosen = info.currentIndex();
    for (int item = 0; item <= info.maxIndex(); ++item) {
        info.setCurrentIndex(item);
        classes.append(info.sourceClassOfCurrentItem(channel));
    }
    info.setCurrentIndex(chosen);
    return classes;
}

// Page A offers the nine runtime values followed by fourteen settings, 23 items in all.
void TstRuntimeEnumPropertyInfo::informationOfPageA()
{
    auto info = choice("A", "Information1");
    const QStringList runtimeValues = { "DepthSurface", "DepthKeel", "DepthTransducer", "SpeedGPS",
        "SpeedSOGLog", "SpeedSTWLog", "Heading", "ROT", "LOGDepth" };
    const QStringList settings = { "AlarmShallow", "AlertDeep", "Draft", "Mark", "CombinedGain",
        "TvgPercentage", "PicSpeed", "Range", "ShowMarks", "MarkTypeToShow", "PowerPercentage",
        "SensorFrequency", "AutoFunctions", "PrintingOnOff" };
    QCOMPARE(info->allowedValues(), runtimeValues + settings);
    QCOMPARE(info->allowedShownTexts(),
        QStringList({ "DPTH Blw Surface", "DPTH Blw Keel", "DPTH Blw Trans", "SOG From GPS",
            "SOG From LOG", "STW From LOG", "Heading", "ROT °/min", "DPTH From LOG",
            "Alarm Shallow", "Alert Deep", "Draft", "Mark", "Gain", "TVG", "Pic Speed", "Range",
            "Show Marks", "Mark Type", "Power", "Frequency", "Auto Functions", "Printing" }));
    // Every runtime value reads from ESRuntime, while each setting names the object that owns it.
    // Page A gives the same classes for channels "1" and "2".
    QStringList expectedSources;
    for (int item = 0; item < runtimeValues.size(); ++item)
        expectedSources.append("ESRuntime");
    expectedSources << "AlertSetup"
                    << "AlertSetup"
                    << "TransducerSetup1"
                    << "OtherSettings"
                    << "TransducerSetup1"
                    << "TransducerSetup1"
                    << "RuntimeScreenSetupA"
                    << "TransducerSetup1"
                    << "RuntimeScreenSetupA"
                    << "RuntimeScreenSetupA"
                    << "TransducerSetup1"
                    << "TransducerSetup1"
                    << "OptionsSetup"
                    << "CX40Setup";
    QCOMPARE(sources(*info, "1"), expectedSources);
    QCOMPARE(sources(*info, "2"), expectedSources);

    // The stored default 9 chooses the shallow alarm.
    QCOMPARE(info->currentIndex(), 9);
    QCOMPARE(info->currentValue(), QString("AlarmShallow"));
    QCOMPARE(info->text(), QString("Alarm Shallow "));
    // 23 items give a last index of 22.
    QCOMPARE(info->maxIndex(), 22);
}

void TstRuntimeEnumPropertyInfo::bottomBarsOfPageA()
{
    for (const char *name : { "BottomBar2", "BottomBar3" }) {
        auto info = choice("A", name);
        QCOMPARE(info->allowedValues(),
            QStringList({ "CombinedGain", "TvgPercentage", "PowerPercentage", "PicSpeed",
                "AlarmShallow", "AlertDeep", "Mark", "EchoColour", "AutoFunctions", "None" }));
        QCOMPARE(info->allowedShownTexts(),
            QStringList({ "Gain", "TVG", "Power", "Pic Speed", "Alarm Shallow", "Alert Deep",
                "Mark", "Echo Colour", "Auto Functions", "None" }));
        // The final "None" item maps to OtherLocalSettings.
        QCOMPARE(sources(*info, "1").last(), QString("OtherLocalSettings"));
    }
    // BottomBar1 on page A offers only Range, read from the first transducer setup for channel
    // "1".
    auto range = choice("A", "BottomBar1");
    QCOMPARE(range->allowedValues(), QStringList("Range"));
    QCOMPARE(range->sourceClassOfCurrentItem("1"), QString("TransducerSetup1"));
}

// Page B reads Range from TransducerSetup2 on both channels. Page C uses TransducerSetup1 only for
// channel "1" exactly, and "01" counts as the second channel.
void TstRuntimeEnumPropertyInfo::rangeChoiceNamesTheChannelObject_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("source");
    QTest::newRow("B, first") << "B"
                              << "1"
                              << "TransducerSetup2";
    QTest::newRow("B, second") << "B"
                               << "2"
                               << "TransducerSetup2";
    QTest::newRow("C, first") << "C"
                              << "1"
                              << "TransducerSetup1";
    QTest::newRow("C, second") << "C"
                               << "2"
                               << "TransducerSetup2";
    QTest::newRow("C, any other text is the second") << "C"
                                                     << "01"
                                                     << "TransducerSetup2";
}

void TstRuntimeEnumPropertyInfo::rangeChoiceNamesTheChannelObject()
{
    QFETCH(QString, letter);
    QFETCH(QString, channel);
    auto range = choice(letter, "BottomBar1");
    QTEST(range->sourceClassOfCurrentItem(channel), "source");
    QCOMPARE(range->currentValue(), QString("Range"));
}

// Page D has no entries of its own: the runtime values only, and one empty
// bottom-bar item; a stored index beyond that shows item 0 and is not
// written back.
void TstRuntimeEnumPropertyInfo::pageWithoutEntries()
{
    auto information = choice("D", "Information2");
    QCOMPARE(information->allowedValues(),
        QStringList({ "DepthSurface", "DepthKeel", "DepthTransducer", "SpeedGPS", "SpeedSOGLog",
            "SpeedSTWLog", "Heading", "ROT", "LOGDepth" }));

    // The stored value 3 is written before the spy is created, so only writes made by the
    // constructor would be counted.
    page("D")->setBottomBar2(3);
    QSignalSpy writes(page("D"), &ESRuntimeScreenSetup::BottomBar2Changed);
    auto bar = choice("D", "BottomBar2");
    QCOMPARE(bar->allowedValues(), QStringList(QString()));
    // Index 3 lies beyond the single empty item, so item 0 is shown, the page keeps 3 and no
    // change signal is emitted.
    QCOMPARE(bar->currentIndex(), 0);
    QCOMPARE(bar->sourceClassOfCurrentItem("1"), QString());
    QCOMPARE(page("D")->BottomBar2(), 3);
    QCOMPARE(writes.count(), 0);
}

void TstRuntimeEnumPropertyInfo::storedIndexOutsideTheList_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    // Both -1 and 23 (one past the last of 23 items) show item 0, while 22 is kept. In every row
    // the page property keeps the stored value.
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("one past the last") << 23 << 0;
    QTest::newRow("last") << 22 << 22;
}

void TstRuntimeEnumPropertyInfo::storedIndexOutsideTheList()
{
    QFETCH(int, stored);
    page("A")->setInformation4(stored);
    auto info = choice("A", "Information4");
    QTEST(info->currentIndex(), "shown");
    QCOMPARE(page("A")->Information4(), stored);
}

// Each row gives the source's object name, the metadata, the exact debug line the constructor
// prints and the text it throws.
void TstRuntimeEnumPropertyInfo::errors_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QString>("debugLine");
    QTest::addColumn<QString>("error");
    QTest::newRow("no list") << "RuntimeScreenSetupA"
                             << "name=Choice isLocal=true"
                             << "RuntimeEnumPropertyInfo::RuntimeEnumPropertyInfo constructor "
                                "mistake"
                             << "RuntimeEnumPropertyInfo::RuntimeEnumPropertyInfo constructor "
                                "exception";
    // The object name ends in a lowercase "a", which the constructor rejects as a source class.
    QTest::newRow("no page letter") << "RuntimeScreenSetupa"
                                    << "name=Choice enumList=RuntimeInformation"
                                    << "RuntimeEnumPropertyInfo::RuntimeEnumPropertyInfo - "
                                       "Wrong source class"
                                    << "RuntimeEnumPropertyInfo::RuntimeEnumPropertyInfo "
                                       "constructor exception";
    QTest::newRow("runtime data list") << "RuntimeScreenSetupB"
                                       << "name=Choice enumList=RuntimeDataInformation"
                                       << "RuntimeEnumPropertyInfo::"
                                          "constructRuntimeWidgetsDataInformationLists() ERROR!"
                                       << "RuntimeEnumPropertyInfo::"
                                          "constructRuntimeWidgetsDataInformationLists() ERROR!";
    QTest::newRow("items without objects") << "RuntimeScreenSetupB"
                                           << "name=Choice enumList=Gain;Range"
                                           << "wrong enum property info parameters!"
                                           << "wrong enum property info parameters";
}

void TstRuntimeEnumPropertyInfo::errors()
{
    QFETCH(QString, objectName);
    QFETCH(QString, metadata);
    QFETCH(QString, debugLine);
    // The demo local source takes its object name from the row, since the constructor checks that
    // name.
    DemoPresentedLocal source(nullptr, objectName);
    // The debug line must appear exactly as given, or the test fails on the unexpected message.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(debugLine));
    QTEST(vgrtest::thrownText([&] { RuntimeEnumPropertyInfo info(metadata, &source); }), "error");
}

VGR_TEST_MAIN(TstRuntimeEnumPropertyInfo)
#include "tst_runtimeenumpropertyinfo.moc"
