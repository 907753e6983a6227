/*
 * Button info of a bottom bar: binds to the property its choice names and relays presses and
 * releases to BottomBarsModelInterface through the shared signal emitter.
 */
#include "presentation/interfaces/bottombarinfo.h"

#include "datamodel/signalemitter.h"

namespace {
const char notInitialized[]
    = "runtime_setup_property_info not initialized (BottomBarInfo::BottomBarInfo())";
// Passed where RuntimeButtonInfo passes true, the one difference in how the two resolve their
// choice.
constexpr bool runtimeValuesFirst = false;
} // namespace

BottomBarInfo::BottomBarInfo(
    RuntimeScreenButton *button, EnumPropertyInfo *informationChoice, QObject *parent)
    : AbstractButtonInfo(button, informationChoice, parent)
{
    setShownPropertyInfo(findChosenProperty(runtimeValuesFirst, notInitialized));
}

void BottomBarInfo::changePropertyInfo(QString)
{
    // The new choice text is ignored; the binding is resolved again from the choice itself.
    rebindToChoice(runtimeValuesFirst, notInitialized);
}

// The half is recorded first: the listeners ask for it.
void BottomBarInfo::buttonPressed(ButtonType button_type)
{
    m_lastButtonType = button_type;
    emit buttonInfoSignalEmitter()->signalBottomBarPressed(this);
}

void BottomBarInfo::buttonReleased()
{
    emit buttonInfoSignalEmitter()->signalBottomBarReleased(this);
}
