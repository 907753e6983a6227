/*
 * Singleton that takes bottom-bar presses from the signal emitter and hands them to the shared
 * press handling of AbstractModelInterface, with a 1000 ms long press.
 */
#include "presentation/interfaces/bottombarsmodelinterface.h"

#include "datamodel/signalemitter.h"
#include "presentation/interfaces/bottombarinfo.h"
#include "presentation/interfaces/buttoninfocontainer.h"

#include <QTimer>

namespace {
constexpr int longPressMs = 1000;
} // namespace

BottomBarsModelInterface *BottomBarsModelInterface::instance()
{
    // Created on the first call and never deleted.
    static BottomBarsModelInterface *const interface = new BottomBarsModelInterface;
    return interface;
}

BottomBarsModelInterface::BottomBarsModelInterface() : buttonInfos(new ButtonInfoContainer)
{
    longPressTimer->setInterval(longPressMs);
    SignalEmitter *relay = buttonInfoSignalEmitter();
    connect(relay, &SignalEmitter::signalBottomBarPressed, this,
        &BottomBarsModelInterface::buttonPressed);
    connect(relay, &SignalEmitter::signalBottomBarReleased, this,
        &BottomBarsModelInterface::buttonReleased);
}

void BottomBarsModelInterface::addBottomBarInfo(BottomBarInfo *info)
{
    buttonInfos->addButtonInfo(info);
}

void BottomBarsModelInterface::buttonPressed(BottomBarInfo *bottom_bar_info)
{
    currentButtonInfo = bottom_bar_info;
    pressShownProperty(bottom_bar_info);
}

void BottomBarsModelInterface::buttonReleased(BottomBarInfo *)
{
    // The released info is ignored; the half comes from the info of the press. If that info was
    // deleted meanwhile, the QPointer is null and single_btn makes an enumeration step back.
    releaseShownProperty(currentButtonInfo ? currentButtonInfo->lastButtonType() : single_btn);
}

void BottomBarsModelInterface::openLongPressDialog()
{
    // A long press on a bottom bar only opens the value list.
    openValueListOfShownProperty();
}
