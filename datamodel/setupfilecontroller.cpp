/*
 * Saves the junction-box setup into a named folder on one storage device, loads it back, and
 * answers which names exist. Three OptionsSetup command signals drive it through queued
 * connections. Saving and loading first pass through takeSetupCommand, which sets the command back
 * to idle and checks the device and the name. Listing reads the setups folder, keeps only valid
 * names and writes the joined answer to AvailableSetupsList.
 */
#include "datamodel/setupfilecontroller.h"

#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"

#include <QDebug>
#include <QRegularExpression>

#include <algorithm>

namespace {
const QString idleName = QStringLiteral("_");
// Names only hold letters, digits, "_" and "-", so a "?" can never appear inside one; this makes
// the joined list unambiguous, and a lone "?" cannot be a name.
const QString emptyList = QStringLiteral("?");
} // namespace

SetupFileController::SetupFileController(ESStorageDeviceController *storageController, int device,
    const QString &basePath, QObject *parent)
    : QObject(parent)
    , storageController(storageController)
    , device(static_cast<enum_LogToDevice>(device))
    , basePath(basePath)
{
    // The device root is read once here, and basePath is appended with no separator. So with root
    // R and base B, a setup named S lives in RB + S + "/".
    deviceRoot = storageController->getDevicePath(this->device);
    devicePresent = storageController->isDeviceAvailable(this->device);
    setupsFolder = deviceRoot + basePath;
    listing.setPath(setupsFolder);
    // Only subfolders are listed, sorted without regard to case, so the answer is alphabetical.
    listing.setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    listing.setSorting(QDir::Name | QDir::IgnoreCase);

    setup = ESDataClass::instance()->getSetup();
    optionsSetup = setup->SetupSetup()->OptionsSetup();

    connect(storageController, SIGNAL(esDevicePresenceChanged(enum_LogToDevice, bool)), this,
        SLOT(setDevicePresenceInfo(enum_LogToDevice, bool)));
    // Queued, so the slot runs after the emitting setter returns. The reset inside the slot emits
    // "_" again, and that second queued call ends at the idle check.
    connect(optionsSetup, SIGNAL(SetupSaveChanged(QString)), this, SLOT(saveJbSetups(QString)),
        Qt::QueuedConnection);
    connect(optionsSetup, SIGNAL(SetupRestoreChanged(QString)), this, SLOT(loadJbSetups(QString)),
        Qt::QueuedConnection);
    connect(optionsSetup, SIGNAL(RequestAvailableSetupsListChanged(int)), this,
        SLOT(processRequestForAvailableSetups(int)), Qt::QueuedConnection);
}

bool SetupFileController::isSetupName(const QString &tag)
{
    // The pattern is built once, and anchoring makes the whole text match. "A-1" passes; "set 1"
    // and any 21-character text fail.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]{1,20}")));
    // "_" itself matches the pattern, so it needs this explicit exclusion.
    return tag != idleName && pattern.match(tag).hasMatch();
}

void SetupFileController::setDevicePresenceInfo(enum_LogToDevice dev, bool is_present)
{
    if (dev == device)
        devicePresent = is_present;
}

void SetupFileController::resetCommand(const char *name, const QVariant &idle)
{
    // The write accessors of the commands compare first: an idle command
    // is not announced again.
    optionsSetup->setProperty(name, idle);
    optionsSetup->serializeCurrentValue(QLatin1String(name));
    optionsSetup->saveToFile();
}

QString SetupFileController::takeSetupCommand(const char *command, const QString &tag)
{
    // An idle tag returns before resetting, which ends the loop of resets re-emitting.
    if (tag == idleName)
        return QString();
    // The command is cleared before the device and name checks, so a refused command does not stay
    // pending.
    resetCommand(command, idleName);
    if (!devicePresent)
        return QString();
    if (!isSetupName(tag)) {
        qDebug().noquote() << "Setup name refused: " + tag;
        return QString();
    }
    return setupsFolder + tag + QLatin1Char('/');
}

void SetupFileController::saveJbSetups(QString tag)
{
    const QString folder = takeSetupCommand("SetupSave", tag);
    if (folder.isEmpty())
        return;
    // mkpath also creates a missing setups folder and succeeds if the folder already exists.
    if (!QDir().mkpath(folder)) {
        qDebug().noquote() << "Cannot create the setup folder " + folder;
        return;
    }
    setup->saveAllChildrenToFiles(folder);
}

void SetupFileController::loadJbSetups(QString tag)
{
    const QString folder = takeSetupCommand("SetupRestore", tag);
    if (folder.isEmpty())
        return;
    setup->readAllChildrenFromFiles(folder, ESDataClass::instance()->getSetupsExceptIoExclusions());
    setup->serializeForSending(QStringList());
}

QString SetupFileController::availableSetups()
{
    // Refreshed on every request, because folders and the device can change between requests.
    listing.refresh();
    if (!devicePresent || !listing.exists())
        return emptyList;
    QStringList names = listing.entryList();
    // A folder whose name could not be loaded, or would break the record
    // and the options file, is no saved setup.
    names.erase(std::remove_if(names.begin(), names.end(),
                    [](const QString &name) { return !isSetupName(name); }),
        names.end());
    // With folders "b", "A x" and "a", sorting gives "a", "A x", "b". The filter drops "A x", and
    // the answer is "a?b".
    return names.isEmpty() ? emptyList : names.join(QLatin1Char('?'));
}

void SetupFileController::processRequestForAvailableSetups(int request)
{
    // 0 is the idle request; the reset below re-emits 0 and stops here.
    if (request == 0)
        return;
    qDebug() << "request received";
    resetCommand("RequestAvailableSetupsList", 0);
    const QString answer = availableSetups();
    optionsSetup->setAvailableSetupsList(answer);
    // Only the answer is sent; unlike the commands, it is not written to the options file here.
    optionsSetup->serializeCurrentValue(QStringLiteral("AvailableSetupsList"));
}
