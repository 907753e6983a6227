/*
 * Tests the main window through a single instance that initTestCase builds and every test shares.
 * Qt Test runs the slots in declaration order, so later tests start from what earlier ones left:
 * the deleted doomed probe, the current colour theme and any extra widgets. Window size is the
 * exception, since most tests resize back to 800 x 480. Scaling tests resize the window, then
 * compare the static scale factors with the geometry and font of labels placed in the screen area
 * before the first resize. Theme tests check the style sheets produced from comment markers, the
 * ThemeColor properties and the rendered pixels. The remaining tests cover the inactivity timer,
 * touch beeps, calibration status changes, overlay stacking and screenshots at two sizes.
 */
#include "alerts/alarmwidget.h"
#include "datamodel/es_alerts.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"
#include "datamodel/snrcalibrationsetup.h"
#include "echogram/abstractechogramdrawingwidget.h"
#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "screens/diagnostics/history/eshistorywidget.h"
#include "screens/runtimescreens.h"
#include "screens/setupscreens.h"
#include "screens/systemmenuwidgetcontainer.h"
#include "screens/systemsetupwidget.h"
#include "widgets/keyboard/keyboardscreen.h"
#include "widgets/keyboard/keyeventinfo.h"
#include "widgets/keyboard/qvirtualkeyboard.h"
#include "widgets/themecolorsingleton.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTimer>

namespace {

// The widget itself or one of its ancestors is one of the types.
template <typename... Types> bool insideOneOf(QWidget *widget)
{
    // The walk starts at the widget itself, so a widget of a listed type counts as well as one
    // inside it. The fold expression tries every type on each level, up to the top-level widget.
    for (QWidget *parent = widget; parent; parent = parent->parentWidget()) {
        if ((qobject_cast<Types *>(parent) || ...))
            return true;
    }
    return false;
}

// Spares excluded widgets that the echogram and history views colour themselves from the check
// that excluded widgets carry no ThemeColor property.
bool insideEchogram(QWidget *widget)
{
    // The history graph draws the echograms' depth marks too.
    return insideOneOf<AbstractEchogramDrawingWidget, ESHistoryWidget>(widget);
}

// These are the first, second and seventh rules of the screen area's generated sheet. The colours
// come six per property, with all color rules before the border-color ones.
const QString brightGreenColorRule
    = QStringLiteral("*[ThemeColor=\"Bright_Green\"]{color:rgb(82, 255, 96);}");
const QString greenColorRule = QStringLiteral("*[ThemeColor=\"Green\"]{color:rgb(82, 225, 96);}");
const QString brightGreenBorderRule
    = QStringLiteral("*[ThemeColor=\"Bright_Green\"]{border-color:rgb(82, 255, 96);}");

// Counts only exact rgb() matches, so anti-aliased edge pixels of a nearby shade are left out; the
// callers' thresholds leave room for that.
int countPixels(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    return count;
}

// Counts the style changes a widget goes through.
class StyleChangeCounter : public QObject
{
public:
    int count = 0;

protected:
    // Counts StyleChange events, which setStyleSheet on the filtered widget produces.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        // Returning false lets every event reach the widget, so counting does not change what it
        // does.
        return false;
    }
};

} // namespace

// One main window for the whole program, with probe widgets laid into the
// screen area before its first resize so that the area manages them.
class TstBaseScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void formRaiseOrder();
    void scaling_data();
    void scaling();
    void deletedManagedWidgetIsSkipped();
    void alertPanelPlacement_data();
    void alertPanelPlacement();
    void hiddenAlertPanelTakesTheWindowsSize_data();
    void hiddenAlertPanelTakesTheWindowsSize();
    void themeRulesFromMarkers();
    void markerPairing_data();
    void markerPairing();
    void sheetWithoutMarkersIsNotSetAgain();
    void colorThemeOnEveryManagedWidget();
    void themeOnPixels_data();
    void themeOnPixels();
    void arrowsFollowTheThemeWithTheirAlpha();
    void initializeRunsOnce();
    void pressRestartsInactivityTimer_data();
    void pressRestartsInactivityTimer();
    void keyPadKeysBeep();
    void snrCalibrationSavesAndRestoresOnce();
    void overlaysStayBelowDimming();
    void screenshots();

private:
    // Searches by object name anywhere below the window, not only in the screen area, and returns
    // null when no widget matches.
    QWidget *child(const char *name) const { return screen->findChild<QWidget *>(name); }
    void resizeWindow(QSize size);

    // The window takes these alerts at construction. The window is deleted before them in
    // cleanupTestCase.
    ES_Alerts *alerts = nullptr;
    BaseScreen *screen = nullptr;
    CustomLayout *area = nullptr;
    // The QPointer turns null once the doomed probe is deleted. colorThemeOnEveryManagedWidget
    // reads it to allow for the layout's leftover entry.
    QPointer<QWidget> doomed;
};

void TstBaseScreen::initTestCase()
{
    alerts = new ES_Alerts;
    screen = new BaseScreen(alerts, nullptr);
    area = screen->findChild<CustomLayout *>(QStringLiteral("custom_layout"));
    QVERIFY(area);

    // The scaling rows expect this 12-point font as a 16-pixel size at scale 1.0, 32 at 2.0 and 20
    // at 1.25.
    QFont font;
    font.setPointSize(12);
    auto addProbe = [&](QWidget *parent, const QString &name, const QString &marker) {
        auto *probe = new QLabel(parent);
        probe->setObjectName(name);
        probe->setAccessibleDescription(marker);
        // Design coordinates for an 800 x 480 window; every expected rect in the scaling rows is
        // derived from this one.
        probe->setGeometry(100, 50, 200, 30);
        probe->setFont(font);
        // Hidden probes stay out of grabs and screenshots, yet the layout still scales them.
        probe->hide();
        return probe;
    };
    addProbe(area, QStringLiteral("probe"), QString());
    // This marker keeps the geometry but lets the font scale. The plain ExcludeFromCL marker on
    // the next probe leaves both untouched.
    addProbe(area, QStringLiteral("keptGeometry"), QStringLiteral("ExcludeFromCL_G"));
    addProbe(area, QStringLiteral("excluded"), QStringLiteral("ExcludeFromCL"));
    // Deleted by deletedManagedWidgetIsSkipped while the layout still lists it.
    doomed = addProbe(area, QStringLiteral("doomed"), QString());
    // The marker sits five levels above the probe's parent: the last level
    // that still counts.
    auto *preview = new QWidget(area);
    preview->setAccessibleDescription(QStringLiteral("Runtime Setup Screen"));
    preview->hide();
    QWidget *level = preview;
    // Each pass nests one more plain widget, so the probe's parent is the fifth widget below the
    // preview.
    for (int depth = 0; depth < 5; ++depth)
        level = new QWidget(level);
    addProbe(level, QStringLiteral("previewProbe"), QString());

    // The scale factors are static, and they must still be 1.0 before the window's first resize.
    QCOMPARE(CustomLayout::getScaleX(), 1.0);
    screen->show();
    // Exposing the window delivers its first resize, at which the screen area collects the probes
    // laid into it.
    QVERIFY(QTest::qWaitForWindowExposed(screen));
}

void TstBaseScreen::cleanupTestCase()
{
    delete screen;
    delete alerts;
}

void TstBaseScreen::resizeWindow(QSize size)
{
    screen->resize(size);
    // QTRY_COMPARE processes events and polls until the area follows the window's new size or the
    // default timeout ends.
    QTRY_COMPARE(area->size(), size);
}

void TstBaseScreen::formRaiseOrder()
{
    // The form's order, with the dimming overlay raised once more above all.
    const QStringList expected = { "warning_message_label", "title_label_right", "clock_label",
        "title_label_left", "stacked_basescreen", "long_press_menu", "color_theme_screen",
        "setup_long_press_menu", "custom_dialog", "config_button", "transducer_button",
        "unit_button", "standby_dimming_slider_holder", "icon_label", "simulation_control_widget",
        "snr_calibration_widget", "no_comm_label", "brightness_widget" };
    QStringList order;
    // children() lists the area's widgets lowest first, so this reads the stacking order. Children
    // not named in the list are skipped.
    for (QObject *object : area->children()) {
        if (expected.contains(object->objectName()))
            order.append(object->objectName());
    }
    QCOMPARE(order, expected);
    QCOMPARE(screen->objectName(), QStringLiteral("BaseScreen"));
    QCOMPARE(screen->windowTitle(), QStringLiteral("Quelmar Tandem Series"));
    QVERIFY(child("brightness_widget")->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(child("warning_message_label")->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(!child("no_comm_label")->isVisible());
    QVERIFY(!child("simulation_control_widget")->isVisible());
    QVERIFY(!child("standby_dimming_slider_holder")->isVisible());
    QVERIFY(!child("color_theme_screen")->isVisible());
    QCOMPARE(qobject_cast<QLabel *>(child("title_label_left"))->text(),
        QStringLiteral("VGR200 EchoSounder"));
    QCOMPARE(screen->findChild<QStackedWidget *>("stacked_basescreen")->currentIndex(), 1);
    // Both static getters report their value as a string.
    QCOMPARE(BaseScreen::getDisplayedSystemIndex(), QStringLiteral("0"));
    QCOMPARE(BaseScreen::getDisplayedSystemType(), QStringLiteral("0"));
}

void TstBaseScreen::scaling_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<double>("scaleX");
    QTest::addColumn<double>("scaleY");

    // 1600 / 800 and 960 / 480 both give 2.0. The probe becomes 200, 100, 400, 60, and its
    // 16-pixel font becomes 32.
    const QSize twice(1600, 960);
    QTest::newRow("twice the design size")
        << twice << "probe" << QRect(200, 100, 400, 60) << 32 << 2.0 << 2.0;
    // 1024 / 800 = 1.28 and 600 / 480 = 1.25. So x = 100 * 1.28 = 128, y = 50 * 1.25 = 62.5
    // truncated to 62, width 256, height 37.5 truncated to 37. The font scales by the smaller
    // factor: 16 * 1.25 = 20.
    QTest::newRow("1024 x 600 truncates once")
        << QSize(1024, 600) << "probe" << QRect(128, 62, 256, 37) << 20 << 1.28 << 1.25;
    // The window is at design size, yet the probe below the Runtime Setup Screen marker shrinks. X
    // and width scale by 0.625 (100 to 62, 200 to 125), y and height by 0.75 (50 to 37, 30 to 22),
    // and the font from 16 to 10.
    QTest::newRow("runtime setup preview")
        << QSize(800, 480) << "previewProbe" << QRect(62, 37, 125, 22) << 10 << 1.0 << 1.0;
    QTest::newRow("geometry kept, font follows")
        << twice << "keptGeometry" << QRect(100, 50, 200, 30) << 32 << 2.0 << 2.0;
    // A pixel size of -1 means the font keeps its point size: neither the font nor the geometry is
    // scaled.
    QTest::newRow("excluded") << twice << "excluded" << QRect(100, 50, 200, 30) << -1 << 2.0 << 2.0;
    // After the earlier sizes, the rect returns exactly to the design values, with no truncation
    // carried over.
    QTest::newRow("back to the design size")
        << QSize(800, 480) << "probe" << QRect(100, 50, 200, 30) << 16 << 1.0 << 1.0;
}

void TstBaseScreen::scaling()
{
    QFETCH(QSize, window);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    QFETCH(double, scaleX);
    QFETCH(double, scaleY);

    resizeWindow(window);
    QCOMPARE(CustomLayout::getScaleX(), scaleX);
    QCOMPARE(CustomLayout::getScaleY(), scaleY);
    // getScaleMin must equal the smaller of the two factors.
    QCOMPARE(CustomLayout::getScaleMin(), qMin(scaleX, scaleY));
    QWidget *widget = child(qPrintable(name));
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->font().pixelSize(), pixelSize);
}

void TstBaseScreen::deletedManagedWidgetIsSkipped()
{
    QVERIFY(doomed);
    // Deleting the probe nulls the QPointer. The resizes and theme changes below run while the
    // layout still lists the deleted widget.
    delete doomed;
    resizeWindow(QSize(1024, 600));
    ThemeColorSingleton::instance()->setPreviewColorTheme(Pale_Green);
    ThemeColorSingleton::instance()->setColorTheme(Pale_Green);
    resizeWindow(QSize(800, 480));
    // The remaining probe still scales back to its design rect after passes over the deleted
    // entry.
    QCOMPARE(child("probe")->geometry(), QRect(100, 50, 200, 30));
}

void TstBaseScreen::alertPanelPlacement_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("panel");
    // At 800 x 480: x = 0.3 * 800 = 240, width = 0.45 * 800 = 360, height = 0.4 * 480 = 192.
    QTest::newRow("800 x 480") << QSize(800, 480) << QRect(240, 0, 360, 192);
    // At 1024 x 600: 0.3 * 1024 = 307.2 truncated to 307, 0.45 * 1024 = 460.8 truncated to 460,
    // and 0.4 * 600 = 240.
    QTest::newRow("1024 x 600") << QSize(1024, 600) << QRect(307, 0, 460, 240);
}

void TstBaseScreen::alertPanelPlacement()
{
    QFETCH(QSize, window);
    QFETCH(QRect, panel);
    resizeWindow(window);
    auto *alarm = screen->findChild<AlarmWidget *>();
    QVERIFY(alarm);
    QCOMPARE(alarm->parentWidget(), area);
    QCOMPARE(alarm->geometry(), panel);
    // The keyboard screen covers the whole window at either size.
    QCOMPARE(screen->findChild<KeyBoardScreen *>()->size(), window);
    resizeWindow(QSize(800, 480));
}

void TstBaseScreen::hiddenAlertPanelTakesTheWindowsSize_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("panel");
    QTest::newRow("1024 x 600 after 800 x 480")
        << QSize(800, 480) << QSize(1024, 600) << QRect(307, 0, 460, 240);
    QTest::newRow("800 x 480 after 1024 x 600")
        << QSize(1024, 600) << QSize(800, 480) << QRect(240, 0, 360, 192);
}

// A hidden panel's resize event waits until something renders a shown
// widget of the window (a grab, a scale label drawing its image), when the
// program's scale factors may be those of another size: the panel keeps the
// size the window gave it all the same.
void TstBaseScreen::hiddenAlertPanelTakesTheWindowsSize()
{
    QFETCH(QSize, first);
    QFETCH(QSize, window);
    QFETCH(QRect, panel);
    auto *alarm = screen->findChild<AlarmWidget *>();
    QVERIFY(alarm->isHidden());
    // The guard returns the window to design size even when a check fails and leaves the test
    // early.
    const auto restore = qScopeGuard([this] { resizeWindow(QSize(800, 480)); });
    resizeWindow(first);
    resizeWindow(window);
    // Two resizes later, the hidden panel still holds an undelivered resize event.
    QVERIFY(alarm->testAttribute(Qt::WA_PendingResizeEvent));
    QWidget *label = child("title_label_left");
    QVERIFY(label->isVisible());
    // Rendering a shown widget of the window delivers the pending event. The panel must then get
    // the rect of the second size, whatever the scale factors are at that moment.
    label->grab();
    QVERIFY(!alarm->testAttribute(Qt::WA_PendingResizeEvent));
    QCOMPARE(alarm->geometry(), panel);
}

void TstBaseScreen::themeRulesFromMarkers()
{
    // Six colours times two properties, all color rules before the border-color ones, in colour
    // index order.
    QString twelve;
    const QStringList properties = { "color", "border-color" };
    for (const QString &property : properties) {
        for (int colour = 0; colour < 6; ++colour) {
            twelve += QStringLiteral("*[ThemeColor=\"%1\"]{%2:%3;}")
                          .arg(CustomColorDefinitions::getColorName(colour), property,
                              CustomColorDefinitions::getColorStyleString(colour));
        }
    }
    // A leading newline and the twelve rules make up the area's whole sheet.
    QCOMPARE(area->styleSheet(), QStringLiteral("\n") + twelve);
    // Splitting on the closing brace with SkipEmptyParts drops the empty piece at the end. That
    // leaves one entry per rule, each without its brace, hence the added brace below.
    QStringList rules = area->styleSheet().mid(1).split(QLatin1Char('}'), Qt::SkipEmptyParts);
    QCOMPARE(rules.size(), 12);
    QCOMPARE(rules.at(0) + "}", brightGreenColorRule);
    QCOMPARE(rules.at(1) + "}", greenColorRule);
    QCOMPARE(rules.at(6) + "}", brightGreenBorderRule);

    // The display setup page's dimming slider has the same name.
    const QString slider = child("standby_dimming_slider_holder")
                               ->findChild<QWidget *>("brightness_slider")
                               ->styleSheet();
    // No marker comment is left in the slider's sheet.
    QVERIFY(!slider.contains(QStringLiteral("/*")));
    QVERIFY(slider.endsWith(
        QStringLiteral("QSlider::add-page:vertical[ThemeColor=\"Pale_Yellow\"]{background-color:"
                       "rgb(175, 160, 0);}")));
    // One groove rule per colour, six in all.
    QCOMPARE(slider.count(QStringLiteral("QSlider::groove:vertical[ThemeColor=")), 6);
    QVERIFY(child("runtime_screens")->styleSheet().endsWith(twelve));

    // Every widget below the window is checked, inside the screen area or not.
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        QVERIFY2(!widget->styleSheet().contains(QStringLiteral("WindowsHover")),
            qPrintable(widget->objectName()));
        QVERIFY2(!widget->styleSheet().contains(QStringLiteral("/*selector=")),
            qPrintable(widget->objectName()));
    }
    // The hover pseudo-state survives on the config button, written in its plain form.
    QVERIFY(child("config_button")->styleSheet().contains(QStringLiteral("QPushButton:hover")));
}

void TstBaseScreen::markerPairing_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("expected");

    // Builds the six rules that a selector and property pair expands into, in the same colour
    // order as the area's rules.
    auto rules = [](const QString &selector, const QString &property) {
        QString text;
        for (int colour = 0; colour < 6; ++colour) {
            text += selector
                + QStringLiteral("[ThemeColor=\"%1\"]{%2:%3;}")
                      .arg(CustomColorDefinitions::getColorName(colour), property,
                          CustomColorDefinitions::getColorStyleString(colour));
        }
        return text;
    };
    // Selectors and theme markers pair in order of appearance: the first theme marker takes the
    // first selector, the second the second. The plain rule in front is kept as it is.
    QTest::newRow("pairs by ordinal")
        << "QLabel{border:1px solid;}/*selector=QLabel=s*//*theme1:gridline-color*/"
           "/*selector=QTableView=s*//*theme1:background-color*/"
        << "QLabel{border:1px solid;}" + rules("QLabel", "gridline-color")
            + rules("QTableView", "background-color");
    // The one theme marker takes the QLabel selector. The QFrame selector has no partner and
    // disappears, while the space between the markers stays.
    QTest::newRow("second selector unused")
        << "/*selector=QLabel=s*//*selector=QFrame=s*/ /*theme1:color*/"
        << " " + rules("QLabel", "color");
    // The font-size marker yields no rules but still uses up the QLabel selector, so color pairs
    // with QFrame.
    QTest::newRow("other property consumes its selector")
        << "/*selector=QLabel=s*//*theme1:font-size*//*selector=QFrame=s*//*theme1:color*/"
        << rules("QFrame", "color");
    // A theme marker with no selector before it is removed and yields nothing.
    QTest::newRow("theme marker without selector") << "QLabel{color:red;}/*theme1:color*/"
                                                   << "QLabel{color:red;}";
    // Every WindowsHover pseudo-state becomes hover, including rules with empty bodies.
    QTest::newRow("hover rewritten") << "QPushButton:WindowsHover{border:1px;}QFrame:WindowsHover{}"
                                     << "QPushButton:hover{border:1px;}QFrame:hover{}";
}

// Widgets made after the window's construction keep their markers until the
// markers are applied again; a second pass finds nothing left in the form.
void TstBaseScreen::markerPairing()
{
    QFETCH(QString, sheet);
    QFETCH(QString, expected);
    // The area's sheet is captured to show that applying the markers again does not add its rules
    // a second time.
    const QString before = area->styleSheet();
    // The holder is parented to the window so that applyThemeMarkers reaches it. It is destroyed
    // at scope end, together with the widget.
    QWidget holder(screen);
    auto *widget = new QWidget(&holder);
    widget->setStyleSheet(sheet);
    screen->applyThemeMarkers();
    QCOMPARE(widget->styleSheet(), expected);
    QCOMPARE(area->styleSheet(), before);
}

void TstBaseScreen::sheetWithoutMarkersIsNotSetAgain()
{
    QWidget holder(screen);
    auto *plain = new QLabel(&holder);
    plain->setStyleSheet(QStringLiteral("QLabel{color:rgb(1, 2, 3);}"));
    StyleChangeCounter counter;
    plain->installEventFilter(&counter);
    screen->applyThemeMarkers();
    // No StyleChange event means the unchanged sheet was not set again.
    QCOMPARE(counter.count, 0);
    QCOMPARE(plain->styleSheet(), QStringLiteral("QLabel{color:rgb(1, 2, 3);}"));
}

void TstBaseScreen::colorThemeOnEveryManagedWidget()
{
    ThemeColorSingleton::instance()->setColorTheme(Green);
    // Config opens the setup menu, whose system menu builds its tiles as it
    // is shown; Back returns to the runtime page.
    QWidget *config = child("config_button");
    QTest::mouseClick(config, Qt::LeftButton);
    // The guard clicks Config a second time on the way out, which takes the screen back to the
    // runtime page.
    const auto back = qScopeGuard([config] { QTest::mouseClick(config, Qt::LeftButton); });
    QVERIFY(screen->findChild<SystemMenuWidgetContainer *>()->isVisible());
    int managed = 0;
    int lateTiles = 0;
    for (QWidget *widget : area->findChildren<QWidget *>()) {
        // Excluded widgets do not count as managed.
        if (widget->accessibleDescription() == QLatin1String("ExcludeFromCL")) {
            // The echograms colour themselves and their labels; no other
            // excluded widget is touched.
            if (!insideEchogram(widget))
                QVERIFY2(!widget->property("ThemeColor").isValid(),
                    qPrintable(QStringLiteral("%1 %2 in %3")
                                   .arg(widget->metaObject()->className(), widget->objectName(),
                                       widget->parentWidget()->metaObject()->className())));
            continue;
        }
        if (qobject_cast<SystemSetupWidget *>(widget)
            && insideOneOf<SystemMenuWidgetContainer>(widget)) {
            // The system menu builds its tiles anew at every resize and show,
            // long after the layout collected its widgets, so the theme never
            // reaches them; they draw with fixed colours and need none.
            QVERIFY(!widget->property("ThemeColor").isValid());
            // Grabs with and without a ThemeColor must match, showing that the tile's drawing
            // ignores the property.
            const QImage plain = widget->grab().toImage();
            widget->setProperty("ThemeColor", QStringLiteral("Bright_Yellow"));
            // Unpolishing and polishing again makes the style sheet re-match its selectors against
            // the new property.
            widget->style()->unpolish(widget);
            widget->style()->polish(widget);
            const QImage themed = widget->grab().toImage();
            // The property is cleared again so the widget is left as found.
            widget->setProperty("ThemeColor", QVariant());
            QVERIFY(themed == plain);
            ++lateTiles;
            continue;
        }
        ++managed;
        // Every other widget must carry the theme name set at the start of the test.
        QCOMPARE(widget->property("ThemeColor").toString(), QStringLiteral("Green"));
    }
    qInfo("%d tiles of the system menu built after the collection", lateTiles);
    QVERIFY(lateTiles > 0);
    // The layout keeps the place of a widget deleted since (the probe).
    QCOMPARE(area->managedWidgetCount(), managed + (doomed ? 0 : 1));
}

void TstBaseScreen::themeOnPixels_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Green") << int(Green) << QColor(82, 225, 96);
    QTest::newRow("Bright_Yellow") << int(Bright_Yellow) << QColor(215, 190, 0);
    QTest::newRow("Bright_Green") << int(Bright_Green) << QColor(82, 255, 96);
}

// The slider's groove carries a background-color marker, the clock a color
// marker through the screen area's rules.
void TstBaseScreen::themeOnPixels()
{
    QFETCH(int, theme);
    QFETCH(QColor, colour);
    QWidget *holder = child("standby_dimming_slider_holder");
    holder->show();
    // Pale_Yellow is the baseline. Its colour matches none of the rows' colours, so the plain grab
    // must have zero matching pixels.
    ThemeColorSingleton::instance()->setColorTheme(Pale_Yellow);
    QWidget *standbySlider = holder->findChild<QWidget *>(QStringLiteral("brightness_slider"));
    const QImage plain = standbySlider->grab().toImage();
    QCOMPARE(countPixels(plain, colour), 0);

    ThemeColorSingleton::instance()->setColorTheme(theme);
    const QImage themed = standbySlider->grab().toImage();
    // At least 201 exact matches are required. The failure message prints the actual count.
    QVERIFY2(countPixels(themed, colour) > 200,
        qPrintable(QString::number(countPixels(themed, colour))));
    auto *clock = qobject_cast<QLabel *>(child("clock_label"));
    // A fixed text keeps the count independent of the time shown.
    clock->setText(QStringLiteral("12:34:56"));
    QVERIFY(countPixels(clock->grab().toImage(), colour) > 10);
    // Hiding the holder restores its state from before the test.
    holder->hide();
}

void TstBaseScreen::arrowsFollowTheThemeWithTheirAlpha()
{
    // Both images are converted to ARGB32 so that pixel() reads alpha and colour the same way from
    // each.
    const QImage icon
        = QImage(QStringLiteral(":/Resources/arrow_up")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!icon.isNull());
    ThemeColorSingleton::instance()->setColorTheme(Bright_Yellow);
    const QImage arrow = qobject_cast<QLabel *>(child("arrow_up"))
                             ->pixmap(Qt::ReturnByValue)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(arrow.size(), icon.size());
    int opaque = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb source = icon.pixel(x, y);
            const QRgb tinted = arrow.pixel(x, y);
            // Tinting must keep every pixel's alpha.
            QCOMPARE(qAlpha(tinted), qAlpha(source));
            // Only fully opaque pixels are checked for colour; partly transparent edge pixels need
            // only match in alpha.
            if (qAlpha(source) == 255) {
                ++opaque;
                // This is Bright_Yellow's colour, the same one themeOnPixels expects.
                QCOMPARE(QColor(tinted), QColor(215, 190, 0));
            }
        }
    }
    // Ensures the icon has enough opaque pixels for the colour check to mean something.
    QVERIFY(opaque > 50);
    QVERIFY(child("arrow_up")->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TstBaseScreen::initializeRunsOnce()
{
    auto *runtime = screen->getRuntimeScreens();
    screen->initialize();
    // A second call must not make a second connection.
    screen->initialize();
    // The runtime brightness slider follows the main window's brightness
    // from then on, through one connection.
    auto *slider = runtime->findChild<QSlider *>(QStringLiteral("brightness_slider"));
    QVERIFY(slider);
    QVERIFY(runtime->isVisible());
    QSignalSpy moves(slider, &QSlider::valueChanged);
    // The emitted value always differs from the slider's current one: 90, or 91 if it is already
    // 90. So each connection moves the slider once.
    emit screen->brightnessChanged(slider->value() == 90 ? 91 : 90);
    QCOMPARE(moves.size(), 1);
}

void TstBaseScreen::pressRestartsInactivityTimer_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("beep");
    QTest::newRow("label, timer running") << "title_label_left" << true << false;
    QTest::newRow("label, timer stopped") << "title_label_left" << false << false;
    QTest::newRow("push button") << "config_button" << true << true;
    // This row expects a beep from a button that is not shown, while the stopped timer stays
    // stopped.
    QTest::newRow("hidden push button") << "hiddenButton" << false << true;
}

void TstBaseScreen::pressRestartsInactivityTimer()
{
    QFETCH(QString, target);
    QFETCH(bool, running);
    QFETCH(bool, beep);
    // A button of the setup screens while they are not shown.
    QPushButton hidden(screen->findChild<SetupScreens *>());
    hidden.setObjectName(QStringLiteral("hiddenButton"));
    QVERIFY(!hidden.isVisible());

    auto *timer = screen->findChild<QTimer *>(QStringLiteral("inactivityTimer"));
    QVERIFY(timer);
    // 120000 is the interval the guard below puts back.
    QCOMPARE(timer->interval(), 120000);
    QVERIFY(!timer->isActive());
    auto restore = qScopeGuard([timer] {
        timer->stop();
        timer->setInterval(120000);
    });
    if (running) {
        // A one-second run checked after 300 ms must have under 800 ms left. So more than 850 ms
        // left after the press proves a restart.
        timer->start(1000);
        QTest::qWait(300);
        QVERIFY(timer->remainingTime() < 800);
    }
    QSignalSpy beeps(screen, &BaseScreen::buzzerTouchBeep);
    QWidget *widget = screen->findChild<QWidget *>(target);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // Only push buttons beep, shown or hidden. A press on a label beeps never.
    QCOMPARE(beeps.count(), beep ? 1 : 0);
    // A press restarts a running timer but never starts a stopped one.
    QCOMPARE(timer->isActive(), running);
    if (running)
        QVERIFY(timer->remainingTime() > 850);
}

void TstBaseScreen::keyPadKeysBeep()
{
    QSignalSpy beeps(screen, &BaseScreen::buzzerTouchBeep);
    auto *keyboardScreen = screen->findChild<KeyBoardScreen *>();
    // A default key event is enough to make the keypad emit a touch beep.
    emit keyboardScreen->keyboard()->keyPressed(KeyEventInfo());
    QCOMPARE(beeps.count(), 1);
}

void TstBaseScreen::snrCalibrationSavesAndRestoresOnce()
{
    ESLocalSetup *local = ESDataClass::instance()->getLocalSetup();
    const QList<ESRuntimeScreenSetup *> pages = { local->RuntimeScreenSetupA(),
        local->RuntimeScreenSetupB(), local->RuntimeScreenSetupC() };
    // Non-zero starting depths make both the zeroing and the restoring visible.
    const QList<int> before = { 1, 2, 1 };
    for (int page = 0; page < 3; ++page)
        pages[page]->setDepthValue(before[page]);
    auto depths = [&] {
        QList<int> values;
        for (ESRuntimeScreenSetup *page : pages)
            values.append(page->DepthValue());
        return values;
    };
    QSignalSpy changedA(pages[0], &ESRuntimeScreenSetup::DepthValueChanged);
    SnrCalibrationSetup *snr = ESDataClass::instance()->getSetup()->SnrCalibSetup();
    QWidget *wizard = child("snr_calibration_widget");

    // Status 2 saves the three depths, zeroes them and shows the wizard; page A changes exactly
    // once.
    snr->setStatus(2);
    QCOMPARE(depths(), QList<int>({ 0, 0, 0 }));
    QVERIFY(wizard->isVisible());
    QCOMPARE(changedA.count(), 1);
    QCOMPARE(changedA.last().at(0).toInt(), 0);

    // The change is made while calibration runs, between status 2 and status 3.
    pages[1]->setDepthValue(2); // the user changes a page during the run
    // Status 3 leaves the current depths alone, so page B keeps its 2.
    snr->setStatus(3);
    QCOMPARE(depths(), QList<int>({ 0, 2, 0 }));

    // Status 0 puts back the values saved at status 2 and hides the wizard.
    snr->setStatus(0);
    QCOMPARE(depths(), before);
    QVERIFY(!wizard->isVisible());

    pages[0]->setDepthValue(2);
    // A second status 0, with nothing saved since, leaves the depths as they are: page A keeps 2.
    snr->setStatus(0);
    QCOMPARE(depths(), QList<int>({ 2, 2, 1 }));
}

void TstBaseScreen::overlaysStayBelowDimming()
{
    // The position among the area's children is the stacking position, with higher indexes above.
    auto stackIndex = [&](const char *name) { return area->children().indexOf(child(name)); };
    screen->showWarningMessage(QStringLiteral("Software versions differ"));
    QVERIFY(child("warning_message_label")->isVisible());
    QVERIFY(stackIndex("warning_message_label") < stackIndex("brightness_widget"));
    screen->hideWarningMessage();
    QVERIFY(!child("warning_message_label")->isVisible());

    screen->setNoCommunication(true);
    // A repeated true keeps the label shown, and a single false hides it.
    screen->setNoCommunication(true);
    QVERIFY(child("no_comm_label")->isVisible());
    screen->setNoCommunication(false);
    QVERIFY(!child("no_comm_label")->isVisible());

    screen->showSimulationControlWidget();
    // Even after raiseBrightnessWidget, the simulation control must stand above the brightness
    // widget.
    screen->raiseBrightnessWidget();
    QVERIFY(child("simulation_control_widget")->isVisible());
    QVERIFY(stackIndex("simulation_control_widget") > stackIndex("brightness_widget"));
}

void TstBaseScreen::screenshots()
{
    // A fixed theme and fixed overlays make the screenshots comparable between runs.
    ThemeColorSingleton::instance()->setColorTheme(Green);
    child("simulation_control_widget")->hide();
    child("standby_dimming_slider_holder")->show();
    for (const QSize &size : { QSize(800, 480), QSize(1024, 600) }) {
        resizeWindow(size);
        const QString name
            = QStringLiteral("basescreen_%1x%2").arg(size.width()).arg(size.height());
        // An empty result from saving fails the test.
        QVERIFY(!vgrtest::saveScreenshot(screen, name).isEmpty());
    }
    // The slider holder is hidden again and the window returned to design size for anything that
    // follows.
    child("standby_dimming_slider_holder")->hide();
    resizeWindow(QSize(800, 480));
}

VGR_TEST_MAIN(TstBaseScreen)
#include "tst_basescreen.moc"
