#ifndef MODELTEXTS_H
#define MODELTEXTS_H

#include <QStringList>

class QAbstractItemModel;

// The texts a table view shows of a model, top to bottom or left to right.
namespace vgrtest {

QStringList rowHeaderTexts(const QAbstractItemModel &model);
QStringList columnTexts(const QAbstractItemModel &model, int column);
QStringList rowTexts(const QAbstractItemModel &model, int row);

} // namespace vgrtest

#endif // MODELTEXTS_H
