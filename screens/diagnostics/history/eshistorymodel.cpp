/*
 * Builds one channel's history table from a history logger: initializeData replays every stored
 * point, and afterwards the logger's signals add each new point as it arrives. Plain points are
 * thinned to one depth row per six 10-s points, while mark points always become a row carrying
 * their text. appendRow formats the texts, inserts the row at the bottom and trims the oldest rows
 * once the depth-row limit is reached. The aboutToInitialize and finishedInitialization signals
 * bracket each full reload so a view can detach meanwhile.
 */
#include "screens/diagnostics/history/eshistorymodel.h"

#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/esunitconverter.h"
#include "logging/history/historylogger.h"

#include <QBrush>
#include <QColor>
#include <QLocale>

namespace {

constexpr int timeColumn = 0;
constexpr int depthColumn = 1;
constexpr int messageColumn = 2;
constexpr int columns = 3;

// Month abbreviations stay English whatever the system's language is.
const QLocale &englishLocale()
{
    static const QLocale english(QLocale::English, QLocale::AnyCountry);
    return english;
}

const QString timeFormat = QStringLiteral("dd/MMM/yyyy     hh:mm:ss");
const QString noDepth = QStringLiteral("-");

} // namespace

ESHistoryModel::ESHistoryModel(int channel, QObject *parent)
    : QAbstractTableModel(parent), channel(channel)
{ }

void ESHistoryModel::setHistoryLogger(HistoryLogger *logger)
{
    // Drops every link to the previous logger so its points stop arriving here.
    if (historyLogger)
        disconnect(historyLogger, nullptr, this, nullptr);
    historyLogger = logger;
    if (!historyLogger) {
        initializeData();
        return;
    }
    connect(
        historyLogger, &HistoryLogger::newHistoryPointSig, this, &ESHistoryModel::addHistoryPoint);
    connect(historyLogger, &HistoryLogger::newMarkPointSig, this, &ESHistoryModel::addMarkPoint);
    initializeData();
    // A full history change clears the table and replays the logger's points from the start.
    connect(historyLogger, &HistoryLogger::completeHistoryChanged, this,
        &ESHistoryModel::initializeData);
}

void ESHistoryModel::initializeData()
{
    emit aboutToInitialize();
    // clearRows also zeroes the depth-row count, so the limit is counted afresh for the replay.
    clearRows();
    if (historyLogger) {
        const QList<BasicHistoryPoint> points = historyLogger->historyPoints();
        for (const BasicHistoryPoint &point : points) {
            if (point.hasMark)
                addMarkPoint(point);
            else
                addHistoryPoint(point);
        }
    }
    emit finishedInitialization();
}

void ESHistoryModel::addHistoryPoint(BasicHistoryPoint point)
{
    // A gap of several 10-s steps counts as that many points. A negative
    // gap from a damaged file counts as its remainder, never backwards.
    const int gapSteps = ((point.gapSteps % 6) + 6) % 6;
    // Example: with the counter at 3, a point with a gap of 2 adds 3, giving 6, so a row is made
    // and the counter restarts at 0; six points with no gap also reach 6.
    pointCounter += 1 + gapSteps;
    if (pointCounter <= 5)
        return;
    pointCounter = 0;
    appendRow(point.time, point.depthTransducer, QString());
}

void ESHistoryModel::addMarkPoint(BasicHistoryPoint point)
{
    appendRow(point.time, point.depthTransducer, point.markText);
}

void ESHistoryModel::appendRow(const QDateTime &time, float depth, const QString &message)
{
    const int row = timeTexts.size();
    beginInsertRows(QModelIndex(), row, row);
    timeTexts.append(timeText(time));
    depthTexts.append(depthText(depth));
    messageTexts.append(message);
    endInsertRows();

    // Only rows without a message count towards maxDepthRows; marks are never counted.
    if (message.isEmpty()) {
        if (depthRowCount < maxDepthRows) {
            ++depthRowCount;
        } else {
            // The oldest depth row leaves with every mark older than it.
            const int last = timeTexts.size() - 1;
            int oldest = last;
            for (int index = 0; index < last; ++index) {
                if (messageTexts.at(index).isEmpty()) {
                    oldest = index;
                    break;
                }
            }
            // The count stays at the limit because the new depth row replaces the removed one.
            // Example: with rows mark, mark, depth, and so on down to the new depth row, oldest is
            // 2, so rows 0 to 2 go.
            beginRemoveRows(QModelIndex(), 0, oldest);
            timeTexts.erase(timeTexts.begin(), timeTexts.begin() + oldest + 1);
            depthTexts.erase(depthTexts.begin(), depthTexts.begin() + oldest + 1);
            messageTexts.erase(messageTexts.begin(), messageTexts.begin() + oldest + 1);
            endRemoveRows();
        }
    }

    const int last = timeTexts.size() - 1;
    if (last >= 0)
        emit dataChanged(index(last, timeColumn), index(last, messageColumn));
}

void ESHistoryModel::clearRows()
{
    if (!timeTexts.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, timeTexts.size() - 1);
        timeTexts.clear();
        depthTexts.clear();
        messageTexts.clear();
        endRemoveRows();
    }
    depthRowCount = 0;
}

int ESHistoryModel::rowCount(const QModelIndex &parent) const
{
    // A table: no row has children.
    return parent.isValid() ? 0 : timeTexts.size();
}

int ESHistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns;
}

QVariant ESHistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= timeTexts.size())
        return QVariant();
    const int row = index.row();
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case timeColumn:
            return timeTexts.at(row);
        case depthColumn:
            return depthTexts.at(row);
        case messageColumn:
            return messageTexts.at(row);
        default:
            return QVariant();
        }
    }
    // Every cell of a row gets the same colour: alarm first, then warning or reboot, then a depth
    // text holding a minus, such as the "-" shown for no depth.
    if (role == Qt::BackgroundRole && index.column() >= 0 && index.column() < columns) {
        const QString &message = messageTexts.at(row);
        if (message.contains(QLatin1String("Alarm")) || message.contains(QLatin1String("Alr")))
            return QBrush(QColor(255, 0, 0, 90));
        if (message.contains(QLatin1String("Warn")) || message.contains(QLatin1String("Reboot")))
            return QBrush(QColor(255, 128, 0, 75));
        if (depthTexts.at(row).contains(QLatin1Char('-')))
            return QBrush(QColor(255, 255, 102, 35));
    }
    return QVariant();
}

QVariant ESHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    switch (section) {
    case timeColumn:
        return QStringLiteral("Time (UTC)");
    case depthColumn:
        return QStringLiteral("Depth");
    case messageColumn:
        return QStringLiteral("Message");
    default:
        return QVariant();
    }
}

QString ESHistoryModel::timeText(const QDateTime &time)
{
    return englishLocale().toString(time, timeFormat);
}

QString ESHistoryModel::depthText(float depth)
{
    // Written as a negated test so a NaN depth also gives "-".
    if (!(depth > shallowestDepth))
        return noDepth;
    // The options setup is looked up once, on the first real depth, and kept.
    if (!optionsSetup)
        optionsSetup = ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
    int unit = optionsSetup->ScalesDepth();
    // An out-of-range unit setting falls back to metres.
    if (unit < DepthMeters || unit > DepthFathoms)
        unit = DepthMeters;
    return ESUnitConverter::depthToStringFromMeters(
        depth, enum_ScalesDepth(unit), 1, true, QStringLiteral(" "));
}
