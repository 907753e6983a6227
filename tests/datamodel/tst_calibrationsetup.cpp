/*
 * Checks the calibration settings tree: its object shape, its property metadata and the round trip
 * of a complete record, its default values, how a speed calibration point picks its active pair
 * from defaults, sea-trial or manual values, how the temperature history text is parsed and aged,
 * and the sea-test command properties. Helpers flatten a tree into name:class strings and build
 * padded history texts with their expected float lists. SignalLog records emitted signals as
 * entries that are compared in order, so the order in which a setter emits is part of what is
 * checked.
 */
#include "datamodel/calibrationsetup.h"
#include "datamodel/seatestruntime.h"
#include "datamodel/signalemitter.h"

#include "metadatachecks.h"
#include "settingsfiles.h"
#include "signallog.h"
#include "vgrtestmain.h"

#include <QMetaMethod>

using vgrtest::SignalLog;

namespace {
// Every settings object below a root, depth first in creation order.
void collectTree(QObject *object, QStringList &shape)
{
    // Only SerializableClass objects enter the list, but every child is still walked, so settings
    // below a plain QObject are found too.
    if (auto *settings = qobject_cast<SerializableClass *>(object))
        shape << settings->objectName() + ":" + settings->metaObject()->className();
    for (QObject *child : object->children())
        collectTree(child, shape);
}

// Builds a history text with count empty slots, each written as -1<, ahead of the tail; padded(2,
// "NA") gives -1<-1<NA.
QString padded(int count, const QString &tail)
{
    return QString("-1<").repeated(count) + tail;
}

// The float list that count empty slots parse to, each -1.
QList<float> noValues(int count)
{
    return QList<float>() << QVector<float>(count, -1.0f).toList();
}
} // namespace

class TstCalibrationSetup : public QObject
{
    Q_OBJECT

private slots:
    void treeShapeAndRecords();
    void defaultsGiveTheFivePoints();
    void activePoint_data();
    void activePoint();
    void pointAccessors_data();
    void pointAccessors();
    void historyText_data();
    void historyText();
    void addedValuePushesTheOldestOut();
    void seaTestCommands_data();
    void seaTestCommands();

private:
    // A point with a default pair (3, 3), a sea-trial pair (7, 8) with a
    // result and offset 1.5, a manual pair (5, 6), and the source given.
    void preparePoint(SpeedCalibrationPoint &point, int pointSource);
};

void TstCalibrationSetup::treeShapeAndRecords()
{
    CalibrationSetup calibration;
    QStringList shape;
    collectTree(&calibration, shape);
    QCOMPARE(shape,
        QStringList({ "CalibrationSetup:CalibrationSetup", "SpeedCalibSetup:SpeedCalibrationSetup",
            "SpeedCalibPoint1:SpeedCalibrationPoint", "SpeedCalibPoint2:SpeedCalibrationPoint",
            "SpeedCalibPoint3:SpeedCalibrationPoint", "SpeedCalibPoint4:SpeedCalibrationPoint",
            "SpeedCalibPoint5:SpeedCalibrationPoint", "TempCalibSetup:TemperatureCalibrationSetup",
            "TempHistory:TemperatureHistory", "SeaTestContainerStp:SeaTestContainer",
            "SeaTestStp:SeaTestSetup", "SeaTestTempRes:SeaTestResults",
            "SeaTestCmds:SeaTestCommands", "SeaTestStatusObj:SeaTestStatus",
            "SeaTestZoneSelStp:SeaTestZoneSelectionSetup" }));
    // Each serializable leaf must keep its metadata in order and store itself in a file named JB_,
    // its object name, then .txt.
    for (QObject *leaf :
        ValidatedObject::leavesOfKind(&calibration, SerializableClass::staticMetaObject)) {
        vgrtest::verifyMetadataOrder(leaf);
        QCOMPARE(static_cast<SerializableClass *>(leaf)->fileName(),
            "JB_" + leaf->objectName() + ".txt");
    }
    SeaTestRuntime runtime;
    vgrtest::verifyMetadataOrder(&runtime);
    QCOMPARE(runtime.recordType(), QString("Type_Runtime"));
    // The metadata strings are compared in full, so a changed key order, unit or validator range
    // fails here.
    QCOMPARE(vgrtest::metadata(calibration.SpeedCalibSetup()->SpeedCalibPoint1(), "OffsetDeg"),
        QString("type=value name=OffsetDeg nameToDisplay=Angle_Offset unit=\u00b0 "
                "measurement=other changeable=false validator=float;-180.0;180.0 "
                "isProtected=false defaultValue=0.0"));
    QCOMPARE(vgrtest::metadata(calibration.TempHistory(), "Values"),
        QString("type=value name=Values isNumeric=false validator=regex;*{1,100} "
                "defaultValue=NA isProtected=true"));
    QCOMPARE(vgrtest::metadata(&runtime, "Acceleration"),
        QString("type=runtime name=Acceleration unit=kn/min measurement=other changeable=false"));

    // A complete record carries the whole tree and reads back into another.
    calibration.setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
    // Values set away from the defaults in two different branches show that the record carries
    // more than the defaults.
    calibration.SpeedCalibSetup()->SpeedCalibPoint4()->setManRealStw(17.5);
    calibration.SeaTestContainerStp()->SeaTestStatusObj()->setCurrentZone(3);
    const QString record = calibration.serialize();
    QVERIFY(record.startsWith("Type_Setup,SerializableClass1=SpeedCalibSetup,"
                              "SerializableClass2=SpeedCalibPoint1,RealStw=3.00,"));
    CalibrationSetup copy;
    // Serializing the copy must give the same text, so deserialize neither dropped nor added a
    // value.
    QVERIFY(copy.deserialize(record));
    QCOMPARE(copy.serialize(), record);
    QCOMPARE(copy.SpeedCalibSetup()->SpeedCalibPoint4()->ManRealStw(), 17.5);
}

void TstCalibrationSetup::defaultsGiveTheFivePoints()
{
    CalibrationSetup calibration;
    calibration.setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
    const SpeedCalibrationSetup *speed = calibration.SpeedCalibSetup();
    const SpeedCalibrationPoint *points[] = { speed->SpeedCalibPoint1(), speed->SpeedCalibPoint2(),
        speed->SpeedCalibPoint3(), speed->SpeedCalibPoint4(), speed->SpeedCalibPoint5() };
    // The five default points are 3, 8, 13, 18 and 23, five apart. For each one, both the default
    // pair and the active pair must hold that value, with source 0 in use.
    const double expected[] = { 3.0, 8.0, 13.0, 18.0, 23.0 };
    for (int index = 0; index < 5; ++index) {
        QCOMPARE(points[index]->DefRealStw(), expected[index]);
        QCOMPARE(points[index]->DefMeasStw(), expected[index]);
        QCOMPARE(points[index]->RealStw(), expected[index]);
        QCOMPARE(points[index]->MeasStw(), expected[index]);
        QCOMPARE(points[index]->sourceInUse(), 0);
    }
    QCOMPARE(calibration.TempCalibSetup()->RealTemp(), 15.0);
    // 99 empty slots plus NA make 100 entries, the history's maximum count.
    QCOMPARE(calibration.TempHistory()->Values(), padded(99, "NA"));
    const SeaTestZoneSelectionSetup *zones = calibration.SeaTestContainerStp()->SeaTestZoneSelStp();
    QCOMPARE(zones->ZoneSelected3(), 0);
    QCOMPARE(zones->ZoneSelected4(), 1);
    QCOMPARE(zones->ZoneDistance5(), 1.0);
    QCOMPARE(calibration.SeaTestContainerStp()->SeaTestTempRes()->PosLat(), QString("-/-"));
}

void TstCalibrationSetup::preparePoint(SpeedCalibrationPoint &point, int pointSource)
{
    point.setDefRealStw(3.0);
    point.setDefMeasStw(3.0);
    point.setStMeasOffsetDeg(1.5);
    point.setStResultStatus(1);
    point.setStRealStw(7.0);
    point.setStMeasStw(8.0);
    point.setManRealStw(5.0);
    point.setManMeasStw(6.0);
    point.setPointSource(pointSource);
}

void TstCalibrationSetup::activePoint_data()
{
    QTest::addColumn<int>("pointSource");
    QTest::addColumn<QString>("property"); // written after the point is set to the source
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("source");
    QTest::addColumn<double>("real");
    QTest::addColumn<double>("measured");
    // Each row that writes a property expects a fall back to source 0 and the default pair 3, 3.
    // That happens for a manual pair with measured speed 0 or real speed 0.001, and for a sea
    // trial with result status 0 or real speed 0. Source 3 is handled as the sea trial.
    QTest::newRow("defaults") << 0 << "" << 0.0 << 0 << 3.0 << 3.0;
    QTest::newRow("manual") << 2 << "" << 0.0 << 2 << 5.0 << 6.0;
    QTest::newRow("manual without measured speed") << 2 << "ManMeasStw" << 0.0 << 0 << 3.0 << 3.0;
    QTest::newRow("manual real speed at the limit")
        << 2 << "ManRealStw" << 0.001 << 0 << 3.0 << 3.0;
    QTest::newRow("sea trial") << 1 << "" << 0.0 << 1 << 7.0 << 8.0;
    QTest::newRow("sea trial not done") << 1 << "StResultStatus" << 0.0 << 0 << 3.0 << 3.0;
    QTest::newRow("sea trial without real speed") << 1 << "StRealStw" << 0.0 << 0 << 3.0 << 3.0;
    QTest::newRow("other source counts as sea trial") << 3 << "" << 0.0 << 1 << 7.0 << 8.0;
}

void TstCalibrationSetup::activePoint()
{
    QFETCH(int, pointSource);
    QFETCH(QString, property);
    QFETCH(double, value);
    QFETCH(int, source);
    QFETCH(double, real);
    QFETCH(double, measured);
    SpeedCalibrationPoint point;
    preparePoint(point, pointSource);
    SignalLog log(&point);
    // Writing a property must itself redo the choice of active point; rows with no property call
    // selectActivePoint directly.
    if (!property.isEmpty())
        QVERIFY(point.setProperty(qPrintable(property), value));
    else
        point.selectActivePoint();
    QCOMPARE(point.sourceInUse(), source);
    QCOMPARE(point.RealStw(), real);
    QCOMPARE(point.MeasStw(), measured);
    // Only the last two entries are compared: in every row the choice ends by emitting the active
    // real speed, then the measured one.
    QCOMPARE(log.entries.mid(log.entries.size() - 2),
        QStringList({ "RealStwChanged(" + QString::number(real) + ")",
            "MeasStwChanged(" + QString::number(measured) + ")" }));
}

void TstCalibrationSetup::pointAccessors_data()
{
    QTest::addColumn<int>("pointSource");
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("value");
    QTest::addColumn<QStringList>("signalsEmitted");
    // Each row writes one property and lists, in order, every signal it must emit. A change to the
    // pair in use also re-emits RealStw and MeasStw, while a change to a pair not in use emits
    // only its own signal. Writing the sea-trial result also re-emits the offset 1.5.
    QTest::newRow("default speed while on the sea trial")
        << 1 << "DefRealStw" << 5.0 << QStringList { "DefRealStwChanged(5)" };
    QTest::newRow("default speed while on the defaults")
        << 0 << "DefRealStw" << 5.0 << QStringList { "DefRealStwChanged(5)", "RealStwChanged(5)" };
    QTest::newRow("default measured speed while on the defaults")
        << 0 << "DefMeasStw" << 4.0 << QStringList { "DefMeasStwChanged(4)", "MeasStwChanged(4)" };
    QTest::newRow("sea-trial speed while on the defaults")
        << 0 << "StRealStw" << 9.0 << QStringList { "StRealStwChanged(9)" };
    // With the sea trial active, its new real speed 9 is paired with the measured speed 8 from
    // preparePoint.
    QTest::newRow("sea-trial speed while asked for")
        << 1 << "StRealStw" << 9.0
        << QStringList { "StRealStwChanged(9)", "RealStwChanged(9)", "MeasStwChanged(8)" };
    QTest::newRow("sea-trial result while on the defaults")
        << 0 << "StResultStatus" << 2.0
        << QStringList { "StResultStatusChanged(2)", "StMeasOffsetDegChanged(1.5)" };
    // Result 0 makes the sea trial unusable, so the point drops back to the default pair 3, 3.
    QTest::newRow("sea-trial result while asked for")
        << 1 << "StResultStatus" << 0.0
        << QStringList { "StResultStatusChanged(0)", "StMeasOffsetDegChanged(1.5)",
               "RealStwChanged(3)", "MeasStwChanged(3)" };
    QTest::newRow("manual speed while on the sea trial")
        << 1 << "ManMeasStw" << 2.0 << QStringList { "ManMeasStwChanged(2)" };
    QTest::newRow("manual speed while asked for")
        << 2 << "ManMeasStw" << 2.0
        << QStringList { "ManMeasStwChanged(2)", "RealStwChanged(5)", "MeasStwChanged(2)" };
    QTest::newRow("source") << 2 << "PointSource" << 0.0
                            << QStringList { "PointSourceChanged(0)", "RealStwChanged(3)",
                                   "MeasStwChanged(3)" };
    QTest::newRow("angle offset") << 1 << "OffsetDeg" << 2.0
                                  << QStringList { "OffsetDegChanged(2)" };
}

void TstCalibrationSetup::pointAccessors()
{
    QFETCH(int, pointSource);
    QFETCH(QString, property);
    QFETCH(double, value);
    QFETCH(QStringList, signalsEmitted);
    SpeedCalibrationPoint point;
    preparePoint(point, pointSource);
    const double real = point.RealStw();
    SignalLog log(&point);
    // StResultStatus and PointSource are written as int, all others as double.
    const bool isInt = property == "StResultStatus" || property == "PointSource";
    QVERIFY(
        point.setProperty(qPrintable(property), isInt ? QVariant(int(value)) : QVariant(value)));
    QCOMPARE(log.entries, signalsEmitted);
    // A single signal means the active pair was left alone, so RealStw must keep its earlier
    // value; the OffsetDeg row is left out of this comparison.
    if (signalsEmitted.size() == 1 && property != "OffsetDeg")
        QCOMPARE(point.RealStw(), real);
}

void TstCalibrationSetup::historyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<float>>("values");
    // Texts shorter than 100 entries are padded in front with empty slots, so the two values 12.5
    // and 13.0 take the last two of 100 places, after 98 slots.
    QTest::newRow("two values") << "12.5<13.0" << padded(98, "12.5<13.0")
                                << (noValues(98) << 12.5f << 13.0f);
    QTest::newRow("default") << "NA" << padded(99, "NA") << noValues(100);
    // x, the empty piece and nan each become an empty slot that keeps its place, and only 4 is
    // parsed. That gives 99 empty values and 4.0, while the stored text keeps the pieces as
    // written.
    QTest::newRow("pieces that are no number")
        << "x<<nan<4" << padded(96, "x<<nan<4") << (noValues(99) << 4.0f);
    // 101 entries, one over the maximum, are stored as given and all parsed into 101 floats.
    const QString full = QString("2<").repeated(100) + "3";
    QTest::newRow("more than 100 values")
        << full << full << (QList<float>() << QVector<float>(100, 2.0f).toList() << 3.0f);
}

void TstCalibrationSetup::historyText()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QList<float>, values);
    TemperatureHistory history;
    QSignalSpy changes(&history, &TemperatureHistory::ValuesChanged);
    history.setValues(text);
    QCOMPARE(history.Values(), stored);
    QCOMPARE(history.temperatures(), values);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), stored);
    // Setting the text it already holds is no change and must emit nothing.
    history.setValues(stored);
    QCOMPARE(changes.count(), 1);
}

void TstCalibrationSetup::addedValuePushesTheOldestOut()
{
    TemperatureHistory history;
    // 18000 is 100 values times an interval of 180.
    QCOMPARE(history.maxValueCount(), 100);
    QCOMPARE(history.historyLength(), 18000);
    QCOMPARE(history.valueInterval(), 180);
    history.setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    QSignalSpy changes(&history, &TemperatureHistory::ValuesChanged);

    // The oldest entry leaves the front and 14.5 is appended after NA, which parses as an empty
    // slot just like -1.
    history.addValue(14.5f);

    const QString expected = padded(97, "NA<14.5");
    QCOMPARE(history.Values(), expected);
    QCOMPARE(history.temperatures(), noValues(98) << 14.5f);
    QCOMPARE(changes.count(), 1);
    // Adding a value sends exactly one single-property record through the shared signal emitter
    // and also rewrites JB_TempHistory. The file's record carries no SingleProperty path.
    QCOMPARE(records.count(), 1);
    QCOMPARE(
        records.at(0).at(0).toString(), "Type_Setup,SingleProperty,TempHistory,Values=" + expected);
    QCOMPARE(vgrtest::readSettingsFile("JB_TempHistory"), "Type_Setup,Values=" + expected);

    history.addValue(-2.5f);
    QCOMPARE(history.Values(), padded(96, "NA<14.5<-2.5"));
    QCOMPARE(history.temperatures().size(), 99);
    QCOMPARE(history.temperatures().last(), -2.5f);
}

void TstCalibrationSetup::seaTestCommands_data()
{
    QTest::addColumn<QString>("command");
    // One data row per property that SeaTestCommands declares itself; starting at propertyOffset
    // skips the inherited properties.
    const QMetaObject &meta = SeaTestCommands::staticMetaObject;
    for (int index = meta.propertyOffset(); index < meta.propertyCount(); ++index)
        QTest::newRow(meta.property(index).name()) << QString(meta.property(index).name());
}

void TstCalibrationSetup::seaTestCommands()
{
    QFETCH(QString, command);
    SeaTestCommands commands;
    SignalLog log(&commands);
    // Each write of 1 fires the command and a change to 1, so the value does not stay at 1.
    // Writing 0 emits nothing, writing 2 emits only a change, and the property reads back 0 at the
    // end.
    for (int value : { 1, 1, 0, 2 })
        QVERIFY(commands.setProperty(qPrintable(command), value));
    QCOMPARE(commands.property(qPrintable(command)).toInt(), 0);
    QCOMPARE(log.entries,
        QStringList({ command + "Command()", command + "Changed(1)", command + "Command()",
            command + "Changed(1)", command + "Changed(2)" }));

    // Per property the command signal, then the change signal.
    const QMetaObject &meta = SeaTestCommands::staticMetaObject;
    // This is the command's index among the class's own properties. With two signals per property,
    // its Command signal sits at methodOffset plus twice that index, and its Changed signal comes
    // right after. For example, the third property's signals are methods 4 and 5 past the offset.
    const int property = meta.indexOfProperty(qPrintable(command)) - meta.propertyOffset();
    const int firstSignal = meta.methodOffset() + 2 * property;
    QCOMPARE(meta.method(firstSignal).methodSignature(), (command + "Command()").toLatin1());
    QCOMPARE(meta.method(firstSignal + 1).methodSignature(), (command + "Changed(int)").toLatin1());
}

VGR_TEST_MAIN(TstCalibrationSetup)

#include "tst_calibrationsetup.moc"
