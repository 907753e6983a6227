#ifndef EVIROMENTALTESTSCREEN_H
#define EVIROMENTALTESTSCREEN_H

#include <QWidget>

namespace Ui {
class EviromentalTestScreen;
}

// The environmental test page of the echo-sounder setup: the test depth
// limits, the LED depth indication, loading the test settings and mirroring
// the NMEA inputs to the outputs, all settings of the junction box bound to
// their buttons by name elsewhere. The single-channel product has one NMEA
// input to mirror: the other two mirror buttons stay bound, so they show
// their values, but cannot be pressed.
class EviromentalTestScreen : public QWidget
{
    Q_OBJECT

public:
    explicit EviromentalTestScreen(QWidget *parent = nullptr);
    ~EviromentalTestScreen() override;

private:
    Ui::EviromentalTestScreen *ui;
};

#endif // EVIROMENTALTESTSCREEN_H
