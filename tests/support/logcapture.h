#ifndef LOGCAPTURE_H
#define LOGCAPTURE_H

#include <QStringList>

namespace vgrtest {

// Takes every debug, warning and info line of the process, from any thread,
// while it lives, instead of printing it; the lines are kept in order.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const;
    int count(const QString &line) const;
    void clear();
};

} // namespace vgrtest

#endif // LOGCAPTURE_H
