#ifndef ESHISTORYMODEL_H
#define ESHISTORYMODEL_H

#include "logging/history/basichistorypoint.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QString>
#include <QStringList>

class ESOptionsSetup;
class HistoryLogger;

// One channel's depth history as a table of time, depth and message texts:
// a depth row about once a minute (one of six 10-s points) and a row for
// every event mark, oldest at the top, at most a day of depth rows. Texts
// are formatted once, when a row is added; the depth unit is the one shown
// when the row was made. GUI thread only.
class ESHistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // A day of minutes and one more.
    static constexpr int maxDepthRows = 1441;
    // Depths at or below this many metres are shown as "-".
    static constexpr float shallowestDepth = 0.1f;

    explicit ESHistoryModel(int channel, QObject *parent = nullptr);

    // Not owned; loads its whole history and follows it from then on.
    void setHistoryLogger(HistoryLogger *logger);

    void appendRow(const QDateTime &time, float depth, const QString &message);
    void clearRows();

    int channelIndex() const { return channel; }
    int depthRows() const { return depthRowCount; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The time text of every row.
    static QString timeText(const QDateTime &time);

signals:
    void aboutToInitialize();
    void finishedInitialization();

public slots:
    void initializeData();
    void addHistoryPoint(BasicHistoryPoint point);
    void addMarkPoint(BasicHistoryPoint point);

private:
    QString depthText(float depth);

    HistoryLogger *historyLogger = nullptr;
    const int channel;
    QStringList timeTexts;
    QStringList depthTexts;
    QStringList messageTexts;
    int depthRowCount = 0;
    int pointCounter = 0;
    ESOptionsSetup *optionsSetup = nullptr;
};

#endif // ESHISTORYMODEL_H
