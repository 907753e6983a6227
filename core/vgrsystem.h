#ifndef VGRSYSTEM_H
#define VGRSYSTEM_H

#include "core/centralbaseclass.h"

#include <QList>
#include <QString>

class ESFileLogging;
class ESOtherSettings;
class EsTransducerSetup;
class HistoryLoggerContainer;
class PrintableEchogramWidgetContainer;

// The system object of the echo sounder's display unit: the base builds and
// wires what the product family shares, and this class adds the file
// logging, the depth history, the printable echograms and the road of the
// echo images at start-up, keeps the transducer settings of both channels
// consistent, and answers remote EPV commands and the buzzer's alert scan.
class VgrSystem : public CentralBaseClass
{
    Q_OBJECT

public:
    explicit VgrSystem(QObject *parent = nullptr);
    ~VgrSystem() override;

    void parseExtraArgument(QString &argument) override;
    void constructCentralBaseClass(QString interfaceName) override;
    QList<int> getInvalidGroupIndexes() override;
    void afterSystemStarted() override;
    void afterSettingsConnected() override;
    int getBeepMode() override;
    void reservedHook() override;
    void connectAlertSignals() override;
    bool getAlertBuzzerState(bool *audible, bool *alarmActive, int *newWarningEvents) override;
    void cx40CommsStateChanged(bool communicationUp) override;

    HistoryLoggerContainer *historyLoggerContainer() const { return historyLoggers; }
    PrintableEchogramWidgetContainer *printableEchogramContainer() const
    {
        return printableEchograms;
    }
    ESFileLogging *fileLogging() const { return esFileLogging; }
    bool isSimulationControlRequested() const { return simulationControlRequested; }

    // The maximum power of a power index 0 to 9 (10 % to 100 %), 0 for any
    // other index.
    static int powerPercentageFromIndex(int index);

private slots:
    void runtimeScreenFontSizeChanged(int v);
    void simulationStateChanged(int v);
    void epvCommandReceived(int command_id, QString value) override;

protected slots:
    void setCurrentUtcDateTime(QString date_time) override;
    void newDisplayConnectedSlot(QString sfi);
    void updateRangesAfterUnitChange();
    void systemOperationModeChanged(int mode) override;
    void transducerPartNoChanged(int part_no, int channel);
    void transducerMaxRangeChanged(int max_range_index, int channel);
    void transducerFrequencyChanged(int freq_index, int channel);
    void transducer_Low_or_High_FrequencyChanged(int freq_index, int channel);
    void transducerMaxPowerPercentageChanged(int percentage, int channel);
    void transducerSamplingResolutionChanged_ChangeValidatorOnly(int resolution, int channel);
    void transducerUserBlankingDistanceChanged(int distance, int channel);
    void deepWaterRangeChanged(int v);
    void shallowWaterRangeChanged(int v);

protected:
    void createFileLogging();
    void createHistoryLoggerContainer();

private:
    void connectTransducerSetup(EsTransducerSetup *transducer, int channel);
    // The trigger settings of the remote page and picture-speed commands.
    void changePageOnScreen(int v);
    void changePicSpeedOnScreen(int v);
    void stepGain(const QString &value);
    void stepRange(const QString &value);
    // 0, 1 or 2 for the runtime page "A", "B" or "C" shown.
    int currentPageIndex() const;

    HistoryLoggerContainer *historyLoggers = nullptr;
    PrintableEchogramWidgetContainer *printableEchograms = nullptr;
    ESFileLogging *esFileLogging = nullptr;
    bool simulationControlRequested = false;
    ESOtherSettings *otherSettings = nullptr;
};

#endif // VGRSYSTEM_H
