#ifndef TESTRESULTSWIDGET_H
#define TESTRESULTSWIDGET_H

#include <QString>
#include <QWidget>

class NoiseTestResultsModel;
class QTableView;
class SnrCalibrationResultsModel;

namespace Ui {
class TestResultsWidget;
}

// The results overlay of the diagnostics page: the noise self-test table,
// external or internal figures at the press of a button, and the SNR
// results that the junction box keeps after an accepted calibration. The
// tables follow the shared settings through queued connections, so they are
// rebuilt once a whole settings record has been applied. Close hides it;
// the chosen noise type and the tables stay while it is hidden.
class TestResultsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TestResultsWidget(QWidget *parent = nullptr);
    ~TestResultsWidget() override;

    // The header look of a result table: rows share the height; columns
    // share the width, or fit their contents with the last one taking the
    // rest; both headers shown in bold.
    static void setupTableHeaders(QTableView *table, bool stretchLast);

private slots:
    // Lists the saved result of the channel and band, labelled with the
    // transducer's position and frequency as they read now.
    void updateSnrResults(int channel, bool low_freq, QString result_str);
    void on_close_btn_clicked();
    void on_noise_type_btn_clicked();

private:
    void initSnrResultsModel();
    void initNoiseResultsModel();

    Ui::TestResultsWidget *ui;
    SnrCalibrationResultsModel *snrResultsModel = nullptr;
    NoiseTestResultsModel *noiseResultsModel = nullptr;
};

#endif // TESTRESULTSWIDGET_H
