#ifndef SIMULATIONDATAMANAGER_H
#define SIMULATIONDATAMANAGER_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTimer;
class SimulationDataFile;

// Drives every simulation data file from one 1000 ms timer: each tick a
// recording file writes what it was given during the last second, or a
// replaying file gives back one second's worth. When any replaying file
// reaches its end, all of them start again together.
class SimulationDataManager : public QObject
{
    Q_OBJECT

public:
    explicit SimulationDataManager(QObject *parent = nullptr);
    ~SimulationDataManager() override;

    // The process-wide manager, created on first use and never deleted.
    static SimulationDataManager *instance();

    SimulationDataFile *addFile(
        const QString &name, bool binary, bool list, int tag, QObject *parent = nullptr);
    SimulationDataFile *fileByName(const QString &name) const;
    void setReadMode(bool read);
    bool isReadMode() const { return readMode; }
    void setActive(bool on);
    bool isActive() const { return active; }

private slots:
    void readWriteTimerTimeout();

private:
    bool active = true;
    bool readMode = true;
    QTimer *readWriteTimer;
    // Guarded: a file may be deleted with a parent of its own.
    QList<QPointer<SimulationDataFile>> files;
    QStringList fileNames;
};

#endif // SIMULATIONDATAMANAGER_H
