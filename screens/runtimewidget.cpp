#include "screens/runtimewidget.h"

#include "screens/customlayout.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygon>
#include <QTimer>

#include <cmath>

namespace {

double previewScaleX = 1.0;
double previewScaleY = 1.0;
double previewScaleMin = 1.0;

constexpr int simulationIntervalMs = 1000;
constexpr double draftValue = double(1.4f);
constexpr double gpsSogValue = double(10.1f);

// The navigation values every RuntimeWidget shows, advanced one step per
// tick.
struct Simulation
{
    double tick = 0.0;
    double longitudinalSog = 0.0;
    double transversalSog = 0.0;
    double sog = 0.0;
    double longitudinalStw = 0.0;
    double transversalStw = 0.0;
    double stw = 0.0;
    double waterTemperature = 0.0;
    double depth = 0.0;
    double depthSample1 = 0.0;
    double depthSample2 = 0.0;
    double trip = 0.0;
    double total = 137.42;
    double highLimit = 25.0;
    double lowLimit = 5.0;
    // The two constants the lookup by value offers.
    double draft = draftValue;
    double gpsSog = gpsSogValue;

    void step()
    {
        tick += 1.0;
        const double t = tick;
        if (t < 11) {
            longitudinalSog = 30.0;
            transversalSog = 0.0;
        }
        if (t > 10 && t < 21)
            longitudinalSog = 10.0;
        if (t > 20 && t < 31)
            longitudinalSog = 2.0;
        if (t > 30 && t < 41)
            longitudinalSog = 0.5;
        if (t > 40)
            longitudinalSog = 30.0;
        sog = vectorLength(longitudinalSog, transversalSog);

        const double s = std::sin(t);
        longitudinalStw = 10.0 * s + 1.0;
        transversalStw = 6.0 * s + 1.0;
        stw = vectorLength(longitudinalStw, transversalStw);

        // The depth of the samples taken in the step before.
        depth = (depthSample1 + depthSample2) / 2.0;
        waterTemperature = 10.0 * (s + 1.0);

        const double distance = t * sog / 3600.0;
        trip += distance;
        total += distance;

        const double u = std::sin(trip / 5.0);
        depthSample1 = 75.0 * (u + 1.0);
        depthSample2 = 65.0 * (u + 1.0);
    }
};

Simulation simulation;

// Made by the first widget and never deleted: the simulation must go on
// whichever widgets come and go.
QTimer *simulationTimer = nullptr;

double *lookUp(const QString &name, bool highLimitAsAlertDeep)
{
    struct Entry
    {
        const char *name;
        double *value;
    };
    const Entry entries[] = {
        { "Water temp", &simulation.waterTemperature },
        { "Total", &simulation.total },
        { "Trip", &simulation.trip },
        { highLimitAsAlertDeep ? "Alert Deep" : "Alert High", &simulation.highLimit },
        { "Alert Low", &simulation.lowLimit },
        { "Depth", &simulation.depth },
        { "STW2 lon", &simulation.longitudinalStw },
        { "STW2 tra", &simulation.transversalStw },
        { "SOG2L", &simulation.longitudinalSog },
        { "SOG2", &simulation.sog },
        { "STW2", &simulation.stw },
        { "Draft", highLimitAsAlertDeep ? &simulation.stw : &simulation.draft },
        { "GPS SOG", highLimitAsAlertDeep ? &simulation.stw : &simulation.gpsSog },
    };
    for (const Entry &entry : entries) {
        if (name == QLatin1String(entry.name))
            return entry.value;
    }
    return nullptr;
}

double scaleX()
{
    return CustomLayout::getScaleX() * previewScaleX;
}

double scaleY()
{
    return CustomLayout::getScaleY() * previewScaleY;
}

// A design length in whole screen pixels, truncated toward zero.
int pixels(double length, double scale)
{
    return static_cast<int>(length * scale);
}

} // namespace

double getRuntimePreviewScaleX()
{
    return previewScaleX;
}

double getRuntimePreviewScaleY()
{
    return previewScaleY;
}

double getRuntimePreviewScaleMin()
{
    return previewScaleMin;
}

void setRuntimePreviewScaleX(double scale)
{
    previewScaleX = scale;
}

void setRuntimePreviewScaleY(double scale)
{
    previewScaleY = scale;
}

void setRuntimePreviewScaleMin(double scale)
{
    previewScaleMin = scale;
}

double vectorLength(double a, double b)
{
    return std::sqrt(a * a + b * b);
}

double vectorDirection(double y, double x)
{
    return std::atan2(y, x) * 180.0 / M_PI;
}

QString formatOneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

RuntimeWidget::RuntimeWidget(QWidget *parent) : QWidget(parent)
{
    QPalette black = palette();
    black.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::black));
    setAutoFillBackground(true);
    setPalette(black);

    if (!simulationTimer) {
        simulationTimer = new QTimer;
        connect(simulationTimer, &QTimer::timeout, simulationTimer, [] { simulation.step(); });
        simulationTimer->start(simulationIntervalMs);
    }
    connect(simulationTimer, &QTimer::timeout, this, QOverload<>::of(&QWidget::update));
}

void RuntimeWidget::simulate()
{
    simulation.step();
}

double RuntimeWidget::getSimulatedValue(const QString &name) const
{
    const double *value = lookUp(name, false);
    return value ? *value : 0.0;
}

double *RuntimeWidget::getSimulatedValuePointer(const QString &name) const
{
    return lookUp(name, true);
}

void RuntimeWidget::setAlertLimit(const QString &name, double value)
{
    if (name == QLatin1String("Alert High"))
        simulation.highLimit = value;
    else if (name == QLatin1String("Alert Low"))
        simulation.lowLimit = value;
}

void RuntimeWidget::drawVessel(QPainter *painter, QRect rect, double heading)
{
    const double sx = scaleX();
    const double sy = scaleY();
    const int w = pixels(20, sx);
    const int h = pixels(31, sy);
    const int b = pixels(22, sy);
    QPolygon hull({ QPoint(-w, h), QPoint(w, h), QPoint(w, -h), QPoint(0, -h - b), QPoint(-w, -h),
        QPoint(-w, h) });
    hull.translate(0, b / 2);

    painter->save();
    painter->translate(rect.center());
    QPainterPath path;
    path.addPolygon(hull);
    painter->fillPath(path, QBrush(QColor(64, 64, 64)));
    drawHeadingArrow(painter, heading);
    painter->restore();
}

void RuntimeWidget::drawHeadingArrow(QPainter *painter, double angle)
{
    const double sx = scaleX();
    const double sy = scaleY();
    painter->rotate(angle);
    const int length = pixels(40, sy);

    QPen pen = painter->pen();
    pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    painter->drawLine(0, 0, 0, -length);
    pen.setStyle(Qt::SolidLine);
    painter->setPen(pen);

    const int headY = static_cast<int>(12 * sy - length);
    const QPolygon head({ QPoint(0, -length), QPoint(-pixels(7, sx), headY),
        QPoint(pixels(7, sx), headY), QPoint(0, -length) });
    painter->setBrush(QBrush(pen.color()));
    painter->drawPolygon(head);
    painter->rotate(-angle);
}

void RuntimeWidget::drawVectorArrow(QPainter *painter, QRect rect, double angle)
{
    const double sx = scaleX();
    const double sy = scaleY();
    const int w = pixels(20, sx);
    const int h = pixels(25, sy);
    const int b = pixels(25, sy);
    const int s = pixels(14, sx);
    QPolygon arrow({ QPoint(-w, h), QPoint(w, h), QPoint(w, -h), QPoint(w + s, -h),
        QPoint(0, -h - b), QPoint(-w - s, -h), QPoint(-w, -h), QPoint(-w, h) });
    arrow.translate(0, b / 2);

    const QPen kept = painter->pen();
    painter->save();
    painter->translate(rect.center());
    painter->setPen(QPen(Qt::black));
    painter->rotate(angle);
    painter->drawPolygon(arrow, Qt::OddEvenFill);
    QPainterPath path;
    path.addPolygon(arrow);
    painter->fillPath(path, QBrush(kept.color()));
    painter->restore();
}
