/*
 * Tests RuntimeScreenButton and its scaled variant ExtendedRuntimeScreenButton. init creates and
 * shows a fresh button for each test. cleanup deletes it and restores the Green theme, which
 * themeChangeRecoloursArrows changes. Colour checks scan grabbed images or arrow pixmaps pixel by
 * pixel. The variant's tests find each child of the plain form by object name and compare it with
 * the variant's child of the same name, and they bind registry settings to check which presses
 * reach them.
 */
#include "widgets/extendedruntimescreenbutton.h"
#include "widgets/runtimescreenbutton.h"

#include "presentation/interfaces/setupenuminterface.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/valuepropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "widgets/themecolorsingleton.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "vgrtestmain.h"
#include "widgettesting.h"

namespace {

// Compared by exact RGB value, with alpha ignored.
const QColor warning(255, 158, 0);

// Returns at the first exact match. Antialiased pixels that only come close do not count, so at
// least one pixel must show the full colour.
bool showsColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
        }
    }
    return false;
}

// The colour of the most opaque pixel of an arrow.
QColor arrowColour(const QLabel *arrow)
{
    // Converting to ARGB32 makes each pixel's alpha readable the same way, whatever the pixmap's
    // format.
    const QImage image
        = arrow->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
    // Starts at alpha 0, so any visible pixel replaces it. A fully transparent pixmap yields
    // transparent. On ties the first pixel in row order is kept.
    QColor best(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > best.alpha())
                best = pixel;
        }
    }
    return best;
}

} // namespace

// The runtime data button on screen: which half reports a press, the
// warning colour, the italic name and unit words, the arrows in the theme
// colour and the scaled variant bound to a setting.
class TstRuntimeScreenButton : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pressReportsTheHalf_data();
    void pressReportsTheHalf();
    void integrityColoursNameAndValue();
    void wordMarking_data();
    void wordMarking();
    void themeChangeRecoloursArrows();
    void variantScalesEveryChild_data();
    void variantScalesEveryChild();
    void variantMovesRegistrationBetweenHalvesAndSingle();

private:
    // Finds a child by object name. It returns null when no child of that type has the name.
    template <typename T> T *child(QWidget *button, const char *name) const
    {
        return button->findChild<T *>(name);
    }

    // Created in init and deleted in cleanup, so each test gets a fresh button.
    RuntimeScreenButton *button = nullptr;
};

void TstRuntimeScreenButton::init()
{
    button = new RuntimeScreenButton;
    button->setObjectName(QStringLiteral("es_rt_Information1_RuntimeScreenSetupA_btn_1"));
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button));
}

void TstRuntimeScreenButton::cleanup()
{
    delete button;
    button = nullptr;
    // Restores the theme that themeChangeRecoloursArrows changes.
    ThemeColorSingleton::instance()->setColorTheme(Green);
}

void TstRuntimeScreenButton::pressReportsTheHalf_data()
{
    QTest::addColumn<bool>("single");
    QTest::addColumn<QPoint>("position");
    // ButtonType is held as an int so the column and the comparison work with a plain int.
    QTest::addColumn<int>("type");
    // x = 40 falls in the left half and x = 130 in the right.
    QTest::newRow("left half") << false << QPoint(40, 40) << int(up_btn);
    QTest::newRow("right half") << false << QPoint(130, 40) << int(down_btn);
    // In single mode both halves report single_btn, including the point at (130, 55) on the value.
    QTest::newRow("single, left") << true << QPoint(40, 40) << int(single_btn);
    QTest::newRow("single, right, on the value") << true << QPoint(130, 55) << int(single_btn);
}

void TstRuntimeScreenButton::pressReportsTheHalf()
{
    QFETCH(bool, single);
    QFETCH(QPoint, position);
    button->setSingleButtonMode(single);
    // Single mode hides up_btn and arrow_down.
    QCOMPARE(child<QWidget>(button, "up_btn")->isVisible(), !single);
    QCOMPARE(child<QWidget>(button, "arrow_down")->isVisible(), !single);
    QSignalSpy pressed(button, &RuntimeScreenButton::buttonPressed);
    QSignalSpy released(button, &RuntimeScreenButton::buttonReleased);

    vgrtest::touchPress(button, position);
    QCOMPARE(pressed.count(), 1);
    // The first argument of buttonPressed is the ButtonType of the half that was pressed.
    QTEST(int(pressed.first().first().value<ButtonType>()), "type");
    // A press alone emits no release.
    QCOMPARE(released.count(), 0);
    vgrtest::touchRelease(button, position);
    QCOMPARE(released.count(), 1);
}

void TstRuntimeScreenButton::integrityColoursNameAndValue()
{
    button->setSingleButtonMode(true);
    button->setName(QStringLiteral("Depth"));
    button->setValue(QStringLiteral("888.8"));
    auto *name = child<QLabel>(button, "text_label");
    auto *value = child<QLabel>(button, "value_label");

    // Lost integrity must paint some pixel of both the name and the value in the exact warning
    // colour.
    button->setIntegrityOk(false);
    QVERIFY(showsColour(name->grab().toImage(), warning));
    QVERIFY(showsColour(value->grab().toImage(), warning));
    QVERIFY(!vgrtest::saveScreenshot(button, QStringLiteral("runtime_button_integrity_lost"))
                 .isEmpty());

    button->setIntegrityOk(true);
    QVERIFY(!showsColour(name->grab().toImage(), warning));
    QVERIFY(!showsColour(value->grab().toImage(), warning));
    // The integrity state is also set as the dynamic property integrityOk on single_btn.
    QCOMPARE(child<QPushButton>(button, "single_btn")->property("integrityOk"), QVariant(true));
}

void TstRuntimeScreenButton::wordMarking_data()
{
    QTest::addColumn<bool>("isName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Only exact, case-sensitive words are marked. A longer word, a word with a comma attached, or
    // one in other capitals stays plain, and the blanks between words are kept.
    QTest::newRow("two name words") << true << "Port Alarm"
                                    << "<i>Port</i> <i>Alarm</i>";
    QTest::newRow("longer word") << true << "Ports"
                                 << "Ports";
    QTest::newRow("rate of turn unit") << true << "ROT °/min"
                                       << "<i>ROT</i> <i>°/min</i>";
    QTest::newRow("unit after a number") << false << "12 kHz"
                                         << "12 <i>kHz</i>";
    QTest::newRow("two blanks survive") << false << "12  kHz"
                                        << "12  <i>kHz</i>";
    QTest::newRow("unit with a comma") << false << "12 kHz,"
                                       << "12 kHz,";
    QTest::newRow("unit in capitals") << false << "12 KHZ"
                                      << "12 KHZ";
    QTest::newRow("name word is no unit") << false << "Gain 5"
                                          << "Gain 5";
}

void TstRuntimeScreenButton::wordMarking()
{
    QFETCH(bool, isName);
    QFETCH(QString, text);
    if (isName)
        button->setName(text);
    else
        button->setValue(text);
    // The label holds the marked-up text itself, with the <i> tags.
    QTEST(child<QLabel>(button, isName ? "text_label" : "value_label")->text(), "shown");
}

void TstRuntimeScreenButton::themeChangeRecoloursArrows()
{
    button->setSingleButtonMode(false);
    auto *up = child<QLabel>(button, "arrow_up");
    auto *down = child<QLabel>(button, "arrow_down");
    // Before the change the arrow is drawn in the colour of index 0.
    QCOMPARE(arrowColour(up).rgb(), CustomColorDefinitions::getColor(0).rgb());

    ThemeColorSingleton::instance()->setColorTheme(Yellow);
    const QColor yellow = CustomColorDefinitions::getColor(Yellow);
    QCOMPARE(arrowColour(up).rgb(), yellow.rgb());
    QCOMPARE(arrowColour(down).rgb(), yellow.rgb());
    // The most opaque arrow pixel stays fully opaque after recolouring.
    QCOMPARE(arrowColour(down).alpha(), 255);
}

void TstRuntimeScreenButton::variantScalesEveryChild_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("factor");
    // A size of 340 x 126 is twice the form, so every geometry and font doubles. A 0 x 0 size
    // keeps the form's values.
    QTest::newRow("twice the form") << QSize(340, 126) << 2;
    QTest::newRow("0 x 0 keeps the form") << QSize(0, 0) << 1;
}

void TstRuntimeScreenButton::variantScalesEveryChild()
{
    QFETCH(QSize, size);
    QFETCH(int, factor);
    RuntimeScreenButton form;
    ExtendedRuntimeScreenButton variant(size);
    const QList<QWidget *> designed = form.findChildren<QWidget *>();
    QVERIFY(!designed.isEmpty());
    for (const QWidget *original : designed) {
        // Each designed child must exist in the variant under the same object name.
        auto *scaled = variant.findChild<QWidget *>(original->objectName());
        QVERIFY2(scaled, qPrintable(original->objectName()));
        const QRect g = original->geometry();
        QCOMPARE(scaled->geometry(),
            QRect(g.x() * factor, g.y() * factor, g.width() * factor, g.height() * factor));
        QCOMPARE(scaled->font().pointSize(), original->font().pointSize() * factor);
        // Only a scaled child has its base size set to its new size.
        if (factor != 1)
            QCOMPARE(scaled->baseSize(), scaled->size());
    }
    // The value font is 30 points at form size and 60 at twice the form.
    QCOMPARE(variant.valueFont().pointSize(), 30 * factor);
}

// The halves step an enumeration that steps both ways; any other setting is
// pressed through the single button. Binding twice registers once.
void TstRuntimeScreenButton::variantMovesRegistrationBetweenHalvesAndSingle()
{
    // The enumeration comes from the local settings and the value from the shared ones.
    SetupDataInfo *local = ESDataInfoClass::instance()->getLocalSetupDataInfo();
    EnumPropertyInfo *marks = local->getEnumPropertyInfo(
        QStringLiteral("ShowMarks"), QStringLiteral("RuntimeScreenSetupA"));
    SetupDataInfo *shared = ESDataInfoClass::instance()->getSetupDataInfo();
    ValuePropertyInfo *alarm = shared->getValuePropertyInfo(
        QStringLiteral("AlarmShallow"), QStringLiteral("AlertSetup"));
    // Checks that both settings exist and that the enumeration steps both ways.
    QVERIFY(marks && alarm && marks->isBidirectionalChange());
    // The setting's presses are carried out where the main window's would be.
    SetupEnumInterface::instance();

    ExtendedRuntimeScreenButton variant(QSize(0, 0));
    variant.setSingleButtonMode(false);
    variant.show();
    QVERIFY(QTest::qWaitForWindowExposed(&variant));
    // Binding the same info twice must still leave a single registration.
    variant.setPropertyInfo(marks, true, true);
    variant.setPropertyInfo(marks, true, true);
    QCOMPARE(child<QLabel>(&variant, "text_label")->text(), marks->displayedName());
    // Changing the index updates the value label.
    marks->setCurrentIndex(1);
    QCOMPARE(child<QLabel>(&variant, "value_label")->text(), marks->text());

    // One registration: a press on each half steps exactly once.
    QTest::mouseClick(child<QPushButton>(&variant, "up_btn"), Qt::LeftButton);
    // Up steps the index from 1 to 2. A second registration would step it twice, to 3.
    QCOMPARE(marks->currentIndex(), 2);
    QTest::mouseClick(child<QPushButton>(&variant, "down_btn"), Qt::LeftButton);
    QCOMPARE(marks->currentIndex(), 1);

    // Binding a value setting moves presses to the single button, so the up half no longer steps
    // the enumeration.
    variant.setPropertyInfo(alarm, true, true);
    QTest::mouseClick(child<QPushButton>(&variant, "up_btn"), Qt::LeftButton);
    QCOMPARE(marks->currentIndex(), 1);
    // The label now follows the value setting, so an index change on the enumeration does not
    // alter it.
    marks->setCurrentIndex(3);
    QCOMPARE(child<QLabel>(&variant, "value_label")->text(), alarm->text());

    // While frozen, the value label ignores changes. Unfreezing brings it to the current text.
    variant.setValueFrozen(true);
    const QString frozen = child<QLabel>(&variant, "value_label")->text();
    alarm->setBaseValue(QStringLiteral("7"));
    QCOMPARE(child<QLabel>(&variant, "value_label")->text(), frozen);
    variant.setValueFrozen(false);
    QCOMPARE(child<QLabel>(&variant, "value_label")->text(), alarm->text());
    // Unbinding first means the index reset no longer reaches the variant, and it leaves the
    // shared enumeration at index 0.
    variant.setPropertyInfo(nullptr, true, true);
    marks->setCurrentIndex(0);
}

VGR_TEST_MAIN(TstRuntimeScreenButton)
#include "tst_runtimescreenbutton.moc"
