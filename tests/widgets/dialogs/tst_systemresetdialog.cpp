/*
 * Checks the system reset dialog as a child of a shown main window; init makes a new dialog and a
 * spy on optionClicked for each case, and cleanup deletes both. Restart and Cancel send their
 * option at once. The two restore buttons hide the dialog and ask the main window's shared
 * CustomDialog, and they send an option only on Yes. Options are compared as integers: 0 is
 * Restart, 1 is restore except net, 2 is restore all and 3 is Cancel. Other cases check the
 * layout, that later answers of the shared dialog do not arrive here, and that the option type
 * works in a queued connection written with names.
 */
#include "screens/basescreen.h"
#include "widgets/dialogs/customdialog.h"
#include "widgets/dialogs/systemresetdialog.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

// A reset dialog as the setup page opens it: a child of a shown main window
// of 800 x 480, whose one modal dialog asks the confirmations.
class TstSystemResetDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void form();
    void immediateOptions_data();
    void immediateOptions();
    void restoreAskedAndAnswered_data();
    void restoreAskedAndAnswered();
    void laterAnswerOfSharedDialogDoesNotArrive_data();
    void laterAnswerOfSharedDialogDoesNotArrive();
    void secondRestorePressStillEmitsOnce();
    void optionTypeWorksInQueuedTextConnections();
    void screenshot();

public slots:
    // Stores the option as an integer so the queued case can compare a QList<int>.
    void receiveOption(SystemResetOption option) { receivedOptions.append(int(option)); }

private:
    QPushButton *button(const char *name) const { return dialog->findChild<QPushButton *>(name); }
    QPushButton *modalButton(const char *name) const
    {
        // The confirmation buttons belong to the main window's one CustomDialog, not to the reset
        // dialog.
        return screen->getCustomDialog()->findChild<QPushButton *>(name);
    }
    QList<int> emittedOptions() const;

    BaseScreen *screen = nullptr;
    SystemResetDialog *dialog = nullptr;
    QSignalSpy *spy = nullptr;
    QList<int> receivedOptions;
};

void TstSystemResetDialog::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
}

// The main window's worker threads end before the process exits.
void TstSystemResetDialog::cleanupTestCase()
{
    delete screen;
    screen = nullptr;
}

void TstSystemResetDialog::init()
{
    // The shared dialog is hidden first, because an earlier case may have left its question open.
    screen->getCustomDialog()->hide();
    dialog = new SystemResetDialog(screen);
    dialog->show();
    // The spy is made for this dialog alone, so each case counts emissions from zero.
    spy = new QSignalSpy(dialog, &SystemResetDialog::optionClicked);
}

void TstSystemResetDialog::cleanup()
{
    delete spy;
    delete dialog;
}

QList<int> TstSystemResetDialog::emittedOptions() const
{
    QList<int> options;
    // Each spy entry is one emission; its first argument is turned back into SystemResetOption and
    // stored as an integer.
    for (const QList<QVariant> &arguments : *spy)
        options.append(arguments.at(0).value<SystemResetOption>());
    return options;
}

void TstSystemResetDialog::form()
{
    QCOMPARE(dialog->size(), QSize(800, 480));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Form"));
    auto *frame = dialog->findChild<QFrame *>(QStringLiteral("framed_dialog"));
    QVERIFY(frame);
    // Geometries are relative to the parent: the frame inside the 800 x 480 dialog, and each
    // widget inside the frame.
    QCOMPARE(frame->geometry(), QRect(60, 60, 671, 331));
    struct Expected
    {
        const char *name;
        QRect geometry;
        int pointSize;
        QString text;
    };
    const QList<Expected> expected = {
        { "title_label", QRect(32, 16, 191, 31), 14, "System options:" },
        { "restart_btn", QRect(30, 60, 171, 51), 12, "Restart" },
        { "title_label_3", QRect(210, 70, 431, 31), 14, " - Restart the system" },
        { "restore_except_io_btn", QRect(30, 120, 171, 51), 12,
            "Restore to Factory \n(Except Net)" },
        { "title_label_4", QRect(210, 120, 431, 51), 14,
            " - Restore system to factory settings, \n   except Communications Setup" },
        { "restore_all_btn", QRect(30, 180, 171, 51), 12, "Restore to Factory" },
        { "title_label_5", QRect(210, 190, 431, 31), 14, "- Restore system to factory settings" },
        { "cancel_btn", QRect(500, 250, 141, 51), 14, "Cancel" },
    };
    for (const Expected &entry : expected) {
        auto *widget = frame->findChild<QWidget *>(entry.name);
        QVERIFY2(widget, entry.name);
        QCOMPARE(widget->geometry(), entry.geometry);
        QCOMPARE(widget->font().pointSize(), entry.pointSize);
        // Labels are read through QLabel and every other entry as a button, since the list holds
        // only those two kinds.
        const QString text = qobject_cast<QLabel *>(widget)
            ? static_cast<QLabel *>(widget)->text()
            : static_cast<QPushButton *>(widget)->text();
        QCOMPARE(text, entry.text);
    }
}

void TstSystemResetDialog::immediateOptions_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<int>("option");
    QTest::newRow("Restart") << "restart_btn" << 0;
    QTest::newRow("Cancel") << "cancel_btn" << 3;
}

void TstSystemResetDialog::immediateOptions()
{
    QFETCH(QString, pressed);
    QFETCH(int, option);
    vgrtest::touchClick(button(qPrintable(pressed)));
    // Restart sends 0 and Cancel sends 3 on a single press, without any question.
    QCOMPARE(emittedOptions(), QList<int>({ option }));
    // Emitted while still shown (the receiver hides it), and nothing asked.
    QVERIFY(dialog->isVisible());
    QVERIFY(!screen->getCustomDialog()->isVisible());
}

void TstSystemResetDialog::restoreAskedAndAnswered_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("options");
    QTest::newRow("all, Yes") << "restore_all_btn"
                              << "ok_btn" << QList<int>({ 2 });
    QTest::newRow("all, No") << "restore_all_btn"
                             << "cancel_btn" << QList<int>();
    QTest::newRow("except net, Yes") << "restore_except_io_btn"
                                     << "ok_btn" << QList<int>({ 1 });
    QTest::newRow("except net, No") << "restore_except_io_btn"
                                    << "cancel_btn" << QList<int>();
}

void TstSystemResetDialog::restoreAskedAndAnswered()
{
    QFETCH(QString, pressed);
    QFETCH(QString, answer);
    QFETCH(QList<int>, options);
    vgrtest::touchClick(button(qPrintable(pressed)));
    // A restore press hides the reset dialog and sends nothing until the question is answered.
    QVERIFY(!dialog->isVisible());
    QVERIFY(spy->isEmpty());
    CustomDialog *modal = screen->getCustomDialog();
    QVERIFY(modal->isVisible());
    QCOMPARE(modal->findChild<QLabel *>(QStringLiteral("label"))->text(),
        QStringLiteral("Are you sure to want to restore system?"));
    QCOMPARE(modalButton("ok_btn")->text(), QStringLiteral("Yes"));
    QCOMPARE(modalButton("cancel_btn")->text(), QStringLiteral("No"));
    // Yes starts enabled, so one press answers the question.
    QVERIFY(modalButton("ok_btn")->isEnabled());

    vgrtest::touchClick(modalButton(qPrintable(answer)));
    // Yes sends 2 for restore all and 1 for restore except net; No sends nothing.
    QCOMPARE(emittedOptions(), options);
    QVERIFY(!dialog->isVisible());
    // The dialog stays hidden after the answer and keeps the main window as its parent.
    QVERIFY(dialog->parent() == screen);
}

void TstSystemResetDialog::laterAnswerOfSharedDialogDoesNotArrive_data()
{
    QTest::addColumn<QString>("firstAnswer");
    QTest::addColumn<int>("firstOptions");
    QTest::newRow("after No") << "cancel_btn" << 0;
    QTest::newRow("after Yes") << "ok_btn" << 1;
}

void TstSystemResetDialog::laterAnswerOfSharedDialogDoesNotArrive()
{
    QFETCH(QString, firstAnswer);
    QFETCH(int, firstOptions);
    vgrtest::touchClick(button("restore_all_btn"));
    vgrtest::touchClick(modalButton(qPrintable(firstAnswer)));
    // At this point Yes has sent one option and No none, before the shared dialog is used again.
    QCOMPARE(spy->count(), firstOptions);

    // Another screen asks its own question in the same dialog.
    CustomDialog *modal = screen->getCustomDialog();
    int otherAnswers = 0;
    const QMetaObject::Connection other
        = connect(modal, &CustomDialog::okButtonClicked, [&otherAnswers] { ++otherAnswers; });
    modal->showDialog(QStringLiteral("Delete the marks?"), QStringLiteral("q"), 0);
    vgrtest::touchClick(modalButton("ok_btn"));
    // Disconnected at once, because the lambda holds a reference to a local variable.
    disconnect(other);
    QCOMPARE(otherAnswers, 1);
    // The second Yes on the same dialog reaches only the other listener, so the reset dialog's
    // link to the answer ends with its first question.
    QCOMPARE(spy->count(), firstOptions);
}

void TstSystemResetDialog::secondRestorePressStillEmitsOnce()
{
    vgrtest::touchClick(button("restore_all_btn"));
    // The first question is closed without an answer. If the link from that press and the one from
    // the second press stacked, both would fire on Yes.
    screen->getCustomDialog()->hide();
    dialog->show();
    vgrtest::touchClick(button("restore_all_btn"));
    vgrtest::touchClick(modalButton("ok_btn"));
    // Exactly one 2 is sent.
    QCOMPARE(emittedOptions(), QList<int>({ 2 }));
}

void TstSystemResetDialog::optionTypeWorksInQueuedTextConnections()
{
    receivedOptions.clear();
    // A connection written with SIGNAL and SLOT names needs the type registered under this name to
    // carry the argument through a queued call.
    QVERIFY(QMetaType::type("SystemResetOption") != QMetaType::UnknownType);
    QVERIFY(connect(dialog, SIGNAL(optionClicked(SystemResetOption)), this,
        SLOT(receiveOption(SystemResetOption)), Qt::QueuedConnection));
    vgrtest::touchClick(button("cancel_btn"));
    // The call is queued, so QTRY_COMPARE runs the event loop until it arrives.
    QTRY_COMPARE(receivedOptions, QList<int>({ 3 }));
}

void TstSystemResetDialog::screenshot()
{
    screen->raiseBrightnessWidget();
    const QString path = vgrtest::saveScreenshot(screen, QStringLiteral("systemresetdialog"));
    QVERIFY(!path.isEmpty());
    vgrtest::touchClick(button("restore_all_btn"));
    // The second picture shows the confirmation question after a restore press.
    QVERIFY(
        !vgrtest::saveScreenshot(screen, QStringLiteral("systemresetdialog_question")).isEmpty());
}

VGR_TEST_MAIN(TstSystemResetDialog)
#include "tst_systemresetdialog.moc"
