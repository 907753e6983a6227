#ifndef ERRORCOUNTERLOGGER_H
#define ERRORCOUNTERLOGGER_H

#include <QList>
#include <QMap>
#include <QObject>

// Counters of communication errors by numeric code. A logger counts a fixed
// set of codes; an optional sum code reads as the sum of all its counters;
// any other code has no counter and reads as -1.
class ErrorCounterLogger : public QObject
{
    Q_OBJECT

public:
    int count(int code) const;
    int total() const;
    void report(int code);
    void reset();

    int lastErrorCode() const;
    int lastErrorCount() const;
    // The logger's code list and, in its order, the count of each entry.
    QList<int> codeList() const;
    QList<int> countList() const;

protected:
    ErrorCounterLogger(
        const QList<int> &countedCodes, int sumCode, const QList<int> &codeList, QObject *parent);

private:
    QMap<int, int> counters;
    const int sumCode;
    const QList<int> codes;
    int lastCode = 0;
};

#endif // ERRORCOUNTERLOGGER_H
