#ifndef SIGNALLOG_H
#define SIGNALLOG_H

#include <QObject>
#include <QString>
#include <QStringList>

namespace vgrtest {

// Records every signal of an object's own class as "Name(argument)", and
// every mark text as "mark(text)", in the order they come. Signals with an
// int, double or text argument, or none, are recorded.
class SignalLog : public QObject
{
    Q_OBJECT

public:
    explicit SignalLog(QObject *object);

    QStringList entries;

public slots:
    void noValue();
    void intValue(int value);
    void doubleValue(double value);
    void textValue(const QString &text);

private:
    void add(const QString &value);
};

} // namespace vgrtest

#endif // SIGNALLOG_H
