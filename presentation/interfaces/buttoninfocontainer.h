#ifndef BUTTONINFOCONTAINER_H
#define BUTTONINFOCONTAINER_H

#include <QObject>

class AbstractButtonInfo;
class BottomBarInfo;
class RuntimeButtonInfo;

// The button infos of one kind of runtime button, kept as dynamic properties
// named by each info's key (choice setting and page settings object, such
// as "Information1_RuntimeScreenSetupA").
class ButtonInfoContainer : public QObject
{
    Q_OBJECT

public:
    explicit ButtonInfoContainer(QObject *parent = nullptr);

    // Keeps the info under its key; an info kept there before is deleted.
    void addButtonInfo(RuntimeButtonInfo *info);
    void addButtonInfo(BottomBarInfo *info);

    // The info of a runtime button, found by the key in its object name;
    // null when none is kept.
    AbstractButtonInfo *buttonInfoFor(QObject *button) const;
    RuntimeButtonInfo *runtimeButtonInfoFor(QObject *button) const;
    BottomBarInfo *bottomBarInfoFor(QObject *button) const;

private:
    void keep(AbstractButtonInfo *info, const QVariant &value);
};

#endif // BUTTONINFOCONTAINER_H
