#ifndef INFORMATIONTABLEMODEL_H
#define INFORMATIONTABLEMODEL_H

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class PropertyInfo;

// A grid of property informations for item views: row r holds its infos as
// pairs of columns, the name of info i in column 2i and its value in column
// 2i + 1. A value that is not ok is drawn in a warning colour. Entries may
// be null (an empty place in the grid); every row has as many entries as the
// first one.
class InformationTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    InformationTableModel(const QList<QList<PropertyInfo *>> &infos,
        const QList<QStringList> &names, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<QList<PropertyInfo *>> propertyInfos;
    QList<QStringList> names;
    int m_rowCount = 0;
    int m_columnCount = 0;
};

#endif // INFORMATIONTABLEMODEL_H
