/*
 * Collects the object names of a list of buttons, one per button and in the list's order, so a
 * test can compare them with the names it expects.
 */
#include "formtesting.h"

#include <QAbstractButton>

namespace vgrtest {

QStringList objectNames(const QList<QAbstractButton *> &buttons)
{
    QStringList names;
    for (const QAbstractButton *button : buttons)
        names.append(button->objectName());
    return names;
}

} // namespace vgrtest
