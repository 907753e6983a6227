#ifndef SETUPFILECONTROLLER_H
#define SETUPFILECONTROLLER_H

#include "hardware/esstoragedevicecontroller.h"

#include <QDir>
#include <QObject>
#include <QString>
#include <QVariant>

class ESOptionsSetup;
class ESSetup;

// Saves the whole junction-box setup under a name on a storage device, loads
// a saved one back and answers which names exist. The commands and the
// answer are properties of "OptionsSetup": SetupSave and SetupRestore carry
// a name ("_" when idle), RequestAvailableSetupsList a request, and
// AvailableSetupsList the names joined with "?". A saved setup is a folder
// of the setups folder holding one settings file per leaf of "ESSetup".
class SetupFileController : public QObject
{
    Q_OBJECT

public:
    SetupFileController(ESStorageDeviceController *storageController, int device,
        const QString &basePath, QObject *parent = nullptr);

    // Whether a text can name a saved setup: 1 to 20 ASCII letters, digits,
    // "_" and "-", and not the idle "_". Names come from records and from a
    // removable stick, so only such a name may become a folder name, a
    // record value and a line of the options file.
    static bool isSetupName(const QString &tag);

private slots:
    void setDevicePresenceInfo(enum_LogToDevice dev, bool is_present);
    void saveJbSetups(QString tag);
    void loadJbSetups(QString tag);
    void processRequestForAvailableSetups(int request);

private:
    // Sets a command back to idle (emitting only when it was not), sends its
    // value to the junction box and saves the options.
    void resetCommand(const char *name, const QVariant &idle);
    // The common start of saving and loading: an idle tag does nothing,
    // any other resets the command. Returns the folder of the setup, or
    // empty when there is nothing more to do (no device, or a tag that
    // names no setup).
    QString takeSetupCommand(const char *command, const QString &tag);
    QString availableSetups();

    ESStorageDeviceController *storageController = nullptr;
    ESSetup *setup = nullptr;
    ESOptionsSetup *optionsSetup = nullptr;
    enum_LogToDevice device = LogToUsb;
    QString deviceRoot;
    bool devicePresent = false;
    QString basePath;
    QString setupsFolder;
    QDir listing;
};

#endif // SETUPFILECONTROLLER_H
