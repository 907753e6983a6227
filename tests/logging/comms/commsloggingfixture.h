#ifndef COMMSLOGGINGFIXTURE_H
#define COMMSLOGGINGFIXTURE_H

#include "commslogentries.h"
#include "logging/comms/bufferedrecorder.h"
#include "logging/comms/communicationslogging.h"
#include "logging/comms/inputerrorlogger.h"
#include "logging/comms/messagelogger.h"

#include <QList>
#include <QMetaObject>
#include <QtTest>

// Driving the one communication logging object of a test program: its
// private write steps by name instead of waiting a minute, and its 14 files
// in the order of commslog::logFiles.
namespace commsloggingfixture {

inline CommunicationsLogging *logging()
{
    return CommunicationsLogging::instance();
}

inline QList<BufferedRecorder *> recorders()
{
    QList<BufferedRecorder *> all;
    for (MessageLogger *logger :
        { logging()->inputMessagesLogger(), logging()->outputMessagesLogger(),
            static_cast<MessageLogger *>(logging()->inputErrorLogger()) }) {
        for (Port port : { Serial_1, Serial_2, Serial_3, UDP })
            all.append(logger->recorder(port));
    }
    all.append(logging()->inputErrorLogger()->nmeaDatagramRecorder());
    all.append(logging()->inputErrorLogger()->binaryDatagramRecorder());
    return all;
}

inline QStringList recorderPaths()
{
    QStringList paths;
    for (const BufferedRecorder *recorder : recorders())
        paths.append(recorder->filePath());
    return paths;
}

inline QStringList recorderTexts()
{
    QStringList texts;
    for (const BufferedRecorder *recorder : recorders())
        texts.append(recorder->text());
    return texts;
}

// One tick of the one-minute write timer.
inline void tick()
{
    QVERIFY(QMetaObject::invokeMethod(logging(), "writeLogsToFiles"));
}

inline void flush()
{
    QVERIFY(QMetaObject::invokeMethod(logging(), "flushLogsToFiles"));
}

inline void setLoggingDevice(enum_LogToDevice device)
{
    QVERIFY(
        QMetaObject::invokeMethod(logging(), "setLoggingDevice", Q_ARG(enum_LogToDevice, device)));
}

inline QList<quint64> fileIds(const QStringList &paths)
{
    QList<quint64> ids;
    for (const QString &path : paths)
        ids.append(commslog::fileId(path));
    return ids;
}

// How many of the files are no longer the files they were.
inline int replacedFiles(const QList<quint64> &before, const QStringList &paths)
{
    const QList<quint64> now = fileIds(paths);
    int replaced = 0;
    for (int index = 0; index < paths.size(); ++index)
        replaced += now.at(index) != before.at(index) ? 1 : 0;
    return replaced;
}

} // namespace commsloggingfixture

#endif // COMMSLOGGINGFIXTURE_H
