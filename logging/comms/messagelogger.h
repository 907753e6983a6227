#ifndef MESSAGELOGGER_H
#define MESSAGELOGGER_H

#include "datamodel/port.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

// Stand-in: the log of the sentences received or sent on each port. The
// files are not built yet; the entries of the ports that have a log file
// (Serial_1 to UDP) are kept in memory so the callers can be checked.
class MessageLogger : public QObject
{
    Q_OBJECT

public:
    MessageLogger(const QString &dirPath, int entryLimit, QObject *parent);

    // Stand-in: the texts logged for the port, oldest first.
    QStringList loggedEntries(Port port) const { return entries.value(port); }

public slots:
    void logMessageToFile(Port port, QString msg);
    void setPortLogging(Port port, bool logging_on);

protected:
    void addEntry(Port port, const QString &text);

private:
    QHash<int, QStringList> entries;
    QHash<int, bool> loggingOn;
};

#endif // MESSAGELOGGER_H
