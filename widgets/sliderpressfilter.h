#ifndef SLIDERPRESSFILTER_H
#define SLIDERPRESSFILTER_H

#include <QObject>

class QAbstractSlider;
class QMouseEvent;

// Makes a vertical slider jump to where it is pressed instead of paging one
// step towards the press. A press near the handle is left to the slider, so
// the operator can still grab and drag it.
class SliderPressFilter : public QObject
{
    Q_OBJECT

public:
    explicit SliderPressFilter(QObject *parent = nullptr);

    // Installs the filter on the slider; the slider is not owned.
    void setSlider(QAbstractSlider *slider);
    QAbstractSlider *slider() const { return m_slider; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    // True when the press set the value and is consumed.
    bool jumpToPressedPosition(QMouseEvent *event);

private:
    QAbstractSlider *m_slider = nullptr;
};

#endif // SLIDERPRESSFILTER_H
