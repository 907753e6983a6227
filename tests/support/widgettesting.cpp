#include "widgettesting.h"

#include "datamodel/es_alerts.h"
#include "screens/basescreen.h"
#include "widgets/customcolordefinitions.h"
#include "widgets/keyboard/keyeventinfo.h"

#include <QDir>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace vgrtest {

namespace {

QWindow *windowOf(QWidget *widget)
{
    return widget->window()->windowHandle();
}

QPoint inWindow(QWidget *widget, QPoint position)
{
    return widget->mapTo(widget->window(), position);
}

} // namespace

void touchPress(QWidget *widget, QPoint position)
{
    QTest::mousePress(windowOf(widget), Qt::LeftButton, Qt::NoModifier, inWindow(widget, position));
}

void touchMove(QWidget *widget, QPoint position)
{
    QTest::mouseMove(windowOf(widget), inWindow(widget, position));
}

void touchRelease(QWidget *widget, QPoint position)
{
    QTest::mouseRelease(
        windowOf(widget), Qt::LeftButton, Qt::NoModifier, inWindow(widget, position));
}

void touchClick(QWidget *widget)
{
    const QPoint centre = widget->rect().center();
    touchPress(widget, centre);
    touchRelease(widget, centre);
}

BaseScreen *showMainWindow(DimmingController *dimming)
{
    auto *alerts = new ES_Alerts;
    auto *screen = new BaseScreen(alerts, dimming);
    alerts->setParent(screen);
    screen->show();
    if (!QTest::qWaitForWindowExposed(screen)) {
        delete screen;
        return nullptr;
    }
    return screen;
}

QString keyEventText(const KeyEventInfo &event)
{
    return QStringLiteral("%1 0x%2 %3")
        .arg(event.eventType)
        .arg(event.key, 0, 16)
        .arg(QString(event.text).replace(QChar(13), QStringLiteral("<CR>")));
}

QString saveScreenshot(QWidget *widget, const QString &name)
{
    return saveScreenshot(widget->grab().toImage(), name);
}

QString saveScreenshot(const QImage &image, const QString &name)
{
    // Test programs run in a temporary working directory; the pictures go
    // to the folder of the build tree that the build names.
    QDir folder(QString::fromUtf8(VGR_SCREENSHOT_DIR));
    if (!folder.mkpath(QStringLiteral(".")))
        return QString();
    const QString path = folder.absoluteFilePath(name + QStringLiteral(".png"));
    return image.save(path) ? path : QString();
}

int pixelCount(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

QStringList labelTexts(const QWidget *widget)
{
    QStringList texts;
    for (const QLabel *label : widget->findChildren<QLabel *>())
        texts.append(label->text());
    return texts;
}

QString themeColorStyleSheet()
{
    QString sheet;
    for (int value = 0; value < CustomColorDefinitions::colorNames.size(); ++value) {
        sheet += QStringLiteral("[ThemeColor=\"%1\"]{color:%2;}")
                     .arg(CustomColorDefinitions::colorNames.at(value),
                         CustomColorDefinitions::getColorStyleString(value));
    }
    return sheet;
}

FrameRecorder::FrameRecorder(QWidget *panel) : panel(panel)
{
    clock.start();
    panel->installEventFilter(this);
}

bool FrameRecorder::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "frameColored") {
        values.append(panel->property("frameColored").toBool());
        times.append(clock.elapsed());
    }
    return false;
}

QString FrameRecorder::waitForFlashes(int flashes, int stepMs)
{
    QList<bool> expected;
    for (int flash = 0; flash < flashes; ++flash)
        expected << true << false;
    QElapsedTimer waited;
    waited.start();
    while (values.size() < expected.size() && waited.elapsed() < 10000)
        QTest::qWait(10);
    QTest::qWait(3 * stepMs);
    if (values != expected) {
        QStringList colours;
        for (bool green : qAsConst(values))
            colours.append(green ? QStringLiteral("green") : QStringLiteral("grey"));
        return QStringLiteral("the frame turned: %1").arg(colours.join(QStringLiteral(", ")));
    }
    // A timer may fire a little early.
    for (int step = 1; step < times.size(); ++step) {
        const qint64 lasted = times.at(step) - times.at(step - 1);
        if (lasted < stepMs - 10)
            return QStringLiteral("step %1 lasted %2 ms").arg(step).arg(lasted);
    }
    return {};
}

} // namespace vgrtest
