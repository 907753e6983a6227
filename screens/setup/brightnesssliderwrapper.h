#ifndef BRIGHTNESSSLIDERWRAPPER_H
#define BRIGHTNESSSLIDERWRAPPER_H

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;

// Stand-in: the brightness slider with its step buttons and value text, so
// far only keeping them; the brightness slider issue completes it.
class BrightnessSliderWrapper : public QWidget
{
    Q_OBJECT

public:
    BrightnessSliderWrapper(QSlider *slider, QPushButton *increaseButton,
        QPushButton *decreaseButton, QLabel *valueLabel, bool alwaysVisible, QWidget *parent,
        bool standalone);

signals:
    void sliderHidden();

private:
    QSlider *slider;
    QPushButton *increaseButton;
    QPushButton *decreaseButton;
    QLabel *valueLabel;
    bool alwaysVisible;
    bool standalone;
};

#endif // BRIGHTNESSSLIDERWRAPPER_H
