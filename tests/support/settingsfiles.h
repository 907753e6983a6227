#ifndef SETTINGSFILES_H
#define SETTINGSFILES_H

#include <QByteArray>
#include <QString>

namespace vgrtest {

// The settings directory of the product under test, relative to the test's
// working directory.
QString settingsDirectory();

// Writes or reads a settings file by its name without ".txt", such as
// "JB_AlertSetup" or "CU_DisplaySetup"; a file that cannot be read reads as
// empty text. Writing reports a failure through QTest.
void writeSettingsFile(const QString &name, const QByteArray &content);
QString readSettingsFile(const QString &name);

} // namespace vgrtest

#endif // SETTINGSFILES_H
