#ifndef ESHISTORYFILTERPROXYMODEL_H
#define ESHISTORYFILTERPROXYMODEL_H

#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QString>

// Shows the rows of a history table whose message matches the chosen mark
// type. Mode 0 shows every row; mode 1 a row whose message matches the
// include pattern or misses the exclude pattern; mode 2 one that matches the
// include pattern and misses the exclude pattern. GUI thread only.
class ESHistoryFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum FilterMode { AllRows = 0, IncludeOrNotExclude = 1, IncludeAndNotExclude = 2 };

    explicit ESHistoryFilterProxyModel(QObject *parent = nullptr);

    // Compiles both patterns once and filters the rows again at once.
    void setFilter(const QString &include, const QString &exclude, int mode);
    // The patterns of a MarkTypeToShowOnHistoryScreen value (0 alarms and
    // manual marks, 1 basic, 2 other automatic changes, anything else all).
    void setMarkType(int type);

    int mode() const { return filterMode; }
    QString includeText() const { return includePattern.pattern(); }
    QString excludeText() const { return excludePattern.pattern(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QRegularExpression includePattern;
    QRegularExpression excludePattern;
    int filterMode = AllRows;
};

#endif // ESHISTORYFILTERPROXYMODEL_H
