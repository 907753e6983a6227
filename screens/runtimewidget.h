#ifndef RUNTIMEWIDGET_H
#define RUNTIMEWIDGET_H

#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

// How far the runtime screens are shrunk while they sit in the preview of the
// runtime setup screen; 1 outside it. Drawing code multiplies the screen
// scale factors by them. Only RuntimeScreens::setPreviewParent writes them.
// GUI thread only.
double getRuntimePreviewScaleX();
double getRuntimePreviewScaleY();
double getRuntimePreviewScaleMin();
void setRuntimePreviewScaleX(double scale);
void setRuntimePreviewScaleY(double scale);
void setRuntimePreviewScaleMin(double scale);

double vectorLength(double a, double b);
// atan2(y, x) in degrees.
double vectorDirection(double y, double x);
QString formatOneDecimal(double value);

// A small value display on a black background. All instances share one set
// of simulated navigation values (speeds, water temperature, depth, trip and
// total distance, alert limits), advanced once per second by one timer
// however many widgets exist; every widget repaints on that tick. The
// simulation and the timer live as long as the process. GUI thread only.
class RuntimeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RuntimeWidget(QWidget *parent = nullptr);

    // Lookups by exact (case-sensitive) name; 0 and null for other names.
    // The pointer lookup finds the high limit under "Alert Deep", and
    // "Draft" and "GPS SOG" give the speed through water there.
    double getSimulatedValue(const QString &name) const;
    double *getSimulatedValuePointer(const QString &name) const;
    // "Alert High" or "Alert Low"; other names change nothing.
    void setAlertLimit(const QString &name, double value);

    // Symbols scaled with the screen and the runtime preview factors; every
    // length is truncated to whole pixels on its own.
    virtual void drawVessel(QPainter *painter, QRect rect, double heading);
    virtual void drawHeadingArrow(QPainter *painter, double angle);
    virtual void drawVectorArrow(QPainter *painter, QRect rect, double angle);

private slots:
    // One simulation step for all widgets.
    void simulate();
};

#endif // RUNTIMEWIDGET_H
