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

// The object names of the buttons, in their order.
QStringList objectNames(const QList<QAbstractButton *> &buttons);

} // namespace vgrtest

#endif // FORMTESTING_H
