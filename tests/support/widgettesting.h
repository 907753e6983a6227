#ifndef WIDGETTESTING_H
#define WIDGETTESTING_H

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

class BaseScreen;
class QColor;
class DimmingController;
class QImage;
class QRect;
class QWidget;
struct KeyEventInfo;

// A finger on the screen: presses, moves and releases are sent to the
// widget's window at the widget's position, so Qt finds the widget under the
// point and keeps the pressed widget as receiver of the moves and the
// release, as it does for a real touch. The window must be shown.
namespace vgrtest {

void touchPress(QWidget *widget, QPoint position);
void touchMove(QWidget *widget, QPoint position);
void touchRelease(QWidget *widget, QPoint position);
// Press and release at the widget's centre.
void touchClick(QWidget *widget);

// A main window of 800 x 480, shown and exposed, writing its backlight
// levels to the dimming controller when one is given; null when it could not
// be shown. The caller owns it.
BaseScreen *showMainWindow(DimmingController *dimming = nullptr);

// From the runtime screen through the setup menu to the page that the menu
// button of that name opens, as a user gets there; false when a step failed.
bool openSetupPage(BaseScreen *screen, const QString &menuButton);

// "<type> 0x<key in hex> <text>", carriage returns written as <CR>.
QString keyEventText(const KeyEventInfo &event);

// Saves a picture of the widget, or a picture, as <name>.png in the folder
// "tests/screenshots" of the build tree for a person to look at; returns the
// file path, empty when it could not be written.
QString saveScreenshot(QWidget *widget, const QString &name);
QString saveScreenshot(const QImage &image, const QString &name);

// The texts of the widget's label children, oldest first.
QStringList labelTexts(const QWidget *widget);

// The name of the widget a form places the widget in; a scroll area's
// viewport is looked through to the scroll area's contents.
QString ownerName(const QWidget *widget);
// The text a label or button shows, empty for other widgets.
QString visibleText(const QWidget *widget);
// What a form row says of one of its widgets: class, owner, geometry (not
// checked when invalid, as a stack sizes its pages), shown text and point
// size (not checked when not positive). Returns the first difference found,
// empty when the widget is as described.
QString formWidgetMismatch(const QWidget *widget, const QString &className,
    const QString &owner, const QRect &geometry, const QString &text, int pointSize);
// Style rules that colour a widget by its "ThemeColor" property, one per
// theme name, as the screen layout's style sheets do.
QString themeColorStyleSheet();

// Records each change of a dialog panel's "frameColored" (the flash that
// answers a press beside it) with its time since the recorder was made. Every
// change is seen, however slowly the test's event loop turns.
class FrameRecorder : public QObject
{
public:
    explicit FrameRecorder(QWidget *panel);

    // Waits until the frame has turned green and back `flashes` times, then
    // as long again as one more flash would take to start. Returns what was
    // wrong, empty when the frame flashed exactly so often with each colour
    // shown for at least its whole step. A step that runs late (a loaded
    // machine) is no fault.
    QString waitForFlashes(int flashes, int stepMs = 100);

    QList<bool> values;
    QList<qint64> times;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *panel;
    QElapsedTimer clock;
};

} // namespace vgrtest

#endif // WIDGETTESTING_H
