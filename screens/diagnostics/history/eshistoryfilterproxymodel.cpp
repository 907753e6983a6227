/*
 * Passes to the table only those history rows whose message text matches the chosen mark type.
 * setMarkType maps a type to an include pattern, an exclude pattern and a mode, setFilter compiles
 * them and refilters, and filterAcceptsRow tests the message column of each source row against
 * both.
 */
#include "screens/diagnostics/history/eshistoryfilterproxymodel.h"

namespace {

// Must match the message column of the history model.
constexpr int messageColumn = 2;

} // namespace

ESHistoryFilterProxyModel::ESHistoryFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{ }

void ESHistoryFilterProxyModel::setFilter(const QString &include, const QString &exclude, int mode)
{
    includePattern = QRegularExpression(include);
    excludePattern = QRegularExpression(exclude);
    includePattern.optimize();
    excludePattern.optimize();
    filterMode = mode;
    // Without this the proxy keeps the rows it accepted under the previous patterns.
    invalidateFilter();
}

void ESHistoryFilterProxyModel::setMarkType(int type)
{
    switch (type) {
    case 0:
        setFilter(QStringLiteral("(Alarm)|(Alert)|(Alr)|(Warn)|(Manual)|(Reboot)"),
            QStringLiteral("auto"), IncludeAndNotExclude);
        break;
    case 1:
        // In this mode a depth row with no message also passes, since it misses every exclude
        // word.
        setFilter(QStringLiteral("Range"),
            QStringLiteral("(auto)|(Alarm)|(Alert)|(Alr)|(Warn)|(Manual)|(Reboot)"),
            IncludeOrNotExclude);
        break;
    case 2:
        setFilter(QStringLiteral("auto"),
            QStringLiteral("(Range)|(Alarm)|(Alert)|(Alr)|(Warn)|(Manual)|(Reboot)"),
            IncludeAndNotExclude);
        break;
    default:
        setFilter(QString(), QString(), AllRows);
        break;
    }
}

bool ESHistoryFilterProxyModel::filterAcceptsRow(
    int sourceRow, const QModelIndex &sourceParent) const
{
    if (filterMode == AllRows)
        return true;
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const QString text
        = source->data(source->index(sourceRow, messageColumn, sourceParent)).toString();
    const bool included = includePattern.match(text).hasMatch();
    const bool excluded = excludePattern.match(text).hasMatch();
    if (filterMode == IncludeOrNotExclude)
        return included || !excluded;
    return included && !excluded;
}
