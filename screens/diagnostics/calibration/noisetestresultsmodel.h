#ifndef NOISETESTRESULTSMODEL_H
#define NOISETESTRESULTSMODEL_H

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

class ESTransducerSelectSetup;
class NoiseSelfTestContainer;
class NoiseSelfTestResults;

// The table of the noise self-test: the minimum, average, maximum and peak
// noise in mV, internal or external, of every channel and frequency band
// that is connected, configured and tested, labelled with the transducer's
// position and frequency. The figures are read from the results objects
// whenever the view asks. The rows are rebuilt, as a full model reset, from
// the event loop after a test time or a transducer setting has changed.
// GUI thread only.
class NoiseTestResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum NoiseType {
        Internal = 0,
        External = 1,
    };

    explicit NoiseTestResultsModel(QObject *parent = nullptr);

    void setNoiseSelfTestContainer(NoiseSelfTestContainer *container);
    void setTransducerSelectSetup(ESTransducerSelectSetup *setup);
    // A reset only when the type changes.
    void setNoiseType(NoiseType type);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

public slots:
    void updateValidResults();

private:
    QString cellText(const NoiseSelfTestResults *results, int column) const;

    int columns = 4;
    NoiseType type = External;
    NoiseSelfTestContainer *noiseSelfTest = nullptr;
    ESTransducerSelectSetup *transducerSelectSetup = nullptr;
    QList<NoiseSelfTestResults *> rowSources;
    QStringList rowLabels;
};

#endif // NOISETESTRESULTSMODEL_H
