/*
 * Shows the four auxiliary line states as LED pictures. Each AuxStates change from the
 * communication information repaints all four labels from bits 0 to 3.
 */
#include "screens/setup/auxstatesdisplayingwidget.h"

#include "datamodel/escommunicationinformation.h"
#include "datamodel/esdataclass.h"
#include "ui_auxstatesdisplayingwidget.h"

AuxStatesDisplayingWidget::AuxStatesDisplayingWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::AuxStatesDisplayingWidget)
    , ledOff(QStringLiteral(":/Resources/led_off"))
    , ledOn(QStringLiteral(":/Resources/led_on"))
{
    ui->setupUi(this);
    connect(ESDataClass::instance()->communicationInformation,
        &ESCommunicationInformation::AuxStatesChanged, this,
        &AuxStatesDisplayingWidget::auxStatesReceived);
}

AuxStatesDisplayingWidget::~AuxStatesDisplayingWidget()
{
    delete ui;
}

void AuxStatesDisplayingWidget::auxStatesReceived(int aux_states)
{
    QLabel *const leds[] = { ui->auxOutput1Status, ui->auxOutput2Status, ui->auxOutput3RelayStatus,
        ui->auxInput4Status };
    // Bit n drives label n in the array order: a value of 5 (bits 0 and 2) lights output 1 and the
    // output 3 relay, and turns the other two off.
    for (int bit = 0; bit < 4; ++bit)
        leds[bit]->setPixmap(aux_states & (1 << bit) ? ledOn : ledOff);
}
