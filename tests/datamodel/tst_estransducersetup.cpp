/*
 * Checks the transducer setup, the frequency band auto-function setups and the gain, frequency and
 * part number tables through their class-info metadata, loaded defaults, change marks and sent
 * records. Most tests build a TransducerTree, which hangs two transducer setups and the
 * auto-function setups under plain settings objects and loads class-info defaults once, so every
 * mark or record starts with pathPrefix. Marks arrive on the shared emitter's signalMarkString and
 * records on its signalEmitString; tests spy on these or connect a lambda that is disconnected at
 * the end. The table functions are called directly, including with indexes past their ends.
 */
#include "datamodel/esautofunctionssetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/signalemitter.h"

#include "metadatachecks.h"
#include "vgrtestmain.h"

#include <QMetaProperty>

#include <memory>

namespace {

// The transducers hang where the settings tree puts them, under plain
// settings objects with the names of the tree, so their records carry the
// whole path.
struct TransducerTree
{
    // The root is owned here; every other node is created with a QObject parent, so destroying the
    // root deletes the whole tree.
    std::unique_ptr<SetupSerializableClass> root
        = std::make_unique<SetupSerializableClass>(nullptr, QStringLiteral("ESSetup"));
    SetupSerializableClass *setupSetup = new SetupSerializableClass(root.get(), "SetupSetup");
    SetupSerializableClass *select
        = new SetupSerializableClass(setupSetup, "TransducerSelectSetup");
    EsTransducerSetup *first = new EsTransducerSetup(select, "TransducerSetup1");
    EsTransducerSetup *second = new EsTransducerSetup(select, "TransducerSetup2");
    // Only a parent is given; the band and gain setups it creates are the children listed in
    // metadataInPropertyOrder.
    ESAutoFunctionsSetup *autoFunctions = new ESAutoFunctionsSetup(setupSetup);

    TransducerTree()
    {
        // Defaults are loaded after every node exists so the recursive walk reaches all of them;
        // the empty map passed excludes nothing.
        root->setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
    }
};

// Marks and records carry this path, then the transducer's object name, then Name=value, e.g.
// "...TransducerSelectSetup,TransducerSetup1,Range=6".
const QString pathPrefix
    = QStringLiteral("Type_Setup,SingleProperty,ESSetup,SetupSetup,TransducerSelectSetup,");

} // namespace

class TstEsTransducerSetup : public QObject
{
    Q_OBJECT

private slots:
    void metadataInPropertyOrder();
    void metadataTextsThatTablesAndScreensRead();
    void transducerDefaults();
    void bandDefaultsAfterTheHook_data();
    void bandDefaultsAfterTheHook();
    void markTexts_data();
    void markTexts();
    void automaticGainMarkText();
    void splittingTheCombinedGain_data();
    void splittingTheCombinedGain();
    void bandForFrequency_data();
    void bandForFrequency();
    void gainFrequencyAndModelTables();
};

void TstEsTransducerSetup::metadataInPropertyOrder()
{
    TransducerTree tree;
    // verifyMetadataOrder reports through QTest rather than a return value, so the loop checks
    // currentTestFailed to stop at the first object that fails.
    for (const QObject *object : { static_cast<QObject *>(tree.first),
             static_cast<QObject *>(tree.autoFunctions->Freq50kSetup()),
             static_cast<QObject *>(tree.autoFunctions->GainSetup()) }) {
        vgrtest::verifyMetadataOrder(object);
        if (QTest::currentTestFailed())
            return;
    }
    // 30 class-info entries match the 30 properties listed in transducerDefaults, one per
    // property; the container itself carries none.
    QCOMPARE(tree.first->metaObject()->classInfoCount(), 30);
    QCOMPARE(tree.autoFunctions->Freq50kSetup()->metaObject()->classInfoCount(), 12);
    QCOMPARE(tree.autoFunctions->GainSetup()->metaObject()->classInfoCount(), 5);
    QCOMPARE(tree.autoFunctions->metaObject()->classInfoCount(), 0);
    // children() keeps creation order, so this comparison also fixes the order in which the setups
    // are constructed.
    QStringList children;
    for (const QObject *child : tree.autoFunctions->children())
        children.append(child->objectName());
    QCOMPARE(children,
        QStringList({ "Freq24kSetup", "Freq30k33k38kSetup", "Freq50kSetup", "Freq100kSetup",
            "Freq200k210kSetup", "GainSetup" }));
}

void TstEsTransducerSetup::metadataTextsThatTablesAndScreensRead()
{
    // A standalone object is enough here, because metadata comes from class info, not from loaded
    // values.
    EsTransducerSetup setup(nullptr, "TransducerSetup1");
    // The three unit lists run in parallel with 28 entries each; defaultValue is a position, so 6
    // picks 200 m, which sits beside 650 ft and 100 fm.
    QCOMPARE(vgrtest::metadata(&setup, "Range"),
        QString("type=enumWithDifferentUnits nameToDisplay=Range name=Range unit=m "
                "measurement=depth autoMode=true changeable=true invertedNextAndPrevious=true "
                "enumList=5;10;20;50;100;150;200;250;300;350;400;450;500;550;600;650;700;750;800;"
                "850;900;950;1000;2000;3000;4000;5000;6000 "
                "enumListMeters=5;10;20;50;100;150;200;250;300;350;400;450;500;550;600;650;700;"
                "750;800;850;900;950;1000;2000;3000;4000;5000;6000 "
                "enumListFeet=15;30;60;150;300;450;650;800;950;1100;1300;1450;1600;1800;1950;2100;"
                "2250;2450;2600;2750;2950;3100;3250;6500;9800;13000;16000;19500 "
                "enumListFathoms=2;5;10;25;50;80;100;130;160;190;210;240;270;300;320;350;380;410;"
                "430;460;490;510;540;1000;1600;2100;2700;3250 defaultValue=6"));
    // Default 3 is REZ050, the same name partNumberToString(3) gives; the table function spells
    // the other entries Other200 and Other50 without the underscore, so the two lists are checked
    // separately.
    QCOMPARE(vgrtest::metadata(&setup, "PartNumber"),
        QString("type=enum name=PartNumber enumList=VED200;RER200;VED200s;REZ050;REV050;"
                "VUD50200;VED038;ZOD024;LXB7310;Other_200;Other_50;Other defaultValue=3 "
                "isProtected=true"));
    // Default position 3 picks 1000 m, 3250 ft and 540 fm.
    QCOMPARE(vgrtest::metadata(&setup, "MaxRange"),
        QString("type=enumWithDifferentUnits name=MaxRange unit=m measurement=depth "
                "changeable=true enumList=200;400;500;1000;2000;3000;4000;5000 "
                "enumListMeters=200;400;500;1000;2000;3000;4000;5000 "
                "enumListFeet=650;1300;1600;3250;6500;9800;13000;16000 "
                "enumListFathoms=100;210;270;540;1000;1600;2100;2700 defaultValue=3 "
                "isProtected=true"));
    QCOMPARE(vgrtest::metadata(&setup, "Draft"),
        QString("type=value name=Draft validator=float;0.0;50.0 unit=m measurement=depth "
                "changeable=true defaultValue=2.0 isProtected=true"));
    QCOMPARE(vgrtest::metadata(&setup, "TvgValue"),
        QString("type=value name=TvgValue nameToDisplay=TVG_Value showStatus=true "
                "measurement=other validator=int;0;20 defaultValue=13"));
    // Band class info holds one default for all bands, e.g. PowerAt50m=90, which
    // bandDefaultsAfterTheHook shows is replaced per band once the tree loads defaults.
    ESTransducerAutoFunctionsSetup band(nullptr, "Freq24kSetup");
    QCOMPARE(vgrtest::metadata(&band, "PowerAt50m"),
        QString("type=value name=PowerAt50m nameToDisplay=Power_At_50m defaultValue=90 unit=% "
                "measurement=other changeable=false validator=int;1;100"));
    GainAutoFunctionSetup gain(nullptr, "GainSetup");
    QCOMPARE(vgrtest::metadata(&gain, "SignalBasedAutoGain"),
        QString("type=enum name=SignalBasedAutoGain enumList=ON;off"));
}

void TstEsTransducerSetup::transducerDefaults()
{
    TransducerTree tree;
    const QList<QPair<const char *, QVariant>> defaults
        = { { "Position", 0 }, { "Draft", 2.0 }, { "Offset", 0.0 }, { "PartNumber", 3 },
              { "SensorFrequency", 1 }, { "SensorFrequencyLow", 1 }, { "SensorFrequencyHigh", 1 },
              { "SwitchToLowFreqBelowRange", 5 }, { "ApprovedPrimary", 0 },
              { "UseInDeepOrShallowWater", 2 }, { "MaxRange", 3 }, { "Range", 6 },
              { "MaxPowerPercentage", 100 }, { "PowerPercentage", 50 }, { "LowFreqMinSnr", 37.0 },
              { "HighFreqMinSnr", 37.0 }, { "SensorGain", 0 }, { "SoftwareGain", 1 },
              { "CombinedGain", 1 }, { "SensorOutputPower", 500 }, { "SensorPulseWidth", 500 },
              { "SensorSampleNumber", 2500 }, { "SensorSamplingResolution", 20 },
              { "BlankingDistanceInCm", 150 }, { "UserSetBlankingDistance", 150 },
              { "SensorStartingPosition", 0 }, { "SensorUltrasonicSpeed", 1500 },
              { "TvgPercentage", 65 }, { "TvgValue", 13.0 }, { "OutputImpMatchCapacitor", 0 } };
    // propertyCount includes QObject's objectName, hence the minus one; the list must name every
    // other property, so adding a property without adding it here fails.
    QCOMPARE(defaults.size(), tree.first->metaObject()->propertyCount() - 1);
    for (const auto &entry : defaults) {
        QCOMPARE(tree.first->property(entry.first), entry.second);
        QCOMPARE(tree.second->property(entry.first), entry.second);
    }
    // Default part number 3 maps to REZ050 and default frequency index 1 to 50 kHz; index 3 later
    // gives 210 kHz, as in the frequency table.
    QCOMPARE(partNumberToString(unsigned(tree.first->PartNumber())), QString("REZ050"));
    QCOMPARE(tree.first->sensorFrequencyInKhz(), 50);
    // Default CombinedGain 1 has factor 1.0; storing 0 moves to the first table entry, 0.25.
    QCOMPARE(tree.first->combinedGainFactor(), 1.0);
    tree.first->storeCombinedGain(0);
    QCOMPARE(tree.first->combinedGainFactor(), 0.25);
    tree.first->setSensorFrequency(3);
    QCOMPARE(tree.first->sensorFrequencyInKhz(), 210);
}

// Each row gives the eight values read() returns, in that order, for one band object name.
void TstEsTransducerSetup::bandDefaultsAfterTheHook_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QList<int>>("values");
    // Power below 20 m, at 20, 50, 100 m, beyond 100 m; pulse width below
    // 20 m, pulse width 1 and 2.
    QTest::newRow("24 kHz") << "Freq24kSetup"
                            << QList<int> { 50, 50, 100, 100, 100, 300, 300, 3000 };
    QTest::newRow("30-38 kHz") << "Freq30k33k38kSetup"
                               << QList<int> { 50, 50, 100, 100, 100, 300, 300, 3000 };
    QTest::newRow("50 kHz") << "Freq50kSetup" << QList<int> { 30, 30, 60, 60, 60, 200, 300, 3000 };
    QTest::newRow("100 kHz") << "Freq100kSetup"
                             << QList<int> { 30, 30, 60, 60, 60, 200, 300, 6000 };
    QTest::newRow("200/210 kHz") << "Freq200k210kSetup"
                                 << QList<int> { 50, 50, 60, 60, 100, 200, 300, 8000 };
}

// The 24 kHz row expects 100 at 50 m although the class info says 90, so a per-band step must run
// after the class-info defaults.
void TstEsTransducerSetup::bandDefaultsAfterTheHook()
{
    QFETCH(QString, band);
    QFETCH(QList<int>, values);
    TransducerTree tree;
    // findChild matches the object name; the QVERIFY stops the row before a null pointer is used.
    auto *setup = tree.autoFunctions->findChild<ESTransducerAutoFunctionsSetup *>(band);
    QVERIFY(setup);
    const auto read = [setup] {
        return QList<int> { setup->PowerAtLessThan20m(), setup->PowerAt20m(), setup->PowerAt50m(),
            setup->PowerAt100m(), setup->PowerAtMoreThan100m(), setup->PulseWidthAtLessThan20m(),
            setup->PulseWidth1(), setup->PulseWidth2() };
    };
    QCOMPARE(read(), values);
    QCOMPARE(setup->Depth1(), 10.0);
    QCOMPARE(setup->Depth2(), 1000.0);
    QCOMPARE(setup->DepthResolution(), 20.0);
    QCOMPARE(setup->PulseWidthResolution(), 100);

    // A factory reset runs the defaults and the hook again.
    setup->setPowerAt50m(1);
    setup->setPulseWidth2(1);
    tree.root->setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
    QCOMPARE(read(), values);

    // SignalBasedAutoGain 0 is the first enumList entry, ON.
    GainAutoFunctionSetup *gain = tree.autoFunctions->GainSetup();
    QCOMPARE(QList<int>({ gain->SignalBasedAutoGain(), gain->SignalMaxLowerLimitPercentage(),
                 gain->SignalMaxUpperLimitPercentage(), gain->MaxGainAtLessThan50m(),
                 gain->MaxGainAt50m() }),
        QList<int>({ 0, 2, 30, 6, 8 }));
}

// An empty mark means none is expected: a repeated value, SensorGain and Draft give no mark, while
// Range 40, outside the enum list, still does.
void TstEsTransducerSetup::markTexts_data()
{
    QTest::addColumn<bool>("secondChannel");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("mark");
    QTest::newRow("range") << false << "Range" << 1 << 6 << "TransducerSetup1,Range=6";
    QTest::newRow("same range") << false << "Range" << 6 << 6 << "";
    QTest::newRow("power") << true << "PowerPercentage" << 50 << 80
                           << "TransducerSetup2,PowerPercentage=80";
    QTest::newRow("same power") << true << "PowerPercentage" << 80 << 80 << "";
    QTest::newRow("tvg") << false << "TvgPercentage" << 65 << 70
                         << "TransducerSetup1,TvgPercentage=70";
    QTest::newRow("model") << true << "PartNumber" << 3 << 0 << "TransducerSetup2,PartNumber=0";
    QTest::newRow("gain") << false << "CombinedGain" << 1 << 11
                          << "TransducerSetup1,CombinedGain=11";
    QTest::newRow("same gain") << false << "CombinedGain" << 11 << 11 << "";
    QTest::newRow("range outside the list")
        << false << "Range" << 6 << 40 << "TransducerSetup1,Range=40";
    QTest::newRow("other property") << false << "SensorGain" << 0 << 4 << "";
    QTest::newRow("draft") << false << "Draft" << 2 << 3 << "";
}

void TstEsTransducerSetup::markTexts()
{
    QFETCH(bool, secondChannel);
    QFETCH(QString, property);
    QFETCH(int, before);
    QFETCH(int, value);
    QFETCH(QString, mark);
    TransducerTree tree;
    EsTransducerSetup *setup = secondChannel ? tree.second : tree.first;
    const QByteArray name = property.toLatin1();
    // The starting value is set before any spy exists, so the spies see exactly one change;
    // setProperty returns false for a name the class does not declare.
    QVERIFY(setup->setProperty(name, before));

    QStringList events;
    // The notify signal is found through the meta-object, so one test body spies whichever
    // property the row names.
    const QMetaMethod changed
        = setup->metaObject()->property(setup->metaObject()->indexOfProperty(name)).notifySignal();
    QSignalSpy changes(setup, changed);
    // The lambda records the change count when the mark arrives, so "after 1 change" proves the
    // mark follows the change signal.
    connect(SerializableClass::signalEmitter(), &SignalEmitter::signalMarkString, this,
        [&events, &changes](const QString &text) {
            events.append(QString("after %1 change: %2").arg(changes.count()).arg(text));
        });
    // A plain change must send no record, only the mark.
    QSignalSpy sent(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);

    // Through the property system, as the screens and records write it, and
    // through the accessor directly.
    QVERIFY(setup->setProperty(name, value));
    QCOMPARE(changes.count(), 1);
    // Values are compared as doubles so integer and floating properties such as Draft pass the
    // same check.
    QCOMPARE(changes.first().first().toDouble(), double(value));
    QCOMPARE(setup->property(name).toDouble(), double(value));
    const QStringList expected
        = mark.isEmpty() ? QStringList() : QStringList { "after 1 change: " + pathPrefix + mark };
    QCOMPARE(events, expected);
    QCOMPARE(sent.count(), 0);
    // The emitter is shared and the lambda holds references to this function's locals, so it is
    // disconnected before they go out of scope.
    disconnect(SerializableClass::signalEmitter(), nullptr, this, nullptr);
}

void TstEsTransducerSetup::automaticGainMarkText()
{
    TransducerTree tree;
    QSignalSpy marks(SerializableClass::signalEmitter(), &SignalEmitter::signalMarkString);
    QSignalSpy changes(tree.first, &EsTransducerSetup::CombinedGainChanged);
    // Four calls give four change signals, the last carrying 7; only one mark appears, with the
    // _auto suffix, so storing the gain and repeating the same automatic value add no mark.
    tree.first->setCombinedGainAuto(5);
    tree.first->setCombinedGainAuto(5);
    tree.first->storeCombinedGain(7);
    tree.first->storeCombinedGain(7);
    QCOMPARE(changes.count(), 4);
    QCOMPARE(changes.at(3).first().toInt(), 7);
    QCOMPARE(marks.count(), 1);
    QCOMPARE(marks.first().first().toString(), pathPrefix + "TransducerSetup1,CombinedGain=5_auto");
    // Setting the already current value 7 adds no mark, as for the repeated rows in markTexts.
    tree.first->setCombinedGain(7);
    QCOMPARE(marks.count(), 1);
}

// Full splits send SoftwareGain before SensorGain; combined 3 leaves sensor gain 5 and sends only
// software, while combined 2 sends both even when not full. Indexes 12 and -1 send nothing and
// keep 5 and 7.
void TstEsTransducerSetup::splittingTheCombinedGain_data()
{
    QTest::addColumn<int>("combinedGain");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("sensorGain");
    QTest::addColumn<int>("softwareGain");
    // Sensor gain 5 and software gain 7 before each split.
    QTest::newRow("highest, full")
        << 11 << true << QStringList { "SoftwareGain=1", "SensorGain=8" } << 8 << 1;
    QTest::newRow("highest") << 11 << false << QStringList { "SensorGain=8" } << 8 << 7;
    QTest::newRow("lowest, full") << 0 << true << QStringList { "SoftwareGain=1", "SensorGain=9" }
                                  << 9 << 1;
    QTest::newRow("1") << 1 << false << QStringList { "SensorGain=0" } << 0 << 7;
    QTest::newRow("4") << 4 << false << QStringList { "SensorGain=1" } << 1 << 7;
    QTest::newRow("3, full") << 3 << true << QStringList { "SoftwareGain=6" } << 5 << 6;
    QTest::newRow("2") << 2 << false << QStringList { "SensorGain=0", "SoftwareGain=3" } << 0 << 3;
    QTest::newRow("beyond the table") << 12 << true << QStringList() << 5 << 7;
    QTest::newRow("negative") << -1 << false << QStringList() << 5 << 7;
}

void TstEsTransducerSetup::splittingTheCombinedGain()
{
    QFETCH(int, combinedGain);
    QFETCH(bool, full);
    QFETCH(QStringList, sent);
    QFETCH(int, sensorGain);
    QFETCH(int, softwareGain);
    TransducerTree tree;
    tree.first->setSensorGain(5);
    tree.first->setSoftwareGain(7);
    // The combined value is stored before the spies are created, so only records from
    // applyCombinedGain are counted.
    tree.first->storeCombinedGain(combinedGain);
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    QSignalSpy marks(SerializableClass::signalEmitter(), &SignalEmitter::signalMarkString);
    QSignalSpy sensorChanges(tree.first, &EsTransducerSetup::SensorGainChanged);
    tree.first->applyCombinedGain(full);
    QStringList texts;
    for (const QList<QVariant> &record : records)
        texts.append(record.first().toString().remove(pathPrefix + "TransducerSetup1,"));
    QCOMPARE(texts, sent);
    QCOMPARE(tree.first->SensorGain(), sensorGain);
    QCOMPARE(tree.first->SoftwareGain(), softwareGain);
    // One SensorGain change per SensorGain record, and no marks, because a split sends records
    // instead.
    QCOMPARE(sensorChanges.count(), int(sent.filter("SensorGain").size()));
    QCOMPARE(marks.count(), 0);
}

// Indexes follow the frequency table (0 is 200 kHz, 3 is 210 kHz); 8 and unsigned(-1) fall back to
// the 200/210 kHz band.
void TstEsTransducerSetup::bandForFrequency_data()
{
    QTest::addColumn<unsigned>("index");
    QTest::addColumn<QString>("band");
    QTest::newRow("200 kHz") << 0u << "Freq200k210kSetup";
    QTest::newRow("50 kHz") << 1u << "Freq50kSetup";
    QTest::newRow("38 kHz") << 2u << "Freq30k33k38kSetup";
    QTest::newRow("210 kHz") << 3u << "Freq200k210kSetup";
    QTest::newRow("100 kHz") << 4u << "Freq100kSetup";
    QTest::newRow("33 kHz") << 5u << "Freq30k33k38kSetup";
    QTest::newRow("30 kHz") << 6u << "Freq30k33k38kSetup";
    QTest::newRow("24 kHz") << 7u << "Freq24kSetup";
    QTest::newRow("unknown") << 8u << "Freq200k210kSetup";
    QTest::newRow("negative index") << unsigned(-1) << "Freq200k210kSetup";
}

void TstEsTransducerSetup::bandForFrequency()
{
    QFETCH(unsigned, index);
    QFETCH(QString, band);
    ESAutoFunctionsSetup autoFunctions;
    QCOMPARE(autoFunctions.setupForFrequency(index)->objectName(), band);
}

void TstEsTransducerSetup::gainFrequencyAndModelTables()
{
    // Index 0 gives 0.25 and 11 gives 157; indexes 12 and unsigned(-1) return 1.0, the same as
    // index 1.
    const QList<double> combined = { 0.25, 1, 3, 6, 10, 20, 30, 40, 60, 80, 120, 157 };
    for (unsigned index = 0; index < 12; ++index)
        QCOMPARE(combinedGainFactor(index), combined.at(int(index)));
    QCOMPARE(combinedGainFactor(12), 1.0);
    QCOMPARE(combinedGainFactor(unsigned(-1)), 1.0);
    // A sensor gain step and its combined gain have the same factor.
    for (unsigned index = 0; index < 10; ++index)
        QCOMPARE(
            combinedGainFactor(combinedGainIndexFromSensorGain(index)), sensorGainFactor(index));
    // Sensor gain 9 has the factor of combined index 0, and sensor gain 10 falls back to factor
    // 1.0 and combined index 1, which keeps the pairing consistent.
    QCOMPARE(sensorGainFactor(9), 0.25);
    QCOMPARE(sensorGainFactor(10), 1.0);
    QCOMPARE(combinedGainIndexFromSensorGain(10), 1u);

    const QList<int> frequencies = { 200, 50, 38, 210, 100, 33, 30, 24 };
    for (unsigned index = 0; index < 8; ++index)
        QCOMPARE(frequencyInKhz(index), frequencies.at(int(index)));
    // Unlike the gain tables, an unknown frequency index gives 0 rather than a table value.
    QCOMPARE(frequencyInKhz(8), 0);

    const QStringList models = { "VED200", "RER200", "VED200s", "REZ050", "REV050", "VUD50200",
        "VED038", "ZOD024", "LXB7310", "Other200", "Other50", "Other" };
    for (unsigned index = 0; index < 12; ++index)
        QCOMPARE(partNumberToString(index), models.at(int(index)));
    // Indexes past the twelve models, including unsigned(-1), give NA.
    QCOMPARE(partNumberToString(12), QString("NA"));
    QCOMPARE(partNumberToString(unsigned(-1)), QString("NA"));
}

// The moc output is included because this Q_OBJECT class is declared in the .cpp file.
VGR_TEST_MAIN(TstEsTransducerSetup)
#include "tst_estransducersetup.moc"
