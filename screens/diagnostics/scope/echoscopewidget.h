#ifndef ECHOSCOPEWIDGET_H
#define ECHOSCOPEWIDGET_H

#include <QByteArray>
#include <QString>
#include <QWidget>

// Stand-in: the scope page of the diagnostics screen, so far only the slots
// that the system object feeds with every echo line and the vertical range;
// the echo scope issue completes it.
class EchoScopeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EchoScopeWidget(QWidget *parent = nullptr);

public slots:
    void setDataBuffer(QByteArray data, QString info, int channel);
    void setFilteredDataBuffer(QByteArray data, QString info, int channel);
    void setDisplayed_Y_range(double range);
};

#endif // ECHOSCOPEWIDGET_H
