/*
 * Keeps four fixed SnrResultRow members, one per channel and band, and lists those with a known
 * status in a QMap keyed by (channel, lowFrequency). setResult and setTransducerResult parse a
 * result into its row and add or drop its key inside one reset. clearResults empties only the map.
 * Row numbers in data and headerData are positions in the map's sorted order, and listedRow finds
 * them by walking the map.
 */
#include "screens/diagnostics/calibration/snrcalibrationresultsmodel.h"

#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"

#include <QBrush>
#include <QColor>

#include <iterator>

namespace {

const QString emptyResult = QStringLiteral("00.0_N_00.0");
const QString notAvailable = QStringLiteral("NA");

const QString columnHeaders[] = {
    QStringLiteral("Old SNR"),
    QStringLiteral("New SNR"),
    QStringLiteral("Status"),
    QStringLiteral("Comment"),
};

// Only this column is coloured by status. data asks statusColour for SnrGood on every other
// column.
constexpr int statusColumn = 2;

// SnrGood, SnrNotAvailable and any other code fall to the transparent default. Only Decent, Poor
// and Unacceptable tint the cell, with rising alpha.
QColor statusColour(int statusCode)
{
    switch (statusCode) {
    case SnrDecent:
        return QColor(255, 255, 102, 35);
    case SnrPoor:
        return QColor(255, 128, 0, 75);
    case SnrUnacceptable:
        return QColor(255, 0, 0, 90);
    default:
        return QColor(0, 0, 0, 0);
    }
}

} // namespace

SnrCalibrationResultsModel::SnrCalibrationResultsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // Every row is parsed with NA labels, so headers read "NA/ NA" if a row is ever listed before
    // real labels arrive.
    for (SnrResultRow *row : { &ch1Low, &ch1High, &ch2Low, &ch2High })
        row->parse(notAvailable, notAvailable, emptyResult);
}

void SnrCalibrationResultsModel::setResult(int channel, bool lowFrequency,
    const QString &frequencyText, const QString &positionText, const QString &resultText)
{
    // Only two channels exist; another number would put one row under two keys.
    if (channel != 1 && channel != 2)
        return;
    SnrResultRow *row = nullptr;
    if (channel == 1)
        row = lowFrequency ? &ch1Low : &ch1High;
    else
        row = lowFrequency ? &ch2Low : &ch2High;

    // The reset covers both the parse and the map change, because the row may already be on screen
    // and its texts change in place.
    beginResetModel();
    row->parse(frequencyText, positionText, resultText);
    const RowKey key(channel, lowFrequency);
    // Only a status letter G, D, P or U keeps the key. A result without one takes the row off the
    // table, and a later valid result lists it again.
    if (row->statusCode == SnrNotAvailable)
        listedRows.remove(key);
    else
        listedRows.insert(key, row);
    endResetModel();
}

void SnrCalibrationResultsModel::setTransducerResult(
    int channel, bool lowFrequency, const QString &resultText)
{
    // The labels are the texts the two settings display at this moment. They are not updated if
    // the settings change afterwards.
    const QString objectName = QStringLiteral("TransducerSetup") + QString::number(channel);
    SetupDataInfo *infos = ESDataInfoClass::instance()->getSetupDataInfo();
    SetupPropertyInfo *position
        = infos->getSetupPropertyInfo(QStringLiteral("Position"), objectName);
    SetupPropertyInfo *frequency = infos->getSetupPropertyInfo(
        lowFrequency ? QStringLiteral("SensorFrequencyLow") : QStringLiteral("SensorFrequencyHigh"),
        objectName);
    // With either setting unknown to the registry, the result is dropped: no parse and no reset.
    if (position == nullptr || frequency == nullptr)
        return;
    setResult(channel, lowFrequency, frequency->text(), position->text(), resultText);
}

void SnrCalibrationResultsModel::clearResults()
{
    beginResetModel();
    // The four rows keep their parsed contents, so hasUnacceptableResult reads false until
    // setResult lists a row again.
    listedRows.clear();
    endResetModel();
}

bool SnrCalibrationResultsModel::hasUnacceptableResult() const
{
    // Only listed rows count, so a cleared or NA row never raises the flag.
    for (const SnrResultRow *row : listedRows) {
        if (row->statusCode == SnrUnacceptable)
            return true;
    }
    return false;
}

// A cell has no children: counting the table's rows under a cell would
// make every cell look like a parent of the whole table.
int SnrCalibrationResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : listedRows.size();
}

int SnrCalibrationResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns;
}

const SnrResultRow *SnrCalibrationResultsModel::listedRow(int row) const
{
    if (row < 0 || row >= listedRows.size())
        return nullptr;
    // QMap iterates in key order, so row 0 is the smallest key. For example, with (1,false),
    // (2,true) listed, row 1 is channel 2 low. The walk takes as many steps as the row number.
    return *std::next(listedRows.cbegin(), row);
}

QVariant SnrCalibrationResultsModel::data(const QModelIndex &index, int role) const
{
    // The row is looked up before the validity test, but an invalid index has row -1, and
    // listedRow gives null for it.
    const SnrResultRow *row = listedRow(index.row());
    if (!index.isValid() || row == nullptr || index.column() < 0 || index.column() >= columns)
        return QVariant();
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        return QBrush(statusColour(index.column() == statusColumn ? row->statusCode : SnrGood));
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return row->oldSnr;
        case 1:
            return row->newSnr;
        case statusColumn:
            return row->statusText;
        default:
            return row->comment;
        }
    default:
        return QVariant();
    }
}

QVariant SnrCalibrationResultsModel::headerData(
    int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columns)
            return QVariant();
        return columnHeaders[section];
    }
    const SnrResultRow *row = listedRow(section);
    if (row == nullptr)
        return QVariant();
    // A row header reads "position/ frequency" with the texts stored by the last parse of that
    // row.
    return row->positionText + QStringLiteral("/ ") + row->frequencyText;
}
