/*
 * Exposes a fixed grid of property informations to item views and keeps the views current. The
 * constructor connects each non-null info's text and validity signals to change notices for its
 * own value cell, and data() reads names and values back on demand. The grid's size is taken once,
 * at construction, so the model never inserts or removes rows afterwards.
 */
#include "widgets/informationtablemodel.h"

#include "presentation/propertyinfo/propertyinfo.h"

#include <QBrush>
#include <QColor>

InformationTableModel::InformationTableModel(
    const QList<QList<PropertyInfo *>> &infos, const QList<QStringList> &names, QObject *parent)
    : QAbstractTableModel(parent)
    , propertyInfos(infos)
    , names(names)
    , m_rowCount(infos.size())
    , m_columnCount(infos.isEmpty() ? 0 : 2 * infos.first().size())
{
    for (int row = 0; row < propertyInfos.size(); ++row) {
        for (int position = 0; position < propertyInfos.at(row).size(); ++position) {
            PropertyInfo *info = propertyInfos.at(row).at(position);
            if (!info)
                continue;
            // The value of the info at position 2 sits in column 5, so a text change repaints that
            // one cell.
            const int column = 2 * position + 1;
            connect(info, &PropertyInfo::textChanged, this, [this, row, column] {
                const QModelIndex cell = index(row, column);
                emit dataChanged(cell, cell, { Qt::DisplayRole });
            });
            connect(info, &PropertyInfo::valueOkChanged, this, [this, row, column] {
                const QModelIndex cell = index(row, column);
                emit dataChanged(cell, cell, { Qt::ForegroundRole });
            });
        }
    }
}

int InformationTableModel::rowCount(const QModelIndex &) const
{
    return m_rowCount;
}

int InformationTableModel::columnCount(const QModelIndex &) const
{
    return m_columnCount;
}

QVariant InformationTableModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    const bool valueColumn = column % 2 == 1;
    // column / 2 maps both columns of a pair back to the info's position (columns 4 and 5 both
    // give 2); value() yields null or an empty name for an index outside the lists.
    PropertyInfo *info = valueColumn ? propertyInfos.value(row).value(column / 2) : nullptr;
    switch (role) {
    case Qt::DisplayRole:
        if (!valueColumn)
            return names.value(row).value(column / 2);
        return info ? QVariant(info->text()) : QVariant();
    case Qt::ForegroundRole:
        // Name cells and empty places fall through to black as well.
        if (info && !info->isValueOk())
            return QBrush(QColor(140, 60, 0), Qt::SolidPattern);
        return QBrush(Qt::black, Qt::SolidPattern);
    default:
        return QVariant();
    }
}
