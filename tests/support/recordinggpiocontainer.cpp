/*
 * Stores every buzzer operation under one mutex, plus a second list of those made on the
 * application's main thread. The getters return copies.
 */
#include "recordinggpiocontainer.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

QStringList RecordingGpioContainer::mainThreadCalls() const
{
    QMutexLocker locker(&mutex);
    return fromMain;
}

QStringList RecordingGpioContainer::allCalls() const
{
    QMutexLocker locker(&mutex);
    return all;
}

void RecordingGpioContainer::clear()
{
    QMutexLocker locker(&mutex);
    all.clear();
    fromMain.clear();
}

void RecordingGpioContainer::record(const QString &operation)
{
    QMutexLocker locker(&mutex);
    all.append(operation);
    // Needs a QCoreApplication to exist, since its thread is the point of comparison.
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        fromMain.append(operation);
}
