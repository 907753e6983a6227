/*
 * Tests the display settings object: two SFI text properties that record their value before the
 * last real change, the SFI registry that follows them, the write signals of group, IP, beep and
 * serial number, and a serial number that locks once stored. The registry and the serial number
 * record are process-wide singletons, so state left by one test carries into later ones. Qt Test
 * runs slots in declaration order, and that order is what keeps the serial number test last.
 */
#include "core/serialnumberrecord.h"
#include "datamodel/cu_r207_setup.h"
#include "network/listofsfisonnetwork.h"

#include "vgrtestmain.h"

class TstCU_R207_Setup : public QObject
{
    Q_OBJECT

private slots:
    void sfiChangesKeepThePrevious_data();
    void sfiChangesKeepThePrevious();
    void sfiRegistryFollows();
    void groupWritesAlwaysEmit();
    void otherWritesAlwaysEmit();
    // Sets the process-wide serial number, so it runs last.
    void serialNumberOnceSet();
};

void TstCU_R207_Setup::sfiChangesKeepThePrevious_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("previousGetter");
    // Each row pairs a property name with the getter that holds its previous value.
    QTest::newRow("own SFI") << "LocalSFI"
                             << "previousLocalSfi";
    QTest::newRow("paired SFI") << "PairedSFI"
                                << "previousPairedSfi";
}

// Pairing and the SFI announcement use the value before the last real
// change, so writing the same SFI again must neither emit nor forget it.
void TstCU_R207_Setup::sfiChangesKeepThePrevious()
{
    QFETCH(QString, property);
    QFETCH(QString, previousGetter);
    CU_R207_Setup setup(nullptr, "DisplaySetup");
    // Picks the getter by row, so one test body serves both SFIs.
    const auto previous = [&setup, &previousGetter] {
        return previousGetter == "previousLocalSfi" ? setup.previousLocalSfi()
                                                    : setup.previousPairedSfi();
    };
    const QByteArray name = property.toLatin1();
    // Builds the signal signature by hand in SIGNAL() form, where the "2" prefix marks a signal,
    // giving for example "2LocalSFIChanged(QString)". The isValid check below catches a misspelt
    // signature.
    QSignalSpy changes(&setup, qPrintable("2" + property + "Changed(QString)"));
    QVERIFY(changes.isValid());

    // setProperty returns true for an existing writable property even when the value is unchanged.
    // Trace: writing SD0109 emits once and leaves previous empty. SD0109 again neither emits nor
    // moves previous. SD0110 emits and makes previous SD0109.
    QVERIFY(setup.setProperty(name, QStringLiteral("SD0109")));
    QCOMPARE(changes.count(), 1);
    QVERIFY(previous().isEmpty());
    QVERIFY(setup.setProperty(name, QStringLiteral("SD0109")));
    QCOMPARE(changes.count(), 1);
    QVERIFY(previous().isEmpty());

    QVERIFY(setup.setProperty(name, QStringLiteral("SD0110")));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.last().first().toString(), QString("SD0110"));
    QCOMPARE(previous(), QString("SD0109"));
    QVERIFY(setup.setProperty(name, QStringLiteral("SD0110")));
    QCOMPARE(previous(), QString("SD0109"));
    QCOMPARE(changes.count(), 2);
}

// The registry of SFIs on the network connects these signals by name.
void TstCU_R207_Setup::sfiRegistryFollows()
{
    CU_R207_Setup setup(nullptr, "DisplaySetup");
    setup.setLocalSFI("SD0109");
    setup.setPairedSFI("SD0108");
    // The registry is a singleton, so what it follows persists across tests in this process.
    ListOfSfisOnNetwork *registry = ListOfSfisOnNetwork::instance();
    registry->followSettings(&setup);
    // Following starts from the current value: SD0109 is read at once, before any further change.
    QCOMPARE(registry->getLocalSfi(), QString("SD0109"));
    setup.setLocalSFI("SD0150");
    QCOMPARE(registry->getLocalSfi(), QString("SD0150"));
    setup.setPairedSFI("SD0151");
    // The list holds only the new paired SFI, so SD0108 is not kept alongside it.
    QCOMPARE(registry->getConnectedSfis(), QStringList { "SD0151" });
}

void TstCU_R207_Setup::groupWritesAlwaysEmit()
{
    CU_R207_Setup setup(nullptr, "DisplaySetup");
    QSignalSpy group(&setup, &CU_R207_Setup::GroupChanged);
    setup.setGroup(3);
    // previousGroup is the value before the last write, here the initial 0.
    QCOMPARE(setup.previousGroup(), 0);
    // Unlike the SFIs, an unchanged Group write still emits and moves previousGroup to 3.
    QVERIFY(setup.setProperty("Group", 3));
    QCOMPARE(group.count(), 2);
    QCOMPARE(setup.previousGroup(), 3);
    setup.setGroup(5);
    QCOMPARE(group.count(), 3);
    QCOMPARE(group.last().first().toInt(), 5);
    QCOMPARE(setup.previousGroup(), 3);
    QCOMPARE(setup.Group(), 5);
}

void TstCU_R207_Setup::otherWritesAlwaysEmit()
{
    CU_R207_Setup setup(nullptr, "DisplaySetup");
    QSignalSpy ip(&setup, &CU_R207_Setup::IPChanged);
    QSignalSpy beep(&setup, &CU_R207_Setup::ButtonBeepChanged);
    setup.setIP("10.0.0.5");
    setup.setIP("10.0.0.5");
    QVERIFY(setup.setProperty("ButtonBeep", 0));
    QCOMPARE(ip.count(), 2);
    // IP emits on both identical writes, while the single ButtonBeep write emits once.
    QCOMPARE(beep.count(), 1);
}

// Once the unit knows its serial number, only that number can be written
// again.
void TstCU_R207_Setup::serialNumberOnceSet()
{
    CU_R207_Setup setup(nullptr, "DisplaySetup");
    QSignalSpy number(&setup, &CU_R207_Setup::DisplaySerialNumberChanged);
    // Precondition: no earlier test in this process has stored a display serial number.
    QVERIFY(!SerialNumberRecord::instance().isDisplaySerialNumberSet());
    // The direct setter with 99999 changes the property but leaves the record unset. The property
    // write of 1234 below does store it in the record.
    setup.setDisplaySerialNumber(99999);
    QCOMPARE(setup.DisplaySerialNumber(), 99999u);
    QVERIFY(!SerialNumberRecord::instance().isDisplaySerialNumberSet());
    QVERIFY(setup.setProperty("DisplaySerialNumber", 1234u));
    QCOMPARE(SerialNumberRecord::instance().displaySerialNumber(), 1234);
    QCOMPARE(number.count(), 2);

    // Once a number is stored, any other number is dropped with no signal, and the value stays
    // 1234.
    setup.setDisplaySerialNumber(4321);
    setup.setDisplaySerialNumber(99999);
    QCOMPARE(setup.DisplaySerialNumber(), 1234u);
    QCOMPARE(SerialNumberRecord::instance().displaySerialNumber(), 1234);
    QCOMPARE(number.count(), 2);
    // Writing the stored number again is accepted and still emits.
    setup.setDisplaySerialNumber(1234);
    QCOMPARE(number.count(), 3);

    // Another settings object of the same process is held to the number too.
    CU_R207_Setup other(nullptr, "OtherDisplaySetup");
    // The call reports success in first, yet the value stays 0, because 77 differs from the number
    // already recorded.
    QVERIFY(other.applySingleProperty("Type_LocalSetup,DisplaySerialNumber=77").first);
    QCOMPARE(other.DisplaySerialNumber(), 0u);
}

VGR_TEST_MAIN(TstCU_R207_Setup)
#include "tst_cu_r207_setup.moc"
