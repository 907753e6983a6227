/*
 * Tests the local-only serializable class through a demo subclass. The tests cover object numbers
 * and file names set at construction, single-property records that are built but not emitted, and
 * the settings file that holds the current values. They also cover received records, which change
 * nothing, the settings-file form, which does apply, and a container whose save writes no file.
 * Tests read saved files back through savedText.
 */
#include "datamodel/localserializableclass.h"
#include "datamodel/signalemitter.h"
#include "demodataobjects.h"

#include "vgrtestmain.h"

#include <QFile>

class TstLocalSerializableClass : public QObject
{
    Q_OBJECT

private slots:
    void objectNumbers();
    void recordsRewriteTheFile_data();
    void recordsRewriteTheFile();
    void receivedRecordsIgnored();
    void containerSavesNothing();

private:
    // Joins the settings directory and file name. If the file can't be opened it returns an empty
    // string, so a missing file compares unequal to any expected content.
    static QString savedText(const SerializableClass &object)
    {
        QFile file(object.settingsDirectory() + object.fileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

void TstLocalSerializableClass::objectNumbers()
{
    DemoLocal first(nullptr, QStringLiteral("First"));
    DemoLocal second(nullptr, QStringLiteral("Second"));
    // The expected numbers follow construction order. They rely on these two being the first
    // DemoLocal objects built in the run, which holds because this slot runs first.
    QCOMPARE(first.objectNumber(), 2001);
    QCOMPARE(second.objectNumber(), 2002);
    QCOMPARE(first.recordType(), QString("Type_LocalSetup"));
    // The file name wraps the object name as CU_<name>.txt.
    QCOMPARE(first.fileName(), QString("CU_First.txt"));
}

void TstLocalSerializableClass::recordsRewriteTheFile_data()
{
    QTest::addColumn<bool>("currentValue");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("record");
    // With currentValue the record takes the stored 128. Otherwise it carries the given 200, while
    // the saved file still holds 128.
    QTest::newRow("current value") << true << QVariant() << "Brightness=128";
    QTest::newRow("given value") << false << QVariant(200) << "Brightness=200";
}

void TstLocalSerializableClass::recordsRewriteTheFile()
{
    QFETCH(bool, currentValue);
    QFETCH(QVariant, value);
    QFETCH(QString, record);
    QObject hub;
    DemoLocal preset(&hub, QStringLiteral("Preset"));
    preset.setBrightness(128);
    preset.setLabel("Night");
    // The spy shows that building a record emits no string record for a local object.
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    const QString built = currentValue ? preset.serializeCurrentValue("Brightness")
                                       : preset.serializeSingleProperty("Brightness", value);
    QCOMPARE(built, "Type_LocalSetup,SingleProperty,Preset," + record);
    QCOMPARE(records.count(), 0);
    // The file holds every current value; a value only given to the record
    // is not saved.
    QCOMPARE(savedText(preset), QString("Type_LocalSetup,Brightness=128,Label=Night,Factor=0.00"));
}

void TstLocalSerializableClass::receivedRecordsIgnored()
{
    DemoLocal preset(nullptr, QStringLiteral("Preset"));
    preset.setBrightness(5);
    QSignalSpy complete(SerializableClass::signalEmitter(),
        &SignalEmitter::signalSerializedSetupAndDestinationSfis);
    // deserializeSingleProperty reports success, yet Brightness stays 5 below: the received record
    // is accepted and dropped.
    QVERIFY(preset.deserializeSingleProperty("Type_LocalSetup,SingleProperty,Preset,Brightness=9"));
    QCOMPARE(preset.Brightness(), 5);
    // Sending adds nothing for a local object and fires no setup-and-destination signal, so the
    // result equals plain serialize().
    QCOMPARE(preset.serializeForSending({ "SD0108" }), preset.serialize());
    QCOMPARE(complete.count(), 0);
    // A value of -1 means no receive time was stored for the property.
    QCOMPARE(preset.receivedTimestamp("Brightness"), qint64(-1));
    // The settings file form: record type and assignment only.
    QVERIFY(preset.applySingleProperty("Type_LocalSetup,Brightness=128").second);
    QCOMPARE(preset.Brightness(), 128);
}

void TstLocalSerializableClass::containerSavesNothing()
{
    LocalSerializableClass container(nullptr, QStringLiteral("Container"));
    DemoLocal preset(&container, QStringLiteral("Leaf"));
    // Saving the container writes a file neither for itself nor for its child.
    container.saveToFile();
    QVERIFY(!QFile::exists(container.settingsDirectory() + container.fileName()));
    QVERIFY(!QFile::exists(preset.settingsDirectory() + preset.fileName()));
}

VGR_TEST_MAIN(TstLocalSerializableClass)
#include "tst_localserializableclass.moc"
