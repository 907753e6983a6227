#ifndef BUTTONTYPE_H
#define BUTTONTYPE_H

#include <QMetaType>

// Which part of a runtime data button was pressed: the upper half steps to
// the next entry, the lower half to the previous one, and the single button
// covers the whole face.
enum ButtonType { up_btn = 0, down_btn = 1, single_btn = 2 };

Q_DECLARE_METATYPE(ButtonType)

#endif // BUTTONTYPE_H
