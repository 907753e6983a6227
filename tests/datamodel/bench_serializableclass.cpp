/*
 * Times three steps on one tree: writing a complete record, applying that record to a second tree,
 * and applying a single-property record whose path runs root, group, leaf, value. Each benchmark
 * checks its result after the timed loop, so a broken step fails the run.
 */
#include "datamodel/serializableclass.h"
#include "demodataobjects.h"

#include "vgrtestmain.h"

// Costs of the record traffic on a settings tree of 480 values in 20 leaves.
class BenchSerializableClass : public QObject
{
    Q_OBJECT

private slots:
    void serializeCompleteRecord();
    void applyCompleteRecord();
    void applySinglePropertyRecord();
};

void BenchSerializableClass::serializeCompleteRecord()
{
    LargeSetup setup;
    setup.fill(1);
    QString record;
    QBENCHMARK
    {
        record = setup.serialize();
    }
    QVERIFY(record.size() > 1000);
}

void BenchSerializableClass::applyCompleteRecord()
{
    LargeSetup source;
    source.fill(1);
    const QString record = source.serialize();
    LargeSetup target;
    bool applied = false;
    QBENCHMARK
    {
        applied = target.deserialize(record);
    }
    QVERIFY(applied);
    // The target must write back exactly the source's text, so the timed deserialize applied every
    // value.
    QCOMPARE(target.serialize(), record);
}

void BenchSerializableClass::applySinglePropertyRecord()
{
    LargeSetup setup;
    const QString record
        = QStringLiteral("Type_Setup,SingleProperty,LargeSetup,Group3,Leaf4,D7=12.5");
    bool applied = false;
    QBENCHMARK
    {
        applied = setup.deserializeSingleProperty(record);
    }
    QVERIFY(applied);
}

VGR_TEST_MAIN(BenchSerializableClass)
#include "bench_serializableclass.moc"
