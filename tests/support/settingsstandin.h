#ifndef SETTINGSSTANDIN_H
#define SETTINGSSTANDIN_H

#include <QObject>
#include <QString>

// Stands in for the settings object that holds the unit's SFIs
// ("DisplaySetup" or "CX40Setup"): the same property and signal names, each
// setter emitting only on a change.
class SettingsStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString LocalSFI READ localSfi WRITE setLocalSfi NOTIFY LocalSFIChanged)
    Q_PROPERTY(QString PairedSFI READ pairedSfi WRITE setPairedSfi NOTIFY PairedSFIChanged)

public:
    explicit SettingsStandIn(const QString &local, const QString &paired)
        : local(local), paired(paired)
    { }
    QString localSfi() const { return local; }
    QString pairedSfi() const { return paired; }
    void setLocalSfi(const QString &sfi)
    {
        if (sfi == local)
            return;
        local = sfi;
        emit LocalSFIChanged(sfi);
    }
    void setPairedSfi(const QString &sfi)
    {
        if (sfi == paired)
            return;
        paired = sfi;
        emit PairedSFIChanged(sfi);
    }

signals:
    void LocalSFIChanged(QString sfi);
    void PairedSFIChanged(QString sfi);

private:
    QString local;
    QString paired;
};

#endif // SETTINGSSTANDIN_H
