#ifndef FRAMEFLASH_H
#define FRAMEFLASH_H

class QWidget;

// One step of the flash that answers a press beside a dialog's framed
// panel: the frame's "frameColored" property toggles (the count goes up
// each time it turns on) until the count reaches the limit, when the count
// is reset and the frame ends uncoloured. The style sheet is applied again
// so its property selector counts anew. Returns whether another step
// should follow.
bool stepFrameFlash(QWidget *frame, int &count, int limit);

#endif // FRAMEFLASH_H
