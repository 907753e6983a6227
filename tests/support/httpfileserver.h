#ifndef HTTPFILESERVER_H
#define HTTPFILESERVER_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTcpServer>

namespace vgrtest {

// A web server on 127.0.0.1 port 80, as a junction box publishes its files,
// for tests inside their private network namespace. Each path answers with
// a file, 404, an empty body or garbage; the server notes every request.
// Without listen nothing answers, so a connection is refused.
class HttpFileServer
{
public:
    enum Answer { File, NotFound, EmptyBody };

    HttpFileServer();
    ~HttpFileServer();
    HttpFileServer(const HttpFileServer &) = delete;
    HttpFileServer &operator=(const HttpFileServer &) = delete;

    bool listen();
    void close();

    // What a path ("/VGR_History_Ch1") answers; 404 for a path never set.
    void serve(const QString &path, const QByteArray &body);
    void answer(const QString &path, Answer answer);

    // The paths asked for, in order, and the milliseconds since listen of
    // each request.
    QStringList requests;
    QList<qint64> requestTimes;

    // Makes "wget/wget" in the folder a link to the system's download tool
    // and keeps proxy settings of the environment away from it.
    static bool linkDownloadTool(const QString &folder);

private:
    void respond(QTcpSocket *socket, const QByteArray &request);

    QTcpServer server;
    QHash<QString, QByteArray> bodies;
    QHash<QString, Answer> answers;
    QElapsedTimer clock;
};

} // namespace vgrtest

#endif // HTTPFILESERVER_H
