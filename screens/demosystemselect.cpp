/*
 * Lets the operator pick a demonstration configuration and start it. Each selection button only
 * records a configuration name and a toolkit text. The push button then does one of three things:
 * it turns the simulation manager's read mode off when the check box is ticked, launches the demo
 * script through the command runner with the recorded values, or turns read mode on when nothing
 * has been chosen.
 */
#include "screens/demosystemselect.h"

#include "hardware/externalcommandrunner.h"
#include "screens/simulationdatamanager.h"
#include "ui_demosystemselect.h"

#include <QCoreApplication>
#include <QDebug>

DemoSystemSelect::DemoSystemSelect(QWidget *parent, ExternalCommandRunner *commandRunner)
    : QWidget(parent)
    , manager(SimulationDataManager::instance())
    , ui(new Ui::DemoSystemSelect)
    , runner(commandRunner)
{
    // Without a runner from the caller, one is created and owned here and freed together with this
    // object.
    if (!runner) {
        ownRunner = std::make_unique<ExternalCommandRunner>();
        runner = ownRunner.get();
    }
    ui->setupUi(this);
    ui->selectedSystem_btn->hide();
    ui->selectedSystem_lbl->hide();
    ui->scrollArea->setFocusPolicy(Qt::NoFocus);
    ui->checkBox->setEnabled(false);
    ui->checkBox->hide();
}

DemoSystemSelect::~DemoSystemSelect()
{
    delete ui;
}

void DemoSystemSelect::pushButton_clicked_slot()
{
    on_pushButton_clicked();
}

void DemoSystemSelect::on_pushButton_clicked()
{
    if (ui->checkBox->isChecked()) {
        manager->setReadMode(false);
        return;
    }
    if (!configurationName.isEmpty()) {
        // The script gets the values as arguments, never through a command
        // line that a value could change.
        const QStringList arguments { QStringLiteral("/opt/run_demo.sh"),
            QString::number(QCoreApplication::applicationPid()), qtVersion, configurationName };
        // The shell runs the script with this process's id, the toolkit text and the configuration
        // name. The start is detached, so only a failure to launch is logged.
        if (!runner->startDetached(QStringLiteral("/bin/sh"), arguments))
            qDebug().noquote() << "Failed to run";
        return;
    }
    manager->setReadMode(true);
}

void DemoSystemSelect::on_checkBox_toggled(bool checked)
{
    qDebug().noquote() << QStringLiteral("Save data toggled: ")
            + QLatin1String(checked ? "true" : "false");
}

void DemoSystemSelect::choose(const QString &configuration, const QString &version)
{
    // Only records the choice; a later button overwrites it, and nothing runs until the push
    // button is clicked.
    configurationName = configuration;
    qtVersion = version;
}

void DemoSystemSelect::on_kv21SelectedButton_clicked()
{
    choose(QStringLiteral("SW_R305"), QStringLiteral("Qt4"));
}

void DemoSystemSelect::on_vgr100SelectedButton_clicked()
{
    choose(QStringLiteral("VGR100_tandem_screen"), QStringLiteral("Qt5"));
}

void DemoSystemSelect::on_vgr200SelectedButton_clicked()
{
    choose(QStringLiteral("VGR200_tandem_screen"), QStringLiteral("Qt5"));
}

void DemoSystemSelect::on_vx1200SelectedButton_clicked()
{
    choose(QStringLiteral("VORNIX1000_tandem_screen"), QStringLiteral("Qt5"));
}

void DemoSystemSelect::on_vd21SelectedButton_clicked()
{
    choose(QStringLiteral("VORNIX2000_tandem_screen"), QStringLiteral("Qt5"));
}

void DemoSystemSelect::on_twx_kv1_compact_SelectedButton_clicked()
{
    choose(QStringLiteral("TWX_KV1_Compact_tandem_screen"), QStringLiteral("Qt5"));
}

void DemoSystemSelect::on_twx_kv1_full_SelectedButton_clicked()
{
    choose(QStringLiteral("TWX_KV1_Full_tandem_screen"), QStringLiteral("Qt5"));
}
