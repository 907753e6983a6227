#include "widgets/listitemsizing.h"

#include "screens/customlayout.h"

#include <QListWidget>
#include <QtGlobal>

namespace {
constexpr int designRowHeight = 55;
} // namespace

void fitListToItems(QListWidget *list, int designMaxHeight)
{
    const double sy = CustomLayout::getScaleY();
    const int rowHeight = int(designRowHeight * sy);
    const int rows = list->count();
    for (int row = 0; row < rows; ++row) {
        QListWidgetItem *item = list->item(row);
        // An item without a width hint (-1) would make the whole hint
        // invalid, which the list drops; the list stretches the rows anyway.
        item->setSizeHint(QSize(qMax(0, item->sizeHint().width()), rowHeight));
    }
    // The rows, the list's padding and spacing around each row, and its frame.
    const int height = int(int(rows * designRowHeight * sy) + sy * (2 * rows + 2) + 6);
    const int maxHeight = int(designMaxHeight * sy);
    list->setMaximumHeight(maxHeight);
    list->resize(list->width(), qMin(height, maxHeight));
}
