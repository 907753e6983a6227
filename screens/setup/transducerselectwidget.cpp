#include "screens/setup/transducerselectwidget.h"

#include "screens/setup/forms/ui_transducerselectwidget.h"

TransducerSelectWidget::TransducerSelectWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui_TransducerSelectWidget)
{
    ui->setupUi(this);
}

TransducerSelectWidget::~TransducerSelectWidget()
{
    delete ui;
}
