// Writes one long-term history file over and over, so that a test can kill it
// at any moment of a write. Started with "first", it writes the two contents
// it alternates between to "stateA/" and "stateB/" and one complete write of
// content A to "history/". Then it prints "ready" and writes the two contents
// in turn until it is killed.
#include "logging/history/basichistorypoint.h"
#include "logging/history/historyfileheader.h"
#include "logging/history/longtermlogger.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

const QString fileName = QStringLiteral("Ch1_history.dat");

QList<BasicHistoryPoint> points(bool second)
{
    // Some thousand records, so that a write takes long enough to be cut.
    QList<BasicHistoryPoint> list;
    const QDateTime start(QDate(2026, 12, 13), QTime(6, 0), Qt::UTC);
    for (int index = 0; index < 3000; ++index) {
        BasicHistoryPoint point(start.addSecs(10 * index));
        point.depthTransducer = second ? 40.0f + index : 12.5f;
        point.markText = second ? QStringLiteral("B") : QString();
        point.hasMark = second;
        list.append(point);
    }
    return list;
}

bool write(const QString &directory, bool second)
{
    QDir().mkpath(directory);
    return LongTermLogger::writeHistoryFile(
        directory + QLatin1Char('/') + fileName, HistoryFileHeader(0, 7), points(second));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (application.arguments().contains(QStringLiteral("first"))) {
        if (!write(QStringLiteral("stateA"), false) || !write(QStringLiteral("stateB"), true)
            || !write(QStringLiteral("history"), false))
            return 1;
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (bool second = true;; second = !second)
        write(QStringLiteral("history"), second);
}
