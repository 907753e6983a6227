#ifndef DEMOSYSTEMSELECT_H
#define DEMOSYSTEMSELECT_H

#include <QString>
#include <QWidget>

#include <memory>

class ExternalCommandRunner;
class SimulationDataManager;

namespace Ui {
class DemoSystemSelect;
}

// The chooser of demonstration systems: with a system chosen, "Simulate"
// starts the demo script for it; with none, the simulation data files
// replay, or record when "Save data" is checked.
class DemoSystemSelect : public QWidget
{
    Q_OBJECT

public:
    // The runner is not owned; without one the script is really started.
    explicit DemoSystemSelect(QWidget *parent = nullptr, ExternalCommandRunner *runner = nullptr);
    ~DemoSystemSelect() override;

public slots:
    void pushButton_clicked_slot();

private slots:
    void on_pushButton_clicked();
    void on_checkBox_toggled(bool checked);
    void on_kv21SelectedButton_clicked();
    void on_vgr100SelectedButton_clicked();
    void on_vgr200SelectedButton_clicked();
    void on_vx1200SelectedButton_clicked();
    void on_vd21SelectedButton_clicked();
    void on_twx_kv1_compact_SelectedButton_clicked();
    void on_twx_kv1_full_SelectedButton_clicked();

private:
    void choose(const QString &configuration, const QString &version);

    QString configurationName;
    QString qtVersion;
    SimulationDataManager *manager;
    Ui::DemoSystemSelect *ui;
    ExternalCommandRunner *runner;
    std::unique_ptr<ExternalCommandRunner> ownRunner;
};

#endif // DEMOSYSTEMSELECT_H
