#ifndef PTYPAIR_H
#define PTYPAIR_H

#include <QByteArray>
#include <QString>

// A pseudo-terminal pair standing in for a serial line: the program under
// test opens the slave by its path, the test writes and reads the master.
// Both ends are raw (no echo, no line editing, no CR/LF translation); the
// test keeps its own slave descriptor open so the line never hangs up while
// a reader closes and reopens its device.
class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isValid() const { return masterFd >= 0; }
    QString slavePath() const { return path; }
    // The master's descriptor (non-blocking), for tests that watch it.
    int masterDescriptor() const { return masterFd; }
    // Writes the bytes to the master in one call, as one chunk.
    bool write(const QByteArray &bytes);
    // Everything the slave side has sent so far, without waiting.
    QByteArray readAvailable();
    // Reads until at least `size` bytes have come or the time is up, turning
    // the event loop meanwhile.
    QByteArray read(int size, int timeoutMs = 2000);
    // The line speed the slave side is set to.
    int baudRate() const;

private:
    int masterFd = -1;
    int slaveFd = -1;
    QString path;
};

#endif // PTYPAIR_H
