#include "screens/setup/brightnesssliderwrapper.h"

BrightnessSliderWrapper::BrightnessSliderWrapper(QSlider *slider, QPushButton *increaseButton,
    QPushButton *decreaseButton, QLabel *valueLabel, bool alwaysVisible, QWidget *parent,
    bool standalone)
    : QWidget(parent)
    , slider(slider)
    , increaseButton(increaseButton)
    , decreaseButton(decreaseButton)
    , valueLabel(valueLabel)
    , alwaysVisible(alwaysVisible)
    , standalone(standalone)
{ }
