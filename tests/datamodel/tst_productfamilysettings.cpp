/*
 * Checks how the settings objects of one product family store and read their values. System type
 * setups save to their usual settings file and read from it, even when told to use another
 * directory. Satellite positions travel as a list of integers joined by ';'. The predefined
 * parameter sets form an ordered row of leaf children, and the port setup describes its speeds
 * with enum metadata. Each test builds a fresh object, checks its metadata order with the vgrtest
 * helpers, loads defaults where values are saved or written, and compares what is written or read
 * back.
 */
#include "datamodel/displaysystemtypesetup.h"
#include "datamodel/esportssetup.h"
#include "datamodel/espredefinedparametersets.h"
#include "datamodel/satelliteinfoserializabledata.h"
#include "datamodel/systemtypesetup.h"

#include "metadatachecks.h"
#include "settingsfiles.h"
#include "vgrtestmain.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {
// Returns the display variant or the junction box variant through their common base, so one test
// body can drive both.
std::unique_ptr<SerializableClass> createSystemType(bool display)
{
    if (display)
        return std::make_unique<DisplaySystemTypeSetup>();
    return std::make_unique<SystemTypeSetup>();
}

QString readFile(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty string, so such a file compares the same as a
    // file with no text.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

class TstProductFamilySettings : public QObject
{
    Q_OBJECT

private slots:
    void systemTypeKeepsToItsOwnDirectory_data();
    void systemTypeKeepsToItsOwnDirectory();
    void satellitePositionsAsAList_data();
    void satellitePositionsAsAList();
    void parameterSetsPerRange();
    void portSpeeds();
};

// Each row pairs an object variant with the base name of its settings file; the test appends
// ".txt".
void TstProductFamilySettings::systemTypeKeepsToItsOwnDirectory_data()
{
    QTest::addColumn<bool>("display");
    QTest::addColumn<QString>("file");
    QTest::newRow("junction box") << false << "JB_SystemTypeSetup";
    QTest::newRow("display") << true << "CU_DisplaySystemTypeSetup";
}

void TstProductFamilySettings::systemTypeKeepsToItsOwnDirectory()
{
    QFETCH(bool, display);
    QFETCH(QString, file);
    // A relative path, so the scratch directory is created under the working directory of the test
    // run.
    const QString elsewhere = "Saved_Setup_Files/Harbour/";
    QVERIFY(QDir().mkpath(elsewhere));
    std::unique_ptr<SerializableClass> systemType = createSystemType(display);
    vgrtest::verifyMetadataOrder(systemType.get());
    QCOMPARE(systemType->fileName(), file + ".txt");
    systemType->setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
    // setProperty by name returns true only for a declared property, so a renamed property fails
    // here and not later.
    QVERIFY(systemType->setProperty("TwxKv1SelectedSystemType", 2));

    systemType->saveAllChildrenToFiles(elsewhere);
    // The directory argument is not where the data goes: the scratch directory stays empty, and
    // the value is found in the usual settings file read just below.
    QVERIFY(QDir(elsewhere).isEmpty());
    const QString saved = vgrtest::readSettingsFile(file);
    // Only the end of the saved text is checked, so the other saved values and their order can
    // change freely.
    QVERIFY2(saved.endsWith("TwxKv1SelectedSystemType=2"), qPrintable(saved));

    // Plants a conflicting file with value 1 in the scratch directory. The property is then reset
    // to 0, so reading must bring back 2 from the usual file and leave the planted file as it is.
    QFile other(elsewhere + file + ".txt");
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("TwxKv1SelectedSystemType=1");
    other.close();
    QVERIFY(systemType->setProperty("TwxKv1SelectedSystemType", 0));
    systemType->readAllChildrenFromFiles(elsewhere, ExclusionMap());
    QCOMPARE(systemType->property("TwxKv1SelectedSystemType").toInt(), 2);
    QCOMPARE(readFile(elsewhere + file + ".txt"), QString("TwxKv1SelectedSystemType=1"));
    // Removes the planted file; a leftover copy would make the empty directory check fail on the
    // next run.
    QFile::remove(elsewhere + file + ".txt");
}

void TstProductFamilySettings::satellitePositionsAsAList_data()
{
    // Columns: the record to read, the list expected after reading, and the record expected when
    // writing again.
    QTest::addColumn<QString>("record");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QString>("written");
    QTest::newRow("three numbers")
        << "Type_Setup,SatellitePosInfo=12;-3;400,ShowFlag=1" << QList<int> { 12, -3, 400 }
        << "Type_Setup,SatellitePosInfo=12;-3;400,ShowFlag=1";
    QTest::newRow("one number") << "Type_Setup,SatellitePosInfo=7,ShowFlag=0" << QList<int> { 7 }
                                << "Type_Setup,SatellitePosInfo=7,ShowFlag=0";
    // An empty value leaves the list set before reading untouched ({1, 2}), so writing gives
    // "1;2".
    QTest::newRow("empty keeps the list")
        << "Type_Setup,SatellitePosInfo=,ShowFlag=1" << QList<int> { 1, 2 }
        << "Type_Setup,SatellitePosInfo=1;2,ShowFlag=1";
}

void TstProductFamilySettings::satellitePositionsAsAList()
{
    QFETCH(QString, record);
    QFETCH(QList<int>, positions);
    QFETCH(QString, written);
    SatelliteInfoSerializableData satellites;
    vgrtest::verifyMetadataOrder(&satellites);
    // Sets a list before reading so the empty-value row can show that the old list survives.
    satellites.setSatellitePosInfo({ 1, 2 });
    QVERIFY(satellites.deserialize(record));
    QCOMPARE(satellites.SatellitePosInfo(), positions);
    QCOMPARE(satellites.serialize(), written);
}

void TstProductFamilySettings::parameterSetsPerRange()
{
    EsPredefinedParameterSets sets;
    QStringList names;
    // Every set must be a direct child of the container and a leaf; their names are collected in
    // child order.
    for (EsParameterSet *set : sets.parameterSets()) {
        QCOMPARE(set->parent(), &sets);
        QVERIFY(set->isLeaf());
        names << set->objectName();
    }
    QCOMPARE(names,
        QStringList({ "ParametersForRange10", "ParametersForRange20", "ParametersForRange50",
            "ParametersForRange100", "ParametersForRange200", "ParametersForRange400",
            "ParametersForRange500", "ParametersForRange1000", "ParametersForRange2000",
            "ParametersForRange3000", "ParametersForRange4000", "ParametersForRange5000",
            "ParametersForRange6000" }));
    // The container's property names must match the child names in the same order.
    QCOMPARE(vgrtest::propertyNames(&sets), names);
    // A set without settings is an empty piece of the record.
    QVERIFY(sets.serialize().startsWith("Type_Setup,SerializableClass1=ParametersForRange10,,"
                                        "SerializableClass1=ParametersForRange20,,"));
    // After defaults are loaded, saving writes each set to its own file. The last set's file
    // exists but reads back empty, which fits a set without settings.
    sets.setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
    sets.saveAllToFiles();
    QCOMPARE(vgrtest::readSettingsFile("JB_ParametersForRange6000"), QString());
    QVERIFY(QFile::exists(vgrtest::settingsDirectory() + "JB_ParametersForRange6000.txt"));
}

void TstProductFamilySettings::portSpeeds()
{
    ESPortsSetup ports;
    vgrtest::verifyMetadataOrder(&ports);
    // Baud3 is a protected enum of three speeds, so index 1 in the record below stands for the
    // second entry of enumList.
    QCOMPARE(vgrtest::metadata(&ports, "Baud3"),
        QString("type=enum name=Baud3 nameToDisplay=Baud_3 enumList=4800;38400;115200 "
                "isProtected=true"));
    ports.setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
    // A partial record changes only the named values; Baud2 keeps its default 0, and writing then
    // gives all three in declaration order.
    QVERIFY(ports.deserialize("Type_Setup,Baud1=2,Baud3=1"));
    QCOMPARE(ports.serialize(), QString("Type_Setup,Baud1=2,Baud2=0,Baud3=1"));
}

VGR_TEST_MAIN(TstProductFamilySettings)

#include "tst_productfamilysettings.moc"
