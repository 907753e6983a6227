/*
 * Reads a model's display texts as lists: the vertical header of each row, the cells of one
 * column, or the cells of one row. It uses only top-level row and column counts, and a value that
 * cannot be converted to a string gives an empty text.
 */
#include "modeltexts.h"

#include <QAbstractItemModel>

namespace vgrtest {

QStringList rowHeaderTexts(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.headerData(row, Qt::Vertical).toString());
    return texts;
}

QStringList columnTexts(const QAbstractItemModel &model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.data(model.index(row, column)).toString());
    return texts;
}

QStringList rowTexts(const QAbstractItemModel &model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts.append(model.data(model.index(row, column)).toString());
    return texts;
}

} // namespace vgrtest
