/*
 * Advances a frame flash one step per call by toggling a dynamic property and reapplying the style
 * sheet. With limit 3, calls one to five colour, clear, colour, clear and colour; the sixth finds
 * the count at 3, resets it, clears the frame and returns false.
 */
#include "widgets/dialogs/frameflash.h"

#include <QVariant>
#include <QWidget>

namespace {
const char frameColoredProperty[] = "frameColored";
} // namespace

bool stepFrameFlash(QWidget *frame, int &count, int limit)
{
    bool more = true;
    if (count >= limit) {
        count = 0;
        frame->setProperty(frameColoredProperty, false);
        more = false;
    } else if (frame->property(frameColoredProperty).toBool()) {
        frame->setProperty(frameColoredProperty, false);
    } else {
        ++count;
        frame->setProperty(frameColoredProperty, true);
    }
    frame->setStyleSheet(frame->styleSheet());
    return more;
}
