/*
 * Checks the ES setup form on a plain root widget. It covers the class, parent, geometry and text
 * of each named widget and the label-and-button rows of the main page and both transducer pages.
 * It also checks the final stack indices and sizes, the four button groups, and the connections
 * made by name to slots on a root that records them. Further tests compare style sheet texts,
 * sample drawn pixels to see how the sheets render, including the picker buttons inside
 * holder_widget, check setup-button binding and save screenshots. Most tests build a fresh
 * BuiltForm; slotsConnectByName runs setupUi on SlotRoot instead, so its named slots exist to be
 * connected.
 */
#include "screens/setup/forms/ui_essetupsetupscreen.h"

#include "screens/setup/transducerselectwidget.h"

#include "formtesting.h"
#include "setupbuttonnames.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

#include <QStyle>
#include <iterator>

namespace {

// A page with the two slots that the form connects by name.
class SlotRoot : public QWidget
{
    Q_OBJECT

public:
    // Each index passed to the outer stack's currentChanged, in the order received; stays empty
    // until a change happens after setup.
    QList<int> pageChanges;
    // Number of reset_btn clicks that reached on_reset_btn_clicked.
    int resetClicks = 0;

public slots:
    // Named after the object stacked_es_st_setup and its signal, so connecting by name during
    // setupUi finds this slot.
    void on_stacked_es_st_setup_currentChanged(int index) { pageChanges.append(index); }
    void on_reset_btn_clicked() { ++resetClicks; }
};

using BuiltForm = vgrtest::BuiltForm<Ui_ESSetupSetupScreen>;

// Expected sheet of a row label for one grey level. For example, 149 gives
// "background-color:rgb(149, 149, 149);".
QString shadeSheet(int shade)
{
    return QStringLiteral("background-color:rgb(%1, %1, %1);").arg(shade);
}

// The colour drawn at a point of the widget, inside its border and beside
// its text.
QColor drawnColor(QWidget *widget, QPoint point)
{
    // grab renders the widget off screen, so the widget need not be shown. The point is in the
    // widget's own coordinates.
    return widget->grab().toImage().pixelColor(point);
}

// One row of the transducer pages, the same on both except where noted.
struct TransducerRowCase
{
    // Label text as the form sets it, including any line break.
    const char *text;
    // Middle part of the button name es_st_<property>_TransducerSetup<channel>_btn.
    const char *property;
    // Most buttons sit at x 165, but Max Range is at 164. Their y lies 11 or 12 below the row top,
    // so both coordinates are listed per row rather than computed.
    int buttonX;
    int buttonY;
    // Expected button text on transducer 1 and on transducer 2; the two differ only on the
    // SwitchToLowFreqBelowRange row.
    const char *placeholder1;
    const char *placeholder2;
};

// 13 rows, matching both the 13 per transducer counted in setupButtonsBind and the contents height
// of 832, which is 13 × 64.
const TransducerRowCase transducerCases[] = {
    { "Position", "Position", 165, 11, "Fore", "Fore" },
    { "Part Number", "PartNumber", 165, 75, "Other", "Other" },
    { "Draft", "Draft", 165, 139, "-/-", "-/-" },
    { "Offset", "Offset", 165, 203, "0.1 m", "0.1 m" },
    { "Use in Deep or\nShallow Water", "UseInDeepOrShallowWater", 165, 267, "100 %", "100 %" },
    { "Max Power", "MaxPowerPercentage", 165, 331, "100 %", "100 %" },
    { "Max Range", "MaxRange", 164, 396, "20 m", "20 m" },
    { "Approved Primary", "ApprovedPrimary", 165, 460, "Yes", "Yes" },
    { "Sensor Frequency \nLow", "SensorFrequencyLow", 165, 523, "50 kHz", "50 kHz" },
    { "Sensor Frequency \nHigh", "SensorFrequencyHigh", 165, 587, "200 kHz", "200 kHz" },
    { "Current \nFrequency", "SensorFrequency", 165, 651, "50 kHz", "50 kHz" },
    { "Switch To Low \nFreq Below Range", "SwitchToLowFreqBelowRange", 165, 715, "200 kHz",
        "200 m" },
    { "Blanking \nDistance", "BlankingDistanceInCm", 165, 779, "-", "-" },
};

} // namespace

// The ES SETUP form on a plain root: its widget tree, rows, groups, style
// sheets and final steps.
class TstESSetupSetupScreenForm : public QObject
{
    Q_OBJECT

private slots:
    void widgets_data();
    void widgets();
    void mainRows_data();
    void mainRows();
    void transducerRows_data();
    void transducerRows();
    void finalState();
    void groups();
    void transducerNavigationKeepsOneChecked();
    void slotsConnectByName();
    void setupButtonsBind();
    void styleSheetsKeepTheirTexts();
    void styleSheetsAsDrawn_data();
    void styleSheetsAsDrawn();
    void pickerButtonsUnderFormSheet_data();
    void pickerButtonsUnderFormSheet();
    void pictures();
};

void TstESSetupSetupScreenForm::widgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");

    // Pages take their size from their stacked widget, so they expect this null rectangle rather
    // than a fixed geometry.
    const QRect sizedByStack;
    QTest::newRow("stack") << "stacked_es_st_setup"
                           << "QStackedWidget"
                           << "ESSetupSetupScreen" << QRect(0, 0, 801, 447) << QString() << -1;
    QTest::newRow("navigation page") << "page_navigate"
                                     << "QWidget"
                                     << "stacked_es_st_setup" << sizedByStack << QString() << -1;
    QTest::newRow("main setup") << "main_setup_btn"
                                << "QPushButton"
                                << "page_navigate" << QRect(421, 0, 380, 88) << "MAIN SETUP" << 22;
    QTest::newRow("transducer setup")
        << "transducer_setup_btn"
        << "QPushButton"
        << "page_navigate" << QRect(421, 88, 380, 88) << "TRANSDUCER SETUP" << 22;
    QTest::newRow("main page") << "page_a"
                               << "QWidget"
                               << "stacked_es_st_setup" << sizedByStack << QString() << -1;
    QTest::newRow("plan picture") << "boat_plan_image_label"
                                  << "QLabel"
                                  << "page_a" << QRect(50, 24, 411, 171) << QString() << -1;
    QTest::newRow("side picture") << "boat_side_image_label"
                                  << "QLabel"
                                  << "page_a" << QRect(50, 230, 411, 171) << QString() << -1;
    // The main list is 384 tall, so the reset button below it at y 390 is not covered by the list.
    QTest::newRow("main list") << "scrollArea_2"
                               << "QScrollArea"
                               << "page_a" << QRect(510, 0, 291, 384) << QString() << -1;
    QTest::newRow("main list contents")
        << "scrollAreaWidgetContents_2"
        << "QWidget"
        << "scrollArea_2" << QRect(0, 0, 271, 1088) << QString() << -1;
    QTest::newRow("main rows") << "grpBox_page_a"
                               << "QGroupBox"
                               << "scrollAreaWidgetContents_2" << QRect(0, 0, 291, 1088)
                               << QString() << -1;
    QTest::newRow("reset") << "reset_btn"
                           << "QPushButton"
                           << "page_a" << QRect(590, 390, 141, 51) << "Reset" << 20;
    QTest::newRow("transducer page") << "page_b"
                                     << "QWidget"
                                     << "stacked_es_st_setup" << sizedByStack << QString() << -1;
    // The picker spans the whole of page_b. The list and both navigation buttons are stacked above
    // it, as finalState checks through children order.
    QTest::newRow("vessel plan") << "holder_widget"
                                 << "TransducerSelectWidget"
                                 << "page_b" << QRect(0, 0, 800, 480) << QString() << -1;
    QTest::newRow("transducer list") << "scrollArea_3"
                                     << "QScrollArea"
                                     << "page_b" << QRect(510, 0, 291, 447) << QString() << -1;
    QTest::newRow("transducer list contents")
        << "scrollAreaWidgetContents_3"
        << "QWidget"
        << "scrollArea_3" << QRect(0, 0, 272, 832) << QString() << -1;
    QTest::newRow("transducer rows")
        << "grpBox_page_b"
        << "QGroupBox"
        << "scrollAreaWidgetContents_3" << QRect(0, 0, 272, 832) << QString() << -1;
    QTest::newRow("transducer stack")
        << "transducerStack"
        << "QStackedWidget"
        << "grpBox_page_b" << QRect(0, 0, 272, 832) << QString() << -1;
    QTest::newRow("transducer 1 rows") << "pageA"
                                       << "QWidget"
                                       << "transducerStack" << sizedByStack << QString() << -1;
    QTest::newRow("transducer 2 rows") << "pageB"
                                       << "QWidget"
                                       << "transducerStack" << sizedByStack << QString() << -1;
    QTest::newRow("transducer 1") << "transducer_1_navigation_btn"
                                  << "QPushButton"
                                  << "page_b" << QRect(20, 390, 110, 41) << "Transducer 1" << 13;
    QTest::newRow("transducer 2") << "transducer_2_navigation_btn"
                                  << "QPushButton"
                                  << "page_b" << QRect(132, 390, 110, 41) << "Transducer 2" << 13;
}

void TstESSetupSetupScreenForm::widgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pointSize);

    // A fresh form for every data row; the root's name and size are checked on each one as well.
    BuiltForm built;
    QCOMPARE(built.root.objectName(), QStringLiteral("ESSetupSetupScreen"));
    QCOMPARE(built.root.size(), QSize(802, 447));
    auto *widget = built.child<QWidget>(name);
    const QString mismatch
        = vgrtest::formWidgetMismatch(widget, className, parentName, geometry, text, pointSize);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The two picture labels must scale their contents and start with no pixmap, so a picture set
    // later fills the whole label.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QVERIFY(label->hasScaledContents());
        QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
    }
    // Only rows that give a font size also check that the font is not bold.
    if (pointSize > 0)
        QVERIFY(!widget->font().bold());
}

void TstESSetupSetupScreenForm::mainRows_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("shade");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("buttonTop");
    QTest::addColumn<QString>("placeholder");

    // Label widths vary between 272, 291 and 300, and button tops sit 10 to 16 below the row top,
    // so each row lists them instead of deriving them. For example, row 1 starts at 64 with its
    // button at 80.
    QTest::newRow("0 auto functions") << "label_main_0"
                                      << "Auto Functions" << 0 << 300 << 149
                                      << "es_st_AutoFunctions_OptionsSetup_btn" << 11 << "On";
    QTest::newRow("1 vessel image") << "label_main_1"
                                    << "Vessel Image" << 64 << 272 << 206
                                    << "es_st_VesselImage_OptionsSetup_btn" << 80 << "Cruise";
    QTest::newRow("2 speed of sound") << "label_main_2"
                                      << "Speed of Sound" << 128 << 272 << 149
                                      << "es_st_SpeedOfSound_OptionsSetup_btn" << 138 << "auto";
    QTest::newRow("3 current speed of sound")
        << "label_main_3"
        << "Current Speed \nof Sound" << 192 << 272 << 206
        << "es_st_CurrentSpeedOfSound_OptionsSetup_btn" << 202 << "m";
    QTest::newRow("4 depth units")
        << "label_main_4"
        << "Depth Units" << 256 << 272 << 149 << "es_st_ScalesDepth_OptionsSetup_btn" << 266 << "m";
    QTest::newRow("5 speed units as the form writes it")
        << "label_main_5"
        << "Speed units" << 320 << 272 << 206 << "es_st_ScalesSpeed_OptionsSetup_btn" << 330
        << "kn";
    QTest::newRow("6 power ch1") << "label_main_6"
                                 << "Power Ch1" << 384 << 300 << 149
                                 << "es_st_PowerPercentage_TransducerSetup1_btn" << 396 << "20 m";
    QTest::newRow("7 gain ch1") << "label_main_7"
                                << "Gain Ch1" << 448 << 291 << 206
                                << "es_st_CombinedGain_TransducerSetup1_btn" << 460 << QString();
    QTest::newRow("8 power ch2") << "label_main_8"
                                 << "Power Ch2" << 512 << 300 << 149
                                 << "es_st_PowerPercentage_TransducerSetup2_btn" << 524 << "20 m";
    QTest::newRow("9 gain ch2") << "label_main_9"
                                << "Gain Ch2" << 576 << 291 << 206
                                << "es_st_CombinedGain_TransducerSetup2_btn" << 588 << QString();
    // From row 10 the label numbers no longer follow row order: row 10 uses label_main_19 and row
    // 11 uses label_main_10.
    QTest::newRow("10 pinging multiplexed, label 19")
        << "label_main_19"
        << "Pinging\nMultiplexed" << 640 << 272 << 149
        << "es_st_PingingMultiplexed_TestScreenSetup_btn" << 652 << "_";
    QTest::newRow("11 save setup")
        << "label_main_10"
        << "Save Setup" << 704 << 272 << 206 << "es_st_SetupSave_OptionsSetup_btn" << 714 << "_";
    // SetupRestore_btn has no es_st_ prefix, and setupButtonsBind checks that it is not among the
    // setup buttons.
    QTest::newRow("12 restore setup, not bound")
        << "label_main_11"
        << "Restore Setup" << 768 << 272 << 149 << "SetupRestore_btn" << 778 << "_";
    QTest::newRow("13 switch channels")
        << "label_main_12"
        << "Switch Channels\nBased on Depth" << 832 << 272 << 206
        << "es_st_SwitchChannelBasedOnDepth_OptionsSetup_btn" << 843 << "Cruise";
    QTest::newRow("14 deep water range")
        << "label_main_13"
        << "Switch to Deep\nWater at Range" << 896 << 300 << 149
        << "es_st_SwitchToDeepWaterTransAtRange_OptionsSetup_btn" << 907 << "On";
    QTest::newRow("15 shallow water range")
        << "label_main_14"
        << "Switch to Shallow\nWater at Range" << 960 << 272 << 206
        << "es_st_SwitchToShallowWaterTransAtRange_OptionsSetup_btn" << 971 << "Cruise";
    QTest::newRow("16 acoustics") << "label_main_15"
                                  << "Acoustics" << 1024 << 272 << 149
                                  << "es_st_Acoustics_OptionsSetup_btn" << 1034 << "Chirp";
    // Uses the same top 1024 and button top 1034 as the Acoustics row, so both rows occupy one
    // place; finalState shows which is drawn on top.
    QTest::newRow("16 hardware version, under acoustics")
        << "label_main_16"
        << "Transceiver \nHardware Version" << 1024 << 272 << 149
        << "es_st_TranscieverHardwareVersion_OptionsSetup_btn_s" << 1034 << "-/-";
    QTest::newRow("17 firmware version")
        << "label_main_17"
        << "Transceiver \nFirmware Version" << 1088 << 272 << 206
        << "es_st_TranscieverFirmwareVersion_OptionsSetup_btn_s" << 1098 << "-/-";
    QTest::newRow("18 serial number")
        << "label_main_18"
        << "Transceiver \nSerial Number" << 1152 << 272 << 149
        << "es_st_TransceiverSerialNumber_OptionsSetup_btn_s" << 1162 << "-/-";
}

void TstESSetupSetupScreenForm::mainRows()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, shade);
    QFETCH(QString, button);
    QFETCH(int, buttonTop);
    QFETCH(QString, placeholder);

    BuiltForm built;
    // Found by name anywhere under the root, then checked to be a direct child of grpBox_page_a.
    auto *rowLabel = built.child<QLabel>(label);
    auto *rowButton = built.child<QPushButton>(button);
    QVERIFY(rowLabel && rowButton);
    QCOMPARE(rowLabel->parentWidget(), built.form.grpBox_page_a);
    QCOMPARE(rowButton->parentWidget(), built.form.grpBox_page_a);
    QCOMPARE(rowLabel->text(), text);
    // Every label is 64 tall. For example, row 4 spans y 256 to 319.
    QCOMPARE(rowLabel->geometry(), QRect(0, top, width, 64));
    QCOMPARE(rowLabel->font().pointSize(), 14);
    QCOMPARE(rowLabel->indent(), 10);
    QCOMPARE(rowLabel->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(rowLabel->styleSheet(), shadeSheet(shade));
    // Main-page buttons are always 100 by 40 at x 165; only their top varies.
    QCOMPARE(rowButton->geometry(), QRect(165, buttonTop, 100, 40));
    QCOMPARE(rowButton->font().pointSize(), 11);
    QCOMPARE(rowButton->text(), placeholder);
    QVERIFY(rowButton->styleSheet().isEmpty());
    QVERIFY(!rowButton->isCheckable());
    // The button lies above its label.
    const QObjectList siblings = built.form.grpBox_page_a->children();
    QVERIFY(siblings.indexOf(rowButton) > siblings.indexOf(rowLabel));
}

void TstESSetupSetupScreenForm::transducerRows_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("row");

    for (int channel = 1; channel <= 2; ++channel) {
        // 26 rows in all, 13 for each channel, named like "transducer 2, Draft".
        for (int row = 0; row < int(std::size(transducerCases)); ++row) {
            QTest::addRow("transducer %d, %s", channel, transducerCases[row].property)
                << channel << row;
        }
    }
}

void TstESSetupSetupScreenForm::transducerRows()
{
    QFETCH(int, channel);
    QFETCH(int, row);
    const TransducerRowCase &expected = transducerCases[row];

    BuiltForm built;
    // Channel 1's rows live on pageA and channel 2's on pageB; both pages sit inside
    // transducerStack.
    QWidget *page = channel == 1 ? built.form.pageA : built.form.pageB;
    // Labels are numbered by row. For example, label_trans2_5 is Max Power on transducer 2.
    auto *rowLabel = built.child<QLabel>(QStringLiteral("label_trans%1_%2").arg(channel).arg(row));
    auto *rowButton = built.child<QPushButton>(
        QStringLiteral("es_st_%1_TransducerSetup%2_btn").arg(expected.property).arg(channel));
    QVERIFY(rowLabel && rowButton);
    QCOMPARE(rowLabel->parentWidget(), page);
    QCOMPARE(rowButton->parentWidget(), page);
    QCOMPARE(rowLabel->text(), QString::fromUtf8(expected.text));
    // Transducer labels are 272 wide, filling the 272-wide contents, and 64 tall with no gap.
    QCOMPARE(rowLabel->geometry(), QRect(0, 64 * row, 272, 64));
    QCOMPARE(rowLabel->font().pointSize(), 14);
    QCOMPARE(rowLabel->indent(), 10);
    // Even rows 149 and odd rows 206, the same pattern on both channels.
    QCOMPARE(rowLabel->styleSheet(), shadeSheet(row % 2 == 0 ? 149 : 206));
    QCOMPARE(rowButton->geometry(), QRect(expected.buttonX, expected.buttonY, 100, 40));
    QCOMPARE(rowButton->font().pointSize(), 11);
    QCOMPARE(rowButton->text(),
        QString::fromUtf8(channel == 1 ? expected.placeholder1 : expected.placeholder2));
    QVERIFY(rowButton->styleSheet().isEmpty());
    const QObjectList siblings = page->children();
    QVERIFY(siblings.indexOf(rowButton) > siblings.indexOf(rowLabel));
    // Only transducer 1's buttons are in the groups that nothing reads.
    if (channel == 2)
        QVERIFY(!rowButton->group());
}

void TstESSetupSetupScreenForm::finalState()
{
    BuiltForm built;
    const Ui_ESSetupSetupScreen &form = built.form;
    // The outer stack ends on page_b, the transducer page, not on the navigation page at index 0.
    QCOMPARE(form.stacked_es_st_setup->currentIndex(), 2);
    QCOMPARE(form.stacked_es_st_setup->widget(0), form.page_navigate);
    QCOMPARE(form.stacked_es_st_setup->widget(1), form.page_a);
    QCOMPARE(form.stacked_es_st_setup->widget(2), form.page_b);
    // The inner stack starts on transducer 1, matching transducer_1_navigation_btn being the
    // checked one.
    QCOMPARE(form.transducerStack->currentIndex(), 0);
    QCOMPARE(form.transducerStack->widget(0), form.pageA);
    QCOMPARE(form.transducerStack->widget(1), form.pageB);
    QCOMPARE(form.page_navigate->accessibleDescription(), QStringLiteral("ES Setup"));
    QCOMPARE(form.page_a->accessibleDescription(), QStringLiteral("General Setup"));
    QCOMPARE(form.page_b->accessibleDescription(), QStringLiteral("Transducer Setup"));
    QCOMPARE(form.page_a->minimumSize(), QSize(800, 440));
    QCOMPARE(form.page_b->minimumSize(), QSize(800, 440));
    // Fixed contents sizes, with widgetResizable off below, so the scroll area does not stretch
    // them and the lists scroll by their full heights.
    QCOMPARE(form.scrollAreaWidgetContents_2->size(), QSize(271, 1088));
    QCOMPARE(form.scrollAreaWidgetContents_3->size(), QSize(272, 832));
    QCOMPARE(form.scrollAreaWidgetContents_3->baseSize(), QSize(272, 0));
    QCOMPARE(form.grpBox_page_b->baseSize(), QSize(272, 0));
    QCOMPARE(form.transducerStack->baseSize(), QSize(272, 0));
    QVERIFY(form.grpBox_page_a->title().isEmpty());
    QVERIFY(form.grpBox_page_b->title().isEmpty());
    QVERIFY(form.holder_widget->isEnabled());
    for (QScrollArea *area : { form.scrollArea_2, form.scrollArea_3 }) {
        QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!area->widgetResizable());
        QCOMPARE(area->verticalScrollBar()->value(), 0);
    }
    QCOMPARE(form.scrollArea_2->widget(), form.scrollAreaWidgetContents_2);
    QCOMPARE(form.scrollArea_3->widget(), form.scrollAreaWidgetContents_3);
    QVERIFY(form.transducer_1_navigation_btn->isChecked());
    QVERIFY(!form.transducer_2_navigation_btn->isChecked());

    // The picker lies under the list and the two navigation buttons.
    const QObjectList onPage = form.page_b->children();
    // A higher index in children() is painted above holder_widget, so the list and buttons stay
    // visible and reachable over the picker.
    const QList<QWidget *> above
        = { form.scrollArea_3, form.transducer_1_navigation_btn, form.transducer_2_navigation_btn };
    for (QWidget *widget : above)
        QVERIFY(onPage.indexOf(widget) > onPage.indexOf(form.holder_widget));
    // Two rows in one place: the Acoustics row covers the hardware version.
    QCOMPARE(form.grpBox_page_a->childAt(20, 1050), form.label_main_15);
    // childAt returns the topmost child, so at this point the Acoustics label and button must both
    // lie above the hardware version row's.
    QCOMPARE(form.grpBox_page_a->childAt(200, 1050), form.es_st_Acoustics_OptionsSetup_btn);
}

void TstESSetupSetupScreenForm::groups()
{
    BuiltForm built;
    const Ui_ESSetupSetupScreen &form = built.form;
    struct Expected
    {
        QButtonGroup *group;
        const char *name;
        QStringList members;
    };
    // Member lists are compared in the order buttons() returns them, without sorting. Only
    // transducer 1's buttons appear in the enum and value groups.
    const Expected expected[] = {
        { form.es_st_page_btn_group, "es_st_page_btn_group",
            { "transducer_setup_btn", "main_setup_btn" } },
        { form.transducer_navigation_btn_group, "transducer_navigation_btn_group",
            { "transducer_2_navigation_btn", "transducer_1_navigation_btn" } },
        { form.es_setup_setup_enum_btn_group, "es_setup_setup_enum_btn_group",
            { "es_st_VesselImage_OptionsSetup_btn", "es_st_Acoustics_OptionsSetup_btn",
                "es_st_SpeedOfSound_OptionsSetup_btn", "es_st_ScalesSpeed_OptionsSetup_btn",
                "es_st_ScalesDepth_OptionsSetup_btn", "es_st_Position_TransducerSetup1_btn",
                "es_st_MaxPowerPercentage_TransducerSetup1_btn",
                "es_st_MaxRange_TransducerSetup1_btn", "es_st_PartNumber_TransducerSetup1_btn" } },
        { form.es_setup_setup_value_btn_group, "es_setup_setup_value_btn_group",
            { "SetupRestore_btn", "es_st_SetupSave_OptionsSetup_btn",
                "es_st_Offset_TransducerSetup1_btn",
                "es_st_SensorFrequencyHigh_TransducerSetup1_btn",
                "es_st_SensorFrequencyLow_TransducerSetup1_btn" } },
    };
    for (const Expected &entry : expected) {
        QVERIFY(entry.group);
        QCOMPARE(entry.group->objectName(), QString::fromLatin1(entry.name));
        QCOMPARE(entry.group->parent(), &built.root);
        QVERIFY(entry.group->exclusive());
        QCOMPARE(vgrtest::objectNames(entry.group->buttons()), entry.members);
        // Every id must be negative, which is what QButtonGroup assigns, from -2 downward, to
        // buttons added without an explicit id.
        for (QAbstractButton *button : entry.group->buttons())
            QVERIFY(entry.group->id(button) < 0);
    }
}

void TstESSetupSetupScreenForm::transducerNavigationKeepsOneChecked()
{
    BuiltForm built;
    QPushButton *first = built.form.transducer_1_navigation_btn;
    QPushButton *second = built.form.transducer_2_navigation_btn;
    // Pairs both checked states so each step checks the two buttons together.
    const auto checked = [&] { return qMakePair(first->isChecked(), second->isChecked()); };
    first->click();
    QCOMPARE(checked(), qMakePair(true, false));
    second->click();
    QCOMPARE(checked(), qMakePair(false, true));
    // A second click on the checked button leaves it checked, since the exclusive group does not
    // let a click clear its only selection.
    second->click();
    QCOMPARE(checked(), qMakePair(false, true));
    first->click();
    QCOMPARE(checked(), qMakePair(true, false));
}

void TstESSetupSetupScreenForm::slotsConnectByName()
{
    // Not BuiltForm: setupUi has to run on SlotRoot so the by-name connections reach its recording
    // slots.
    SlotRoot root;
    Ui_ESSetupSetupScreen form;
    form.setupUi(&root);
    // Index 2 was made current before the connection.
    QVERIFY(root.pageChanges.isEmpty());
    // Both indices differ from the current 2 and from each other, so each call emits
    // currentChanged exactly once.
    form.stacked_es_st_setup->setCurrentIndex(0);
    form.stacked_es_st_setup->setCurrentIndex(1);
    QCOMPARE(root.pageChanges, QList<int>({ 0, 1 }));
    form.reset_btn->click();
    QCOMPARE(root.resetClicks, 1);
    // Neither of these buttons may reach on_reset_btn_clicked, so the count must stay at the
    // single reset click.
    form.SetupRestore_btn->click();
    form.main_setup_btn->click();
    QCOMPARE(root.resetClicks, 1);
}

void TstESSetupSetupScreenForm::setupButtonsBind()
{
    BuiltForm built;
    // 19 on the main page, 13 for each transducer.
    QCOMPARE(vgrtest::setupButtonNames(&built.root).size(), 19 + 2 * 13);
    const QStringList unbound = vgrtest::unboundSetupButtons(&built.root);
    QVERIFY2(unbound.isEmpty(), qPrintable(unbound.join('\n')));
    // The restore button's name lacks the es_st_ prefix, so it is kept out of the setup-button
    // names that the binding check covers.
    QVERIFY(!vgrtest::setupButtonNames(&built.root).contains(QStringLiteral("SetupRestore_btn")));
}

void TstESSetupSetupScreenForm::styleSheetsKeepTheirTexts()
{
    BuiltForm built;
    const Ui_ESSetupSetupScreen &form = built.form;
    const QString mainSheet = form.main_setup_btn->styleSheet();
    // Substring checks, so other rules in each sheet may change without failing here; only the
    // quoted rules are required.
    QVERIFY(mainSheet.contains(QLatin1String("border:solid 2 px rgb(0, 255, 0);")));
    QVERIFY(form.transducer_setup_btn->styleSheet().contains(
        QLatin1String("border-style: transparent")));
    for (QPushButton *button : { form.main_setup_btn, form.transducer_setup_btn, form.reset_btn,
             form.transducer_1_navigation_btn, form.transducer_2_navigation_btn }) {
        // All five named buttons must keep the hover rule and the light text colour; the failing
        // button's name is printed.
        QVERIFY2(button->styleSheet().contains(QLatin1String("QPushButton:WindowsHover{")),
            qPrintable(button->objectName()));
        QVERIFY(button->styleSheet().contains(QLatin1String("color: rgb(250, 250, 250);")));
    }
    for (QPushButton *button :
        { form.transducer_1_navigation_btn, form.transducer_2_navigation_btn }) {
        QVERIFY(button->styleSheet().endsWith(
            QLatin1String("/*selector=*=s*//*theme1:background-color*/")));
        // Both navigation buttons must carry the very same sheet, compared against transducer 1's.
        QCOMPARE(button->styleSheet(), form.transducer_1_navigation_btn->styleSheet());
    }
    // Neither page_b nor the two groups set a sheet of their own.
    QVERIFY(form.page_b->styleSheet().isEmpty());
    QVERIFY(form.grpBox_page_a->styleSheet().isEmpty());
    QVERIFY(form.grpBox_page_b->styleSheet().isEmpty());
}

void TstESSetupSetupScreenForm::styleSheetsAsDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bevelled");
    QTest::addColumn<QColor>("color");

    // Each colour is sampled at pixel (6, 6). Reset is marked bevelled and is checked through its
    // palette instead of a drawn pixel.
    QTest::newRow("main setup") << "main_setup_btn" << false << QColor(206, 206, 206);
    QTest::newRow("transducer setup") << "transducer_setup_btn" << false << QColor(149, 149, 149);
    QTest::newRow("reset, background only") << "reset_btn" << true << QColor(150, 150, 150);
    QTest::newRow("transducer 2 unchecked")
        << "transducer_2_navigation_btn" << false << QColor(195, 195, 195);
    QTest::newRow("a row label") << "label_main_1" << false << QColor(206, 206, 206);
}

void TstESSetupSetupScreenForm::styleSheetsAsDrawn()
{
    QFETCH(QString, name);
    QFETCH(bool, bevelled);
    QFETCH(QColor, color);

    BuiltForm built;
    auto *widget = built.child<QWidget>(name);
    QVERIFY(widget);
    // (6, 6) lies inside each widget's border and clear of its centred text.
    const QColor drawn = drawnColor(widget, QPoint(6, 6));
    if (bevelled) {
        // A sheet that sets only the background leaves the bevel to the
        // platform style, which shades the colour.
        QCOMPARE(widget->palette().color(QPalette::Button), color);
        // Zero saturation means the drawn pixel is still a grey, whatever shade the style's bevel
        // gave it.
        QCOMPARE(drawn.hsvSaturation(), 0);
    } else {
        QCOMPARE(drawn, color);
    }
}

void TstESSetupSetupScreenForm::pickerButtonsUnderFormSheet_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QColor>("color");

    // Each row gives a picker button, text to set first (none if empty), the checked state, and
    // the colour expected at (10, 25).
    QTest::newRow("digit") << "Fwd_2_btn" << QString() << false << QColor(85, 32, 232);
    QTest::newRow("digit checked") << "Fwd_2_btn" << QString() << true << QColor(23, 5, 181);
    QTest::newRow("empty") << "Aft_1_btn" << QString() << false << QColor(131, 131, 131);
    // Port_1_btn, once given the text 6 and repolished, must draw in the same colour as the digit
    // button Fwd_2_btn.
    QTest::newRow("empty sheet of its own, becomes a digit") << "Port_1_btn"
                                                             << "6" << false << QColor(85, 32, 232);
    QTest::newRow("starboard keeps its number style")
        << "Strb_2_btn" << QString() << false << QColor(68, 230, 50);
    // Starboard buttons keep their own colours, both unchecked and checked, rather than taking the
    // digit colours.
    QTest::newRow("starboard checked") << "Strb_2_btn" << QString() << true << QColor(68, 200, 0);
}

void TstESSetupSetupScreenForm::pickerButtonsUnderFormSheet()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, checked);
    QFETCH(QColor, color);

    BuiltForm built;
    // Searched only inside holder_widget, where the picker's buttons are.
    auto *button = built.form.holder_widget->findChild<QPushButton *>(name);
    QVERIFY(button);
    if (!text.isEmpty()) {
        button->setText(text);
        // A text rule is matched when the button is polished, as the picker
        // does after moving a number.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
    // The checked state is set after any repolish; a change of checked state alone is enough for
    // the sheet's checked rules to apply when drawn.
    button->setChecked(checked);
    // Inside the rounded border, left of the number.
    QCOMPARE(drawnColor(button, QPoint(10, 25)), color);
}

void TstESSetupSetupScreenForm::pictures()
{
    BuiltForm built;
    const char *const names[] = { "essetupsetupscreenform_navigation", "essetupsetupscreenform_main",
        "essetupsetupscreenform_transducer" };
    // One shot per outer page, in stack order: navigation, main, transducer.
    for (int index = 0; index < 3; ++index) {
        built.form.stacked_es_st_setup->setCurrentIndex(index);
        QVERIFY(!vgrtest::saveScreenshot(&built.root, QLatin1String(names[index])).isEmpty());
    }
    // The navigation button and the inner stack are both set, so the last shot shows transducer 2
    // checked together with its own rows.
    built.form.transducer_2_navigation_btn->click();
    built.form.transducerStack->setCurrentIndex(1);
    // An empty result from saveScreenshot fails the test.
    QVERIFY(!vgrtest::saveScreenshot(&built.root, QStringLiteral("essetupsetupscreenform_transducer2"))
                 .isEmpty());
}

VGR_TEST_MAIN(TstESSetupSetupScreenForm)
#include "tst_essetupsetupscreenform.moc"
