/*
 * Tests the controller that carries out the options setup's save, restore and list-request
 * commands against a storage device. Each test sets a command property on the options setup, runs
 * the posted events, then checks the files below the device root, the values in the setup tree and
 * the records sent through the signal emitter. init builds a fresh test storage controller,
 * controller and two signal spies before every test and removes the saved options settings file;
 * cleanup deletes them again. The setup and options objects come from the data class singleton and
 * are shared by all tests, so a value set in one test stays unless a later test sets it again.
 */
#include "datamodel/esalertsetup.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/setupfilecontroller.h"
#include "datamodel/signalemitter.h"

#include "settingsfiles.h"
#include "teststoragedevicecontroller.h"
#include "vgrtestmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

namespace {
// Prefix of a serialized single-property record of the options setup; sentValues appends a
// property name and "=", so a record ending "OptionsSetup,SetupSave=_" yields "_" for "SetupSave".
const QString optionsPath = QStringLiteral("Type_Setup,SingleProperty,ESSetup,SetupSetup,"
                                           "OptionsSetup,");

// Every file below a folder, relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Hidden files are listed too, so a command cannot leave a dot file that the before/after
    // comparisons would miss.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // Sorting makes two listings compare equal whatever order the iterator walks the tree in.
    files.sort();
    return files;
}

// Every file of the test's working directory except the unit's own
// settings files, which a command rewrites.
QStringList filesOutsideSettings()
{
    // Comparing this list before and after a command shows any file created or removed below the
    // working directory except under "Setup_Files/", whose files the commands rewrite on purpose.
    QStringList files = filesBelow(QDir::currentPath());
    files.erase(std::remove_if(files.begin(), files.end(),
                    [](const QString &file) { return file.startsWith("Setup_Files/"); }),
        files.end());
    return files;
}

void writeFile(const QString &path, const QByteArray &content)
{
    // Parent folders are made first so nested paths such as "Harbour/JB_AlertSetup.txt" can be
    // written on an empty device; a failed QVERIFY2 here returns only from this helper.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}
} // namespace

class TstSetupFileController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void saveWritesEveryLeafAndResetsTheCommand();
    void idleNameDoesNothing_data();
    void idleNameDoesNothing();
    void absentDeviceOnlyResets_data();
    void absentDeviceOnlyResets();
    void restoreKeepsTheJunctionBoxIdentity();
    void availableSetups_data();
    void availableSetups();
    void unchangedListIsSentAgainWithoutChangeSignal();
    void refusedNamesTouchNoFile_data();
    void refusedNamesTouchNoFile();
    void damagedSetupFolders_data();
    void damagedSetupFolders();

private:
    void runQueued();
    // The values of the single-property records of the options setup sent
    // for a property.
    QStringList sentValues(const QString &property) const;
    QString setupsFolder() const;
    QString deviceRoot() const;

    // Parts of the shared setup tree from initTestCase; the test never deletes them.
    ESSetup *setup = nullptr;
    ESOptionsSetup *options = nullptr;
    TestStorageDeviceController *storage = nullptr;
    SetupFileController *controller = nullptr;
    // Records every string record sent; sentValues filters these by property, and tests clear them
    // when earlier setters would add noise.
    QSignalSpy *records = nullptr;
    // Records each whole-setup record with its destination list, which only a successful restore
    // sends.
    QSignalSpy *completeRecords = nullptr;
};

void TstSetupFileController::initTestCase()
{
    setup = ESDataClass::instance()->getSetup();
    options = setup->SetupSetup()->OptionsSetup();
}

void TstSetupFileController::init()
{
    storage = new TestStorageDeviceController(this);
    // The folder name passed here must match the one setupsFolder() builds, or the tests look in
    // the wrong place.
    controller = new SetupFileController(storage, LogToUsb, "/Saved_Setup_Files/", this);
    records = new QSignalSpy(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    completeRecords = new QSignalSpy(SerializableClass::signalEmitter(),
        &SignalEmitter::signalSerializedSetupAndDestinationSfis);
    // Without this file, a readSettingsFile that returns empty proves the options setup was never
    // saved during the test.
    QFile::remove(vgrtest::settingsDirectory() + "JB_OptionsSetup.txt");
}

void TstSetupFileController::cleanup()
{
    delete records;
    delete completeRecords;
    delete controller;
    delete storage;
}

void TstSetupFileController::runQueued()
{
    // The command slot, then the queued echo of its own reset.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

QStringList TstSetupFileController::sentValues(const QString &property) const
{
    QStringList values;
    for (const QList<QVariant> &arguments : *records) {
        const QString record = arguments.at(0).toString();
        if (record.startsWith(optionsPath + property + "="))
            values.append(record.section('=', 1));
    }
    return values;
}

QString TstSetupFileController::deviceRoot() const
{
    return storage->getDevicePath(LogToUsb);
}

QString TstSetupFileController::setupsFolder() const
{
    return deviceRoot() + "/Saved_Setup_Files/";
}

void TstSetupFileController::saveWritesEveryLeafAndResetsTheCommand()
{
    setup->AlertSetup()->setAlarmShallow(12.5);
    options->setSetupSave("Harbour");
    QCOMPARE(options->SetupSave(), QString("Harbour"));
    // The device is still empty right after the setter, so the command only takes effect once
    // runQueued delivers the posted events.
    QVERIFY(filesBelow(deviceRoot()).isEmpty()); // the work waits for the event loop

    runQueued();

    QStringList expected;
    // One file per serializable leaf of the setup tree is expected; pinning the count at 33 makes
    // a new or removed leaf fail here.
    for (QObject *leaf : ValidatedObject::leavesOfKind(setup, SerializableClass::staticMetaObject))
        expected.append(static_cast<SerializableClass *>(leaf)->fileName());
    expected.sort();
    QCOMPARE(expected.size(), 33);
    QCOMPARE(filesBelow(setupsFolder() + "Harbour"), expected);
    QFile alerts(setupsFolder() + "Harbour/JB_AlertSetup.txt");
    QVERIFY(alerts.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(alerts.readAll()), setup->AlertSetup()->serialize());

    // After the save the command is reset to "_"; that reset is the only record sent and it is
    // written to the options settings file.
    QCOMPARE(options->SetupSave(), QString("_"));
    QCOMPARE(sentValues("SetupSave"), QStringList { "_" });
    QCOMPARE(records->count(), 1);
    QCOMPARE(completeRecords->count(), 0);
    QVERIFY(vgrtest::readSettingsFile("JB_OptionsSetup").contains(",SetupSave=_,"));
}

void TstSetupFileController::idleNameDoesNothing_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("save") << QByteArray("SetupSaveChanged");
    QTest::newRow("restore") << QByteArray("SetupRestoreChanged");
}

void TstSetupFileController::idleNameDoesNothing()
{
    QFETCH(QByteArray, signal);
    // Emitting the change signal with "_" acts as a command with the idle name: nothing is sent,
    // no file appears on the device and the options settings are not saved.
    QVERIFY(QMetaObject::invokeMethod(options, signal.constData(), Q_ARG(QString, "_")));
    runQueued();
    QCOMPARE(records->count(), 0);
    QCOMPARE(completeRecords->count(), 0);
    QVERIFY(filesBelow(deviceRoot()).isEmpty());
    QVERIFY(vgrtest::readSettingsFile("JB_OptionsSetup").isEmpty());
}

void TstSetupFileController::absentDeviceOnlyResets_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("save") << "SetupSave";
    QTest::newRow("restore") << "SetupRestore";
}

void TstSetupFileController::absentDeviceOnlyResets()
{
    QFETCH(QString, command);
    // A saved setup is placed on the device before it is marked absent, so a restore that ignored
    // the absence would read 33.00.
    writeFile(setupsFolder() + "Harbour/JB_AlertSetup.txt", "AlarmShallow=33.00");
    setup->AlertSetup()->setAlarmShallow(7.0);
    storage->setDeviceAvailable(LogToUsb, false);

    options->setProperty(command.toLatin1().constData(), "Harbour");
    runQueued();

    QCOMPARE(options->property(command.toLatin1().constData()).toString(), QString("_"));
    QCOMPARE(sentValues(command), QStringList { "_" });
    QCOMPARE(records->count(), 1);
    QVERIFY(vgrtest::readSettingsFile("JB_OptionsSetup").contains("," + command + "=_"));
    QCOMPARE(completeRecords->count(), 0);
    // The restore did not run and the save wrote nothing, yet the command was still reset and
    // answered.
    QCOMPARE(setup->AlertSetup()->AlarmShallow(), 7.0);
    QCOMPARE(
        filesBelow(deviceRoot()), QStringList { "Saved_Setup_Files/Harbour/JB_AlertSetup.txt" });

    // The device comes back: the same command now works.
    storage->setDeviceAvailable(LogToUsb, true);
    options->setSetupRestore("Harbour");
    runQueued();
    // Same folder, device present: 33.0 shows the file is now read.
    QCOMPARE(setup->AlertSetup()->AlarmShallow(), 33.0);
}

void TstSetupFileController::restoreKeepsTheJunctionBoxIdentity()
{
    ESCX40Setup *box = setup->CX40Setup();
    box->setSystemName("Saved");
    box->setLocalSFI("SD0101");
    box->setGroup(1);
    box->setIP("10.0.0.1");
    box->setPrinter(1);
    setup->AlertSetup()->setAlertDeep(111.0);
    options->setSetupSave("Harbour");
    runQueued();

    box->setSystemName("Current");
    box->setLocalSFI("SD0102");
    box->setGroup(2);
    box->setIP("10.0.0.2");
    box->setPrinter(0);
    setup->AlertSetup()->setAlertDeep(222.0);
    completeRecords->clear();
    options->setSetupRestore("Harbour");
    runQueued();

    // System name, local SFI, group and IP keep their current values, while Printer (saved 1,
    // current 0) and the alert values come back from the saved setup.
    QCOMPARE(box->SystemName(), QString("Current"));
    QCOMPARE(box->LocalSFI(), QString("SD0102"));
    QCOMPARE(box->Group(), 2);
    QCOMPARE(box->IP(), QString("10.0.0.2"));
    QCOMPARE(box->Printer(), 1);
    QCOMPARE(setup->AlertSetup()->AlertDeep(), 111.0);
    QCOMPARE(options->SetupRestore(), QString("_"));
    QCOMPARE(sentValues("SetupRestore"), QStringList { "_" });

    QCOMPARE(completeRecords->count(), 1);
    const QList<QVariant> sent = completeRecords->takeFirst();
    // The record carries the whole serialized setup and an empty destination list.
    QCOMPARE(sent.at(0).toString(), setup->serialize());
    QVERIFY(sent.at(0).toString().startsWith("Type_Setup,"));
    QCOMPARE(sent.at(1).toStringList(), QStringList());
}

void TstSetupFileController::availableSetups_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("answer");
    // The answer joins folder names with "?" sorted without case: Beta, alpha, Gamma give
    // "alpha?Beta?Gamma"; a lone "?" means no setups.
    QTest::newRow("sorted ignoring case")
        << QStringList { "Beta", "alpha", "Gamma" } << true << "alpha?Beta?Gamma";
    QTest::newRow("none") << QStringList() << true << "?";
    // "-" creates nothing, not even the setups folder.
    QTest::newRow("no setups folder") << QStringList { "-" } << true << "?";
    QTest::newRow("device absent") << QStringList { "Beta" } << false << "?";
    // A "file:" entry is written as a file rather than a folder; every entry except "Harbour" is a
    // file or an unusable name and is left out.
    QTest::newRow("files and unusable names left out") << QStringList { "Harbour", "file:Loose.txt",
        "with blank", "a?b", "a,b", "a=b", "a;b", "tag_of_twentyone_ch_x", "Umlaut_\u00e4",
        ".hidden", "_" } << true << "Harbour";
}

void TstSetupFileController::availableSetups()
{
    QFETCH(QStringList, folders);
    QFETCH(bool, present);
    QFETCH(QString, answer);
    for (const QString &name : folders) {
        if (name == "-")
            continue;
        if (name.startsWith("file:"))
            writeFile(setupsFolder() + name.mid(5), "x");
        else
            QVERIFY(QDir().mkpath(setupsFolder() + name));
    }
    if (folders.isEmpty())
        QVERIFY(QDir().mkpath(setupsFolder()));
    storage->setDeviceAvailable(LogToUsb, present);
    // The list is set to "_" first so the answer shows as a change; the records it emits are then
    // cleared.
    options->setAvailableSetupsList("_");
    records->clear();

    options->setRequestAvailableSetupsList(1);
    runQueued();

    QCOMPARE(options->AvailableSetupsList(), answer);
    QCOMPARE(options->RequestAvailableSetupsList(), 0);
    QCOMPARE(sentValues("RequestAvailableSetupsList"), QStringList { "0" });
    QCOMPARE(sentValues("AvailableSetupsList"), QStringList { answer });
    // The answer is not saved: the file holds the list from before.
    const QString file = vgrtest::readSettingsFile("JB_OptionsSetup");
    // Only "_" from before is stored, though both the request reset and the answer were sent.
    QVERIFY2(
        file.contains(",RequestAvailableSetupsList=0,AvailableSetupsList=_,"), qPrintable(file));
}

void TstSetupFileController::unchangedListIsSentAgainWithoutChangeSignal()
{
    QVERIFY(QDir().mkpath(setupsFolder() + "Harbour"));
    options->setAvailableSetupsList("_");
    QSignalSpy changes(options, &ESOptionsSetup::AvailableSetupsListChanged);

    options->setRequestAvailableSetupsList(1);
    runQueued();
    options->setRequestAvailableSetupsList(1);
    runQueued();

    // The second, identical answer emits no change signal but is still sent, so a requester always
    // gets a reply.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(sentValues("AvailableSetupsList"), QStringList({ "Harbour", "Harbour" }));
    QCOMPARE(sentValues("RequestAvailableSetupsList"), QStringList({ "0", "0" }));

    // A request of 0 does nothing.
    records->clear();
    // Emitting the signal directly delivers a request of 0.
    emit options->RequestAvailableSetupsListChanged(0);
    runQueued();
    QCOMPARE(records->count(), 0);
}

void TstSetupFileController::refusedNamesTouchNoFile_data()
{
    QTest::addColumn<QString>("tag");
    QTest::newRow("parent folder") << "../x";
    QTest::newRow("parent itself") << "..";
    QTest::newRow("current folder") << ".";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("absolute") << "/tmp";
    QTest::newRow("blank") << "Harbour 2";
    QTest::newRow("empty") << "";
    QTest::newRow("question mark") << "a?b";
    QTest::newRow("line end") << "Harbour\n";
    QTest::newRow("too long") << "tag_of_twentyone_ch_x";
    QTest::newRow("not ASCII") << "Hafen_\u00e4";
}

void TstSetupFileController::refusedNamesTouchNoFile()
{
    QFETCH(QString, tag);
    // A setup lying where "../x" of the setups folder points.
    writeFile(deviceRoot() + "/x/JB_AlertSetup.txt", "AlarmShallow=44.00");
    writeFile(deviceRoot() + "/Saved_Setup_Files/a/b/JB_AlertSetup.txt", "AlarmShallow=44.00");
    setup->AlertSetup()->setAlarmShallow(9.0);
    const QStringList before = filesOutsideSettings();

    options->setSetupSave(tag);
    runQueued();
    options->setSetupRestore(tag);
    runQueued();

    QCOMPARE(filesOutsideSettings(), before);
    QCOMPARE(setup->AlertSetup()->AlarmShallow(), 9.0);
    QCOMPARE(completeRecords->count(), 0);
    // The commands are still answered.
    QCOMPARE(sentValues("SetupSave"), QStringList { "_" });
    QCOMPARE(sentValues("SetupRestore"), QStringList { "_" });
    QCOMPARE(options->SetupSave(), QString("_"));
    QCOMPARE(options->SetupRestore(), QString("_"));
    // Letters, digits, hyphen and underscore together form an accepted name, while each refused
    // tag fails the same check the commands apply.
    QVERIFY(SetupFileController::isSetupName("Harbour-2_b"));
    QVERIFY(!SetupFileController::isSetupName(tag));
}

void TstSetupFileController::damagedSetupFolders_data()
{
    QTest::addColumn<QString>("path"); // below the setups folder; a trailing "/" makes a folder
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<double>("shallow");
    QTest::addColumn<double>("deep");
    // Leaves with no file keep their current values: only the shallow alarm is restored, the deep
    // alert stays 200.
    QTest::newRow("missing leaves")
        << "Harbour/JB_AlertSetup.txt" << QByteArray("AlarmShallow=21.00") << 21.0 << 200.0;
    // Unparsable values leave both fields at 20 and 200.
    QTest::newRow("garbage line") << "Harbour/JB_AlertSetup.txt"
                                  << QByteArray("\x01\xff,,==,AlarmShallow=abc,AlertDeep=nan")
                                  << 20.0 << 200.0;
    // Only the first line is read, so AlertDeep becomes 250 while AlarmShallow=22.00 on the second
    // line is ignored.
    QTest::newRow("second line ignored")
        << "Harbour/JB_AlertSetup.txt" << QByteArray("AlertDeep=250.00\nAlarmShallow=22.00") << 20.0
        << 250.0;
    // A file named like the setup, a folder named like a leaf file, or a file in place of the
    // setups folder restores nothing.
    QTest::newRow("setup is a file")
        << "Harbour" << QByteArray("AlarmShallow=21.00") << 20.0 << 200.0;
    QTest::newRow("leaf file is a folder")
        << "Harbour/JB_AlertSetup.txt/" << QByteArray() << 20.0 << 200.0;
    QTest::newRow("setups folder is a file") << "" << QByteArray("x") << 20.0 << 200.0;
}

void TstSetupFileController::damagedSetupFolders()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, content);
    QFETCH(double, shallow);
    QFETCH(double, deep);
    // An empty path puts a file where the setups folder itself should be.
    if (path.isEmpty())
        writeFile(deviceRoot() + "/Saved_Setup_Files", content);
    else if (path.endsWith('/'))
        QVERIFY(QDir().mkpath(setupsFolder() + path));
    else
        writeFile(setupsFolder() + path, content);
    setup->AlertSetup()->setAlarmShallow(20.0);
    setup->AlertSetup()->setAlertDeep(200.0);
    // The box's serialized state is kept to show that a restore missing its file leaves the box
    // untouched.
    const QString printerBefore = setup->CX40Setup()->serialize();
    const QStringList before = filesOutsideSettings();

    options->setSetupRestore("Harbour");
    runQueued();

    QCOMPARE(setup->AlertSetup()->AlarmShallow(), shallow);
    QCOMPARE(setup->AlertSetup()->AlertDeep(), deep);
    QCOMPARE(setup->CX40Setup()->serialize(), printerBefore);
    QCOMPARE(filesOutsideSettings(), before);

    // Saving over a damaged setup writes only inside the setups folder.
    options->setSetupSave("Harbour");
    runQueued();
    // Each file that is new after the save must lie below "Harbour" in the setups folder once its
    // path is cleaned, so ".." segments cannot pass.
    for (const QString &file : filesOutsideSettings()) {
        if (!before.contains(file))
            QVERIFY2(QDir::cleanPath(QDir::current().absoluteFilePath(file))
                         .startsWith(QDir(setupsFolder()).absolutePath() + "/Harbour/"),
                qPrintable(file));
    }
}

VGR_TEST_MAIN(TstSetupFileController)

#include "tst_setupfilecontroller.moc"
