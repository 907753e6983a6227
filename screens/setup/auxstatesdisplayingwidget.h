#ifndef AUXSTATESDISPLAYINGWIDGET_H
#define AUXSTATESDISPLAYINGWIDGET_H

#include <QPixmap>
#include <QWidget>

namespace Ui {
class AuxStatesDisplayingWidget;
}

// Four LEDs with the states of the junction box's auxiliary lines (three
// outputs and one input), as the communication information reports them in
// `AuxStates`: bit 0 to 3, one per line; higher bits mean nothing here.
class AuxStatesDisplayingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AuxStatesDisplayingWidget(QWidget *parent = nullptr);
    ~AuxStatesDisplayingWidget() override;

public slots:
    void auxStatesReceived(int aux_states);

private:
    Ui::AuxStatesDisplayingWidget *ui;
    QPixmap ledOff;
    QPixmap ledOn;
};

#endif // AUXSTATESDISPLAYINGWIDGET_H
