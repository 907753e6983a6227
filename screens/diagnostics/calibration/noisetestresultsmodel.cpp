/*
 * Builds the noise self-test table from the transducer settings and the four results objects, and
 * formats each figure only when the view asks for it. The results objects and the transducer
 * settings trigger updateValidResults through queued connections, and nothing else does. That slot
 * rebuilds rowSources and rowLabels inside one model reset, reading each channel's position and
 * band texts from the setup data registry. The two lists are filled in step, so their positions
 * match. data and headerData index them, and cellText picks the internal or external figure by the
 * current type.
 */
#include "screens/diagnostics/calibration/noisetestresultsmodel.h"

#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/noiseselftestcontainer.h"
#include "datamodel/noiseselftestresults.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"

#include <QBrush>
#include <QColor>

#include <cmath>
#include <limits>

namespace {

// The order matches the columns in cellText: 0 min, 1 avg, 2 max, 3 peak. headerData indexes this
// array below columns, so columns must not exceed its four entries.
const QString columnHeaders[] = {
    QStringLiteral("Min [mV]"),
    QStringLiteral("Avg [mV]"),
    QStringLiteral("Max [mV]"),
    QStringLiteral("Peak [mV]"),
};

// A results object whose test time reads this text has no test behind it, and its band gets no
// row.
const QString notTested = QStringLiteral("Not_Tested");
constexpr int notConnected = 4;

// The figures are single-precision values on the junction box: shown as
// the float they are, so 0.045 reads 0.05. A double beyond the float range
// becomes the infinity of its sign instead of an undefined conversion.
QString millivolts(double value)
{
    // Starts as +infinity and is only narrowed when the value fits. NaN also takes the cast, so it
    // stays NaN. For example, -1e40 is beyond the float range and negative, so it becomes
    // -infinity.
    float single = std::numeric_limits<float>::infinity();
    if (std::isnan(value) || std::fabs(value) <= std::numeric_limits<float>::max())
        single = static_cast<float>(value);
    else if (value < 0)
        single = -single;
    return QString::number(static_cast<double>(single), 'f', 2);
}

} // namespace

// The table starts with no rows and shows external noise until setNoiseType says otherwise.
NoiseTestResultsModel::NoiseTestResultsModel(QObject *parent) : QAbstractTableModel(parent) { }

// No rows are built here. The table keeps its contents until one of the four bands reports a new
// test time. A null container clears the pointer, and updateValidResults then builds an empty
// table.
void NoiseTestResultsModel::setNoiseSelfTestContainer(NoiseSelfTestContainer *container)
{
    noiseSelfTest = container;
    if (container == nullptr)
        return;
    for (NoiseSelfTestResults *results :
        { container->NoiseTestResultsCh1FreqLow(), container->NoiseTestResultsCh1FreqHigh(),
            container->NoiseTestResultsCh2FreqLow(), container->NoiseTestResultsCh2FreqHigh() }) {
        // Queued, so the rebuild runs from the event loop after the emitting code has returned. A
        // burst of changes gives one reset per signal.
        connect(results, &NoiseSelfTestResults::TestDateTimeChanged, this,
            &NoiseTestResultsModel::updateValidResults, Qt::QueuedConnection);
    }
}

// Only stored and used to connect signals. The rows themselves are built from the registry's
// presentation of TransducerSetup1 and TransducerSetup2, not from these objects.
void NoiseTestResultsModel::setTransducerSelectSetup(ESTransducerSelectSetup *setup)
{
    transducerSelectSetup = setup;
    if (setup == nullptr)
        return;
    for (EsTransducerSetup *transducer : { setup->TransducerSetup1(), setup->TransducerSetup2() }) {
        // A position or band change can add or remove rows, so each of the three changes triggers
        // the same full rebuild.
        connect(transducer, &EsTransducerSetup::PositionChanged, this,
            &NoiseTestResultsModel::updateValidResults, Qt::QueuedConnection);
        connect(transducer, &EsTransducerSetup::SensorFrequencyLowChanged, this,
            &NoiseTestResultsModel::updateValidResults, Qt::QueuedConnection);
        connect(transducer, &EsTransducerSetup::SensorFrequencyHighChanged, this,
            &NoiseTestResultsModel::updateValidResults, Qt::QueuedConnection);
    }
}

void NoiseTestResultsModel::setNoiseType(NoiseType newType)
{
    if (newType == type)
        return;
    // A type change changes every figure but no row, and it is still announced as a reset.
    beginResetModel();
    type = newType;
    endResetModel();
}

void NoiseTestResultsModel::updateValidResults()
{
    beginResetModel();
    // Both lists are emptied inside the reset, so a view never sees the old rows against the new
    // count.
    rowSources.clear();
    rowLabels.clear();
    SetupDataInfo *infos = ESDataInfoClass::instance()->getSetupDataInfo();
    // The null checks sit in the loop condition. With no container or no registry, the loop never
    // runs and the table ends empty but still reset.
    for (int channel = 1; channel <= 2 && noiseSelfTest != nullptr && infos != nullptr; ++channel) {
        const QString objectName = QStringLiteral("TransducerSetup") + QString::number(channel);
        EnumPropertyInfo *position
            = infos->getEnumPropertyInfo(QStringLiteral("Position"), objectName);
        EnumPropertyInfo *low
            = infos->getEnumPropertyInfo(QStringLiteral("SensorFrequencyLow"), objectName);
        EnumPropertyInfo *high
            = infos->getEnumPropertyInfo(QStringLiteral("SensorFrequencyHigh"), objectName);
        // A channel is skipped when any of its three settings is missing from the registry, or
        // when its position is at the index named notConnected.
        if (position == nullptr || low == nullptr || high == nullptr
            || position->currentIndex() == notConnected)
            continue;
        NoiseSelfTestResults *lowResults = channel == 1
            ? noiseSelfTest->NoiseTestResultsCh1FreqLow()
            : noiseSelfTest->NoiseTestResultsCh2FreqLow();
        NoiseSelfTestResults *highResults = channel == 1
            ? noiseSelfTest->NoiseTestResultsCh1FreqHigh()
            : noiseSelfTest->NoiseTestResultsCh2FreqHigh();
        // Rows go in the order channel 1 low, channel 1 high, channel 2 low, channel 2 high, each
        // only once tested. A label reads "position/ band", for example "P/ L" for position text P
        // and band text L.
        if (lowResults->TestDateTime() != notTested) {
            rowSources.append(lowResults);
            rowLabels.append(position->text() + QStringLiteral("/ ") + low->text());
        }
        // When both bands are set to the same choice, only the low row is listed, even if the high
        // results were tested.
        if (high->currentIndex() != low->currentIndex()
            && highResults->TestDateTime() != notTested) {
            rowSources.append(highResults);
            rowLabels.append(position->text() + QStringLiteral("/ ") + high->text());
        }
    }
    endResetModel();
}

// A cell has no children: counting the table's rows under a cell would
// make every cell look like a parent of the whole table.
int NoiseTestResultsModel::rowCount(const QModelIndex &parent) const
{
    // This method and columnCount give 0 below any valid index. Only the invisible root has rows
    // and columns, which keeps the model flat.
    return parent.isValid() ? 0 : rowLabels.size();
}

int NoiseTestResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns;
}

QString NoiseTestResultsModel::cellText(const NoiseSelfTestResults *results, int column) const
{
    // The type read at each call decides the figure, so a reset after setNoiseType is enough to
    // redraw every cell.
    const bool internal = type == Internal;
    switch (column) {
    case 0:
        return millivolts(internal ? results->InternalNoiseMin() : results->ExternalNoiseMin());
    case 1:
        return millivolts(internal ? results->InternalNoiseAvg() : results->ExternalNoiseAvg());
    case 2:
        return millivolts(internal ? results->InternalNoiseMax() : results->ExternalNoiseMax());
    // Column 3, and any other column that reaches here, shows the peak maximum. data has already
    // rejected columns outside 0 to 3.
    default:
        return millivolts(
            internal ? results->InternalNoisePeakMax() : results->ExternalNoisePeakMax());
    }
}

QVariant NoiseTestResultsModel::data(const QModelIndex &index, int role) const
{
    // Every role is refused outside the listed rows and the four columns, so cellText always gets
    // a results object from rowSources.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowSources.size()
        || index.column() < 0 || index.column() >= columns)
        return QVariant();
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        // A fully transparent brush, so the view's own background shows through every cell.
        return QBrush(QColor(0, 0, 0, 0));
    case Qt::DisplayRole:
        return cellText(rowSources.at(index.row()), index.column());
    default:
        return QVariant();
    }
}

QVariant NoiseTestResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Horizontal sections take the fixed column titles. Vertical sections take the label built
    // with the row, so row headers name the transducer position and band.
    if (role != Qt::DisplayRole || section < 0)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section < columns ? QVariant(columnHeaders[section]) : QVariant();
    return section < rowLabels.size() ? QVariant(rowLabels.at(section)) : QVariant();
}
