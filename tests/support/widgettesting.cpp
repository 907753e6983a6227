/*
 * Helpers for driving and inspecting the widget interface. Synthetic touches are sent as mouse
 * events to the top-level window. Others build a shown main window, reach a setup page, give key
 * events and widgets as comparable text, save screenshots, and record a panel's frame flashes with
 * times. The touch functions need the window's native handle, which showMainWindow provides by
 * showing the window and waiting for exposure.
 */
#include "widgettesting.h"

#include "datamodel/es_alerts.h"
#include "screens/basescreen.h"
#include "screens/setupscreens.h"
#include "widgets/customcolordefinitions.h"
#include "widgets/keyboard/keyeventinfo.h"

#include <QAbstractButton>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace vgrtest {

namespace {

QWindow *windowOf(QWidget *widget)
{
    // windowHandle stays null until the top-level window has been shown or given a native window.
    return widget->window()->windowHandle();
}

QPoint inWindow(QWidget *widget, QPoint position)
{
    // The events go to the window, so positions are converted from the widget's coordinates to the
    // top-level window's.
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
    // QRect::center rounds down from the last pixel, so a 100 x 40 widget is pressed at (49, 19).
    const QPoint centre = widget->rect().center();
    touchPress(widget, centre);
    touchRelease(widget, centre);
}

BaseScreen *showMainWindow(DimmingController *dimming)
{
    auto *alerts = new ES_Alerts;
    auto *screen = new BaseScreen(alerts, dimming);
    // Parented to the screen, so deleting the screen also deletes the alerts object.
    alerts->setParent(screen);
    screen->show();
    // A window that is never exposed is deleted here and null is returned.
    if (!QTest::qWaitForWindowExposed(screen)) {
        delete screen;
        return nullptr;
    }
    return screen;
}

bool openSetupPage(BaseScreen *screen, const QString &menuButton)
{
    auto *setup = screen->findChild<SetupScreens *>();
    auto *configButton = screen->findChild<QWidget *>(QStringLiteral("config_button"));
    auto *button = setup ? setup->findChild<QAbstractButton *>(menuButton) : nullptr;
    // Each step is invoked by name, so a renamed slot makes invokeMethod return false instead of
    // failing to compile.
    if (!button || !configButton || !QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"))
        return false;
    // This click goes straight to the widget, not through the window as the touches do.
    QTest::mouseClick(configButton, Qt::LeftButton);
    // The menu button's own slot: a press would need the menu scrolled to it.
    return QMetaObject::invokeMethod(
        setup, "esSetupButtonWasClicked", Q_ARG(QAbstractButton *, button));
}

QString keyEventText(const KeyEventInfo &event)
{
    // The key is written in lowercase hex without padding, so 65 reads "0x41". The text is copied
    // before carriage returns are replaced, which leaves the event unchanged.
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
    // mkpath(".") creates the folder and its parents, and also returns true when the folder
    // already exists.
    if (!folder.mkpath(QStringLiteral(".")))
        return QString();
    const QString path = folder.absoluteFilePath(name + QStringLiteral(".png"));
    return image.save(path) ? path : QString();
}

QStringList labelTexts(const QWidget *widget)
{
    QStringList texts;
    // findChildren searches recursively, so labels inside nested widgets are included.
    for (const QLabel *label : widget->findChildren<QLabel *>())
        texts.append(label->text());
    return texts;
}

QString ownerName(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    // A widget placed in a scroll area has the area's internal viewport as its parent.
    if (parent && parent->objectName() == QLatin1String("qt_scrollarea_viewport"))
        parent = parent->parentWidget();
    return parent ? parent->objectName() : QString();
}

QString visibleText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return QString();
}

QString formWidgetMismatch(const QWidget *widget, const QString &className,
    const QString &owner, const QRect &geometry, const QString &text, int pointSize)
{
    if (!widget)
        return QStringLiteral("no such widget");
    auto differs = [](const char *what, const QString &actual, const QString &expected) {
        return QStringLiteral("%1: \"%2\", expected \"%3\"")
            .arg(QLatin1String(what), actual, expected);
    };
    // QRect(90, 130, 531, 211) reads "90,130 531x211".
    auto rectText = [](const QRect &rect) {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height());
    };
    const QString actualClass = QString::fromLatin1(widget->metaObject()->className());
    // The most-derived class name must match exactly, so a subclass does not match its base's
    // name. The checks stop at the first difference, so a wrong class hides every later
    // difference.
    if (actualClass != className)
        return differs("class", actualClass, className);
    if (ownerName(widget) != owner)
        return differs("owner", ownerName(widget), owner);
    if (geometry.isValid() && widget->geometry() != geometry)
        return differs("geometry", rectText(widget->geometry()), rectText(geometry));
    if (visibleText(widget) != text)
        return differs("text", visibleText(widget), text);
    if (pointSize > 0 && widget->font().pointSize() != pointSize)
        return differs("point size", QString::number(widget->font().pointSize()),
            QString::number(pointSize));
    return QString();
}

QString themeColorStyleSheet()
{
    QString sheet;
    // One rule per entry of colorNames, with the entry's index passed as the colour value to
    // getColorStyleString.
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
    // The filter sees each dynamic property change when it is sent, however late the test next
    // turns its event loop.
    panel->installEventFilter(this);
}

bool FrameRecorder::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "frameColored") {
        values.append(panel->property("frameColored").toBool());
        times.append(clock.elapsed());
    }
    // Returning false lets the panel handle the event as usual.
    return false;
}

QString FrameRecorder::waitForFlashes(int flashes, int stepMs)
{
    QList<bool> expected;
    // For 3 flashes the expected sequence is true, false, true, false, true, false.
    for (int flash = 0; flash < flashes; ++flash)
        expected << true << false;
    QElapsedTimer waited;
    waited.start();
    // Polls in 10 ms steps and gives up after 10 s; a shortfall then shows in the comparison
    // below.
    while (values.size() < expected.size() && waited.elapsed() < 10000)
        QTest::qWait(10);
    // Waits three more steps to catch any change beyond the expected ones; with stepMs 100 that is
    // 300 ms.
    QTest::qWait(3 * stepMs);
    if (values != expected) {
        QStringList colours;
        for (bool green : qAsConst(values))
            colours.append(green ? QStringLiteral("green") : QStringLiteral("grey"));
        return QStringLiteral("the frame turned: %1").arg(colours.join(QStringLiteral(", ")));
    }
    // A timer may fire a little early.
    for (int step = 1; step < times.size(); ++step) {
        // Only the gaps between consecutive changes are checked, not the time to the first one.
        // With stepMs 100, a gap under 90 ms fails.
        const qint64 lasted = times.at(step) - times.at(step - 1);
        if (lasted < stepMs - 10)
            return QStringLiteral("step %1 lasted %2 ms").arg(step).arg(lasted);
    }
    return {};
}

} // namespace vgrtest
