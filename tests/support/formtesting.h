#ifndef FORMTESTING_H
#define FORMTESTING_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractButton;

namespace vgrtest {

// A form built on a plain root widget, as its page class builds it on
// itself.
template <typename Form> struct BuiltForm
{
    BuiltForm() { form.setupUi(&root); }

    template <typename T> T *child(const QString &name) const { return root.findChild<T *>(name); }

    QWidget root;
    Form form;
};

// The object name of the widget that holds the widget in a form's tree: a
// scroll area's own viewport is not part of the tree.
QString formParentName(const QWidget *widget);

// The object names of the buttons, in their order.
QStringList objectNames(const QList<QAbstractButton *> &buttons);

} // namespace vgrtest

#endif // FORMTESTING_H
