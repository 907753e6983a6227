/*
 * Button info of a runtime information button: binds to the property its choice names, runtime
 * values first, and relays presses and releases to RuntimeModelInterface through the shared signal
 * emitter.
 */
#include "presentation/interfaces/runtimebuttoninfo.h"

#include "datamodel/signalemitter.h"

namespace {
// Text handed to the lookup, which throws it when the choice names no property.
const char notInitialized[]
    = "runtime_setup_property_info not initialized (RuntimeButtonInfo::RuntimeButtonInfo())";
constexpr bool runtimeValuesFirst = true;
} // namespace

RuntimeButtonInfo::RuntimeButtonInfo(
    RuntimeScreenButton *button, EnumPropertyInfo *informationChoice, QObject *parent)
    : AbstractButtonInfo(button, informationChoice, parent)
{
    setShownPropertyInfo(findChosenProperty(runtimeValuesFirst, notInitialized));
}

void RuntimeButtonInfo::changePropertyInfo(QString)
{
    // Ignores the new text and resolves the binding again from the choice.
    rebindToChoice(runtimeValuesFirst, notInitialized);
}

// The half is recorded first: the listeners ask for it.
void RuntimeButtonInfo::buttonPressed(ButtonType button_type)
{
    m_lastButtonType = button_type;
    emit buttonInfoSignalEmitter()->signalRuntimeButtonPressed(this);
}

void RuntimeButtonInfo::buttonReleased()
{
    emit buttonInfoSignalEmitter()->signalRuntimeButtonReleased(this);
}
