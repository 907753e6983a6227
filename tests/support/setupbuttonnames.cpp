/*
 * Checks that the setup buttons under a widget have object names the binding can resolve.
 * setupButtonNames picks buttons by name pattern. setupButtonNameProblem splits one name and looks
 * up, in turn, the prefix, the settings object in the shared or local tree of ESDataClass, its Qt
 * property and its ESDataInfoClass entry. unboundSetupButtons joins the two into report lines. The
 * settings trees are read from the data singleton on each call, so it must hold its setup before a
 * check runs.
 */
#include "setupbuttonnames.h"

#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/essetup.h"
#include "presentation/registry/esdatainfoclass.h"

#include <QPushButton>
#include <QRegularExpression>

namespace vgrtest {

namespace {

// Not anchored, so "es_st_" or "ls_st_" may stand anywhere in the name, not only at its start.
const QRegularExpression bindingPattern(QStringLiteral("((es)|(ls))_st_"));

// The settings object of that name in the shared or the local tree.
const QObject *settingsObject(bool local, const QString &objectName)
{
    ESDataClass *data = ESDataClass::instance();
    const QObject *root = local ? static_cast<const QObject *>(data->getLocalSetup())
                                : static_cast<const QObject *>(data->getSetup());
    if (!root)
        return nullptr;
    // findChild searches only descendants, so the root itself is compared first.
    if (root->objectName() == objectName)
        return root;
    return root->findChild<QObject *>(objectName);
}

} // namespace

QStringList setupButtonNames(const QWidget *root)
{
    QStringList names;
    if (!root)
        return names;
    const QList<QPushButton *> buttons = root->findChildren<QPushButton *>();
    for (const QPushButton *button : buttons) {
        if (bindingPattern.match(button->objectName()).hasMatch())
            names.append(button->objectName());
    }
    return names;
}

QString setupButtonNameProblem(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('_'));
    // Example: "es_st_Range_CX40Setup" splits into es, st, Range and CX40Setup; any parts after
    // the fourth are ignored, and the second part is not examined here.
    if (parts.size() < 4)
        return QStringLiteral("fewer than four parts");
    const QString &prefix = parts.at(0);
    if (prefix != QLatin1String("es") && prefix != QLatin1String("ls"))
        return QStringLiteral("prefix \"%1\" is neither es nor ls").arg(prefix);
    const QString &property = parts.at(2);
    const QString &objectName = parts.at(3);
    const bool local = prefix == QLatin1String("ls");
    const QObject *settings = settingsObject(local, objectName);
    if (!settings) {
        return QStringLiteral("no %1 settings object \"%2\"")
            .arg(local ? QStringLiteral("local") : QStringLiteral("shared"), objectName);
    }
    // The property is looked up by its Latin-1 name among the meta-object's properties, inherited
    // ones included.
    if (settings->metaObject()->indexOfProperty(property.toLatin1().constData()) < 0)
        return QStringLiteral("\"%1\" has no property \"%2\"").arg(objectName, property);
    if (!ESDataInfoClass::instance()->getSetupPropertyInfo(prefix, property, objectName))
        return QStringLiteral("no setup information for %1 of \"%2\"").arg(property, objectName);
    return QString();
}

QStringList unboundSetupButtons(const QWidget *root)
{
    QStringList problems;
    const QStringList names = setupButtonNames(root);
    for (const QString &name : names) {
        const QString problem = setupButtonNameProblem(name);
        if (!problem.isEmpty())
            problems.append(name + QStringLiteral(": ") + problem);
    }
    return problems;
}

} // namespace vgrtest
