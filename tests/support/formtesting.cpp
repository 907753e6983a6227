#include "formtesting.h"

#include <QAbstractButton>

namespace vgrtest {

QString formParentName(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (parent && parent->objectName() == QLatin1String("qt_scrollarea_viewport"))
        parent = parent->parentWidget();
    return parent ? parent->objectName() : QString();
}

QStringList objectNames(const QList<QAbstractButton *> &buttons)
{
    QStringList names;
    for (const QAbstractButton *button : buttons)
        names.append(button->objectName());
    return names;
}

} // namespace vgrtest
