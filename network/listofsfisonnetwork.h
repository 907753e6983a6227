#ifndef LISTOFSFISONNETWORK_H
#define LISTOFSFISONNETWORK_H

#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

// The one registry of the system function identifiers (SFIs) this unit knows
// on the network: every SFI learnt of, the ones it is connected to (on a
// display unit the paired junction box) and its own. The SFI validators keep
// a pointer to the list of all SFIs, so the lists never move. Main thread
// only.
class ListOfSfisOnNetwork : public QObject
{
    Q_OBJECT

public:
    static ListOfSfisOnNetwork *instance();
    // Exactly two ASCII letters and four ASCII digits: what an SFI received
    // in a sentence must be before it may enter the lists.
    static bool isWellFormedSfi(const QString &sfi);
    void initialize() { }

    // Takes the unit's own SFI from the settings object that holds it
    // ("DisplaySetup" on a display unit, "CX40Setup" in the junction-box
    // role) and follows its "LocalSFIChanged(QString)" and, on a display
    // unit, "PairedSFIChanged(QString)" signals. The start-up calls it once
    // the settings tree exists.
    void followSettings(QObject *settings);

    const QStringList &getSfiList() const { return allSfis; }
    const QStringList &getConnectedSfis() const { return connectedSfis; }
    const QStringList &getConnectedDisplays() const { return connectedDisplays; }
    QString getFirstConnectedSfi() const;
    const QString &getLocalSfi() const { return localSfi; }
    const QString &getInternalLocalSfi() const { return internalLocalSfi; }
    const QString &getErrorSfi() const { return errorSfi; }
    bool isExternalDisplayConnected() const { return externalDisplayConnected; }

    // In the junction-box role: reports the display state as lost unless a
    // display connects within this time after start.
    QTimer *displayWaitTimer() const { return noDisplayTimer; }

public slots:
    void addSfi(QString sfi);
    void removeSfi(QString sfi);
    void connectSfi(QString sfi);
    void disconnectSfi(QString sfi);
    void deviceOnNetworkChangedLocalSfi(QString new_sfi, QString old_sfi);

signals:
    void commsToDisplayStateChanged(bool comms_ok);
    void newDisplayConnected(QString sfi);

private slots:
    void externalLocalSfiChanged(QString local_sfi);
    void noDisplayConnectedInTime();

private:
    ListOfSfisOnNetwork();
    bool reportsDisplayState() const;

    bool externalDisplayConnected = false;
    const QString errorSfi = QStringLiteral("ERROR");
    const QString internalDisplaySfi = QStringLiteral("XX9998");
    const QString internalJunctionBoxSfi = QStringLiteral("QV9998");
    QStringList allSfis;
    QStringList connectedSfis;
    QStringList connectedDisplays;
    QString localSfi;
    QString internalLocalSfi;
    QTimer *noDisplayTimer = nullptr;
};

#endif // LISTOFSFISONNETWORK_H
