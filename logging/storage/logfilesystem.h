#ifndef LOGFILESYSTEM_H
#define LOGFILESYSTEM_H

#include <QString>

// File-system steps shared by the log writers: the running-number files kept
// in internal storage, and the permissions of log folders and published files,
// set directly on the path instead of through a command line.
class LogFileSystem
{
public:
    // One 32-bit signed big-endian number. False, and the number untouched,
    // when the file is missing, short, negative, or leaves no room for the
    // next number.
    static bool readRunningNumber(const QString &path, int &number);
    // Replaces the file atomically; false when it cannot be written.
    static bool writeRunningNumber(const QString &path, int number);

    // Creates the folder with its missing parents, then makes it rwxrwxr-x.
    static bool makeSharedFolder(const QString &path);
    // rwxrwxr-x on an existing folder.
    static bool setSharedFolderPermissions(const QString &path);
    // rw-rw-r-- on an existing file (through a link, on the file it names).
    static bool setSharedFilePermissions(const QString &path);
};

#endif // LOGFILESYSTEM_H
