#ifndef SETUPBUTTONNAMES_H
#define SETUPBUTTONNAMES_H

#include <QString>
#include <QStringList>

class QWidget;

namespace vgrtest {

// The object names of the push buttons below the root that the setup shell
// binds: those containing "es_st_" or "ls_st_".
QStringList setupButtonNames(const QWidget *root);

// Why the binding would leave the button of that name unbound: the name is
// split at "_" as the shell splits it (prefix, "st", property, settings
// object, then anything), and the property must exist in the settings
// object of that name, shared for "es" and local for "ls", with its
// presentation information. Empty when it binds.
QString setupButtonNameProblem(const QString &name);

// One "name: problem" line for each setup button below the root that would
// stay unbound; empty when every one binds.
QStringList unboundSetupButtons(const QWidget *root);

} // namespace vgrtest

#endif // SETUPBUTTONNAMES_H
