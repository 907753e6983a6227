/*
 * Keeps a map from each counted code to its count, set to zero at construction. report raises the
 * count of a counted code and records any code as the last one. Reads go through count, where the
 * sum code gives the total and an uncounted code gives -1. countList maps the fixed code list
 * through count, in order.
 */
#include "nmea/errorcounterlogger.h"

ErrorCounterLogger::ErrorCounterLogger(
    const QList<int> &countedCodes, int sumCode, const QList<int> &codeList, QObject *parent)
    : QObject(parent), sumCode(sumCode), codes(codeList)
{
    for (int code : countedCodes)
        counters.insert(code, 0);
}

int ErrorCounterLogger::count(int code) const
{
    if (code == sumCode)
        return total();
    return counters.value(code, -1);
}

int ErrorCounterLogger::total() const
{
    int sum = 0;
    for (int value : counters)
        sum += value;
    return sum;
}

void ErrorCounterLogger::report(int code)
{
    lastCode = code;
    const auto counter = counters.find(code);
    if (counter != counters.end())
        ++counter.value();
}

void ErrorCounterLogger::reset()
{
    for (int &value : counters)
        value = 0;
}

int ErrorCounterLogger::lastErrorCode() const
{
    return lastCode;
}

int ErrorCounterLogger::lastErrorCount() const
{
    // Before any report the last code is 0, which reads as -1 unless 0 is counted or is the sum
    // code.
    return count(lastCode);
}

QList<int> ErrorCounterLogger::codeList() const
{
    return codes;
}

QList<int> ErrorCounterLogger::countList() const
{
    QList<int> counts;
    for (int code : codes)
        counts.append(count(code));
    return counts;
}
