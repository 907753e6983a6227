#ifndef BRIGHTNESSSLIDERWRAPPER_H
#define BRIGHTNESSSLIDERWRAPPER_H

#include <QWidget>

class BaseScreen;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class SliderPressFilter;

// Drives a brightness control of the display: a vertical slider, its
// increase and decrease buttons and a percentage label, all owned by the
// host's form. Every value goes to the backlight through the main window,
// which the wrapper reaches as its own top-level window. A held button
// repeats with a growing step; unless always visible, the slider hides after
// a pause without activity. Unless standalone, the brightness is mapped back
// onto the dimming settings: the matching preset letter and the current
// percentage.
class BrightnessSliderWrapper : public QWidget
{
    Q_OBJECT

public:
    BrightnessSliderWrapper(QSlider *slider, QPushButton *increaseButton,
        QPushButton *decreaseButton, QLabel *valueLabel, bool alwaysVisible, QWidget *parent,
        bool standalone);

    // The percentage shown and stored for a backlight level 0..255: the
    // level / 2.56 to the nearest integer, halves away from zero.
    static int percentage(int level);

    void showSlider();
    // On: the slider follows every brightness put into effect elsewhere.
    void setFollowBrightnessChanges(bool on);
    // forceApply: apply the value also when it is the current brightness.
    // clampToAlarmMinimum: passed on with the value by an always visible
    // wrapper.
    void setSliderValue(int value, bool forceApply, bool clampToAlarmMinimum);

public slots:
    // Writes the current brightness percentage to the dimming settings.
    void updateSetupValue();

signals:
    void valueChanged(int value);
    // A standalone wrapper hid the slider after the pause.
    void sliderHidden();

private slots:
    void increaseButtonPressed();
    void decreaseButtonPressed();
    void sliderValueChanged(int value);
    void hideBrightnessSlider();
    void increaseBrightnessStep();
    void resetBrightnessStep();
    void updateColorSchemeToMatchBrightness(int brightness);
    void noActivityTimout();
    void showUpdatedSlider(int slider_value);

private:
    BaseScreen *mainWindow() const;
    int currentBrightness() const;
    // The rest of a button press once its target value is known.
    void pressTowards(int target);
    void showControls();
    void restartNoActivityTimer();

    SliderPressFilter *pressFilter;
    QSlider *slider;
    QPushButton *increaseButton;
    QPushButton *decreaseButton;
    QLabel *valueLabel;
    bool alwaysVisible;
    bool followBrightnessChanges = false;
    QTimer *repeatTimer = nullptr;
    int step = 1;
    QTimer *noActivityTimer = nullptr;
    int noActivityTicks = 0;
    const int noActivityTickLimit = 8;
    bool standalone;
    bool forceApply = false;
    bool clampToAlarmMinimum = true;
    // Set while the slider shows a level put into effect elsewhere, which
    // need not be the stored one (an alarm level, a preview).
    bool showingOutsideLevel = false;
};

#endif // BRIGHTNESSSLIDERWRAPPER_H
