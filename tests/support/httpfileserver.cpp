/*
 * Runs a small HTTP server for tests. Each accepted connection collects bytes until the header
 * ends; respond then records the path and its time, looks the path up in the answers table, writes
 * one response and closes the connection. serve and answer fill the tables that respond reads, and
 * listen starts the clock behind requestTimes.
 */
#include "httpfileserver.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpSocket>

namespace vgrtest {

HttpFileServer::HttpFileServer()
{
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            auto *request = new QByteArray;
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                request->append(socket->readAll());
                // A request is answered only once its headers are complete, which is when the
                // blank line has arrived; partial reads wait for more data.
                if (request->contains("\r\n\r\n"))
                    respond(socket, *request);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, request] {
                delete request;
                socket->deleteLater();
            });
        }
    });
}

HttpFileServer::~HttpFileServer()
{
    close();
}

bool HttpFileServer::listen()
{
    clock.start();
    return server.listen(QHostAddress::LocalHost, 80);
}

void HttpFileServer::close()
{
    server.close();
}

void HttpFileServer::serve(const QString &path, const QByteArray &body)
{
    bodies.insert(path, body);
    answers.insert(path, File);
}

void HttpFileServer::answer(const QString &path, Answer answer)
{
    answers.insert(path, answer);
}

void HttpFileServer::respond(QTcpSocket *socket, const QByteArray &request)
{
    // The path is the second word of the request line, so "GET /VGR_History_Ch1 HTTP/1.1" gives
    // "/VGR_History_Ch1". A line with a single word gives an empty path.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = words.size() > 1 ? QString::fromLatin1(words.at(1)) : QString();
    requests << path;
    requestTimes << clock.elapsed();

    QByteArray body;
    QByteArray status = "200 OK";
    // A path that was never set falls back to NotFound. EmptyBody keeps status 200 with a
    // Content-Length of 0.
    switch (answers.value(path, NotFound)) {
    case File:
        body = bodies.value(path);
        break;
    case NotFound:
        status = "404 Not Found";
        break;
    case EmptyBody:
        break;
    }
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/octet-stream\r\n"
        + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n"
        + body);
    socket->disconnectFromHost();
}

bool HttpFileServer::linkDownloadTool(const QString &folder)
{
    // Clears the proxy variables in this process, so a tool it starts inherits none of them.
    for (const char *name :
        { "http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY" })
        qunsetenv(name);
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("wget"));
    if (tool.isEmpty())
        return false;
    const QString link = folder + QStringLiteral("/wget/wget");
    // The old link is removed first, because QFile::link returns false when the target name
    // already exists.
    QFile::remove(link);
    return QDir().mkpath(folder + QStringLiteral("/wget")) && QFile::link(tool, link);
}

} // namespace vgrtest
