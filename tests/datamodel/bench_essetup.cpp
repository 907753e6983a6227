#include "datamodel/essetup.h"

#include "vgrtestmain.h"

#include <QDir>

// Costs of the shared settings tree: it is built once at start-up from a full
// set of settings files, its complete record is built at every pairing and a
// received complete record is applied at every junction-box start.
class BenchESSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructWithFullSetOfFiles();
    void buildCompleteRecord();
    void applyCompleteRecord();
};

void BenchESSetup::initTestCase()
{
    ESSetup setup;
    setup.AlertSetup()->setAlarmShallow(12.5);
    setup.SetupSetup()->TransducerSelectSetup()->TransducerSetup1()->setTvgPercentage(80);
    setup.saveAllToFiles();
    QCOMPARE(QDir(setup.settingsDirectory()).entryList({ "JB_*.txt" }, QDir::Files).size(), 33);
}

void BenchESSetup::constructWithFullSetOfFiles()
{
    QBENCHMARK
    {
        ESSetup setup;
        QCOMPARE(setup.AlertSetup()->AlarmShallow(), 12.5);
    }
}

void BenchESSetup::buildCompleteRecord()
{
    ESSetup setup;
    QString record;
    QBENCHMARK
    {
        record = setup.serializeWithoutSending();
    }
    QVERIFY(record.startsWith("Type_Setup,SerializableClass1=AlertSetup,"));
}

void BenchESSetup::applyCompleteRecord()
{
    ESSetup source;
    source.AlertSetup()->setAlarmShallow(33.0);
    const QString record = source.serializeWithoutSending();
    ESSetup target;
    bool applied = false;
    QBENCHMARK
    {
        applied = target.deserialize(record);
    }
    QVERIFY(applied);
    QCOMPARE(target.AlertSetup()->AlarmShallow(), 33.0);
    QCOMPARE(target.serializeWithoutSending(), record);
}

VGR_TEST_MAIN(BenchESSetup)
#include "bench_essetup.moc"
