/*
 * Writes and reads text settings files under a relative directory, so they land beneath the
 * current working directory.
 */
#include "settingsfiles.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace vgrtest {

QString settingsDirectory()
{
    return QStringLiteral("Setup_Files/VGR 200/");
}

void writeSettingsFile(const QString &name, const QByteArray &content)
{
    QDir().mkpath(settingsDirectory());
    QFile file(settingsDirectory() + name + QStringLiteral(".txt"));
    // On failure, QVERIFY2 and QCOMPARE return only from this helper, and the caller keeps
    // running.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.fileName()));
    QCOMPARE(file.write(content), qint64(content.size()));
}

QString readSettingsFile(const QString &name)
{
    QFile file(settingsDirectory() + name + QStringLiteral(".txt"));
    // A missing or unreadable file reads as an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace vgrtest
