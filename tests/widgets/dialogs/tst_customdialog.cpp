/*
 * Tests the main window's CustomDialog and CustomDialogManager on one screen shown for all test
 * functions. initTestCase builds the window and places a plain button in the dialog's area. init
 * hides the dialog before each function, and each function shows it through showDialog and drives
 * it with synthetic touches. The dialog is the same object throughout, so connections made in a
 * test use a local context object and end with it. The border colour is read from a grabbed
 * picture of the frame.
 */
#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "widgets/dialogs/customdialog.h"
#include "widgets/dialogs/customdialogmanager.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Border colours that must match the sampled pixel exactly: grey for the plain frame, green for a
// flash step.
const QColor grey(170, 170, 170);
const QColor green(82, 255, 96);

} // namespace

// The dialog of a main window of 800 x 480 with a button lying under it.
class TstCustomDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void form();
    void buttonsByIcon_data();
    void buttonsByIcon();
    void answerHidesBeforeEmitting_data();
    void answerHidesBeforeEmitting();
    void wrongIcon();
    void freeButtonTexts();
    void disableTime();
    void pressBesideFrameFlashesAndStops();
    void pressOnFrameDoesNothing();
    void managerRunsOneCallbackAndClears();
    void questionPicture();

private:
    // These lookups search the dialog recursively by object name and return null when no such
    // widget exists.
    QWidget *child(const char *name) const { return dialog->findChild<QWidget *>(name); }
    QPushButton *button(const char *name) const { return dialog->findChild<QPushButton *>(name); }
    QColor borderColor() const;

    BaseScreen *screen = nullptr;
    CustomDialog *dialog = nullptr;
    QPushButton *below = nullptr;
};

void TstCustomDialog::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    // At 10,10 of the layout, above and to the left of the frame at 90,130, so a press at 20,20 of
    // this button falls beside the frame.
    below = new QPushButton(QStringLiteral("below"), screen->findChild<CustomLayout *>());
    below->setGeometry(10, 10, 100, 40);
    below->show();
    dialog = screen->getCustomDialog();
    QVERIFY(dialog);
}

// The main window's worker threads end before the process exits.
void TstCustomDialog::cleanupTestCase()
{
    delete screen;
    screen = nullptr;
}

void TstCustomDialog::init()
{
    // Each test starts with the dialog hidden, whatever the previous one left, and with this
    // button kept below the dialog.
    dialog->hide();
    below->lower();
}

QColor TstCustomDialog::borderColor() const
{
    QWidget *frame = child("dialog_widget");
    // Reads a pixel two columns in from the left edge at half height (row 105 of the frame's 211),
    // inside the painted border.
    return frame->grab().toImage().pixelColor(2, frame->height() / 2);
}

void TstCustomDialog::form()
{
    QCOMPARE(dialog->objectName(), QStringLiteral("custom_dialog"));
    QCOMPARE(dialog->size(), QSize(800, 480));
    QCOMPARE(child("dialog_widget")->geometry(), QRect(90, 130, 531, 211));
    QCOMPARE(child("label")->geometry(), QRect(20, 30, 491, 101));
    QCOMPARE(child("ok_btn")->geometry(), QRect(220, 150, 141, 51));
    QCOMPARE(child("cancel_btn")->geometry(), QRect(370, 150, 141, 51));
    QCOMPARE(child("icon_label")->geometry(), QRect(70, 110, 51, 51));
    // 16 and 14 pt, turned into pixel sizes by the screen area at scale 1
    // from the point size the font engine reports for them.
    auto scaled = [](int points) {
        QFont font;
        font.setPointSize(points);
        // A reported 16.0 pt gives int(16) * 4 / 3 = 21 px, and 14.0 gives 18 px; the value is
        // truncated before scaling and again after.
        return int(int(QFontInfo(font).pointSizeF()) * 4.0 / 3.0);
    };
    QCOMPARE(child("label")->font().pixelSize(), scaled(16));
    QCOMPARE(child("ok_btn")->font().pixelSize(), scaled(14));
    // A dynamic property that stays false until a flash step sets it.
    QCOMPARE(child("dialog_widget")->property("frameColored"), QVariant(false));
    // The main window's form makes it transparent; its own form sets nothing.
    QVERIFY(CustomDialog().styleSheet().isEmpty());
    // The icon label already holds a picture before any showDialog.
    QVERIFY(!static_cast<QLabel *>(child("icon_label"))->pixmap(Qt::ReturnByValue).isNull());
}

void TstCustomDialog::buttonsByIcon_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("okText");
    QTest::addColumn<QString>("cancelText");
    QTest::addColumn<QString>("picture");
    // "q" gives a Yes/No question. The other icons show only the cancel button, labelled Ok, and
    // an empty okText means the ok button must be hidden.
    QTest::newRow("question") << "q"
                              << "Yes"
                              << "No"
                              << ":/Resources/question.png";
    QTest::newRow("warning") << "x"
                             << ""
                             << "Ok"
                             << ":/Resources/warning.png";
    QTest::newRow("error") << "e"
                           << ""
                           << "Ok"
                           << ":/Resources/exclamation.png";
    QTest::newRow("information") << "i"
                                 << ""
                                 << "Ok"
                                 << ":/Resources/information.png";
}

void TstCustomDialog::buttonsByIcon()
{
    QFETCH(QString, icon);
    QFETCH(QString, okText);
    QFETCH(QString, cancelText);
    QFETCH(QString, picture);
    // The last argument 0 sets no disable time, so both buttons are enabled at once.
    dialog->showDialog(QStringLiteral("Restart now?"), icon, 0);
    QVERIFY(dialog->isVisible());
    QCOMPARE(static_cast<QLabel *>(child("label"))->text(), QStringLiteral("Restart now?"));
    QCOMPARE(button("ok_btn")->isVisible(), !okText.isEmpty());
    if (!okText.isEmpty())
        QCOMPARE(button("ok_btn")->text(), okText);
    QVERIFY(button("cancel_btn")->isVisible());
    QCOMPARE(button("cancel_btn")->text(), cancelText);
    QVERIFY(button("ok_btn")->isEnabled());
    QVERIFY(button("cancel_btn")->isEnabled());
    QCOMPARE(static_cast<QLabel *>(child("icon_label"))->pixmap(Qt::ReturnByValue).toImage(),
        QPixmap(picture).toImage());
    // Shown above everything but the dimming.
    const QObjectList layers = dialog->parent()->children();
    // The brightness widget must come last among the parent's children, with the dialog just
    // before it.
    QCOMPARE(layers.last()->objectName(), QStringLiteral("brightness_widget"));
    QCOMPARE(layers.at(layers.size() - 2), dialog);
}

void TstCustomDialog::answerHidesBeforeEmitting_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("confirms");
    QTest::newRow("Yes") << "q"
                         << "ok_btn" << true;
    QTest::newRow("No") << "q"
                        << "cancel_btn" << false;
    // A message's single Ok is the cancel button, so it answers as cancel.
    QTest::newRow("Ok of a message") << "i"
                                     << "cancel_btn" << false;
}

void TstCustomDialog::answerHidesBeforeEmitting()
{
    QFETCH(QString, icon);
    QFETCH(QString, pressed);
    QFETCH(bool, confirms);
    QStringList answers;
    // The connections use this local receiver as their context, so they are removed when the
    // function returns and do not log answers in later tests.
    QObject receiver;
    connect(dialog, &CustomDialog::okButtonClicked, &receiver,
        [&] { answers << QStringLiteral("ok %1").arg(dialog->isVisible()); });
    connect(dialog, &CustomDialog::cancelButtonClicked, &receiver,
        [&] { answers << QStringLiteral("cancel %1").arg(dialog->isVisible()); });

    dialog->showDialog(QStringLiteral("Question / info"), icon, 0);
    vgrtest::touchClick(button(pressed.toLatin1().constData()));
    QCOMPARE(answers, QStringList(confirms ? "ok 0" : "cancel 0"));
    QVERIFY(!dialog->isVisible());
}

void TstCustomDialog::wrongIcon()
{
    // Sets the information picture that the later five-argument call keeps.
    dialog->showDialog(QStringLiteral("first"), QStringLiteral("i"), 0);
    dialog->hide();
    // ignoreMessage also fails the test if this exact debug message is not printed.
    QTest::ignoreMessage(QtDebugMsg, "CustomDialog::showDialog: Wrong icon identifier!");
    // "Q" is refused: the dialog stays hidden and the label keeps the earlier text.
    dialog->showDialog(QStringLiteral("second"), QStringLiteral("Q"), 0);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(static_cast<QLabel *>(child("label"))->text(), QStringLiteral("first"));

    // The form with free texts still shows, with the picture before.
    QTest::ignoreMessage(QtDebugMsg, "CustomDialog::showDialog: Wrong icon identifier!");
    // The five-argument form with the same refused identifier logs the message but still shows the
    // dialog.
    dialog->showDialog(
        QStringLiteral("third"), QStringLiteral("Q"), QStringLiteral("A"), QStringLiteral("B"), 0);
    QVERIFY(dialog->isVisible());
    QCOMPARE(static_cast<QLabel *>(child("icon_label"))->pixmap(Qt::ReturnByValue).toImage(),
        QPixmap(":/Resources/information.png").toImage());
}

void TstCustomDialog::freeButtonTexts()
{
    // Empty texts hide both buttons, leaving a dialog that offers no answer.
    dialog->showDialog(QStringLiteral("Working"), QStringLiteral("e"), QString(), QString(), 0);
    QVERIFY(dialog->isVisible());
    QVERIFY(!button("ok_btn")->isVisible());
    QVERIFY(!button("cancel_btn")->isVisible());
    dialog->showDialog(QStringLiteral("Go on?"), QStringLiteral("q"), QStringLiteral("Start"),
        QStringLiteral("Stop"), 0);
    QCOMPARE(button("ok_btn")->text(), QStringLiteral("Start"));
    QCOMPARE(button("cancel_btn")->text(), QStringLiteral("Stop"));
    QVERIFY(button("ok_btn")->isVisible());
}

void TstCustomDialog::disableTime()
{
    auto *timer = dialog->findChild<QTimer *>(QStringLiteral("disableTimer"));
    QVERIFY(timer && timer->isSingleShot());
    dialog->showDialog(QStringLiteral("Restart now?"), QStringLiteral("q"), 3000);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);
    QVERIFY(!button("ok_btn")->isEnabled());
    QVERIFY(!button("cancel_btn")->isEnabled());
    // Hiding stops the timer and enables the buttons again, so a later show does not start
    // disabled.
    dialog->hide();
    QVERIFY(button("ok_btn")->isEnabled());
    QVERIFY(button("cancel_btn")->isEnabled());
    QVERIFY(!timer->isActive());

    // A short disable time runs out by itself.
    dialog->showDialog(QStringLiteral("Restart now?"), QStringLiteral("q"), 30);
    QVERIFY(!button("ok_btn")->isEnabled());
    // QTRY_VERIFY polls with the event loop running, up to five seconds by default, so the 30 ms
    // timer can fire.
    QTRY_VERIFY(button("ok_btn")->isEnabled());
    QVERIFY(button("cancel_btn")->isEnabled());
}

// Green for 100 ms, three times with grey between, then grey; a press after
// the end flashes anew. The press never reaches the button under the dialog.
void TstCustomDialog::pressBesideFrameFlashesAndStops()
{
    QSignalSpy belowPressed(below, &QPushButton::pressed);
    dialog->showDialog(QStringLiteral("Restart now?"), QStringLiteral("q"), 0);
    QWidget *frame = child("dialog_widget");
    QCOMPARE(borderColor(), grey);
    // The colour a flash step draws.
    frame->setProperty("frameColored", true);
    // Setting the same style sheet again repolishes the frame, so rules selecting on frameColored
    // take the new value before the grab.
    frame->setStyleSheet(frame->styleSheet());
    QCOMPARE(borderColor(), green);
    frame->setProperty("frameColored", false);
    frame->setStyleSheet(frame->styleSheet());
    QCOMPARE(borderColor(), grey);

    // Two rounds: the second press comes after the first flash sequence has ended, so it must
    // start a new one.
    for (int press = 0; press < 2; ++press) {
        // Every change of the frame is recorded as it happens, so a slow
        // event loop cannot miss a step.
        vgrtest::FrameRecorder recorder(frame);
        // 20,20 of the button is 30,30 of the window: outside the frame but inside the full-window
        // dialog, which takes the press.
        vgrtest::touchPress(below, QPoint(20, 20));
        vgrtest::touchRelease(below, QPoint(20, 20));
        const QString flashes = recorder.waitForFlashes(3);
        QVERIFY2(flashes.isEmpty(), qPrintable(flashes));
        QCOMPARE(borderColor(), grey);
    }
    // The dialog covers the whole 800 x 480 window, so the press never reaches the button.
    QCOMPARE(belowPressed.count(), 0);
    QVERIFY(dialog->isVisible());
}

void TstCustomDialog::pressOnFrameDoesNothing()
{
    dialog->showDialog(QStringLiteral("Restart now?"), QStringLiteral("q"), 0);
    QSignalSpy noAnswer(dialog, &CustomDialog::cancelButtonClicked);
    QWidget *frame = child("dialog_widget");
    // One point in the frame's top strip and one at the label's centre, both in frame coordinates.
    for (QPoint point : { QPoint(300, 10), child("label")->geometry().center() }) {
        vgrtest::touchPress(frame, point);
        vgrtest::touchRelease(frame, point);
        QTest::qWait(120);
        QCOMPARE(borderColor(), grey);
    }
    QVERIFY(dialog->isVisible());
    // Pressing on the frame neither answers nor closes the dialog.
    QCOMPARE(noAnswer.count(), 0);
}

void TstCustomDialog::managerRunsOneCallbackAndClears()
{
    CustomDialogManager manager;
    QStringList calls;
    // Captured by reference in question.onOk, so it must live until the ok click below.
    DialogRequest followUp;
    followUp.text = QStringLiteral("Done");
    followUp.icon = QStringLiteral("i");
    followUp.onCancel = [&] { calls << QStringLiteral("acknowledged"); };
    DialogRequest question;
    question.text = QStringLiteral("Switch the auto functions off?");
    question.icon = QStringLiteral("q");
    question.onOk = [&] {
        calls << QStringLiteral("confirmed");
        // The manager is free again inside its own callback.
        manager.showDialog(dialog, followUp);
    };
    question.onCancel = [&] { calls << QStringLiteral("declined"); };

    // The manager shows the request on the given dialog and passes the answer to onOk or onCancel.
    manager.showDialog(dialog, question);
    QCOMPARE(static_cast<QLabel *>(child("label"))->text(), question.text);
    vgrtest::touchClick(button("ok_btn"));
    QCOMPARE(calls, QStringList { "confirmed" });
    QVERIFY(dialog->isVisible());
    QCOMPARE(static_cast<QLabel *>(child("label"))->text(), QStringLiteral("Done"));
    vgrtest::touchClick(button("cancel_btn"));
    QCOMPARE(calls, (QStringList { "confirmed", "acknowledged" }));

    // Cleared: the next user's answers no longer reach the manager.
    dialog->showDialog(QStringLiteral("Another"), QStringLiteral("q"), 0);
    // An ok on this direct showDialog must add nothing to calls.
    vgrtest::touchClick(button("ok_btn"));
    QCOMPARE(calls.size(), 2);
}

void TstCustomDialog::questionPicture()
{
    // The black window background makes the dialog's transparent area dark in the picture.
    screen->setAutoFillBackground(true);
    QPalette black = screen->palette();
    black.setColor(QPalette::Window, Qt::black);
    screen->setPalette(black);
    dialog->showDialog(
        QStringLiteral("Do you want to turn off the auto functions?"), QStringLiteral("q"), 0);
    // The picture is saved for a person to look at; the test only checks that the file was
    // written.
    const QString path = vgrtest::saveScreenshot(screen, QStringLiteral("customdialog_question"));
    QVERIFY(!path.isEmpty());
    qInfo("picture: %s", qPrintable(path));
}

// Defines main, which runs the test object inside a temporary working directory.
VGR_TEST_MAIN(TstCustomDialog)
#include "tst_customdialog.moc"
