/*
 * Keeps every data file in a list of guarded pointers, with a parallel list of names. A 1000 ms
 * timer started in the constructor either replays or flushes all files on each tick, depending on
 * the shared read mode. Files that reach their end in replay make the manager rewind all of them
 * together. Turning the manager inactive disables every file and stops the timer at its next tick.
 */
#include "screens/simulationdatamanager.h"

#include "screens/simulationdatafile.h"

#include <QTimer>

SimulationDataManager::SimulationDataManager(QObject *parent)
    : QObject(parent), readWriteTimer(new QTimer(this))
{
    // Replay is paced at one recorded group, list or block per file per second.
    readWriteTimer->setInterval(1000);
    connect(readWriteTimer, &QTimer::timeout, this, &SimulationDataManager::readWriteTimerTimeout);
    readWriteTimer->start();
}

SimulationDataManager::~SimulationDataManager()
{
    delete readWriteTimer;
    // Files already deleted by their own parent give a null pointer here, and deleting null does
    // nothing.
    for (const QPointer<SimulationDataFile> &file : qAsConst(files))
        delete file.data();
}

SimulationDataManager *SimulationDataManager::instance()
{
    static SimulationDataManager *manager = new SimulationDataManager;
    return manager;
}

SimulationDataFile *SimulationDataManager::addFile(
    const QString &name, bool binary, bool list, int tag, QObject *parent)
{
    auto *file = new SimulationDataFile(name, binary, list, tag, parent);
    files.append(file);
    fileNames.append(name);
    // Rewinds every file, so all replays restart together. Files that are recording never read and
    // so never emit the signal.
    connect(file, &SimulationDataFile::endOfFileReached, this, [this] {
        if (readMode)
            setReadMode(true);
    });
    // Adding a file puts every file back into read mode and rewinds them all, so adding one during
    // recording ends the recording.
    setReadMode(true);
    return file;
}

SimulationDataFile *SimulationDataManager::fileByName(const QString &name) const
{
    const int index = fileNames.indexOf(name);
    // With duplicate names the first file added wins.
    return index < 0 ? nullptr : files.at(index).data();
}

void SimulationDataManager::setReadMode(bool read)
{
    for (const QPointer<SimulationDataFile> &file : qAsConst(files)) {
        if (file)
            file->setReadMode(read);
    }
    readMode = read;
}

void SimulationDataManager::setActive(bool on)
{
    for (const QPointer<SimulationDataFile> &file : qAsConst(files)) {
        if (file)
            file->setEnabled(on);
    }
    active = on;
}

void SimulationDataManager::readWriteTimerTimeout()
{
    if (!active) {
        // For good: nothing starts the timer again.
        readWriteTimer->stop();
        return;
    }
    for (const QPointer<SimulationDataFile> &file : qAsConst(files)) {
        if (!file)
            continue;
        if (readMode)
            file->readData();
        else
            file->flushBuffers();
    }
}
