/*
 * Drives a brightness slider from its buttons and from outside brightness changes. A button press
 * computes a target from the current brightness and the step, then sets the slider. The slider's
 * change handler applies the value through the main window, updates the percentage label and
 * restarts the inactivity count. A single-shot repeat timer keeps a held button stepping. Unless
 * the wrapper is always visible, an inactivity timer hides the controls after a fixed number of
 * ticks and then stores the percentage or announces the hide.
 */
#include "screens/setup/brightnesssliderwrapper.h"

#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/localdimmingsetupcontainer.h"
#include "datamodel/remotedimmingsetup.h"
#include "screens/basescreen.h"
#include "widgets/sliderpressfilter.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {

// A held button first repeats after 400 ms, then every 70 ms.
constexpr int repeatFirstMs = 400;
constexpr int repeatNextMs = 70;
constexpr int largestStep = 5;
// With the tick limit of 8, the controls hide after 8 × 300 = 2400 ms without activity.
constexpr int noActivityTickMs = 300;

} // namespace

BrightnessSliderWrapper::BrightnessSliderWrapper(QSlider *slider, QPushButton *increaseButton,
    QPushButton *decreaseButton, QLabel *valueLabel, bool alwaysVisible, QWidget *parent,
    bool standalone)
    : QWidget(parent)
    , pressFilter(new SliderPressFilter(this))
    , slider(slider)
    , increaseButton(increaseButton)
    , decreaseButton(decreaseButton)
    , valueLabel(valueLabel)
    , alwaysVisible(alwaysVisible)
    , standalone(standalone)
{
    pressFilter->setSlider(slider);

    repeatTimer = new QTimer(this);
    repeatTimer->setObjectName(QStringLiteral("repeatTimer"));
    // Single-shot: every press restarts the timer, so repeats chain as timeout, then the press
    // handler, then a restart.
    repeatTimer->setSingleShot(true);
    repeatTimer->setInterval(repeatFirstMs);
    // Always visible wrappers get no inactivity timer; the code that uses it checks it for null.
    if (!alwaysVisible) {
        noActivityTimer = new QTimer(this);
        noActivityTimer->setObjectName(QStringLiteral("noActivityTimer"));
        noActivityTimer->setInterval(noActivityTickMs);
    }

    connect(repeatTimer, &QTimer::timeout, this, &BrightnessSliderWrapper::increaseBrightnessStep);
    if (noActivityTimer) {
        connect(
            noActivityTimer, &QTimer::timeout, this, &BrightnessSliderWrapper::noActivityTimout);
    }
    connect(increaseButton, &QPushButton::pressed, this,
        &BrightnessSliderWrapper::increaseButtonPressed);
    connect(decreaseButton, &QPushButton::pressed, this,
        &BrightnessSliderWrapper::decreaseButtonPressed);
    connect(increaseButton, &QPushButton::released, this,
        &BrightnessSliderWrapper::resetBrightnessStep);
    connect(decreaseButton, &QPushButton::released, this,
        &BrightnessSliderWrapper::resetBrightnessStep);
    connect(slider, &QSlider::valueChanged, this, &BrightnessSliderWrapper::sliderValueChanged);
}

int BrightnessSliderWrapper::percentage(int level)
{
    // level * 100 / 256 in whole numbers, so that exact halves (32 gives
    // 12.5) round away from zero without a floating-point error.
    const int magnitude = (qAbs(level) * 100 + 128) / 256;
    // For example, level 255 gives (25500 + 128) / 256 = 100, and level -32 gives -13.
    return level < 0 ? -magnitude : magnitude;
}

void BrightnessSliderWrapper::showSlider()
{
    showControls();
    restartNoActivityTimer();
}

void BrightnessSliderWrapper::setFollowBrightnessChanges(bool on)
{
    followBrightnessChanges = on;
    // Without a main window the flag is stored but nothing is connected or disconnected.
    BaseScreen *screen = mainWindow();
    if (!screen)
        return;
    if (on) {
        // UniqueConnection keeps repeated calls with on from connecting the slot twice.
        connect(screen, &BaseScreen::brightnessChanged, this,
            &BrightnessSliderWrapper::showUpdatedSlider, Qt::UniqueConnection);
    } else {
        disconnect(screen, &BaseScreen::brightnessChanged, this,
            &BrightnessSliderWrapper::showUpdatedSlider);
    }
}

void BrightnessSliderWrapper::setSliderValue(int value, bool forceApply, bool clampToAlarmMinimum)
{
    // Stored for sliderValueChanged, which runs during setValue. forceApply is cleared once
    // applied; clampToAlarmMinimum holds until the next call.
    this->forceApply = forceApply;
    this->clampToAlarmMinimum = clampToAlarmMinimum;
    // The slider emits nothing for the value it holds.
    if (slider->value() == value)
        sliderValueChanged(value);
    else
        slider->setValue(value);
}

void BrightnessSliderWrapper::updateSetupValue()
{
    RemoteDimmingSetup *setup = ESDataClass::instance()->getLocalSetup()->DimmingSetup();
    const int current = percentage(currentBrightness());
    // Writes only on a change, so an unchanged percentage triggers no setter.
    if (setup->CurrentBrightnessPercentage() != current)
        setup->setCurrentBrightnessPercentage(current);
}

void BrightnessSliderWrapper::increaseButtonPressed()
{
    const int current = currentBrightness();
    // At the maximum the target stays put; otherwise it is capped. With current 253, step 5 and
    // maximum 255, the target is 255. qMax also lifts a current value that lies below the minimum.
    int target = current < slider->maximum() ? qMin(current + step, slider->maximum()) : current;
    pressTowards(qMax(target, slider->minimum()));
}

void BrightnessSliderWrapper::decreaseButtonPressed()
{
    const int current = currentBrightness();
    // The decrease mirrors the increase: floored at the minimum, unchanged at or below it.
    pressTowards(current > slider->minimum() ? qMax(current - step, slider->minimum()) : current);
}

void BrightnessSliderWrapper::pressTowards(int target)
{
    repeatTimer->start();
    showControls();
    setSliderValue(target, false, true);
    restartNoActivityTimer();
}

void BrightnessSliderWrapper::sliderValueChanged(int value)
{
    // Applied only when the value differs from the current brightness or is forced, and never
    // while an outside level is being shown.
    if (!showingOutsideLevel && (value != currentBrightness() || forceApply)) {
        if (BaseScreen *screen = mainWindow())
            screen->setBrightness(value, alwaysVisible && clampToAlarmMinimum);
        forceApply = false;
    }
    // The label uses the same rounding as the stored value: slider value 128 shows "50%".
    valueLabel->setText(QString::number(percentage(value)) + QLatin1Char('%'));
    if (!alwaysVisible) {
        if (followBrightnessChanges)
            showSlider();
        restartNoActivityTimer();
    }
    emit valueChanged(value);
}

void BrightnessSliderWrapper::showControls()
{
    slider->show();
    slider->raise();
    valueLabel->show();
    valueLabel->raise();
}

void BrightnessSliderWrapper::hideBrightnessSlider()
{
    slider->hide();
    valueLabel->hide();
}

// A held button steps by 1 at the press, by 2 after the first pause and one
// more at each later repeat, up to 5.
void BrightnessSliderWrapper::increaseBrightnessStep()
{
    // After the first pause the repeats use the shorter interval.
    repeatTimer->setInterval(repeatNextMs);
    if (step < largestStep)
        ++step;
    // The press handler restarts the repeat timer, which keeps the repeat going while the button
    // stays down.
    if (increaseButton->isDown())
        increaseButtonPressed();
    if (decreaseButton->isDown())
        decreaseButtonPressed();
}

void BrightnessSliderWrapper::resetBrightnessStep()
{
    step = 1;
    repeatTimer->stop();
    repeatTimer->setInterval(repeatFirstMs);
    // On release only a wrapper that is neither standalone nor always visible maps the brightness
    // onto a preset.
    if (!standalone && !alwaysVisible)
        updateColorSchemeToMatchBrightness(currentBrightness());
}

// The day preset's own brightness is not needed: anything above twilight is
// day.
void BrightnessSliderWrapper::updateColorSchemeToMatchBrightness(int brightness)
{
    ESLocalSetup *local = ESDataClass::instance()->getLocalSetup();
    LocalDimmingSetupContainer *presets = local->DimmingSetupContainer();
    QString letter;
    // The order matters: off is tested first, then night, then above twilight. With limits of 10,
    // 60 and 150, a brightness of 100 gives "K" and 200 gives "D".
    if (brightness <= presets->OffDimmingSetup()->Brightness())
        letter = QStringLiteral("O");
    else if (brightness <= presets->NightDimmingSetup()->Brightness())
        letter = QStringLiteral("N");
    else if (brightness > presets->TwilightDimmingSetup()->Brightness())
        letter = QStringLiteral("D");
    else
        letter = QStringLiteral("K");

    // Both setters compare first and signal only a change.
    RemoteDimmingSetup *setup = local->DimmingSetup();
    setup->setDimmingPreset(letter);
    setup->setColorPalette(letter);
}

void BrightnessSliderWrapper::noActivityTimout()
{
    ++noActivityTicks;
    // Each tick re-maps the colour scheme, except while a button is held.
    if (!standalone && !increaseButton->isDown() && !decreaseButton->isDown())
        updateColorSchemeToMatchBrightness(currentBrightness());
    // The count is reset by every activity, so only eight quiet ticks in a row reach the hide.
    if (noActivityTicks != noActivityTickLimit)
        return;
    hideBrightnessSlider();
    if (standalone)
        emit sliderHidden();
    else
        updateSetupValue();
    // The count is reset and the timer stopped until the next showSlider or slider change restarts
    // it.
    noActivityTicks = 0;
    noActivityTimer->stop();
}

void BrightnessSliderWrapper::showUpdatedSlider(int slider_value)
{
    // Outside levels are shown only while the parent is visible; otherwise the slider keeps its
    // value.
    if (parentWidget() && parentWidget()->isVisible()) {
        // Shown, never applied or stored again.
        showingOutsideLevel = true;
        slider->setValue(slider_value);
        showingOutsideLevel = false;
    }
}

BaseScreen *BrightnessSliderWrapper::mainWindow() const
{
    // The top-level window, or null when it is not a BaseScreen.
    return qobject_cast<BaseScreen *>(window());
}

// Outside a main window (a page built on its own) the slider's value stands
// for the brightness and nothing reaches the backlight.
int BrightnessSliderWrapper::currentBrightness() const
{
    const BaseScreen *screen = mainWindow();
    return screen ? int(screen->getBrightness()) : slider->value();
}

void BrightnessSliderWrapper::restartNoActivityTimer()
{
    if (!noActivityTimer)
        return;
    noActivityTimer->start();
    // Restarting also zeroes the tick count, so a hide always needs a full run of quiet ticks.
    noActivityTicks = 0;
}
