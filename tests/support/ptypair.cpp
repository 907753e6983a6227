/*
 * Opens a pseudo-terminal pair in the constructor, puts the slave into raw mode and the master
 * into non-blocking mode. write and the reads then work on the master, and baudRate reads the
 * slave's settings. read turns the Qt event loop between short polls, so output from code in the
 * same thread can arrive.
 */
#include "ptypair.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair()
{
    char name[256] = {};
    // On failure both descriptors become -1 and the path stays empty, so isValid is false and the
    // destructor closes nothing.
    if (openpty(&masterFd, &slaveFd, name, nullptr, nullptr) != 0) {
        masterFd = slaveFd = -1;
        return;
    }
    termios settings;
    if (tcgetattr(slaveFd, &settings) == 0) {
        cfmakeraw(&settings);
        tcsetattr(slaveFd, TCSANOW, &settings);
    }
    // Non-blocking reads let readAvailable stop on -1 with EAGAIN once the master is drained,
    // instead of hanging.
    fcntl(masterFd, F_SETFL, fcntl(masterFd, F_GETFL) | O_NONBLOCK);
    path = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair()
{
    if (masterFd >= 0)
        ::close(masterFd);
    if (slaveFd >= 0)
        ::close(slaveFd);
}

bool PtyPair::write(const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(masterFd, bytes.constData() + done, bytes.size() - done);
        if (written < 0) {
            // A full master buffer or a signal waits up to 100 ms for room, then retries. Other
            // errors return false, and part of the bytes may already be sent.
            if (errno == EAGAIN || errno == EINTR) {
                pollfd waitFor { masterFd, POLLOUT, 0 };
                poll(&waitFor, 1, 100);
                continue;
            }
            return false;
        }
        done += written;
    }
    return true;
}

QByteArray PtyPair::readAvailable()
{
    QByteArray result;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(masterFd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        result.append(buffer, int(got));
    }
    return result;
}

QByteArray PtyPair::read(int size, int timeoutMs)
{
    QByteArray result = readAvailable();
    QElapsedTimer timer;
    timer.start();
    while (result.size() < size && timer.elapsed() < timeoutMs) {
        // The program under test writes from its event loop.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        pollfd waitFor { masterFd, POLLIN, 0 };
        poll(&waitFor, 1, 5);
        result += readAvailable();
    }
    return result;
}

int PtyPair::baudRate() const
{
    termios settings;
    if (tcgetattr(slaveFd, &settings) != 0)
        return -1;
    switch (cfgetospeed(&settings)) {
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B38400:
        return 38400;
    case B115200:
        return 115200;
    default:
        // A speed outside these four gives 0, while -1 means the slave's settings could not be
        // read.
        return 0;
    }
}
