#include "widgets/sliderpressfilter.h"

#include <QAbstractSlider>
#include <QMouseEvent>

#include <cstdlib>

namespace {

// Presses this close to the handle, in pixels, grab the handle.
constexpr int handleGrabDistance = 49;

} // namespace

SliderPressFilter::SliderPressFilter(QObject *parent) : QObject(parent) { }

void SliderPressFilter::setSlider(QAbstractSlider *slider)
{
    m_slider = slider;
    if (m_slider)
        m_slider->installEventFilter(this);
}

bool SliderPressFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (m_slider && watched == m_slider && event->type() == QEvent::MouseButtonPress)
        return jumpToPressedPosition(static_cast<QMouseEvent *>(event));
    return false;
}

bool SliderPressFilter::jumpToPressedPosition(QMouseEvent *event)
{
    const int height = m_slider->height();
    const qint64 range = qint64(m_slider->maximum()) - m_slider->minimum();
    // A slider without a range or without height has no place to jump to;
    // it handles the press itself.
    if (range <= 0 || height <= 0)
        return false;
    // Pixels from the bottom edge, where the minimum lies.
    const int handlePosition
        = static_cast<int>(double(height) * (m_slider->value() - m_slider->minimum()) / range);
    const int pressPosition = std::abs(qRound(event->localPos().y()) - height);
    if (std::abs(pressPosition - handlePosition) <= handleGrabDistance)
        return false;
    m_slider->setValue(
        static_cast<int>(double(range) * pressPosition / height + m_slider->minimum()));
    return true;
}
