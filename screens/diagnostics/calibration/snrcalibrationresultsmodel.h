#ifndef SNRCALIBRATIONRESULTSMODEL_H
#define SNRCALIBRATIONRESULTSMODEL_H

#include "screens/diagnostics/calibration/snrresultrow.h"

#include <QAbstractTableModel>
#include <QMap>
#include <QPair>

// The table of SNR calibration results of both transducer channels and
// both frequency bands: old and new SNR, status and comment, one row per
// result that the junction box rated Good, Decent, Poor or Unacceptable,
// listed as channel 1 high, channel 1 low, channel 2 high, channel 2 low.
// Every change is announced as a full model reset. GUI thread only.
class SnrCalibrationResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SnrCalibrationResultsModel(QObject *parent = nullptr);

    // Parses the junction box's result text into the row of the channel and
    // band, labelled with the given texts; the row is listed while its
    // status is G, D, P or U. Channels other than 1 and 2 change nothing.
    void setResult(int channel, bool lowFrequency, const QString &frequencyText,
        const QString &positionText, const QString &resultText);
    // The same, labelled with the display texts of the position and of the
    // band's frequency of transducer 1 or 2 as they read now.
    void setTransducerResult(int channel, bool lowFrequency, const QString &resultText);
    // Lists no row; the rows keep their contents.
    void clearResults();
    bool hasUnacceptableResult() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // (channel, lowFrequency): false sorts first, so high lists before low.
    using RowKey = QPair<int, bool>;

    const SnrResultRow *listedRow(int row) const;

    int columns = 4;
    QMap<RowKey, SnrResultRow *> listedRows;
    SnrResultRow ch1Low;
    SnrResultRow ch1High;
    SnrResultRow ch2Low;
    SnrResultRow ch2High;
};

#endif // SNRCALIBRATIONRESULTSMODEL_H
