/*
 * Exercises the echo-sounder setup pages hosted by the main window, which is shown and initialized
 * once in initTestCase and deleted in cleanupTestCase. Each slot finds widgets by object name
 * through the child helper or the EsSetupScreens pointer. Navigation always goes through openPage,
 * which returns to the runtime screen, opens the setup menu and invokes its click slot with the
 * named menu button. All slots share the data and presentation singletons, so several first move a
 * setting to a different value and then to the one under test, so that each row sees a real change
 * whatever ran before it.
 */
#include "datamodel/escommunicationinformation.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "screens/diagnostics/history/eshistoryscreen.h"
#include "screens/diagnostics/scope/echoscopewidget.h"
#include "screens/setup/communicationinformationtable.h"
#include "screens/setup/esloggingsetupscreen.h"
#include "screens/setup/essetupscreens.h"
#include "screens/setup/essetupsetupscreen.h"
#include "screens/setupscreens.h"
#include "widgets/informationwidget.h"

#include "logcapture.h"
#include "recordspy.h"
#include "setupbuttonnames.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>

// The echo-sounder setup pages inside the real main window, built for the
// default product and platform: pages and titles, the relayed titles, the
// channel button, the alert identifiers, the print rows, the generated port
// pages and the information panels.
class TstEsSetupScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pages_data();
    void pages();
    void printPageFirst();
    void innerTitlesAreRelayed();
    void channelButtonCyclesThroughPorts();
    void alertIdentifiers_data();
    void alertIdentifiers();
    void alertTypeSettingRestrictsIdentifiers();
    void disabledCurrentIdentifierIsReplacedAndSent();
    void printerRows_data();
    void printerRows();
    void gpsRows_data();
    void gpsRows();
    void portPages_data();
    void portPages();
    void nextComNumber_data();
    void nextComNumber();
    void informationPanels();
    void everySetupButtonIsBound();

private:
    // Searches the whole main window, not only the setup pages. Qt's findChild returns null when
    // no object has the name, so callers that dereference the result depend on the name existing.
    QWidget *child(const char *name) const { return screen->findChild<QWidget *>(name); }
    QString rightTitle() const
    {
        // qobject_cast yields null if the widget named title_label_right is not a QLabel, and
        // text() would then be called on null.
        return qobject_cast<QLabel *>(child("title_label_right"))->text();
    }
    void openPage(const QString &button);
    QStringList shownRowTexts(const char *page) const;

    // Owned by the test: created in initTestCase and deleted in cleanupTestCase.
    BaseScreen *screen = nullptr;
    // Found inside screen's object tree, so this pointer and pagesWidget are only usable while
    // screen exists.
    SetupScreens *setup = nullptr;
    EsSetupScreens *pagesWidget = nullptr;
};

void TstEsSetupScreens::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    setup = screen->findChild<SetupScreens *>();
    // Looked up by object name, while setup above is the first SetupScreens found by type alone.
    pagesWidget = screen->findChild<EsSetupScreens *>("es_setup_screens");
    QVERIFY(pagesWidget);
}

void TstEsSetupScreens::cleanupTestCase()
{
    delete screen;
}

void TstEsSetupScreens::openPage(const QString &button)
{
    // invokeMethod returns false when no slot of that name exists, so a renamed slot fails here.
    // Starting every navigation from the runtime screen gives each page change the same starting
    // point. A failing QVERIFY only returns from this helper, so the calling slot keeps running
    // after the failure is recorded.
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
    QTest::mouseClick(child("config_button"), Qt::LeftButton);
    auto *menuButton = setup->findChild<QAbstractButton *>(button);
    QVERIFY(menuButton);
    // Calls the menu's slot directly with the button as its argument instead of clicking the
    // button.
    QVERIFY(QMetaObject::invokeMethod(
        setup, "esSetupButtonWasClicked", Q_ARG(QAbstractButton *, menuButton)));
}

// The texts of the visible row labels of a page, top to bottom.
QStringList TstEsSetupScreens::shownRowTexts(const char *page) const
{
    // Collects labels at any depth below the page.
    QList<QLabel *> labels = child(page)->findChildren<QLabel *>();
    // Sorting by global y gives on-screen order regardless of child order. std::sort is not
    // stable, so the relative order of labels with equal y is unspecified.
    std::sort(labels.begin(), labels.end(), [](const QLabel *a, const QLabel *b) {
        return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
    });
    QStringList texts;
    for (const QLabel *label : qAsConst(labels)) {
        // x() is measured in the label's own parent. Hidden labels and labels that start left of
        // 500 there are dropped.
        if (label->isVisible() && label->x() >= 500)
            texts.append(label->text());
    }
    return texts;
}

void TstEsSetupScreens::pages_data()
{
    // index is the position in the stack. key builds both the page name and the menu button name.
    // title is the expected right title, where empty means none. content names a child that must
    // exist on the page.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("content");
    QTest::newRow("runtime") << 0 << "runtime"
                             << "ES Runtime Setup"
                             << "es_runtime_setup";
    QTest::newRow("alert") << 1 << "alert"
                           << "ES Alert Setup"
                           << "info_widget_alert";
    QTest::newRow("diagnostics") << 2 << "diagnostics"
                                 << "ES Diagnostics Setup"
                                 << "es_diagnostics_setup";
    QTest::newRow("ES SETUP") << 3 << "es"
                              << "ES Setup"
                              << "es_setup_setup";
    QTest::newRow("communications") << 4 << "comms"
                                    << "ES Communications Setup"
                                    << "ES_CommunicationInformationWifget";
    // Logging, AUX and environmental test pages expect an empty right title.
    QTest::newRow("logging") << 5 << "logging"
                             << ""
                             << "es_logging_setup";
    QTest::newRow("AUX") << 6 << "aux"
                         << ""
                         << "AuxStatesIndicationWidget";
    QTest::newRow("history") << 7 << "history"
                             << "ES History Screen"
                             << "es_history_screen";
    QTest::newRow("junction box") << 8 << "cx40"
                                  << "CX40 Setup"
                                  << "info_widget_jb_setup";
    QTest::newRow("Windows screen") << 9 << "windowsscreen"
                                    << "Windows Screen Setup"
                                    << "info_widget_windowsscreen";
    QTest::newRow("environmental test") << 10 << "enviromentaltestscreen"
                                        << ""
                                        << "enviromental_test_widget";
    QTest::newRow("print") << 11 << "print"
                           << "Print Setup"
                           << "info_widget_print";
}

void TstEsSetupScreens::pages()
{
    QFETCH(int, index);
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(QString, content);
    QStackedWidget *stack = pagesWidget->getStackedWidget();
    // Checked in every row, so a page added or removed fails all rows.
    QCOMPARE(stack->count(), 12);
    QWidget *page = stack->widget(index);
    // For key "comms" this expects "page_es_comms_setup", and the button below becomes
    // "es_comms_setup_btn".
    QCOMPARE(page->objectName(), QStringLiteral("page_es_") + key + QStringLiteral("_setup"));
    QVERIFY(page->findChild<QWidget *>(content));

    // A title left over from the page before must not remain.
    openPage(QStringLiteral("es_alert_setup_btn"));
    openPage(QStringLiteral("es_") + key + QStringLiteral("_setup_btn"));
    QCOMPARE(stack->currentIndex(), index);
    QVERIFY(page->isVisible());
    // For the rows with an empty title this proves the alert page's "ES Alert Setup" was cleared
    // rather than kept.
    QCOMPARE(rightTitle(), title);
}

// As built, before the shell shows anything; also the accessors.
void TstEsSetupScreens::printPageFirst()
{
    // A standalone instance outside the main window, destroyed at the end of the slot. Index 11 is
    // the print page in pages_data.
    EsSetupScreens fresh;
    QCOMPARE(fresh.getStackedWidget()->currentIndex(), 11);
    QCOMPARE(fresh.getStackedWidget()->objectName(), QStringLiteral("stacked_es_setup"));
    QCOMPARE(fresh.getStackedWidget()->accessibleName(), QStringLiteral("ES System Setup"));
    QCOMPARE(fresh.getHistoryScreen()->objectName(), QStringLiteral("es_history_screen"));
    QCOMPARE(fresh.getCommunicationInformationTable()->objectName(),
        QStringLiteral("ES_CommunicationInformationWifget"));
    QVERIFY(fresh.getEchoScopeWidget());
    QCOMPARE(fresh.getEchoScopeWidget()->parentWidget()->objectName(),
        QStringLiteral("es_diagnostics_setup"));
    // At construction the echo scope widget sits under the diagnostics page and is hidden.
    QVERIFY(fresh.getEchoScopeWidget()->isHidden());
    // The main window's setup pages hand out the same ones.
    QCOMPARE(screen->getHistoryScreen(), pagesWidget->getHistoryScreen());
    QCOMPARE(screen->getEchoScopeWidget(), pagesWidget->getEchoScopeWidget());
    QCOMPARE(screen->getCommunicationInformationTable(),
        pagesWidget->getCommunicationInformationTable());
}

void TstEsSetupScreens::innerTitlesAreRelayed()
{
    // The logging page has no title of its own, so the right label starts empty.
    openPage(QStringLiteral("es_logging_setup_btn"));
    QCOMPARE(rightTitle(), QString());
    // Created after openPage, so it counts only the two emissions below.
    QSignalSpy relayed(pagesWidget, &EsSetupScreens::signalRightTitleLabelText);
    // Emitting the inner screen's signal both updates the right label and is re-emitted by
    // pagesWidget.
    emit pagesWidget->findChild<ESLoggingSetupScreen *>("es_logging_setup")
        ->signalRightTitleLabelText(QStringLiteral("History Logging"));
    QCOMPARE(rightTitle(), QStringLiteral("History Logging"));
    // Relayed even though the logging page, not es_setup_setup, is the one shown.
    emit pagesWidget->findChild<ESSetupSetupScreen *>("es_setup_setup")
        ->signalRightTitleLabelText(QStringLiteral("General Setup"));
    QCOMPARE(relayed.count(), 2);
    QCOMPARE(relayed.at(1).first().toString(), QStringLiteral("General Setup"));
}

void TstEsSetupScreens::channelButtonCyclesThroughPorts()
{
    // Global communication data; its ChannelNumber must follow the port shown.
    ESCommunicationInformation *comms = ESDataClass::instance()->communicationInformation;
    openPage(QStringLiteral("es_comms_setup_btn"));
    auto *channel = pagesWidget->findChild<QPushButton *>("ComNumber_btn");
    auto *ports = pagesWidget->findChild<QStackedWidget *>("stackedCommunicationsWidget");
    auto *title = pagesWidget->getCommunicationInformationTable()->findChild<QLabel *>("label");
    QCOMPARE(channel->text(), QStringLiteral("NMEA 1"));
    QCOMPARE(channel->accessibleName(), QStringLiteral("Com Number"));
    QCOMPARE(ports->currentIndex(), 0);
    // Seven port pages: the channel button cycles through indices 0 to 6.
    QCOMPARE(ports->count(), 7);
    QCOMPARE(title->text(), QStringLiteral("NMEA 1 output message headers:"));

    const QStringList names
        = { "NMEA 2", "NMEA 3", "UDP", "CU NMEA 1", "CU NMEA 2", "CU NMEA 3", "NMEA 1" };
    vgrtest::RecordSpy records;
    for (int click = 0; click < names.size(); ++click) {
        QTest::mouseClick(channel, Qt::LeftButton);
        // For example, click 6 gives (6 + 1) % 7 = 0, back to the first port.
        const int page = (click + 1) % 7;
        QCOMPARE(ports->currentIndex(), page);
        QCOMPARE(channel->text(), names.at(click));
        QCOMPARE(title->text(), names.at(click) + QStringLiteral(" output message headers:"));
        QCOMPARE(comms->ChannelNumber(), page);
        // Each click must yield exactly one record, ending with ChannelNumber=<page>, e.g.
        // "ChannelNumber=3" after the third click.
        const QStringList sent = records.take();
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent.first().endsWith(QStringLiteral("ChannelNumber=%1").arg(page)),
            qPrintable(sent.first()));
    }
    // Only checks that saving returned a non-empty result.
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("es_comms_page")).isEmpty());
}

void TstEsSetupScreens::alertIdentifiers_data()
{
    // type is the text given to changeAlertsIDs, property is the identifier's enum name, and
    // allowed lists the texts it may take in that scheme.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QStringList>("allowed");
    // Shared by several power rows: both schemes offer only OFF and one warning.
    const QStringList powerAlf = { "OFF", "W(3022)" };
    const QStringList powerAlr = { "OFF", "W(460)" };
    // The shallow identifier has no OFF entry in either scheme.
    QTest::newRow("ALF shallow") << "ALF"
                                 << "AlertShallowID"
                                 << QStringList { "A(CATA,3031)", "A(CATB,3031)" };
    QTest::newRow("ALF deep") << "ALF"
                              << "AlertDeepID" << QStringList { "OFF", "W(3032)", "C(3033)" };
    QTest::newRow("ALF lost bottom")
        << "ALF"
        << "AlertLostBottomID" << QStringList { "OFF", "W(3008)", "C(3009)" };
    QTest::newRow("ALF system failure")
        << "ALF"
        << "AlertSystemFailureID" << QStringList { "OFF", "W(3015)", "W-A(3015)", "C(3016)" };
    QTest::newRow("ALF internal failure")
        << "ALF"
        << "AlertSystemInternalFailureID" << QStringList { "OFF", "W(3062)", "C(3063)" };
    QTest::newRow("ALF power failure") << "ALF"
                                       << "AlertPowerFailureID" << powerAlf;
    QTest::newRow("ALF power reduction AC") << "ALF"
                                            << "AlertPowerReductionAcID" << powerAlf;
    QTest::newRow("ALF clock") << "ALF"
                               << "AlertUnsynchronizedClockID" << QStringList { "OFF", "C(3119)" };
    QTest::newRow("ALR shallow") << "ALR"
                                 << "AlertShallowID"
                                 << QStringList { "A(CATA,230)", "A(CATB,230)" };
    QTest::newRow("ALR deep") << "ALR"
                              << "AlertDeepID" << QStringList { "OFF", "W(456)", "C(457)" };
    QTest::newRow("ALR system failure")
        << "ALR"
        << "AlertSystemFailureID" << QStringList { "OFF", "W(457)", "W-A(457)", "C(458)" };
    QTest::newRow("ALR power failure AC") << "ALR"
                                          << "AlertPowerFailureAcID" << powerAlr;
    QTest::newRow("ALR clock") << "ALR"
                               << "AlertUnsynchronizedClockID" << QStringList { "OFF", "C(119)" };
    // These rows show that the scheme is picked by a case-sensitive search for "ALF": "alf", an
    // empty text and 1024 'A's all fall to ALR.
    QTest::newRow("lower case alf is ALR")
        << "alf"
        << "AlertDeepID" << QStringList { "OFF", "W(456)", "C(457)" };
    QTest::newRow("empty is ALR") << ""
                                  << "AlertShallowID"
                                  << QStringList { "A(CATA,230)", "A(CATB,230)" };
    QTest::newRow("ALF inside a text")
        << "xALFx"
        << "AlertDeepID" << QStringList { "OFF", "W(3032)", "C(3033)" };
    QTest::newRow("a long text is ALR") << QString(1024, QLatin1Char('A')) << "AlertLostBottomID"
                                        << QStringList { "OFF", "W(345)", "C(346)" };
    // 512 + 3 + 509 gives a 1024-character text with "ALF" at offset 512, and it still selects
    // ALF.
    QTest::newRow("ALF inside a long text")
        << QString(512, QLatin1Char('x')) + "ALF" + QString(509, QLatin1Char('x'))
        << "AlertSystemInternalFailureID" << QStringList { "OFF", "W(3062)", "C(3063)" };
    QTest::newRow("ALF power reduction") << "ALF"
                                         << "AlertPowerReductionID" << powerAlf;
    QTest::newRow("ALF power failure AC") << "ALF"
                                          << "AlertPowerFailureAcID" << powerAlf;
    QTest::newRow("ALR internal failure")
        << "ALR"
        << "AlertSystemInternalFailureID" << QStringList { "OFF", "W(458)", "C(459)" };
    QTest::newRow("ALR power failure") << "ALR"
                                       << "AlertPowerFailureID" << powerAlr;
    QTest::newRow("ALR power reduction") << "ALR"
                                         << "AlertPowerReductionID" << powerAlr;
    QTest::newRow("ALR power reduction AC") << "ALR"
                                            << "AlertPowerReductionAcID" << powerAlr;
}

void TstEsSetupScreens::alertIdentifiers()
{
    QFETCH(QString, type);
    QFETCH(QString, property);
    QFETCH(QStringList, allowed);
    SetupDataInfo *registry = ESDataInfoClass::instance()->getSetupDataInfo();
    // From the other scheme, so each case really changes the restriction.
    pagesWidget->changeAlertsIDs(
        type.contains(QLatin1String("ALF")) ? QStringLiteral("ALR") : QStringLiteral("ALF"));
    pagesWidget->changeAlertsIDs(type);
    EnumPropertyInfo *info = registry->getEnumPropertyInfo(property, QStringLiteral("AlertSetup"));
    QVERIFY(info);
    QCOMPARE(info->allowedTexts(), allowed);
    // Whatever was current before the switch, the value left must be one of the allowed texts.
    QVERIFY(allowed.contains(info->currentValue()));
}

void TstEsSetupScreens::alertTypeSettingRestrictsIdentifiers()
{
    // Ten identifier names in this order; informationPanels relies on the same order for the alert
    // panel's rows.
    QCOMPARE(alertIdPropertyNames,
        (QStringList { "AlertShallowID", "AlertDeepID", "AlertLostBottomID", "AlertSystemFailureID",
            "AlertSystemInternalFailureID", "AlertPowerFailureID", "AlertPowerReductionID",
            "AlertPowerFailureAcID", "AlertPowerReductionAcID", "AlertUnsynchronizedClockID" }));
    SetupDataInfo *registry = ESDataInfoClass::instance()->getSetupDataInfo();
    EnumPropertyInfo *type
        = registry->getEnumPropertyInfo(QStringLiteral("AlertType"), QStringLiteral("AlertSetup"));
    EnumPropertyInfo *deep = registry->getEnumPropertyInfo(
        QStringLiteral("AlertDeepID"), QStringLiteral("AlertSetup"));
    // ALR runs first and ALF second, so the shared AlertType setting is left at ALF after this
    // slot.
    for (const QString &scheme : { QStringLiteral("ALR"), QStringLiteral("ALF") }) {
        type->setCurrentText(scheme);
        QCOMPARE(type->currentText(), scheme);
        // The second allowed entry of the deep identifier shows which scheme is active: W(456)
        // under ALR and W(3032) under ALF.
        QCOMPARE(deep->allowedTexts().at(1),
            scheme == QLatin1String("ALF") ? QStringLiteral("W(3032)") : QStringLiteral("W(456)"));
    }
}

void TstEsSetupScreens::disabledCurrentIdentifierIsReplacedAndSent()
{
    ESAlertSetup *alerts = ESDataClass::instance()->getSetup()->AlertSetup();
    SetupDataInfo *registry = ESDataInfoClass::instance()->getSetupDataInfo();
    EnumPropertyInfo *deep = registry->getEnumPropertyInfo(
        QStringLiteral("AlertDeepID"), QStringLiteral("AlertSetup"));
    // Starts in ALR with W(456), a value the ALF scheme does not allow.
    pagesWidget->changeAlertsIDs(QStringLiteral("ALR"));
    deep->setCurrentText(QStringLiteral("W(456)"));
    QCOMPARE(deep->currentValue(), QStringLiteral("W(456)"));

    vgrtest::RecordSpy records;
    // The switch must replace the disallowed value with an allowed one and write its index to the
    // model's AlertDeepID.
    pagesWidget->changeAlertsIDs(QStringLiteral("ALF"));
    QVERIFY(deep->allowedTexts().contains(deep->currentValue()));
    QCOMPARE(alerts->property("AlertDeepID").toInt(), deep->currentIndex());
    // The presentation layer sends each allowed index on its way; the last
    // record carries the one chosen.
    const QStringList sent = vgrtest::recordsOf(records.take(), QStringLiteral("AlertDeepID"));
    QVERIFY(!sent.isEmpty());
    QVERIFY2(sent.last().endsWith(QLatin1Char('=') + QString::number(deep->currentIndex())),
        qPrintable(sent.last()));

    // Allowed in both schemes: left alone, nothing sent.
    deep->setCurrentText(QStringLiteral("OFF"));
    // Drops the records caused by setting OFF, so only the scheme switch is checked.
    records.clear();
    pagesWidget->changeAlertsIDs(QStringLiteral("ALR"));
    QCOMPARE(deep->currentValue(), QStringLiteral("OFF"));
    QVERIFY(vgrtest::recordsOf(records.take(), QStringLiteral("AlertDeepID")).isEmpty());
}

void TstEsSetupScreens::printerRows_data()
{
    // printer is the value written to the junction box setup; 5 is the line printer, and 0, 4 and
    // the out-of-list 6 all show the page printer rows.
    QTest::addColumn<int>("printer");
    QTest::addColumn<QStringList>("rows");
    const QStringList page = { "Printing", "Printer", "Print Echogram \nand/or Marks",
        "Print Channel", "GPS 1", "GPS 2" };
    QTest::newRow("line printer") << 5
                                  << QStringList { "Printing", "Printer", "Depth", "GPS 1",
                                         "GPS 2" };
    QTest::newRow("first page printer") << 0 << page;
    QTest::newRow("last page printer") << 4 << page;
    QTest::newRow("out of the list") << 6 << page;
}

void TstEsSetupScreens::printerRows()
{
    QFETCH(int, printer);
    QFETCH(QStringList, rows);
    ESCX40Setup *box = ESDataClass::instance()->getSetup()->CX40Setup();
    openPage(QStringLiteral("es_print_setup_btn"));
    // Sets a different value first so the second call is a change: row 5 goes 0 then 5, and every
    // other row goes 5 then its own value.
    box->setPrinter(printer == 5 ? 0 : 5);
    box->setPrinter(printer);
    QCOMPARE(shownRowTexts("page_es_print_setup"), rows);
    const bool line = printer == 5;
    // Depth is enabled only for the line printer; Channel and Echogram/Marks only for the others.
    QCOMPARE(child("es_st_PrintDepth_CX40Setup_btn")->isEnabled(), line);
    QCOMPARE(child("es_st_PrintChannel_CX40Setup_btn")->isEnabled(), !line);
    QCOMPARE(child("es_st_PrintEchoMarks_CX40Setup_btn")->isEnabled(), !line);
    if (line)
        QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("es_print_page_line_printer"))
                     .isEmpty());
}

void TstEsSetupScreens::gpsRows_data()
{
    // enabled is passed to setVisible_GpsPrintButtons: 1 shows and enables the GPS buttons, 0
    // hides and disables them, and 2 hides them but leaves them enabled.
    QTest::addColumn<int>("enabled");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("usable");
    QTest::newRow("shown") << 1 << true << true;
    QTest::newRow("off") << 0 << false << false;
    QTest::newRow("other value") << 2 << false << true;
}

void TstEsSetupScreens::gpsRows()
{
    QFETCH(int, enabled);
    QFETCH(bool, shown);
    QFETCH(bool, usable);
    openPage(QStringLiteral("es_print_setup_btn"));
    pagesWidget->setVisible_GpsPrintButtons(enabled);
    for (const char *name : { "es_st_PrintGPS1_CX40Setup_btn", "es_st_PrintGPS2_CX40Setup_btn" }) {
        QCOMPARE(child(name)->isVisible(), shown);
        QCOMPARE(child(name)->isEnabled(), usable);
    }
    QCOMPARE(shownRowTexts("page_es_print_setup").contains(QStringLiteral("GPS 2")), shown);
    // Restores 1 so that later slots see the GPS rows again.
    pagesWidget->setVisible_GpsPrintButtons(1);
}

void TstEsSetupScreens::portPages_data()
{
    // page is the index in the communications stack and port is the name inside the button names.
    // rowCount -1 means more than two buttons are expected; any value from 0 up means exactly the
    // InputEnabled and Baud buttons, in that order.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("hasInput");
    QTest::addColumn<bool>("hasBaud");
    QTest::addColumn<int>("rowCount");
    QTest::newRow("NMEA 1") << 0 << "NmeaPort1Setup" << false << true << -1;
    QTest::newRow("NMEA 3") << 2 << "NmeaPort3Setup" << false << true << -1;
    QTest::newRow("UDP") << 3 << "UdpPortSetup" << false << false << -1;
    QTest::newRow("CU NMEA 1") << 4 << "AdditionalNmeaPort1Setup" << true << true << -1;
    QTest::newRow("CU NMEA 2") << 5 << "AdditionalNmeaPort2Setup" << true << true << 2;
    QTest::newRow("CU NMEA 3") << 6 << "AdditionalNmeaPort3Setup" << true << true << -1;
}

void TstEsSetupScreens::portPages()
{
    QFETCH(int, page);
    QFETCH(QString, port);
    QFETCH(bool, hasInput);
    QFETCH(bool, hasBaud);
    QFETCH(int, rowCount);
    auto *ports = pagesWidget->findChild<QStackedWidget *>("stackedCommunicationsWidget");
    QWidget *widget = ports->widget(page);
    QStringList buttons;
    for (const QPushButton *button : widget->findChildren<QPushButton *>())
        buttons.append(button->objectName());
    // For CU NMEA 2 this is "_AdditionalNmeaPort2Setup_btn"; every button on the page must end
    // with it.
    const QString suffix = QLatin1Char('_') + port + QStringLiteral("_btn");
    QCOMPARE(buttons.contains(QStringLiteral("es_st_InputEnabled") + suffix), hasInput);
    QCOMPARE(buttons.contains(QStringLiteral("es_st_Baud") + suffix), hasBaud);
    if (rowCount >= 0)
        QCOMPARE(buttons, (QStringList { "es_st_InputEnabled" + suffix, "es_st_Baud" + suffix }));
    else
        QVERIFY(buttons.size() > 2);
    for (const QString &name : qAsConst(buttons))
        QVERIFY2(name.endsWith(suffix), qPrintable(name));
    // No button on the port page may be left without a binding.
    QVERIFY(vgrtest::unboundSetupButtons(widget).isEmpty());
}

void TstEsSetupScreens::nextComNumber_data()
{
    // Expected mapping of the static call: 0 to 0, 1 to 1, 2 to 3, and any other port, including
    // -1, to 0 with one logged complaint.
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("reported");
    QTest::newRow("0") << 0 << 0 << false;
    QTest::newRow("1") << 1 << 1 << false;
    QTest::newRow("2") << 2 << 3 << false;
    QTest::newRow("3") << 3 << 0 << true;
    QTest::newRow("-1") << -1 << 0 << true;
}

void TstEsSetupScreens::nextComNumber()
{
    QFETCH(int, port);
    QFETCH(int, result);
    QFETCH(bool, reported);
    vgrtest::LogCapture log;
    QCOMPARE(EsSetupScreens::getNextComNumber(port), result);
    QCOMPARE(log.count(QStringLiteral("Wrong port number: EsSetupScreens::getNextComNumber() !")),
        reported ? 1 : 0);
    // Besides the one complaint, nothing else may be logged.
    QCOMPARE(log.lines().size(), reported ? 1 : 0);
}

void TstEsSetupScreens::informationPanels()
{
    SetupDataInfo *registry = ESDataInfoClass::instance()->getSetupDataInfo();
    // Maps property names to displayed names through the registry. A name it does not know gives a
    // null info, which is dereferenced here.
    const auto names = [registry](const QString &object, const QStringList &properties) {
        QStringList texts;
        for (const QString &property : properties)
            texts.append(registry->findPropertyInfo(property, object)->displayedName());
        return texts;
    };
    // Reads the first column of every row of the named panel's table.
    const auto rows = [this](const char *panel) {
        QTableWidget *table = pagesWidget->findChild<InformationWidget *>(panel)->tableWidget();
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts.append(table->item(row, 0)->text());
        return texts;
    };
    // The alert panel lists the five general alert settings followed by the ten identifiers.
    QCOMPARE(rows("info_widget_alert"),
        names(QStringLiteral("AlertSetup"),
            QStringList { "AlarmShallow", "AlertDeep", "AlertGroup", "AlertType", "EscalationTime" }
                + alertIdPropertyNames));
    // 7 + 3 + 3 = 13 rows; the single-channel product drops the three logging spaces and has 10.
    QCOMPARE(rows("info_widget_jb_setup"),
        names(QStringLiteral("CX40Setup"),
            { "IP", "LocalSFI", "Group", "SystemName", "CX40SerialNumber", "MacAddress",
                "SoftwareVersion" })
            + names(QStringLiteral("OptionsSetup"),
                { "TranscieverHardwareVersion", "TranscieverFirmwareVersion",
                    "TransceiverSerialNumber" })
            + names(QStringLiteral("CX40Setup"),
                { "InternalLoggingSpace", "UsbLoggingSpace", "SdLoggingSpace" }));
    QCOMPARE(rows("info_widget_windowsscreen"), QStringList());
    QCOMPARE(rows("info_widget_print"), QStringList());

    openPage(QStringLiteral("es_alert_setup_btn"));
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("es_alert_page")).isEmpty());
    // Scrolls to the last identifier button so the second screenshot shows the end of the page.
    auto *area = pagesWidget->findChild<QScrollArea *>("scrollArea_6");
    area->ensureWidgetVisible(child("es_st_AlertUnsynchronizedClockID_AlertSetup_btn_4"));
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("es_alert_page_end")).isEmpty());
    openPage(QStringLiteral("es_aux_setup_btn"));
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("es_aux_page")).isEmpty());
    openPage(QStringLiteral("es_cx40_setup_btn"));
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("es_cx40_page")).isEmpty());
}

// In this product every setup button of the pages carries a binding name
// that the shell has bound: none keeps the text of the form. The
// diagnostics form's own test names the two of its buttons that do.
void TstEsSetupScreens::everySetupButtonIsBound()
{
    QStringList unbound = vgrtest::unboundSetupButtons(pagesWidget);
    for (const QString &line : vgrtest::unboundSetupButtons(child("es_diagnostics_setup")))
        unbound.removeOne(line);
    QCOMPARE(unbound, QStringList());
    ESDataInfoClass *registry = ESDataInfoClass::instance();
    // In this product these four junction box properties are bound to buttons inside the junction
    // box group box.
    for (const char *property : { "IP", "LocalSFI", "Group", "SystemName" }) {
        SetupPropertyInfo *info = registry->getSetupPropertyInfo(
            QStringLiteral("es"), QLatin1String(property), QStringLiteral("CX40Setup"));
        QVERIFY(info->button());
        QCOMPARE(
            info->button()->parentWidget()->objectName(), QStringLiteral("grpBox_es_cx40_setup"));
    }
    for (const char *name :
        { "WindowsLocalSfi_alternative_btn", "WindowsPairedSfi_alternative_btn" })
        QVERIFY(child(name));
    QCOMPARE(qobject_cast<QPushButton *>(child("WindowsLocalSfi_alternative_btn"))->text(),
        QStringLiteral("0.5 m"));
    QVERIFY(child("es_st_PrintChannel_CX40Setup_btn"));
    // The clock button's y is 11 below its row's y; the single-channel test checks the same offset
    // at 933 + 11.
    QCOMPARE(child("es_st_AlertUnsynchronizedClockID_AlertSetup_btn_4")->y(), 1061 + 11);
}

VGR_TEST_MAIN(TstEsSetupScreens)
#include "tst_essetupscreens.moc"
