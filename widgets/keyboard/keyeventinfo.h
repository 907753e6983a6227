#ifndef KEYEVENTINFO_H
#define KEYEVENTINFO_H

#include <QEvent>
#include <QString>

// One key of an on-screen keyboard: a key press (type 6) with a Qt key code,
// or the Unicode value of a character key's character, and the key's text.
// Deliberately not a registered meta type: it only travels over direct
// connections inside the GUI thread.
struct KeyEventInfo
{
    int eventType = QEvent::KeyPress;
    int key = 0;
    QString text;
};

#endif // KEYEVENTINFO_H
