#ifndef TRANSDUCERFREQUENCYSELECTOR_H
#define TRANSDUCERFREQUENCYSELECTOR_H

#include <QObject>
#include <QString>

class QAbstractButton;

// Stand-in: the source of the runtime title, so far keeping the button and
// the connector it is given; the transducer title issue completes it with
// the title text and the frequency button's connections.
class TransducerFrequencySelector : public QObject
{
    Q_OBJECT

public:
    explicit TransducerFrequencySelector(QObject *parent = nullptr);

    void setButton(QAbstractButton *button) { this->button = button; }
    // "1" or "2".
    void setConnector(const QString &connector) { this->connector = connector; }
    QString getConnector() const { return connector; }

signals:
    void signalRightTitleLableText(QString text);

private:
    QAbstractButton *button = nullptr;
    QString connector;
};

#endif // TRANSDUCERFREQUENCYSELECTOR_H
