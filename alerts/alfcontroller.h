#ifndef ALFCONTROLLER_H
#define ALFCONTROLLER_H

#include "alerts/acndata.h"

#include <QObject>
#include <QString>

class AlertsController;
class QTimer;
class SingleAlertTypeController;

// Speaks the ALF family of alert sentences for the alert engine: the ALF
// message of one alert on each change or repeat request, the ALC cyclic alert
// list every 30 s, the ARC refusal of an alert command, and received ACN
// commands carried out on the alerts. Every signal carries the contents of
// one sentence, the text after the formatter beginning with the comma in
// front of field 1; the sentence layer completes it. Sends and carries out
// nothing while disabled. Registered in SignalExtender as "AlfController".
// Main thread only.
class AlfController : public QObject
{
    Q_OBJECT

public:
    AlfController(AlertsController *alertsController, QObject *parent);

    void setEnabled(bool enabled) { this->enabled = enabled; }
    bool isEnabled() const { return enabled; }
    const AcnData &acnData() const { return m_acnData; }
    int getAlfSequentialId() const { return alfSequentialId; }
    int getAlcSequentialId() const { return alcSequentialId; }
    const QTimer *getAlcTimer() const { return alcTimer; }

    static QString categoryLetter(int category);
    static QString priorityLetter(int priority);
    static QString stateLetter(int state);

    // Empty for an alert in state Normal.
    QString alcEntry(SingleAlertTypeController *controller) const;
    // Empty for an alert in state Normal whose newFlag is clear. Notes
    // whether the text needs a second sentence.
    QString alfFirstSentenceBody(SingleAlertTypeController *controller);
    QString alfSecondSentenceBody(SingleAlertTypeController *controller) const;

signals:
    void alertSentenceContents(QString alert_contents);
    void alfSentenceContents(QString alf_contents);
    void alcSentenceContents(QString alc_contents);
    void arcSentenceContents(QString arc_contents);

public slots:
    void createAlfMessage(int alert_identifier, int instance_number);
    void createAlcMessage();
    void createArcMessage(int alert_identifier, int instance_number, QString command);
    // Carries out the stored command once.
    void handleAcm();
    // A received ACN sentence, whole, and where it came from: "Serial_1" or
    // "Serial_2" for the first two serial ports, otherwise the sender's SFI.
    void handleAcm(QString msg_body, QString source);

private:
    void carryOut(SingleAlertTypeController *target);
    bool mayTakeResponsibility(SingleAlertTypeController *target) const;

    bool enabled = false;
    AlertsController *const alertsController;
    QTimer *alcTimer = nullptr;
    AcnData m_acnData;
    int alfSequentialId = 0;
    int alcSequentialId = 0;
    bool alfTwoSentences = false;
};

#endif // ALFCONTROLLER_H
