#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/esothersettings.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/serializationcontroller.h"
#include "datamodel/signalemitter.h"
#include "nmea/proprietary/handlerpzvqpair.h"
#include "screens/basescreen.h"
#include "screens/setup/autotvgdialoghandler.h"
#include "widgets/dialogs/customdialog.h"

#include "connectioncount.h"
#include "pairingregistry.h"
#include "recordspy.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString question = QStringLiteral(
    "Recommended TVG value for Auto mode is 65%. Do you want to change TVG to 65%?");
constexpr int on = 0;
constexpr int off = 1;

ESSetup *setup()
{
    return ESDataClass::instance()->getSetup();
}

ESOptionsSetup *options()
{
    return setup()->SetupSetup()->OptionsSetup();
}

ESOtherSettings *other()
{
    return setup()->OtherSettings();
}

EsTransducerSetup *transducer(int channel)
{
    ESTransducerSelectSetup *transducers = setup()->SetupSetup()->TransducerSelectSetup();
    return channel == 1 ? transducers->TransducerSetup1() : transducers->TransducerSetup2();
}

// The settings as the junction box sends them all at once, with the
// automatic functions as given.
QString completeSetup(int autoFunctions)
{
    QString record = setup()->serialize();
    const QString current = QStringLiteral("AutoFunctions=%1").arg(options()->AutoFunctions());
    if (!record.contains(current))
        return QString();
    return record.replace(current, QStringLiteral("AutoFunctions=%1").arg(autoFunctions));
}

// The single change of the question's state as the junction box sends it.
QString questionRecord(int value)
{
    return other()->SerializableClass::serializeSingleProperty(
        QStringLiteral("AutoTvgDialog"), value);
}

void receive(const QString &record)
{
    SerializationController::instance()->deserializeData(record);
}

// A question of some other screen on the shared dialog, asked the way every
// screen asks: its own answers connected just before, removed on either
// answer.
class OtherQuestion : public QObject
{
public:
    explicit OtherQuestion(CustomDialog *dialog) : dialog(dialog)
    {
        connect(dialog, &CustomDialog::okButtonClicked, this, &OtherQuestion::yes);
        connect(dialog, &CustomDialog::cancelButtonClicked, this, &OtherQuestion::no);
        dialog->showDialog(
            QStringLiteral("Are you sure you want to restart?"), QStringLiteral("q"), 0);
    }

    int yesCount = 0;

private:
    void yes()
    {
        ++yesCount;
        drop();
    }
    void no() { drop(); }
    void drop()
    {
        disconnect(dialog, &CustomDialog::okButtonClicked, this, &OtherQuestion::yes);
        disconnect(dialog, &CustomDialog::cancelButtonClicked, this, &OtherQuestion::no);
    }

    CustomDialog *dialog;
};

} // namespace

// The recommended-TVG question in the real main window, opened by the
// automatic functions, by the complete setup that ends a connection and by
// the junction box, answered on the shared dialog; the records and mark
// texts it hands out read on the serialization relay.
class TstAutoTvgDialogHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void recommendedValuesAskNothing();
    void answers_data();
    void answers();
    void switchingOffAsksNothing();
    void connectingAsksOnlyAtTheEnd_data();
    void connectingAsksOnlyAtTheEnd();
    void junctionBoxClosesTheQuestion_data();
    void junctionBoxClosesTheQuestion();
    void repeatedOpeningConnectsOnce();
    void otherScreensQuestionStays_data();
    void otherScreensQuestionStays();
    void screenshot();

private:
    QPushButton *dialogButton(const char *name) const
    {
        return dialog->findChild<QPushButton *>(name);
    }
    QString dialogText() const { return dialog->findChild<QLabel *>("label")->text(); }
    // Connections to the dialog's answers beyond those of the other screens.
    int answerConnections() const
    {
        return vgrtest::receiverCount(dialog, SIGNAL(okButtonClicked()))
            + vgrtest::receiverCount(dialog, SIGNAL(cancelButtonClicked())) - otherAnswerListeners;
    }
    QStringList marks() const
    {
        QStringList texts;
        for (const QList<QVariant> &arguments : qAsConst(*markSpy))
            texts.append(arguments.at(0).toString());
        return texts;
    }
    void openQuestion();

    BaseScreen *screen = nullptr;
    CustomDialog *dialog = nullptr;
    vgrtest::RecordSpy *records = nullptr;
    QSignalSpy *markSpy = nullptr;
    int otherAnswerListeners = 0;
};

void TstAutoTvgDialogHandler::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    dialog = screen->getCustomDialog();
    // The one question of the display unit.
    QCOMPARE(screen->findChildren<AutoTvgDialogHandler *>().size(), 1);
    otherAnswerListeners = vgrtest::receiverCount(dialog, SIGNAL(okButtonClicked()))
        + vgrtest::receiverCount(dialog, SIGNAL(cancelButtonClicked()));
    // Connected: the first complete setup ends the connection.
    options()->setAutoFunctions(off);
    receive(completeSetup(off));
    QVERIFY(!SerializationController::instance()->isConnectingToJb());
}

void TstAutoTvgDialogHandler::cleanupTestCase()
{
    delete screen;
}

void TstAutoTvgDialogHandler::init()
{
    options()->setAutoFunctions(off);
    transducer(1)->setTvgPercentage(65);
    transducer(2)->setTvgPercentage(65);
    other()->setAutoTvgDialog(0);
    dialog->hide();
    QCOMPARE(answerConnections(), 0);
    records = new vgrtest::RecordSpy;
    markSpy = new QSignalSpy(SerializableClass::signalEmitter(), &SignalEmitter::signalMarkString);
}

void TstAutoTvgDialogHandler::cleanup()
{
    delete markSpy;
    delete records;
}

// Channel 1 off the recommended value, the automatic functions switched on.
void TstAutoTvgDialogHandler::openQuestion()
{
    transducer(1)->setTvgPercentage(40);
    markSpy->clear();
    options()->setAutoFunctions(on);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialogText(), question);
    QCOMPARE(dialogButton("ok_btn")->text(), QStringLiteral("Yes"));
    QCOMPARE(dialogButton("cancel_btn")->text(), QStringLiteral("No"));
    QCOMPARE(vgrtest::takeValuesOf(*records, QStringLiteral("AutoTvgDialog")), QStringList { "1" });
    QCOMPARE(other()->AutoTvgDialog(), 1);
    QCOMPARE(answerConnections(), 2);
}

void TstAutoTvgDialogHandler::recommendedValuesAskNothing()
{
    options()->setAutoFunctions(on);
    // Opened and at once closed, in that order for the junction box.
    QCOMPARE(vgrtest::takeValuesOf(*records, QStringLiteral("AutoTvgDialog")),
        QStringList({ "1", "0" }));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(other()->AutoTvgDialog(), 0);
    QCOMPARE(answerConnections(), 0);
    QVERIFY(marks().isEmpty());
}

void TstAutoTvgDialogHandler::answers_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// Yes writes and sends both channels, channel 2 also when it already has
// the value; only the changed channel 1 is marked.
void TstAutoTvgDialogHandler::answers()
{
    QFETCH(bool, yes);
    openQuestion();
    QSignalSpy tvg2Changes(transducer(2), &EsTransducerSetup::TvgPercentageChanged);
    vgrtest::touchClick(dialogButton(yes ? "ok_btn" : "cancel_btn"));

    QVERIFY(!dialog->isVisible());
    QCOMPARE(transducer(1)->TvgPercentage(), yes ? 65 : 40);
    QCOMPARE(transducer(2)->TvgPercentage(), 65);
    QCOMPARE(tvg2Changes.count(), yes ? 1 : 0);
    const QStringList heard = records->take();
    const QStringList tvgRecords = vgrtest::recordsOf(heard, QStringLiteral("TvgPercentage"));
    if (yes) {
        QCOMPARE(tvgRecords.size(), 2);
        QVERIFY(tvgRecords.at(0).endsWith(QLatin1String("TransducerSetup1,TvgPercentage=65")));
        QVERIFY(tvgRecords.at(1).endsWith(QLatin1String("TransducerSetup2,TvgPercentage=65")));
        QCOMPARE(marks().size(), 1);
        QVERIFY(marks().first().endsWith(QLatin1String("TransducerSetup1,TvgPercentage=65")));
    } else {
        QVERIFY(tvgRecords.isEmpty());
        QVERIFY(marks().isEmpty());
    }
    // The close is the last record.
    QVERIFY(heard.last().endsWith(QLatin1String("OtherSettings,AutoTvgDialog=0")));
    QCOMPARE(vgrtest::recordsOf(heard, QStringLiteral("AutoTvgDialog")).size(), 1);
    QCOMPARE(other()->AutoTvgDialog(), 0);
    QCOMPARE(answerConnections(), 0);
}

void TstAutoTvgDialogHandler::switchingOffAsksNothing()
{
    transducer(1)->setTvgPercentage(40);
    options()->setAutoFunctions(on);
    dialogButton("cancel_btn")->click();
    records->take();
    options()->setAutoFunctions(off);
    QVERIFY(records->take().isEmpty());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(answerConnections(), 0);
}

void TstAutoTvgDialogHandler::connectingAsksOnlyAtTheEnd_data()
{
    QTest::addColumn<int>("autoFunctions");
    QTest::addColumn<bool>("asked");
    QTest::newRow("setup carries ON") << on << true;
    QTest::newRow("setup carries off") << off << false;
}

void TstAutoTvgDialogHandler::connectingAsksOnlyAtTheEnd()
{
    QFETCH(int, autoFunctions);
    QFETCH(bool, asked);
    // A PAIR sent to the junction box starts a new connection.
    vgrtest::PairingRegistry registry;
    SerializationController *controller = SerializationController::instance();
    controller->setHandlerContainer(&registry);
    controller->connectPairHandler();
    registry.pair()->sendSinglePairMessage();
    controller->setHandlerContainer(nullptr);
    QVERIFY(controller->isConnectingToJb());

    transducer(1)->setTvgPercentage(40);
    options()->setAutoFunctions(on);
    QVERIFY(!dialog->isVisible());
    QVERIFY(vgrtest::takeValuesOf(*records, QStringLiteral("AutoTvgDialog")).isEmpty());

    options()->setAutoFunctions(off);
    const QString record = completeSetup(autoFunctions);
    QVERIFY(!record.isEmpty());
    receive(record);
    QVERIFY(!controller->isConnectingToJb());
    QCOMPARE(options()->AutoFunctions(), autoFunctions);
    QCOMPARE(dialog->isVisible(), asked);
    QCOMPARE(vgrtest::takeValuesOf(*records, QStringLiteral("AutoTvgDialog")),
        asked ? QStringList { "1" } : QStringList());
    if (asked) {
        QCOMPARE(dialogText(), question);
        QCOMPARE(answerConnections(), 2);
    }
}

// Whatever the junction box sends but "Opened" closes an open question.
void TstAutoTvgDialogHandler::junctionBoxClosesTheQuestion_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("Closed") << 0;
    QTest::newRow("out of range") << 7;
    QTest::newRow("negative") << -1;
}

void TstAutoTvgDialogHandler::junctionBoxClosesTheQuestion()
{
    QFETCH(int, value);
    openQuestion();
    receive(questionRecord(value));
    QCOMPARE(other()->AutoTvgDialog(), value);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(answerConnections(), 0);
    // Received, not sent back.
    QVERIFY(vgrtest::takeValuesOf(*records, QStringLiteral("AutoTvgDialog")).isEmpty());
    QCOMPARE(transducer(1)->TvgPercentage(), 40);
}

void TstAutoTvgDialogHandler::repeatedOpeningConnectsOnce()
{
    transducer(1)->setTvgPercentage(40);
    receive(questionRecord(1));
    QVERIFY(dialog->isVisible());
    QCOMPARE(answerConnections(), 2);
    receive(questionRecord(1));
    QCOMPARE(answerConnections(), 2);
    options()->setAutoFunctions(on);
    QCOMPARE(answerConnections(), 2);
    dialogButton("ok_btn")->click();
    QCOMPARE(answerConnections(), 0);
    // One answer, one change of each channel.
    QCOMPARE(vgrtest::takeValuesOf(*records, QStringLiteral("TvgPercentage")),
        QStringList({ "65", "65" }));
}

// The setting closes only its own question: another screen's question on
// the shared dialog stays up with its answers, and its Yes runs only its
// own action.
void TstAutoTvgDialogHandler::otherScreensQuestionStays_data()
{
    QTest::addColumn<bool>("completeSetup");
    QTest::newRow("single change") << false;
    QTest::newRow("complete setup") << true;
}

void TstAutoTvgDialogHandler::otherScreensQuestionStays()
{
    QFETCH(bool, completeSetup);
    transducer(1)->setTvgPercentage(40);
    OtherQuestion restart(dialog);
    const QString asked = dialogText();
    receive(completeSetup ? ::completeSetup(off) : questionRecord(0));
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialogText(), asked);
    // The other question's Yes and No only.
    QCOMPARE(answerConnections(), 2);

    dialogButton("ok_btn")->click();
    QCOMPARE(restart.yesCount, 1);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(answerConnections(), 0);
    QCOMPARE(transducer(1)->TvgPercentage(), 40);
    QVERIFY(vgrtest::takeValuesOf(*records, QStringLiteral("AutoTvgDialog")).isEmpty());

    // The next question's Yes runs only its own action.
    options()->setAutoFunctions(on);
    QCOMPARE(dialogText(), question);
    dialogButton("ok_btn")->click();
    QCOMPARE(restart.yesCount, 1);
    QCOMPARE(transducer(1)->TvgPercentage(), 65);
}

void TstAutoTvgDialogHandler::screenshot()
{
    openQuestion();
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("autotvgdialoghandler_question"))
                 .isEmpty());
    dialogButton("cancel_btn")->click();
}

VGR_TEST_MAIN(TstAutoTvgDialogHandler)
#include "tst_autotvgdialoghandler.moc"
