/*
 * Builds the environmental test page from its form, applies the shared row-button style sheet to
 * the page and, when SystemInformation reports isVgr100, disables the NMEA 2 and NMEA 3
 * mirror-to-output buttons.
 */
#include "screens/setup/eviromentaltestscreen.h"

#include "core/systeminformation.h"
#include "widgets/formstylesheets.h"

#include "ui_eviromentaltestscreen.h"

EviromentalTestScreen::EviromentalTestScreen(QWidget *parent)
    : QWidget(parent), ui(new Ui::EviromentalTestScreen)
{
    ui->setupUi(this);
    // The setup buttons' own sheets are empty: light against the main
    // window's black.
    ui->page->setStyleSheet(FormStyleSheets::rowButtons());
    if (SystemInformation::instance().isVgr100) {
        ui->es_st_Nmea2MirrorToOutput_TestScreenSetup_btn->setEnabled(false);
        ui->es_st_Nmea3MirrorToOutput_TestScreenSetup_btn->setEnabled(false);
    }
}

EviromentalTestScreen::~EviromentalTestScreen()
{
    delete ui;
}
