#include "presentation/interfaces/buttoninfocontainer.h"

#include "presentation/interfaces/bottombarinfo.h"
#include "presentation/interfaces/runtimebuttoninfo.h"

#include <QVariant>

namespace {

QByteArray keyOf(const QObject *button)
{
    const QStringList parts = button->objectName().split(QLatin1Char('_'));
    return (parts.value(2) + QLatin1Char('_') + parts.value(3)).toLatin1();
}

} // namespace

ButtonInfoContainer::ButtonInfoContainer(QObject *parent) : QObject(parent)
{
    static const bool registered = [] {
        qRegisterMetaType<AbstractButtonInfo *>("AbstractButtonInfo *");
        qRegisterMetaType<RuntimeButtonInfo *>("RuntimeButtonInfo *");
        qRegisterMetaType<BottomBarInfo *>("BottomBarInfo *");
        return true;
    }();
    Q_UNUSED(registered)
}

void ButtonInfoContainer::addButtonInfo(RuntimeButtonInfo *info)
{
    keep(info, QVariant::fromValue(info));
}

void ButtonInfoContainer::addButtonInfo(BottomBarInfo *info)
{
    keep(info, QVariant::fromValue(info));
}

// A button info listens to its choice and its shown property for good, so
// one replaced by a new binding of the same button must not live on.
void ButtonInfoContainer::keep(AbstractButtonInfo *info, const QVariant &value)
{
    const QByteArray key = info->key().toLatin1();
    QObject *previous = property(key.constData()).value<QObject *>();
    setProperty(key.constData(), value);
    if (previous && previous != info)
        delete previous;
}

// Looked up by the same key the infos are kept under.
AbstractButtonInfo *ButtonInfoContainer::buttonInfoFor(QObject *button) const
{
    if (!button)
        return nullptr;
    const QVariant value = property(keyOf(button).constData());
    return qobject_cast<AbstractButtonInfo *>(value.value<QObject *>());
}

RuntimeButtonInfo *ButtonInfoContainer::runtimeButtonInfoFor(QObject *button) const
{
    return qobject_cast<RuntimeButtonInfo *>(buttonInfoFor(button));
}

BottomBarInfo *ButtonInfoContainer::bottomBarInfoFor(QObject *button) const
{
    return qobject_cast<BottomBarInfo *>(buttonInfoFor(button));
}
