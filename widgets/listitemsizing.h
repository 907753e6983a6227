#ifndef LISTITEMSIZING_H
#define LISTITEMSIZING_H

class QListWidget;

// Gives every item of a touch list the row height of 55 design pixels and
// makes the list as tall as its rows, but no taller than its design height;
// both follow the vertical screen scale. The maximum is recomputed from the
// design height each time, so repeated fillings never let it drift.
void fitListToItems(QListWidget *list, int designMaxHeight);

#endif // LISTITEMSIZING_H
