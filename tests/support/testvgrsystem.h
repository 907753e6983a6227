#ifndef TESTVGRSYSTEM_H
#define TESTVGRSYSTEM_H

#include "core/vgrsystem.h"
#include "recordinggpiocontainer.h"
#include "teststoragedevicecontroller.h"

// Board objects for a whole running system in a test: the buzzer operations
// are recorded and every storage device is a folder below the test's
// working directory, so nothing is written beside the program or on /opt.
class TestVgrHardware : public RecordingHardware
{
    Q_OBJECT

public:
    using RecordingHardware::RecordingHardware;

    TestStorageDeviceController *testStorage() const
    {
        return static_cast<TestStorageDeviceController *>(getStorage());
    }

protected:
    ESStorageDeviceController *createStorage() override
    {
        return new TestStorageDeviceController(this);
    }
};

// The echo sounder's system object on those board objects, with the base's
// members in reach of the test.
class TestVgrSystem : public VgrSystem
{
    Q_OBJECT

public:
    using VgrSystem::VgrSystem;

    TestVgrHardware *testHardware() const { return static_cast<TestVgrHardware *>(hardware); }

    using CentralBaseClass::baseScreen;
    using CentralBaseClass::beepThread;
    using CentralBaseClass::nmeaController;
    using CentralBaseClass::udpController;
    using CentralBaseClass::watchdogThread;

protected:
    Hardware *createHardware() override { return new TestVgrHardware(this); }
};

#endif // TESTVGRSYSTEM_H
