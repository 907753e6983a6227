#ifndef TRANSDUCERFREQUENCYSELECTOR_H
#define TRANSDUCERFREQUENCYSELECTOR_H

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;

// The runtime title: position and sounding frequency of the transducer in
// view ("Fwd /50 kHz"), and the title button that presses that transducer's
// frequency setup button. One connector ("1" or "2") at a time; only its own
// frequency changes reach the title.
class TransducerFrequencySelector : public QObject
{
    Q_OBJECT

public:
    explicit TransducerFrequencySelector(QObject *parent = nullptr);

    // Only kept: the next setConnector wires it.
    void setButton(QAbstractButton *button);
    QString connector() const { return connectorName; }
    // Moves the title and the button's presses to transducer "1" or "2"
    // and shows its title. Any other text (a damaged settings file) leaves
    // the title and its connections as they are.
    void setConnector(const QString &connector);

signals:
    void signalRightTitleLableText(QString text);

public slots:
    void changeLabelText();

private:
    void disconnectConnector();

    QPointer<QAbstractButton> button;
    QString connectorName;
    // The button's pressed and released relays and the frequency's
    // valueChanged of the connector in force.
    QList<QMetaObject::Connection> connections;
};

#endif // TRANSDUCERFREQUENCYSELECTOR_H
