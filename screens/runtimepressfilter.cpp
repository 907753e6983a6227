/*
 * Turns presses on watched widgets into a reveal of the runtime screens' side and bottom
 * information, and consumes only an echogram press that did the revealing.
 */
#include "screens/runtimepressfilter.h"

#include "screens/runtimescreens.h"
#include "screens/runtimewidgetes.h"

#include <QEvent>

RuntimePressFilter::RuntimePressFilter(QObject *parent)
    : QObject(parent), runtimeScreens(qobject_cast<RuntimeScreens *>(parent))
{ }

bool RuntimePressFilter::eventFilter(QObject *obj, QEvent *event)
{
    // Without a RuntimeScreens parent the filter lets every event through.
    if (event->type() != QEvent::MouseButtonPress || !runtimeScreens)
        return false;
    if (obj->objectName() == QLatin1String("unit_button")
        || obj->objectName() == QLatin1String("transducer_select_button"))
        return false;
    const bool wasShown = runtimeScreens->isSideInfoShown();
    runtimeScreens->showSideAndBottomInfo();
    return !wasShown && qobject_cast<RuntimeWidgetES *>(obj);
}
