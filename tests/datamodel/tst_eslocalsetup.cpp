/*
 * Checks the local-setup tree a display builds from its own settings files: its fixed children,
 * their metadata texts, the defaults used when no file exists, how saved files are read back and
 * how damaged ones are tolerated, the factory-reset walk, the echo colour shared by pages A to C,
 * page lookup by letter, and the page setters. init empties the settings directory before every
 * test function, so each test starts with no files. Every test builds its own ESLocalSetup, which
 * reads whatever files exist when it is constructed. Each file is named CU_ plus the object name
 * and holds comma-separated name=value pieces with no record header.
 */
#include "datamodel/eslocalsetup.h"
#include "datamodel/signalemitter.h"

#include "metadatachecks.h"
#include "settingsfiles.h"
#include "vgrtestmain.h"

#include <QDir>
#include <QFile>
#include <QMetaProperty>

using vgrtest::propertyNames;

namespace {
using vgrtest::readSettingsFile;
using vgrtest::writeSettingsFile;
// Resolved once, then used both to clear the directory and to check which files exist.
const QString settingsDirectory = vgrtest::settingsDirectory();

// Returns the object names of direct children only, in QObject child order, so the comparisons
// also check creation order.
QStringList childNames(const QObject *object)
{
    QStringList names;
    for (const QObject *child : object->children())
        names << child->objectName();
    return names;
}
} // namespace

class TstESLocalSetup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void treeShape();
    void leafMetadata_data();
    void leafMetadata();
    void defaultsWithoutFiles();
    void presetDefaults_data();
    void presetDefaults();
    void filesReplaceDefaults();
    void fixedValuesIgnoreFiles();
    void damagedFiles_data();
    void damagedFiles();
    void factoryResetAppliesOwnDefaults();
    void echoColourRing_data();
    void echoColourRing();
    void runtimeScreenSetupByPage_data();
    void runtimeScreenSetupByPage();
    void pageSetters();
};

void TstESLocalSetup::init()
{
    // Every test function starts with no settings files, so any file seen later was written by
    // that test.
    QDir(settingsDirectory).removeRecursively();
}

void TstESLocalSetup::treeShape()
{
    // The spy exists before the tree is built, so records emitted during construction would be
    // counted too.
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    ESLocalSetup setup;
    QCOMPARE(setup.objectName(), QString("ESLocalSetup"));
    QVERIFY(setup.isRoot());
    const QStringList children = { "RuntimeScreenSetupA", "RuntimeScreenSetupB",
        "RuntimeScreenSetupC", "RuntimeScreenSetupD", "DisplaySetup", "OtherLocalSettings",
        "DimmingSetupContainer", "DimmingSetup" };
    QCOMPARE(childNames(&setup), children);
    // Each child is also exposed as a property of the same name and in the same order.
    QCOMPARE(propertyNames(&setup), children);
    for (const QString &name : children) {
        const QMetaProperty property
            = setup.metaObject()->property(setup.metaObject()->indexOfProperty(qPrintable(name)));
        // The child properties are read-only: the tree can be read through them but never
        // replaced.
        QVERIFY(!property.isWritable());
        QCOMPARE(qvariant_cast<QObject *>(property.read(&setup))->objectName(), name);
    }
    QCOMPARE(childNames(setup.DimmingSetupContainer()),
        QStringList(
            { "DayDimmingSetup", "TwilightDimmingSetup", "NightDimmingSetup", "OffDimmingSetup" }));
    QCOMPARE(setup.RuntimeScreenSetupC()->metaObject()->className(), "ESRuntimeScreenSetup");
    QCOMPARE(setup.DisplaySetup()->metaObject()->className(), "CU_R207_Setup");
    QCOMPARE(setup.DimmingSetup()->metaObject()->className(), "RemoteDimmingSetup");
    // findChildren searches recursively: four pages, display, other settings, container, remote
    // dimming, and the container's four presets make 12.
    const QList<LocalSerializableClass *> objects = setup.findChildren<LocalSerializableClass *>();
    QCOMPARE(objects.size(), 12);
    for (const LocalSerializableClass *object : objects)
        QCOMPARE(object->recordType(), QString("Type_LocalSetup"));
    // Local settings never go to the junction box.
    QCOMPARE(records.count(), 0);
}

void TstESLocalSetup::leafMetadata_data()
{
    QTest::addColumn<QString>("leaf");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Each row names a leaf, its property order, one property, and the exact metadata text that
    // property must carry.
    QTest::newRow("page") << "RuntimeScreenSetupA"
                          << QStringList { "ShowPage", "ShowMarks", "MarkTypeToShow", "Echogram1",
                                 "Echogram2", "EchogramSplit", "DigitalFontSize", "DepthValue",
                                 "PicSpeed", "EchoColour", "Information", "Information1",
                                 "Information2", "Information3", "Information4", "Information5",
                                 "BottomBars", "BottomBar1", "BottomBar2", "BottomBar3" }
                          << "BottomBar1"
                          << "type=runtimeSetupInfoEnum name=BottomBar1 "
                             "enumList=RangeBottomBarsInformation enumListToDisplay=Range "
                             "isLocal=true defaultValue=0";
    QTest::newRow("display") << "DisplaySetup"
                             << QStringList { "SoftwareVersion", "DisplaySerialNumber", "Language",
                                    "IP", "MacAddress", "SystemName", "LocalSFI", "PairedSFI",
                                    "Group", "AlarmSounder", "ButtonBeep", "SounderTest",
                                    "CalibrateTouchScreen" }
                             << "LocalSFI"
                             << "type=value name=LocalSFI validator=sfi;(SD){1}\\d{4} "
                                "isNumeric=false nameToDisplay=Local_SFI showStatus=false "
                                "isLocal=true defaultValue=SD0109 isProtected=true";
    // The default 6 is an index into enumList: 10;20;50;100;200;400;500;1000 gives 500, the
    // HistoryRangeValue expected by defaultsWithoutFiles.
    QTest::newRow("other") << "OtherLocalSettings"
                           << QStringList { "None", "TimeMode", "NMEALoopTest", "NmeaPort1Status",
                                  "NmeaPort2Status", "NmeaPort3Status", "Transducer",
                                  "SelectedConnectorOnRuntimeScreen", "ShowMarksOnHistoryScreen",
                                  "MarkTypeToShowOnHistoryScreen", "HistoryRangeValue",
                                  "HistoryRange", "HistoryShowChannel", "ScopeRangeY",
                                  "NoiseResShowChannel", "NoiseResShowFreq" }
                           << "HistoryRange"
                           << "type=enumWithDifferentUnits name=HistoryRange unit=m "
                              "measurement=depth changeable=true isLocal=true "
                              "enumList=10;20;50;100;200;400;500;1000 "
                              "enumListMeters=10;20;50;100;200;400;500;1000 "
                              "enumListFeet=30;60;150;300;600;1300;1600;3300 "
                              "enumListFathoms=5;10;25;50;100;150;250;500 defaultValue=6";
    // The metadata default here is 128, but the night preset starts at 6 (see presetDefaults); the
    // tree sets its own defaults after the metadata ones.
    QTest::newRow("preset") << "NightDimmingSetup"
                            << QStringList { "ColorPalette", "Brightness", "EchogramColorPageA",
                                   "EchogramColorPageB", "EchogramColorPageC" }
                            << "Brightness"
                            << "type=value name=Brightness validator=int;0;255 defaultValue=128";
    QTest::newRow("remote dimming")
        << "DimmingSetup"
        << QStringList { "OperationMode", "IgnorePercentageInDdc", "DimmingPreset",
               "BrightnessPercentage", "ColorPalette", "CurrentBrightnessPercentage",
               "DimmingPresetEnum", "ColorPaletteEnum" }
        << "IgnorePercentageInDdc"
        << "type=enum name=IgnorePercentageInDdc nameToDisplay=Ignore_%_In_DDC enumList=Yes;No "
           "defaultValue=1 isLocal=true";
}

// The presentation layer and the default walk read these texts by position.
void TstESLocalSetup::leafMetadata()
{
    QFETCH(QString, leaf);
    QFETCH(QStringList, properties);
    QFETCH(QString, name);
    QFETCH(QString, text);
    ESLocalSetup setup;
    // findChild also searches recursively, so presets inside the container are found by name.
    const auto *object = setup.findChild<LocalSerializableClass *>(leaf);
    QVERIFY(object);
    QVERIFY(object->isLeaf());
    QCOMPARE(propertyNames(object), properties);
    // There is exactly one class-info entry per property, and verifyMetadataOrder checks that the
    // entries follow property order.
    QCOMPARE(object->metaObject()->classInfoCount(), properties.size());
    vgrtest::verifyMetadataOrder(object);
    QCOMPARE(vgrtest::metadata(object, qPrintable(name)), text);
}

void TstESLocalSetup::defaultsWithoutFiles()
{
    ESLocalSetup setup;
    // Pages A, C and D share their defaults; B starts with different ones.
    for (const char *page : { "A", "C", "D" }) {
        QCOMPARE(setup.getRuntimeScreenSetup(page)->Echogram1(), 0);
        QCOMPARE(setup.getRuntimeScreenSetup(page)->Information5(), 11);
    }
    const ESRuntimeScreenSetup *pageB = setup.RuntimeScreenSetupB();
    QCOMPARE(pageB->Echogram1(), 1);
    QCOMPARE(pageB->Information5(), 17);
    QCOMPARE(pageB->PicSpeed(), 2);
    QCOMPARE(pageB->BottomBar3(), 8);
    QVERIFY(!pageB->dimmingUpdateInProgress);

    const CU_R207_Setup *display = setup.DisplaySetup();
    QCOMPARE(display->SoftwareVersion(), QString("SW-R318_1.1.5.0"));
    QCOMPARE(display->SystemName(), QString("VGR200_Display"));
    QCOMPARE(display->LocalSFI(), QString("SD0109"));
    QCOMPARE(display->PairedSFI(), QString("SD0108"));
    QCOMPARE(display->Group(), 3);
    QCOMPARE(display->IP(), QString("-/-"));
    // Before any SFI change, both previous-SFI values are empty.
    QVERIFY(display->previousLocalSfi().isEmpty());
    QVERIFY(display->previousPairedSfi().isEmpty());

    const ESOtherLocalSettings *other = setup.OtherLocalSettings();
    // HistoryRange 6 and HistoryRangeValue 500 agree through the enum list in the metadata.
    QCOMPARE(other->HistoryRangeValue(), 500.0);
    QCOMPARE(other->HistoryRange(), 6);
    QCOMPARE(other->ScopeRangeY(), 20.0);
    QCOMPARE(other->ShowMarksOnHistoryScreen(), 3);

    const RemoteDimmingSetup *dimming = setup.DimmingSetup();
    QCOMPARE(dimming->DimmingPreset(), QString("D"));
    QCOMPARE(dimming->DimmingPresetEnum(), 0);
    QCOMPARE(dimming->ColorPalette(), QString("D"));
    QCOMPARE(dimming->IgnorePercentageInDdc(), 1);
    QCOMPARE(dimming->BrightnessPercentage(), 50);

    // Only leaves are checked, because non-leaf objects expose child objects rather than values.
    for (const auto *leaf : setup.findChildren<LocalSerializableClass *>()) {
        for (const QString &name : leaf->isLeaf() ? propertyNames(leaf) : QStringList())
            QVERIFY2(leaf->isPropertyValid(name), qPrintable(leaf->objectName() + "." + name));
    }
    // Building the tree saves nothing.
    QVERIFY(QDir(settingsDirectory).entryList(QDir::Files).isEmpty());
}

void TstESLocalSetup::presetDefaults_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("palette");
    QTest::addColumn<int>("colour");
    // Each row gives a preset's brightness, palette, and one echogram colour shared by pages A, B
    // and C.
    QTest::newRow("day") << "DayDimmingSetup" << 205 << 4 << 0;
    QTest::newRow("twilight") << "TwilightDimmingSetup" << 129 << 2 << 1;
    QTest::newRow("night") << "NightDimmingSetup" << 6 << 5 << 3;
    QTest::newRow("off") << "OffDimmingSetup" << 1 << 5 << 3;
}

void TstESLocalSetup::presetDefaults()
{
    QFETCH(QString, preset);
    QFETCH(int, brightness);
    QFETCH(int, palette);
    QFETCH(int, colour);
    ESLocalSetup setup;
    const auto *dimming = setup.findChild<LocalDimmingSetup *>(preset);
    QVERIFY(dimming);
    QCOMPARE(dimming->Brightness(), brightness);
    QCOMPARE(dimming->ColorPalette(), palette);
    QCOMPARE(dimming->EchogramColorPageA(), colour);
    QCOMPARE(dimming->EchogramColorPageB(), colour);
    QCOMPARE(dimming->EchogramColorPageC(), colour);
}

void TstESLocalSetup::filesReplaceDefaults()
{
    {
        // The first tree is destroyed at the end of this block, so the second tree can only learn
        // the values from the saved files.
        ESLocalSetup setup;
        setup.RuntimeScreenSetupD()->setPicSpeed(5);
        setup.DisplaySetup()->setPairedSFI("SD0222");
        setup.DimmingSetupContainer()->NightDimmingSetup()->setBrightness(40);
        setup.OtherLocalSettings()->setScopeRangeY(37.456);
        setup.DimmingSetup()->setDimmingPreset("N");
        setup.saveAllToFiles();
    }
    // saveAllToFiles writes eleven files for the twelve objects.
    QCOMPARE(QDir(settingsDirectory).entryList(QDir::Files).size(), 11);
    // The saved file starts with the page's properties in declaration order, with no record
    // header.
    QVERIFY(readSettingsFile("CU_RuntimeScreenSetupD").startsWith("ShowPage=0,ShowMarks=1,"));

    ESLocalSetup setup;
    QCOMPARE(setup.RuntimeScreenSetupD()->PicSpeed(), 5);
    // Page A was not changed, so its PicSpeed is still the default 2.
    QCOMPARE(setup.RuntimeScreenSetupA()->PicSpeed(), 2);
    QCOMPARE(setup.DisplaySetup()->PairedSFI(), QString("SD0222"));
    QCOMPARE(setup.DimmingSetupContainer()->NightDimmingSetup()->Brightness(), 40);
    // 37.456 comes back as 37.46, rounded to two decimals.
    QCOMPARE(setup.OtherLocalSettings()->ScopeRangeY(), 37.46);
    QCOMPARE(setup.DimmingSetup()->DimmingPreset(), QString("N"));
    // The preset letter and its index stay paired: D is 0, K is 1 and N is 2.
    QCOMPARE(setup.DimmingSetup()->DimmingPresetEnum(), 2);
}

void TstESLocalSetup::fixedValuesIgnoreFiles()
{
    // The software version and the touch-screen calibration flag are fixed values, so the file's
    // values for them are ignored.
    writeSettingsFile("CU_DisplaySetup",
        "SoftwareVersion=SW-R318_9.9.9.9,CalibrateTouchScreen=1,LocalSFI=SD0300,ButtonBeep=1");
    // Page B's Echogram1 is fixed in the same way, while Information5 from the same file is
    // applied.
    writeSettingsFile("CU_RuntimeScreenSetupB", "Echogram1=0,Information5=4");
    ESLocalSetup setup;
    QCOMPARE(setup.DisplaySetup()->SoftwareVersion(), QString("SW-R318_1.1.5.0"));
    QCOMPARE(setup.DisplaySetup()->CalibrateTouchScreen(), 0);
    QCOMPARE(setup.RuntimeScreenSetupB()->Echogram1(), 1);
    // The others in the same files are read.
    QCOMPARE(setup.DisplaySetup()->LocalSFI(), QString("SD0300"));
    QCOMPARE(setup.DisplaySetup()->ButtonBeep(), 1);
    QCOMPARE(setup.RuntimeScreenSetupB()->Information5(), 4);
}

void TstESLocalSetup::damagedFiles_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("valid");

    // Unknown names are skipped, and names are case-sensitive, so "picspeed=6" does not override
    // PicSpeed=4.
    QTest::newRow("unknown names")
        << "RuntimeScreenSetupA" << QByteArray("Bogus=1,PicSpeed=4,picspeed=6") << "PicSpeed"
        << QVariant(4) << true;
    // An unparsable piece leaves the default 2, and the property stays valid.
    QTest::newRow("letters for a number") << "RuntimeScreenSetupA" << QByteArray("PicSpeed=fast")
                                          << "PicSpeed" << QVariant(2) << true;
    QTest::newRow("letters for a double") << "OtherLocalSettings" << QByteArray("ScopeRangeY=abc")
                                          << "ScopeRangeY" << QVariant(20.0) << true;
    // NaN and infinity are rejected; HistoryRangeValue keeps 500, which the shared check at the
    // end of damagedFiles confirms.
    QTest::newRow("not a number for a double")
        << "OtherLocalSettings" << QByteArray("ScopeRangeY=nan,HistoryRangeValue=inf")
        << "ScopeRangeY" << QVariant(20.0) << true;
    // A negative value for an unsigned property leaves 99999, so the value never wraps around.
    QTest::newRow("negative unsigned") << "DisplaySetup" << QByteArray("DisplaySerialNumber=-5")
                                       << "DisplaySerialNumber" << QVariant(99999u) << true;
    QTest::newRow("number out of range")
        << "DayDimmingSetup" << QByteArray("Brightness=99999999999") << "Brightness"
        << QVariant(205) << true;
    // The cut-off last piece is dropped, while PicSpeed=4 before it is applied.
    QTest::newRow("truncated piece") << "RuntimeScreenSetupA" << QByteArray("PicSpeed=4,ShowMa")
                                     << "PicSpeed" << QVariant(4) << true;
    // When the cut falls inside PicSpeed's own name, PicSpeed keeps its default.
    QTest::newRow("truncated name") << "RuntimeScreenSetupA" << QByteArray("ShowMarks=3,PicSp")
                                    << "PicSpeed" << QVariant(2) << true;
    // This is the only row where the property ends up invalid: an empty value counts as missing.
    QTest::newRow("empty value") << "RuntimeScreenSetupA" << QByteArray("PicSpeed=,ShowMarks=3")
                                 << "PicSpeed" << QVariant(2) << false;
    // Reading stops at the white space, so PicSpeed=4 after it is never applied.
    QTest::newRow("cut at white space")
        << "RuntimeScreenSetupA" << QByteArray("ShowMarks=3 ,PicSpeed=4") << "PicSpeed"
        << QVariant(2) << true;
    // The explicit length of 23 keeps the embedded zero bytes; PicSpeed=4 among the garbage pieces
    // is still applied.
    QTest::newRow("binary garbage")
        << "RuntimeScreenSetupA" << QByteArray("\x01\x80=\x02,PicSpeed=4,\x00=\x00,\xc3=1", 23)
        << "PicSpeed" << QVariant(4) << true;
    // Read as another encoding: nothing matches a property.
    QTest::newRow("byte order mark") << "RuntimeScreenSetupA" << QByteArray("\xff\xfePicSpeed=4")
                                     << "PicSpeed" << QVariant(2) << true;
    // A record header in front is read as an unknown piece and skipped.
    QTest::newRow("record header")
        << "RuntimeScreenSetupA" << QByteArray("Type_LocalSetup,PicSpeed=4") << "PicSpeed"
        << QVariant(4) << true;
    // A letter outside the set leaves "U" in DimmingPreset, and the index twin stays consistent
    // with it.
    QTest::newRow("preset letter outside DKNO") << "DimmingSetup" << QByteArray("DimmingPreset=X")
                                                << "DimmingPreset" << QVariant("U") << true;
    // Index 9 is outside the presets, so ColorPalette becomes "U".
    QTest::newRow("preset index outside the presets")
        << "DimmingSetup" << QByteArray("ColorPaletteEnum=9") << "ColorPalette" << QVariant("U")
        << true;
    // N is read first, then index 1, which is later in the file, sets both twins to K.
    QTest::newRow("twins disagree, the later wins")
        << "DimmingSetup" << QByteArray("DimmingPreset=N,DimmingPresetEnum=1") << "DimmingPreset"
        << QVariant("K") << true;
    // An empty file leaves the default, and the property is valid.
    QTest::newRow("empty file") << "RuntimeScreenSetupA" << QByteArray() << "PicSpeed"
                                << QVariant(2) << true;
}

// Whatever a damaged file holds, every value stays one its property can
// hold, and the twins of the remote dimming stay equal.
void TstESLocalSetup::damagedFiles()
{
    QFETCH(QString, object);
    QFETCH(QByteArray, content);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(bool, valid);
    // Writes the damaged content under the CU_ file name of the object that the row names.
    writeSettingsFile("CU_" + object, content);
    ESLocalSetup setup;
    const auto *leaf = setup.findChild<LocalSerializableClass *>(object);
    QVERIFY(leaf);
    QCOMPARE(leaf->property(qPrintable(property)), value);
    QCOMPARE(leaf->isPropertyValid(property), valid);
    const RemoteDimmingSetup *dimming = setup.DimmingSetup();
    // Whatever the file held, each preset letter equals the letter of its index twin.
    QCOMPARE(
        RemoteDimmingSetup::presetLetter(dimming->DimmingPresetEnum()), dimming->DimmingPreset());
    QCOMPARE(
        RemoteDimmingSetup::presetLetter(dimming->ColorPaletteEnum()), dimming->ColorPalette());
    QCOMPARE(setup.OtherLocalSettings()->HistoryRangeValue(), 500.0);
}

// A local factory reset is the default walk over the tree followed by a
// save: the tree's own defaults come back, not the metadata's.
void TstESLocalSetup::factoryResetAppliesOwnDefaults()
{
    ESLocalSetup setup;
    LocalDimmingSetup *day = setup.DimmingSetupContainer()->DayDimmingSetup();
    day->setBrightness(77);
    day->setEchogramColorPageB(2);
    setup.RuntimeScreenSetupB()->setEchogram1(0);
    setup.RuntimeScreenSetupB()->setInformation5(3);
    setup.RuntimeScreenSetupA()->setInformation5(3);
    QSignalSpy brightness(day, &LocalDimmingSetup::BrightnessChanged);

    // An empty ExclusionMap means the default walk resets every value.
    setup.setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
    setup.saveAllToFiles();
    QCOMPARE(day->Brightness(), 205);
    QCOMPARE(day->EchogramColorPageB(), 0);
    QCOMPARE(setup.RuntimeScreenSetupB()->Echogram1(), 1);
    QCOMPARE(setup.RuntimeScreenSetupB()->Information5(), 17);
    QCOMPARE(setup.RuntimeScreenSetupA()->Information5(), 11);
    // Metadata default first, then the tree's own.
    QCOMPARE(brightness.count(), 2);
    QCOMPARE(brightness.at(0).first().toInt(), 128);
    QCOMPARE(brightness.at(1).first().toInt(), 205);
    // The following saveAllToFiles writes the values the walk restored.
    QVERIFY(readSettingsFile("CU_DayDimmingSetup").startsWith("ColorPalette=4,Brightness=205,"));
}

void TstESLocalSetup::echoColourRing_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QList<int>>("emitted");
    QTest::addColumn<QStringList>("savedByRing");

    // Setting page C to 2 signals A, B and C once each; the ring saves A and B, and C is saved by
    // its own saveToFile.
    QTest::newRow("page C") << "C" << 2 << QList<int> { 1, 1, 1, 0 } << QStringList { "A", "B" };
    QTest::newRow("page A") << "A" << 3 << QList<int> { 1, 1, 1, 0 } << QStringList { "B", "C" };
    // Only page B signals, and only B's own file is written.
    QTest::newRow("same colour again") << "B" << 0 << QList<int> { 0, 1, 0, 0 } << QStringList {};
    // Page D is outside the ring: only D changes, signals and gets a file.
    QTest::newRow("page D is outside") << "D" << 2 << QList<int> { 0, 0, 0, 1 } << QStringList {};
}

// Pages A, B and C share one echo colour; a setup page writes the colour
// and saves the page it changed.
void TstESLocalSetup::echoColourRing()
{
    QFETCH(QString, page);
    QFETCH(int, colour);
    QFETCH(QList<int>, emitted);
    QFETCH(QStringList, savedByRing);

    ESLocalSetup setup;
    const QStringList pages = { "A", "B", "C", "D" };
    // One spy per page, in the order A to D, matching the emitted column.
    QList<QSharedPointer<QSignalSpy>> spies;
    for (const QString &letter : pages)
        spies << QSharedPointer<QSignalSpy>::create(
            setup.getRuntimeScreenSetup(letter), &ESRuntimeScreenSetup::EchoColourChanged);
    ESRuntimeScreenSetup *written = setup.getRuntimeScreenSetup(page);
    written->setEchoColour(colour);
    const QString own = "RuntimeScreenSetup" + page;
    // The written page's own file does not exist before its saveToFile call.
    QVERIFY(!QFile::exists(settingsDirectory + "CU_" + own + ".txt"));
    written->saveToFile();

    for (int index = 0; index < pages.size(); ++index) {
        const QString letter = pages.at(index);
        QCOMPARE(spies.at(index)->count(), emitted.at(index));
        const bool inRing = letter != "D" && page != "D";
        // Pages that were neither written nor reached by the ring keep echo colour 0.
        const int expected = inRing || letter == page ? colour : 0;
        QCOMPARE(setup.getRuntimeScreenSetup(letter)->EchoColour(), expected);
        const QString file = readSettingsFile("CU_RuntimeScreenSetup" + letter);
        // A file exists exactly for the ring-saved pages and the written page, and each file holds
        // the new colour.
        QCOMPARE(!file.isEmpty(), savedByRing.contains(letter) || letter == page);
        if (!file.isEmpty())
            QVERIFY(file.contains(",EchoColour=" + QString::number(colour) + ","));
    }
}

void TstESLocalSetup::runtimeScreenSetupByPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("object");
    QTest::newRow("A") << "A"
                       << "RuntimeScreenSetupA";
    QTest::newRow("B") << "B"
                       << "RuntimeScreenSetupB";
    QTest::newRow("C") << "C"
                       << "RuntimeScreenSetupC";
    QTest::newRow("D") << "D"
                       << "RuntimeScreenSetupD";
    // Only the single upper-case letters A to D find a page; case, extra characters, an empty text
    // or a full object name all give null.
    QTest::newRow("lower case") << "a" << QString();
    QTest::newRow("after D") << "E" << QString();
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("with a space") << " A" << QString();
    QTest::newRow("object name") << "RuntimeScreenSetupA" << QString();
}

void TstESLocalSetup::runtimeScreenSetupByPage()
{
    QFETCH(QString, page);
    QFETCH(QString, object);
    ESLocalSetup setup;
    const ESRuntimeScreenSetup *found = setup.getRuntimeScreenSetup(page);
    QCOMPARE(found ? found->objectName() : QString(), object);
}

// Screens call the page setters by name; the font size compares first and
// is not among them.
void TstESLocalSetup::pageSetters()
{
    ESLocalSetup setup;
    ESRuntimeScreenSetup *page = setup.RuntimeScreenSetupA();
    QSignalSpy font(page, &ESRuntimeScreenSetup::DigitalFontSizeChanged);
    QSignalSpy marks(page, &ESRuntimeScreenSetup::ShowMarksChanged);
    // A setter call and a setProperty call with the unchanged value both emit nothing.
    page->setDigitalFontSize(page->DigitalFontSize());
    QVERIFY(page->setProperty("DigitalFontSize", page->DigitalFontSize()));
    QCOMPARE(font.count(), 0);
    page->setDigitalFontSize(3);
    QCOMPARE(font.count(), 1);
    QCOMPARE(font.first().first().toInt(), 3);

    // setShowMarks with ShowMarks' current value still emits once, because the page setters do not
    // compare first.
    QVERIFY(QMetaObject::invokeMethod(page, "setShowMarks", Q_ARG(int, page->ShowMarks())));
    QVERIFY(QMetaObject::invokeMethod(page, "setBottomBar3", Q_ARG(int, 2)));
    QCOMPARE(marks.count(), 1);
    QCOMPARE(page->BottomBar3(), 2);
    const QMetaObject *meta = page->metaObject();
    // setDigitalFontSize cannot be invoked by name.
    QCOMPARE(meta->indexOfMethod("setDigitalFontSize(int)"), -1);
    // Every other property has an invokable set<Name>(int).
    for (const QString &name : propertyNames(page)) {
        if (name != "DigitalFontSize")
            QVERIFY2(
                meta->indexOfMethod(qPrintable("set" + name + "(int)")) >= 0, qPrintable(name));
    }
}

VGR_TEST_MAIN(TstESLocalSetup)
#include "tst_eslocalsetup.moc"
