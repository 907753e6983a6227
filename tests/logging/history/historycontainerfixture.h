#ifndef HISTORYCONTAINERFIXTURE_H
#define HISTORYCONTAINERFIXTURE_H

#include "datamodel/esruntime.h"
#include "logging/history/historyloggercontainer.h"
#include "logging/storage/esloggingdevicecontroller.h"

#include "../storage/storagefixture.h"
#include "teststoragedevicecontroller.h"

#include <QDir>
#include <QList>

#include <memory>

// The history logger container over a runtime object, temporary logging
// devices and a temporary ordinal number folder, in the test's working
// directory; what the system object passes it at start-up.
struct HistoryContainerFixture
{
    HistoryContainerFixture()
        : storage(std::make_unique<TestStorageDeviceController>())
        , meter(std::make_shared<storagefixture::FixedStorageMeter>())
    {
        meter->setFigures(2000 * storagefixture::MB);
        devices
            = std::make_unique<ESLoggingDeviceController>(storage.get(), LogToUsb, LoggingModeLoop,
                nullptr, storage->getInternalStoragePath() + "/Logging_Ordinal_Number", meter);
    }

    ~HistoryContainerFixture()
    {
        container.reset();
        devices.reset();
    }

    HistoryLoggerContainer &create(bool recordingOn = true, QList<bool> longTerm = { true, false })
    {
        container = std::make_unique<HistoryLoggerContainer>(
            recordingOn, &runtime, longTerm, devices.get());
        return *container;
    }

    // Makes the runtime value valid.
    void set(const char *name, const QVariant &value)
    {
        runtime.setProperty(name, value);
        runtime.setPropertyValid(QLatin1String(name), true);
    }

    ESRuntime runtime;
    std::unique_ptr<TestStorageDeviceController> storage;
    std::shared_ptr<storagefixture::FixedStorageMeter> meter;
    std::unique_ptr<ESLoggingDeviceController> devices;
    std::unique_ptr<HistoryLoggerContainer> container;
};

#endif // HISTORYCONTAINERFIXTURE_H
