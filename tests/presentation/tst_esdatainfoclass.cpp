/*
 * Tests the ES registry, reached through ESDataInfoClass::instance(), against the live data
 * objects held by ESDataClass. It covers lookups by kind, property name and object name, the
 * information class chosen for each property, and the node tree that mirrors the data objects. It
 * also covers the runtime values: their order, texts, validity and display units. Every slot
 * shares the one registry and the one data set, so validity flags, runtime values and unit scales
 * changed in one slot stay changed for the slots after it.
 */
#include "presentation/registry/esdatainfoclass.h"

#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/runtimepropertyinfo.h"
#include "presentation/propertyinfo/valuefromenumpropertyinfo.h"
#include "presentation/registry/bottombarsdatainfo.h"
#include "presentation/registry/datainfosingleton.h"
#include "presentation/registry/runtimedatainfo.h"
#include "presentation/registry/setupdatainfo.h"

#include "datamodel/esalertsetup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"

#include <QSignalSpy>

#include "metadatachecks.h"
#include "settingsfiles.h"
#include "vgrtestmain.h"

// The registry over the real settings, local settings and runtime values;
// it is built once per process, at the first call.
class TstESDataInfoClass : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these slots in the order they are declared, and each _data slot supplies the
    // rows for the slot that follows it.
    void initTestCase();
    void builtOnce();
    void setupLookups_data();
    void setupLookups();
    void kindFromTheType_data();
    void kindFromTheType();
    void nodesMirrorTheDataObjects();
    void runtimeValues();
    void nextRuntimeValue_data();
    void nextRuntimeValue();
    void runtimeTexts();
    void refreshWalk();
    void validityResetWalk();
    void unitScalesDriveEveryDepthAndSpeed();

private:
    // These helpers return the shared singletons. Each call goes back to the instance accessor, so
    // the test object keeps no pointers of its own.
    static ESDataInfoClass *registry();
    static ESSetup *setup();
    static ESRuntime *runtime();
};

ESDataInfoClass *TstESDataInfoClass::registry()
{
    return ESDataInfoClass::instance();
}

ESSetup *TstESDataInfoClass::setup()
{
    return ESDataClass::instance()->getSetup();
}

ESRuntime *TstESDataInfoClass::runtime()
{
    return ESDataClass::instance()->getRuntime();
}

void TstESDataInfoClass::initTestCase()
{
    // This first call builds the registry before any other slot touches it, and a null result
    // stops the run at once.
    QVERIFY(registry());
}

void TstESDataInfoClass::builtOnce()
{
    QCOMPARE(ESDataInfoClass::instance(), registry());
    QCOMPARE(DataInfoSingleton::instance()->dataInfoClass(), registry());
    // Switching the system type, whether to "Es" or to another type, must not rebuild or replace
    // the registry. The singleton still returns the same instance afterwards.
    DataInfoSingleton::instance()->setSystemType("Es");
    DataInfoSingleton::instance()->setSystemType("other");
    QCOMPARE(DataInfoSingleton::instance()->dataInfoClass(), registry());
    // Neither the registry nor its setup tree has a QObject parent, so no parent object deletes
    // them along with itself.
    QVERIFY(!registry()->parent());
    QVERIFY(!registry()->getSetupDataInfo()->parent());
}

void TstESDataInfoClass::setupLookups_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("source");
    // Range is found in TransducerSetup1, three levels under ESSetup: SetupSetup, then
    // TransducerSelectSetup, then TransducerSetup1.
    QTest::newRow("three levels down") << "es"
                                       << "Range"
                                       << "TransducerSetup1"
                                       << "TransducerSetup1";
    QTest::newRow("second transducer") << "es"
                                       << "Range"
                                       << "TransducerSetup2"
                                       << "TransducerSetup2";
    // Kind "ls" moves the search to the local-settings tree, which gives no Range for
    // TransducerSetup1, so the expected result is null.
    QTest::newRow("ls searches the local settings") << "ls"
                                                    << "Range"
                                                    << "TransducerSetup1"
                                                    << "";
    // The kind is compared case-sensitively. "LS" and the empty kind both fall through to the
    // setup tree, just as "es" does.
    QTest::newRow("LS is not ls") << "LS"
                                  << "Range"
                                  << "TransducerSetup1"
                                  << "TransducerSetup1";
    QTest::newRow("empty kind") << ""
                                << "Range"
                                << "TransducerSetup1"
                                << "TransducerSetup1";
    QTest::newRow("local setting") << "ls"
                                   << "HistoryRange"
                                   << "OtherLocalSettings"
                                   << "OtherLocalSettings";
    // Runtime screen pages are looked up among the local settings, not in the setup tree.
    QTest::newRow("runtime page") << "ls"
                                  << "Information1"
                                  << "RuntimeScreenSetupC"
                                  << "RuntimeScreenSetupC";
    // A child data object becomes a node, not a property, so asking for it by property name finds
    // nothing.
    QTest::newRow("child object is no property") << "es"
                                                 << "TransducerSetup1"
                                                 << "TransducerSelectSetup"
                                                 << "";
    QTest::newRow("names compared exactly") << "es"
                                            << "range"
                                            << "TransducerSetup1"
                                            << "";
    QTest::newRow("object compared exactly") << "es"
                                             << "Range"
                                             << "transducerSetup1"
                                             << "";
    // The root's own name does not count as an object name for this lookup, so the result is null.
    QTest::newRow("root itself") << "es"
                                 << "SetupSetup"
                                 << "ESSetup"
                                 << "";
}

void TstESDataInfoClass::setupLookups()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, source);
    SetupPropertyInfo *info = registry()->getSetupPropertyInfo(kind, name, className);
    // An empty source column marks a row where the lookup must return null.
    if (source.isEmpty()) {
        QCOMPARE(info, nullptr);
        return;
    }
    QVERIFY(info);
    QCOMPARE(info->name(), name);
    // source() is the data object the information reads from. Its object name shows which node
    // made the match.
    QCOMPARE(info->source()->objectName(), source);
}

void TstESDataInfoClass::kindFromTheType_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    // The infoClass column holds the exact meta-class name expected for the information built for
    // each property.
    QTest::addColumn<QString>("infoClass");
    QTest::newRow("value from enum") << "ls"
                                     << "HistoryRangeValue"
                                     << "OtherLocalSettings"
                                     << "ValueFromEnumPropertyInfo";
    QTest::newRow("unit lists") << "es"
                                << "MaxRange"
                                << "TransducerSetup1"
                                << "EnumWithDifferentUnitsPropertyInfo";
    QTest::newRow("runtime choice") << "ls"
                                    << "BottomBar2"
                                    << "RuntimeScreenSetupA"
                                    << "RuntimeEnumPropertyInfo";
    QTest::newRow("value") << "es"
                           << "AlarmShallow"
                           << "AlertSetup"
                           << "ValuePropertyInfo";
    QTest::newRow("enum") << "es"
                          << "ScalesDepth"
                          << "OptionsSetup"
                          << "EnumPropertyInfo";
}

void TstESDataInfoClass::kindFromTheType()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, className);
    // Only "ls" selects the local-settings tree. Every other kind reads the setup tree, matching
    // the rule tested in setupLookups.
    SetupDataInfo *root
        = kind == "ls" ? registry()->getLocalSetupDataInfo() : registry()->getSetupDataInfo();
    PropertyInfo *info = root->getPropertyInfo(name, className);
    QVERIFY(info);
    // className() gives the most-derived class, so this checks the exact class and not only a base
    // class.
    QTEST(QString(info->metaObject()->className()), "infoClass");
    QCOMPARE(root->getSetupPropertyInfo(name, className), info);
    // Comparing equality with qobject_cast lets subclasses pass the typed getters. For example,
    // ValueFromEnumPropertyInfo must come back from getValuePropertyInfo, while a plain enum
    // information must not.
    QCOMPARE(root->getEnumPropertyInfo(name, className) == info,
        bool(qobject_cast<EnumPropertyInfo *>(info)));
    QCOMPARE(root->getValuePropertyInfo(name, className) == info,
        bool(qobject_cast<ValuePropertyInfo *>(info)));
}

// One node per data object, named after it, holding one dynamic property
// per property of the object in its order; partners paired in their node.
void TstESDataInfoClass::nodesMirrorTheDataObjects()
{
    SetupDataInfo *root = registry()->getSetupDataInfo();
    QCOMPARE(root->objectName(), QString("ESSetup"));
    QCOMPARE(root->source(), setup());
    // Dynamic property names come back in the order they were set. The comparison therefore also
    // checks that the node keeps the data object's property order.
    QStringList stored;
    for (const QByteArray &name : root->dynamicPropertyNames())
        stored.append(QString::fromLatin1(name));
    QCOMPARE(stored, vgrtest::propertyNames(setup()));

    // Child nodes are stored as QObject* dynamic properties, so the value is unwrapped and cast
    // back to a node.
    auto *node = qobject_cast<SetupDataInfo *>(root->property("SetupSetup").value<QObject *>());
    QVERIFY(node);
    QCOMPARE(node->objectName(), QString("SetupSetup"));
    QCOMPARE(node->parent(), root);
    // childInfos() lists nodes at every depth below. TransducerSetup1 sits under
    // TransducerSelectSetup, yet it appears third in SetupSetup's list and also in the root's
    // list.
    QVERIFY(node->hasChildInfos());
    QCOMPARE(node->childInfos().at(0)->objectName(), QString("OptionsSetup"));
    QCOMPARE(node->childInfos().at(1)->objectName(), QString("TransducerSelectSetup"));
    QCOMPARE(node->childInfos().at(2)->objectName(), QString("TransducerSetup1"));
    QVERIFY(root->childInfos().contains(node->childInfos().at(2)));

    // The value-from-enum information must be linked to the enum information for HistoryRange in
    // the same data object.
    auto *history = qobject_cast<ValueFromEnumPropertyInfo *>(
        registry()->getLocalSetupDataInfo()->getPropertyInfo(
            "HistoryRangeValue", "OtherLocalSettings"));
    QVERIFY(history);
    QCOMPARE(history->enumPartner(),
        registry()->getLocalSetupDataInfo()->getEnumPropertyInfo(
            "HistoryRange", "OtherLocalSettings"));

    // The bottom-bar node has a name but holds no properties, so any lookup in it returns null.
    BottomBarsDataInfo *bars = registry()->getBottomBarsDataInfo();
    QCOMPARE(bars->objectName(), QString("ESBottomBars"));
    QVERIFY(bars->dynamicPropertyNames().isEmpty());
    QCOMPARE(registry()->getBottomBarsPropertyInfo("Range", "ESBottomBars"), nullptr);
}

// The hidden values are found by name but never listed or stepped to.
void TstESDataInfoClass::runtimeValues()
{
    // Only these nine values are listed, and in this order. nextRuntimeValue steps through exactly
    // this list.
    QCOMPARE(registry()->runtimePropertyNames(),
        QStringList({ "DepthSurface", "DepthKeel", "DepthTransducer", "SpeedGPS", "SpeedSOGLog",
            "SpeedSTWLog", "Heading", "ROT", "LOGDepth" }));
    PropertyInfo *time = registry()->getRuntimePropertyInfo("UtcDateTime");
    QVERIFY(time);
    QCOMPARE(time->name(), QString("UtcDateTime"));
    RuntimeDataInfo *node = registry()->getRuntimeDataInfo();
    // For the hidden values, findPropertyInfo ignores the object name: UtcDateTime is found even
    // with an unknown object. The listed DepthKeel, given the same unknown object, is not found.
    QCOMPARE(node->findPropertyInfo("UtcDateTime", "NoSuchObject"), time);
    QCOMPARE(node->getRuntimePropertyInfo("Cu24V")->name(), QString("Cu24V"));
    QCOMPARE(node->findPropertyInfo("DepthKeel", "NoSuchObject"), nullptr);
    // No data object is named "SeaTestRuntime": only the hidden values answer.
    QCOMPARE(registry()->getSeaTestRuntimePropertyInfo("UtcDateTime"), time);
    QCOMPARE(registry()->getSeaTestRuntimePropertyInfo("DepthKeel"), nullptr);
    QCOMPARE(
        registry()->getRuntimePropertyInfo("Heading"), node->getRuntimePropertyInfo("Heading"));
    // Runtime names are matched case-sensitively, so "heading" finds nothing.
    QCOMPARE(registry()->getRuntimePropertyInfo("heading"), nullptr);
}

void TstESDataInfoClass::nextRuntimeValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("next");
    QTest::newRow("following") << "DepthSurface"
                               << "DepthKeel";
    // Stepping past the last listed value wraps around to the first one.
    QTest::newRow("after the last the first") << "LOGDepth"
                                              << "DepthSurface";
    // A hidden or unknown name falls back to the first listed value instead of returning null.
    QTest::newRow("hidden") << "UtcDateTime"
                            << "DepthSurface";
    QTest::newRow("misspelt") << "Headin"
                              << "DepthSurface";
}

void TstESDataInfoClass::nextRuntimeValue()
{
    QFETCH(QString, name);
    PropertyInfo *next = registry()->nextRuntimePropertyInfo(name);
    QVERIFY(next);
    QTEST(next->name(), "next");
}

void TstESDataInfoClass::runtimeTexts()
{
    auto *depth
        = qobject_cast<RuntimePropertyInfo *>(registry()->getRuntimePropertyInfo("DepthSurface"));
    QVERIFY(depth);
    // While its source is not marked valid, the value shows the placeholder text and reports no
    // integrity.
    QCOMPARE(depth->text(), QString("-/-"));
    QVERIFY(!depth->integrity());
    // Validity is set before the value. The value 12.34 is then shown with one decimal and the
    // metre unit, as "12.3 m".
    runtime()->setPropertyValid("DepthSurface", true);
    runtime()->setDepthSurface(12.34);
    QCOMPARE(depth->text(), QString("12.3 m"));
    QVERIFY(depth->integrity());

    // The display's own supply: shown whatever its limits say.
    PropertyInfo *supply = registry()->getRuntimePropertyInfo("Cu24V");
    QVERIFY(!supply->isValueOk());
    // valueOkChanged fires only when the verdict changes. Setting 24.0 turns it on (first signal),
    // and 20.5 fails the check and turns it off (second signal).
    QSignalSpy ok(supply, &PropertyInfo::valueOkChanged);
    runtime()->setPropertyValid("Cu24V", true);
    runtime()->setCu24V(24.0);
    QCOMPARE(ok.count(), 1);
    QVERIFY(supply->isValueOk());
    runtime()->setCu24V(20.5);
    QCOMPARE(ok.count(), 2);
    QVERIFY(!supply->isValueOk());
    QCOMPARE(supply->text(), QString("20.5 V"));
}

// A node with children hands the refresh to every node below it, all
// levels, and refreshes nothing of its own: a leaf one level down hears it
// once, two levels down twice, three levels down four times (through the
// root directly and through each of the two nodes between), and the plain
// results of the noise self-test, beside its children, not at all.
void TstESDataInfoClass::refreshWalk()
{
    SetupDataInfo *root = registry()->getSetupDataInfo();
    const QList<QPair<const char *, const char *>> watched
        = { { "AlarmShallow", "AlertSetup" }, { "ScalesDepth", "OptionsSetup" },
              { "Range", "TransducerSetup1" }, { "NoiseResultCH1", "NoiseSelfTest" } };
    const QList<int> expected = { 1, 2, 4, 0 };
    // Each spy is held in a shared pointer because QSignalSpy is a QObject and cannot be copied
    // into a QList.
    QList<QSharedPointer<QSignalSpy>> spies;
    for (const auto &property : watched) {
        PropertyInfo *info = root->getPropertyInfo(property.first, property.second);
        QVERIFY2(info, property.first);
        spies.append(QSharedPointer<QSignalSpy>::create(info, &PropertyInfo::valueChanged));
    }
    root->updateAllPropertyInfos();
    for (int watch = 0; watch < watched.size(); ++watch)
        QVERIFY2(spies.at(watch)->count() == expected.at(watch), watched.at(watch).first);
}

// The validity reset takes the refresh walk: each leaf object marks all its
// tracked properties at once before its informations refresh; the plain
// results of the noise self-test, beside its children, keep their validity.
void TstESDataInfoClass::validityResetWalk()
{
    SetupDataInfo *root = registry()->getSetupDataInfo();
    const QList<QPair<const char *, const char *>> leaves = { { "AlarmShallow", "AlertSetup" },
        { "ScalesDepth", "OptionsSetup" }, { "Range", "TransducerSetup1" } };
    const QList<int> refreshes = { 1, 2, 4 };
    PropertyInfo *noiseResult = root->getPropertyInfo("NoiseResultCH1", "NoiseSelfTest");
    QVERIFY(noiseResult);
    // The noise result's current validity is saved so the test can show the reset leaves it
    // unchanged.
    const bool noiseResultValid = noiseResult->isSourceValid();

    // Running false and then true flips every leaf twice. The loop ends with all three leaves
    // valid again.
    for (bool valid : { false, true }) {
        QList<QSharedPointer<QSignalSpy>> spies;
        for (const auto &property : leaves) {
            PropertyInfo *info = root->getPropertyInfo(property.first, property.second);
            // Each pass first requires the leaf to hold the opposite flag, so the reset can be
            // seen changing it.
            QVERIFY2(info && info->isSourceValid() != valid, property.first);
            spies.append(QSharedPointer<QSignalSpy>::create(info, &PropertyInfo::valueChanged));
        }
        QSignalSpy noiseRefreshes(noiseResult, &PropertyInfo::valueChanged);
        root->setAllSourcesValid(valid);
        for (int leaf = 0; leaf < leaves.size(); ++leaf) {
            const auto &property = leaves.at(leaf);
            QVERIFY2(
                root->getPropertyInfo(property.first, property.second)->isSourceValid() == valid,
                property.first);
            // The refresh counts are the same as in refreshWalk: 1, 2 and 4 by depth, because the
            // reset follows the same walk.
            QVERIFY2(spies.at(leaf)->count() == refreshes.at(leaf), property.first);
        }
        QCOMPARE(noiseResult->isSourceValid(), noiseResultValid);
        QCOMPARE(noiseRefreshes.count(), 0);
    }

    // The runtime node is a leaf of its own.
    PropertyInfo *depth = registry()->getRuntimePropertyInfo("DepthKeel");
    // Marking DepthKeel invalid in the data first lets the true pass visibly change the flag.
    runtime()->setPropertyValid("DepthKeel", false);
    registry()->getRuntimeDataInfo()->setAllSourcesValid(true);
    QVERIFY(depth->isSourceValid());
    registry()->getRuntimeDataInfo()->setAllSourcesValid(false);
    QVERIFY(!depth->isSourceValid());
}

// The unit scales reach every changeable depth and speed: values, lists and
// a value that follows its list, which stores the new item in metres and
// saves its local settings file.
void TstESDataInfoClass::unitScalesDriveEveryDepthAndSpeed()
{
    ESOptionsSetup *options = setup()->SetupSetup()->OptionsSetup();
    ESOtherLocalSettings *other = ESDataClass::instance()->getLocalSetup()->OtherLocalSettings();
    EsTransducerSetup *transducer
        = setup()->SetupSetup()->TransducerSelectSetup()->TransducerSetup1();
    auto *maxRange = qobject_cast<EnumPropertyInfo *>(
        registry()->getSetupPropertyInfo("es", "MaxRange", "TransducerSetup1"));
    auto *historyValue = qobject_cast<ValuePropertyInfo *>(
        registry()->getSetupPropertyInfo("ls", "HistoryRangeValue", "OtherLocalSettings"));
    PropertyInfo *depth = registry()->getRuntimePropertyInfo("DepthKeel");
    PropertyInfo *speed = registry()->getRuntimePropertyInfo("SpeedGPS");
    // Both indices come from the loaded settings files and are the starting point for the traces
    // below.
    QCOMPARE(transducer->MaxRange(), 3);
    QCOMPARE(other->HistoryRange(), 6);

    // Depth scale 1 switches to feet. MaxRange keeps index 3 in the data object, but its text now
    // comes from the feet list.
    options->setScalesDepth(1);
    QCOMPARE(maxRange->currentIndex(), 3);
    QCOMPARE(maxRange->text(), QString("3250 ft"));
    QCOMPARE(transducer->MaxRange(), 3);
    QCOMPARE(depth->displayUnit(), QString("ft"));
    QCOMPARE(speed->displayUnit(), QString("kn"));
    // The history value follows its list in feet and shows 1600. The object stores metres: 1600 ft
    // is 487.68 m, which is stored as 488.
    QCOMPARE(historyValue->value(), QString("1600"));
    QCOMPARE(other->HistoryRangeValue(), 488.0);
    // The local settings file is written immediately. If the check fails, the file's contents are
    // printed as the failure message.
    QVERIFY2(vgrtest::readSettingsFile("CU_OtherLocalSettings").contains("HistoryRangeValue=488"),
        qPrintable(vgrtest::readSettingsFile("CU_OtherLocalSettings")));

    runtime()->setPropertyValid("DepthKeel", true);
    runtime()->setDepthKeel(40.0);
    // 40.0 m divided by 0.3048 is 131.2 ft, which is shown with no decimals as "131 ft".
    QCOMPARE(depth->text(), QString("131 ft"));

    options->setScalesSpeed(1);
    QCOMPARE(speed->displayUnit(), QString("m/s"));
    // The option's own text is compared exactly, including its trailing space.
    QCOMPARE(registry()->getSetupPropertyInfo("es", "ScalesSpeed", "OptionsSetup")->text(),
        QString("m/s "));

    // Both scales go back to 0. This restores metres and the starting speed unit, and the history
    // value is stored again as its metre item, 500.
    options->setScalesDepth(0);
    options->setScalesSpeed(0);
    QCOMPARE(maxRange->text(), QString("1000 m"));
    // Back in metres, the depth text shows one decimal again: "40.0 m".
    QCOMPARE(depth->text(), QString("40.0 m"));
    QCOMPARE(other->HistoryRangeValue(), 500.0);
}

VGR_TEST_MAIN(TstESDataInfoClass)
#include "tst_esdatainfoclass.moc"
