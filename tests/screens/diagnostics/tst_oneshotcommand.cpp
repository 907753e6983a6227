/*
 * Tests OneShotCommand::send on the shared SNR calibration setup. For each command name, send must
 * return and emit exactly one record carrying 1, while the property still reads 0 and neither its
 * Changed(int) nor its Command() signal fires. An unknown name must throw a const char* and send
 * nothing. Both signals are looked up by name through the meta-object, so one data-driven slot
 * covers all five names.
 */
#include "screens/diagnostics/oneshotcommand.h"

#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "datamodel/snrcalibrationsetup.h"

#include <QSignalSpy>

#include "recordspy.h"
#include "vgrtestmain.h"

// A command property always reads 0; the command reaches the junction box
// only through the record that carries 1.
class TstOneShotCommand : public QObject
{
    Q_OBJECT

private slots:
    void sendsOneRecordAndLeavesTheProperty_data();
    void sendsOneRecordAndLeavesTheProperty();
    void unknownName();
};

void TstOneShotCommand::sendsOneRecordAndLeavesTheProperty_data()
{
    QTest::addColumn<QString>("name");
    // Each name must have both an <name>Changed(int) and an <name>Command() signal on
    // SnrCalibrationSetup.
    for (const char *name :
        { "InitCalib", "GoToManualDepthEntry", "Start", "Cancel", "AcceptCalib" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TstOneShotCommand::sendsOneRecordAndLeavesTheProperty()
{
    QFETCH(QString, name);
    SnrCalibrationSetup *calibration = ESDataClass::instance()->getSetup()->SnrCalibSetup();
    const QMetaObject *meta = calibration->metaObject();
    // For example "InitCalibChanged(int)". indexOfSignal returns -1 for a missing signature,
    // giving an invalid QMetaMethod and an invalid spy, which the checks below catch.
    QSignalSpy changed(calibration,
        meta->method(
            meta->indexOfSignal(QString(name + QStringLiteral("Changed(int)")).toLatin1())));
    QSignalSpy command(calibration,
        meta->method(meta->indexOfSignal(QString(name + QStringLiteral("Command()")).toLatin1())));
    QVERIFY(changed.isValid());
    QVERIFY(command.isValid());
    vgrtest::RecordSpy sent;
    const QString expected
        = QStringLiteral("Type_Setup,SingleProperty,ESSetup,SnrCalibSetup,") + name + "=1";
    // The returned record is the same text as the one sent.
    QCOMPARE(OneShotCommand::send(calibration, name), expected);
    QCOMPARE(sent.take(), QStringList(expected));
    // The property itself is never set to 1.
    QCOMPARE(calibration->property(qPrintable(name)).toInt(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(command.count(), 0);
}

void TstOneShotCommand::unknownName()
{
    SnrCalibrationSetup *calibration = ESDataClass::instance()->getSetup()->SnrCalibSetup();
    vgrtest::RecordSpy sent;
    bool thrown = false;
    // Only a thrown const char* is caught; any other exception type escapes and fails the test.
    try {
        OneShotCommand::send(calibration, QStringLiteral("NoSuchCommand"));
    } catch (const char *) {
        thrown = true;
    }
    QVERIFY(thrown);
    // The unknown name sends nothing before it throws.
    QCOMPARE(sent.count(), 0);
}

VGR_TEST_MAIN(TstOneShotCommand)
#include "tst_oneshotcommand.moc"
