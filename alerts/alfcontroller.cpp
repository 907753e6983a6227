/*
 * Builds the contents of ALF, ALC and ARC sentences from the alert controllers' state and carries
 * out ACN commands on them. ALF goes out per alert when createAlfMessage is called, ALC on a 30 s
 * timer started in the constructor, and ARC when a command is refused. handleAcm(msg_body, source)
 * parses a sentence into m_acnData, then handleAcm() runs the stored command once against the
 * targets found in AlertsController. The enabled flag gates every send and command, and
 * alfTwoSentences carries the split decision from alfFirstSentenceBody to createAlfMessage.
 */
#include "alerts/alfcontroller.h"

#include "alerts/alertscontroller.h"
#include "alerts/alertvocabulary.h"
#include "alerts/basicalert.h"
#include "alerts/signalextender.h"
#include "alerts/singlealerttypecontroller.h"
#include "core/clockservices.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"

#include <QStringList>
#include <QTimer>

namespace {
const int alcIntervalMs = 30000;
const int lastAlfSequentialId = 9;
const int lastAlcSequentialId = 99;
// A text longer than this goes out in two ALF sentences when it has a "-".
const int longestOneSentenceText = 16;
const int standbyMode = 1;
// The longest standard sentence, "$" to CR LF, and what the sentence layer
// adds to ALC contents: "$", talker, "ALC", "*" with the checksum, CR LF.
const int longestSentence = 82;
// Eleven characters, so ALC contents may be at most 82 - 11 = 71 characters long.
const int alcFraming = 1 + 2 + 3 + 3 + 2;
const QString serialOne = QStringLiteral("Serial_1");
const QString serialTwo = QStringLiteral("Serial_2");

// hhmmss.ss of the received UTC time, empty while none is received.
QString timeField()
{
    if (!isUtcTimeReceived())
        return QString();
    const QTime time = currentUtcDateTime().time();
    // Hundredths come from the milliseconds; e.g. 09:05:03.457 gives "090503.45".
    return time.toString(QStringLiteral("hhmmss."))
        + QStringLiteral("%1").arg(time.msec() / 10, 2, 10, QLatin1Char('0'));
}

QString twoDigits(int number)
{
    // The width is a minimum: 7 gives "07", and 100 stays "100".
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

bool isNormalAndNotNew(const BasicAlert *alert)
{
    // An alert that turned Normal but still has newFlag set is reported once more; after its flags
    // are cleared it is skipped.
    return alert->getState() == Normal && !alert->getNewFlag();
}

// The fields that follow the state letter in both ALF sentences.
QString alertFields(const SingleAlertTypeController *controller, const QString &text)
{
    const BasicAlert *alert = controller->getAlert();
    // Mnemonic, identifier, instance, revision counter, escalation counter and text, joined by
    // commas with no leading comma.
    return QStringList { controller->getManufacturerMnemonicCode(),
        QString::number(alert->getAlertIdentifier()), QString::number(alert->getInstanceNumber()),
        QString::number(alert->getRevisionCounter()),
        QString::number(alert->getEscalationCounter()), text }
        .join(QLatin1Char(','));
}

bool needsTwoSentences(const QString &text)
{
    // Both conditions must hold: e.g. "ENGINE OVERHEAT-PORT" (20 characters) splits, while
    // "PUMP-A" or a long text with no dash does not.
    return text.size() > longestOneSentenceText && text.contains(QLatin1Char('-'));
}
} // namespace

AlfController::AlfController(AlertsController *alertsController, QObject *parent)
    : QObject(parent), alertsController(alertsController), alcTimer(new QTimer(this))
{
    connect(alcTimer, &QTimer::timeout, this, &AlfController::createAlcMessage);
    alcTimer->start(alcIntervalMs);
    SignalExtender::instance()->registerObject(QStringLiteral("AlfController"), this);
}

// Any category other than CatA and CatC, out-of-range numbers included, is sent as B.
QString AlfController::categoryLetter(int category)
{
    switch (category) {
    case CatA:
        return QStringLiteral("A");
    case CatC:
        return QStringLiteral("C");
    default:
        return QStringLiteral("B");
    }
}

QString AlfController::priorityLetter(int priority)
{
    // Warning and any unlisted number give W.
    switch (priority) {
    case Alarm:
        return QStringLiteral("A");
    case Caution:
        return QStringLiteral("C");
    case EmergencyAlarm:
        return QStringLiteral("E");
    default:
        return QStringLiteral("W");
    }
}

QString AlfController::stateLetter(int state)
{
    switch (state) {
    case ActiveUnacknowledged:
        return QStringLiteral("V");
    case ActiveSilenced:
        return QStringLiteral("S");
    case RectifiedUnacknowledged:
        return QStringLiteral("U");
    case ActiveAcknowledged:
        return QStringLiteral("A");
    case ActiveResponsibilityTransferred:
        return QStringLiteral("O");
    default:
        return QStringLiteral("N");
    }
}

QString AlfController::alcEntry(SingleAlertTypeController *controller) const
{
    const BasicAlert *alert = controller->getAlert();
    // Unlike the ALF bodies, a Normal alert is left out of the cyclic list even while its newFlag
    // is set.
    if (alert->getState() == Normal)
        return QString();
    return QLatin1Char(',')
        + QStringList { controller->getManufacturerMnemonicCode(),
              QString::number(alert->getAlertIdentifier()),
              QString::number(alert->getInstanceNumber()),
              QString::number(alert->getRevisionCounter()) }
              .join(QLatin1Char(','));
}

QString AlfController::alfFirstSentenceBody(SingleAlertTypeController *controller)
{
    const BasicAlert *alert = controller->getAlert();
    if (isNormalAndNotNew(alert))
        return QString();
    QString text = controller->getAlertText();
    if (needsTwoSentences(text)) {
        // The first sentence carries the text before the first dash, so "ENGINE OVERHEAT-PORT"
        // becomes "ENGINE OVERHEAT". The flag is only ever set here, so the caller must clear it
        // beforehand.
        text = text.section(QLatin1Char('-'), 0, 0);
        alfTwoSentences = true;
    }
    return QStringList { timeField(), categoryLetter(alert->getCategory()),
        priorityLetter(alert->getPriority()), stateLetter(alert->getState()),
        alertFields(controller, text.toUpper()) }
        .join(QLatin1Char(','));
}

QString AlfController::alfSecondSentenceBody(SingleAlertTypeController *controller) const
{
    // The four empty fields stand for the time, category, priority and state, which the second
    // sentence leaves blank.
    const QString emptyLeadingFields = QStringLiteral(",,,,");
    if (isNormalAndNotNew(controller->getAlert()))
        return emptyLeadingFields;
    // section(1, 1) takes the part between the first and second dash; e.g. "ENGINE FIRE-HOLD-2"
    // gives "HOLD".
    const QString text = controller->getAlertText().section(QLatin1Char('-'), 1, 1);
    return emptyLeadingFields + alertFields(controller, text.toUpper());
}

void AlfController::createAlfMessage(int alert_identifier, int instance_number)
{
    if (!enabled)
        return;
    const QList<SingleAlertTypeController *> found
        = alertsController->controllersByIdentifierAndInstance(alert_identifier, instance_number);
    if (found.isEmpty())
        return;
    // With instance 0 several controllers may match; only the first in definition order is
    // reported.
    SingleAlertTypeController *controller = found.first();
    // Reset before building the first body, which only ever sets it, so a split from an earlier
    // message does not carry over.
    alfTwoSentences = false;
    const QString first = alfFirstSentenceBody(controller);
    // A repeat asked for an alert that is Normal and already reported has
    // nothing to say; half a sentence is not sent.
    if (first.isEmpty())
        return;
    const QString total = alfTwoSentences ? QStringLiteral("2") : QStringLiteral("1");
    const QString sequence = QString::number(alfSequentialId);
    // The contents read ",total,number,sequence,body"; e.g. a split message with sequence 4 starts
    // ",2,1,4," and ",2,2,4,".
    emit alfSentenceContents(
        QLatin1Char(',') + total + QStringLiteral(",1,") + sequence + QLatin1Char(',') + first);
    if (alfTwoSentences)
        emit alfSentenceContents(QLatin1Char(',') + total + QStringLiteral(",2,") + sequence
            + QLatin1Char(',') + alfSecondSentenceBody(controller));
    // Clearing the flags after sending makes a later request for the same alert, once it is
    // Normal, produce nothing.
    controller->getAlert()->clearNewChangePresentFlags();
    // The ALF sequential identifier runs from 0 to 9 and then wraps to 0.
    if (++alfSequentialId > lastAlfSequentialId)
        alfSequentialId = 0;
}

void AlfController::createAlcMessage()
{
    if (!enabled)
        return;
    QStringList entries;
    const ESCX40Setup *boxSetup = ESDataClass::instance()->getSetup()->CX40Setup();
    // In standby no alert is listed, and a single empty ALC goes out.
    if (boxSetup->SystemInNormalOrStandbyMode() != standbyMode) {
        // controllerAt returns null past the last position, which ends the loop.
        for (int position = 0;
             SingleAlertTypeController *controller = alertsController->controllerAt(position);
             ++position) {
            const QString entry = alcEntry(controller);
            if (!entry.isEmpty())
                entries.append(entry);
        }
    }
    const QString sequence = twoDigits(alcSequentialId);
    // The head of one sentence: total, number, sequential identifier, count.
    const auto headLength = [](int count) { return 10 + QString::number(count).size(); };
    const int longestContents = longestSentence - alcFraming;

    // Each sentence takes as many whole entries as fit, at least one.
    QList<QStringList> sentences { QStringList() };
    int length = headLength(0);
    for (const QString &entry : qAsConst(entries)) {
        QStringList &current = sentences.last();
        // The growth counts the entry plus any extra head digit the count gains, e.g. one more
        // when going from 9 to 10 entries. With 12-character entries a sentence reaches 11 + 5 ×
        // 12 = 71, and the sixth entry, at 83, opens a new sentence.
        const int grown
            = length + entry.size() + headLength(current.size() + 1) - headLength(current.size());
        // A sentence that is still empty takes the entry even when it alone is too long, so every
        // entry is sent whole.
        if (!current.isEmpty() && grown > longestContents) {
            sentences.append({ entry });
            length = headLength(1) + entry.size();
        } else {
            current.append(entry);
            length = grown;
        }
    }
    const QString total = twoDigits(sentences.size());
    for (int index = 0; index < sentences.size(); ++index) {
        const QStringList &listed = sentences.at(index);
        // With no entries, the one empty sentence carries a count of 0 and four empty fields, e.g.
        // ",01,01,07,0,,,,".
        const QString fields = listed.isEmpty() ? QStringLiteral(",,,,") : listed.join(QString());
        emit alcSentenceContents(QLatin1Char(',') + total + QLatin1Char(',') + twoDigits(index + 1)
            + QLatin1Char(',') + sequence + QLatin1Char(',') + QString::number(listed.size())
            + fields);
    }
    // Every sentence of one list shares this identifier, which runs from 00 to 99 and then wraps.
    if (++alcSequentialId > lastAlcSequentialId)
        alcSequentialId = 0;
}

void AlfController::createArcMessage(int alert_identifier, int instance_number, QString command)
{
    if (!enabled)
        return;
    // The contents are the time, an empty field, the identifier, the instance and the command
    // letter.
    emit arcSentenceContents(QLatin1Char(',') + timeField() + QStringLiteral(",,")
        + QString::number(alert_identifier) + QLatin1Char(',') + QString::number(instance_number)
        + QLatin1Char(',') + command);
}

void AlfController::handleAcm(QString msg_body, QString source)
{
    // Drops the first character and everything from the first '*'; e.g. "$IIACN,…*hh" becomes
    // "IIACN,…". Without a '*', left(-1) keeps the whole text.
    const QString text = msg_body.left(msg_body.indexOf(QLatin1Char('*'))).mid(1);
    // A malformed sentence neither takes over the stored command nor carries
    // it out under its own talker and sender.
    if (!m_acnData.parse(text.mid(text.indexOf(QLatin1Char(',')) + 1)))
        return;
    // The talker is the first two characters after the dropped one, "II" in the example above.
    m_acnData.setTalker(text.left(2));
    m_acnData.setSource(source);
    handleAcm();
}

void AlfController::handleAcm()
{
    // The handled flag is set before any other check, so a stored command runs at most once, even
    // when its instance then rejects it.
    if (!enabled || m_acnData.isHandled())
        return;
    m_acnData.setHandled(true);
    const int identifier = m_acnData.getAlertIdentifier();
    const int instance = m_acnData.getAlertInstance();
    if (instance > 999999)
        return;
    const QString command = m_acnData.getCommand();
    QList<SingleAlertTypeController *> targets;
    // Identifier 0 with instance -1 addresses every alert that is not Normal. A and O are refused
    // for each of these alerts with one ARC apiece; any other command goes to carryOut once per
    // alert.
    if (identifier == 0 && instance == -1) {
        const bool refused = command == QLatin1String("A") || command == QLatin1String("O");
        for (int position = 0;
             SingleAlertTypeController *controller = alertsController->controllerAt(position);
             ++position) {
            const BasicAlert *alert = controller->getAlert();
            if (alert->getState() == Normal)
                continue;
            if (refused)
                createArcMessage(alert->getAlertIdentifier(), alert->getInstanceNumber(), command);
            else
                targets.append(controller);
        }
    } else {
        // Instance 0 addresses all alerts of the identifier; any other instance addresses at most
        // one.
        targets = alertsController->controllersByIdentifierAndInstance(identifier, instance);
    }
    for (SingleAlertTypeController *target : qAsConst(targets))
        carryOut(target);
}

void AlfController::carryOut(SingleAlertTypeController *target)
{
    const BasicAlert *alert = target->getAlert();
    const QString command = m_acnData.getCommand();
    const QString source = m_acnData.getSource();
    // Commands are single letters compared exactly; any letter other than A, Q, O and S does
    // nothing and sends no ARC.
    if (command == QLatin1String("A")) {
        // Only CatB alerts that are not Caution may be acknowledged by command; CatA, CatC and
        // CatB cautions get an ARC instead.
        if (alert->getCategory() == CatB && alert->getPriority() != Caution)
            target->acknowledgeAlert(source);
        else
            createArcMessage(alert->getAlertIdentifier(), alert->getInstanceNumber(), command);
    } else if (command == QLatin1String("Q")) {
        // A repeat request resends the ALF, which sends nothing for an alert already reported as
        // Normal.
        createAlfMessage(alert->getAlertIdentifier(), alert->getInstanceNumber());
    } else if (command == QLatin1String("O")) {
        if (mayTakeResponsibility(target)) {
            // After the transfer, the alert's addMonitor signal, which AlertsController connects
            // to HeartbeatMonitorsList, asks for a heartbeat monitor on the accepting talker and
            // source.
            target->transferResponsibility(source);
            emit target->addMonitor(target->getAlertName(), m_acnData.getTalker(), source);
        } else {
            createArcMessage(alert->getAlertIdentifier(), alert->getInstanceNumber(), command);
        }
    } else if (command == QLatin1String("S")) {
        target->silenceAlert(source);
    }
}

bool AlfController::mayTakeResponsibility(SingleAlertTypeController *target) const
{
    const QString source = m_acnData.getSource();
    // The first two serial ports may always take responsibility, whatever the alert's state.
    if (source == serialOne || source == serialTwo)
        return true;
    // A sender that names itself by no SFI never matches.
    return !source.isEmpty() && source == alertsController->sfiSource()
        && target->getAlert()->getState() != ActiveAcknowledged;
}
