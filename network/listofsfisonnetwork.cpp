/*
 * Keeps the process-wide registry of SFIs: every known SFI, the connected ones, the connected
 * displays, and this unit's own external and internal SFIs. The constructor seeds the lists from
 * the system configuration, followSettings then takes the unit's own SFI from the settings, and
 * the slots add, connect, disconnect and rename SFIs. Where reportsDisplayState holds,
 * commsToDisplayStateChanged fires when a connect finds the connected list empty or a disconnect
 * leaves it empty; a single-shot timer runs that check 10 s after start.
 */
#include "network/listofsfisonnetwork.h"

#include "core/systeminformation.h"

#include <QDebug>
#include <QTimer>

namespace {
constexpr int displayWaitMs = 10000;
const char noDisplaySfi[] = "XXXXXX";
} // namespace

ListOfSfisOnNetwork *ListOfSfisOnNetwork::instance()
{
    // The registry is made on the first call and never deleted, so the lists handed out by
    // reference stay valid for the whole run.
    static ListOfSfisOnNetwork *const registry = new ListOfSfisOnNetwork;
    return registry;
}

bool ListOfSfisOnNetwork::isWellFormedSfi(const QString &sfi)
{
    // For example, "AB1234" passes and "A12345" fails at index 1; a character outside Latin-1
    // becomes 0 and fails.
    if (sfi.size() != 6)
        return false;
    for (int index = 0; index < 6; ++index) {
        const char c = sfi.at(index).toLatin1();
        const bool fits
            = index < 2 ? (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') : c >= '0' && c <= '9';
        if (!fits)
            return false;
    }
    return true;
}

ListOfSfisOnNetwork::ListOfSfisOnNetwork()
{
    const SystemInformation &system = SystemInformation::instance();
    // With a separate internal link, a software CU off Windows takes the internal display SFI as
    // both of its own SFIs and starts connected to the internal junction box. In the junction-box
    // role, the internal SFI is the junction box's own and, off Windows, the internal display
    // starts connected.
    if (system.hasSeparateInternalLink) {
        if (system.isSoftwareCU && !system.isWindows) {
            localSfi = internalLocalSfi = internalDisplaySfi;
            allSfis.append(internalJunctionBoxSfi);
            connectedSfis.append(internalJunctionBoxSfi);
        } else if (system.isSoftwareJB) {
            internalLocalSfi = internalJunctionBoxSfi;
            if (!system.isWindows) {
                allSfis.append(internalDisplaySfi);
                connectedSfis.append(internalDisplaySfi);
            }
        }
    }
    if (reportsDisplayState()) {
        noDisplayTimer = new QTimer(this);
        noDisplayTimer->setSingleShot(true);
        connect(
            noDisplayTimer, &QTimer::timeout, this, &ListOfSfisOnNetwork::noDisplayConnectedInTime);
        noDisplayTimer->start(displayWaitMs);
    }
}

bool ListOfSfisOnNetwork::reportsDisplayState() const
{
    const SystemInformation &system = SystemInformation::instance();
    return system.isSoftwareJB && system.hasOwnNetworkSettings && !system.isVornix1000
        && !system.isVornix2000;
}

void ListOfSfisOnNetwork::followSettings(QObject *settings)
{
    Q_ASSERT(settings);
    const SystemInformation &system = SystemInformation::instance();
    const bool internalDisplay
        = system.isSoftwareCU && system.hasSeparateInternalLink && !system.isWindows;
    // This case returns before following any signal, so localSfi keeps the value the constructor
    // gave it.
    if (internalDisplay) {
        // The display on the internal link always has the same pair of SFIs.
        if (settings->property("LocalSFI").toString() != internalDisplaySfi)
            settings->setProperty("LocalSFI", internalDisplaySfi);
        if (settings->property("PairedSFI").toString() != internalJunctionBoxSfi)
            settings->setProperty("PairedSFI", internalJunctionBoxSfi);
        return;
    }
    localSfi = settings->property("LocalSFI").toString();
    if (!(system.isSoftwareJB && system.hasSeparateInternalLink))
        internalLocalSfi = localSfi;
    // The signals are connected by name because only a QObject is known here; UniqueConnection
    // keeps repeated calls from connecting twice.
    connect(settings, SIGNAL(LocalSFIChanged(QString)), this,
        SLOT(externalLocalSfiChanged(QString)), Qt::UniqueConnection);
    if (system.isSoftwareCU)
        connect(settings, SIGNAL(PairedSFIChanged(QString)), this, SLOT(connectSfi(QString)),
            Qt::UniqueConnection);
}

QString ListOfSfisOnNetwork::getFirstConnectedSfi() const
{
    return connectedSfis.value(0);
}

void ListOfSfisOnNetwork::addSfi(QString sfi)
{
    if (!allSfis.contains(sfi))
        allSfis.append(sfi);
}

void ListOfSfisOnNetwork::removeSfi(QString sfi)
{
    // connectSfi and the constructor also put every connected SFI into allSfis, so an SFI missing
    // there is in no list.
    if (!allSfis.removeOne(sfi))
        return;
    connectedSfis.removeOne(sfi);
    connectedDisplays.removeOne(sfi);
}

void ListOfSfisOnNetwork::connectSfi(QString sfi)
{
    addSfi(sfi);
    const SystemInformation &system = SystemInformation::instance();
    if (system.isSoftwareCU) {
        // A display is paired with one junction box at a time.
        connectedSfis = QStringList { sfi };
        connectedDisplays = QStringList { sfi };
        return;
    }
    if (!system.isSoftwareJB)
        return;
    // This is checked before the SFI is added, so only a connect into an empty list reports
    // communication as up.
    if (reportsDisplayState() && connectedSfis.isEmpty())
        emit commsToDisplayStateChanged(true);
    if (!connectedSfis.contains(sfi))
        connectedSfis.append(sfi);
    // The internal display counts as connected but not among the displays, so on its own it does
    // not set externalDisplayConnected.
    if (sfi != internalDisplaySfi && !connectedDisplays.contains(sfi))
        connectedDisplays.append(sfi);
    if (system.hasSeparateInternalLink && !connectedDisplays.isEmpty())
        externalDisplayConnected = true;
    emit newDisplayConnected(sfi);
}

void ListOfSfisOnNetwork::disconnectSfi(QString sfi)
{
    const SystemInformation &system = SystemInformation::instance();
    if (system.hasSeparateInternalLink && system.isLinux && sfi == errorSfi)
        return;
    qDebug().noquote() << "Disconnect SFI: " + sfi;
    connectedSfis.removeOne(sfi);
    connectedDisplays.removeOne(sfi);
    if (system.hasSeparateInternalLink && connectedDisplays.isEmpty())
        externalDisplayConnected = false;
    if (!system.isSoftwareJB)
        return;
    // Reconnecting the SFI when it was the last one emits the up state where that is reported and
    // leaves the list non-empty, so the loss check below does not fire.
    if (system.isWindows && system.hasSeparateInternalLink && connectedSfis.isEmpty())
        connectSfi(sfi);
    if (reportsDisplayState() && connectedSfis.isEmpty())
        emit commsToDisplayStateChanged(false);
}

void ListOfSfisOnNetwork::deviceOnNetworkChangedLocalSfi(QString new_sfi, QString old_sfi)
{
    // Without this check, connecting or adding new_sfi and then removing old_sfi would drop the
    // SFI entirely.
    if (new_sfi == old_sfi)
        return;
    if (connectedSfis.contains(old_sfi))
        connectSfi(new_sfi);
    else
        addSfi(new_sfi);
    removeSfi(old_sfi);
}

void ListOfSfisOnNetwork::externalLocalSfiChanged(QString local_sfi)
{
    localSfi = local_sfi;
    if (!SystemInformation::instance().hasSeparateInternalLink)
        internalLocalSfi = local_sfi;
}

void ListOfSfisOnNetwork::noDisplayConnectedInTime()
{
    // The constructor adds no such SFI, so usually nothing is removed and the call only runs the
    // emptiness checks in disconnectSfi.
    disconnectSfi(QString::fromLatin1(noDisplaySfi));
}
