#ifndef ESRUNTIMESETUPSCREEN_H
#define ESRUNTIMESETUPSCREEN_H

#include <QPointer>
#include <QWidget>

class ESRuntimeScreenSetup;
class QAbstractButton;
class QHideEvent;
class QShowEvent;
class QStackedWidget;
class RuntimeScreens;
class Ui_ESRuntimeSetupScreen;

// The setup page of the runtime pages A, B and C: a list of setting rows for
// each page, bound to "RuntimeScreenSetupA" to "C" by the setup shell. While
// the page is shown, the main window's live runtime screens are lent to it
// as a shrunk, untouchable preview of the page being edited, with the
// page's echogram colours in a bar beneath; hiding the page gives them back
// as the last page of the stack they came from. The page of the approved
// primary transducer is always shown: its Show Page row is locked on.
class ESRuntimeSetupScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ESRuntimeSetupScreen(QWidget *parent = nullptr);
    ~ESRuntimeSetupScreen() override;

public slots:
    // A page button: shows that page's rows and the same runtime page in the
    // preview.
    void navigationButtonClicked(QAbstractButton *button);
    // Paints the bar with that colour scale; -1 takes the echo colour of the
    // page in view.
    void updateEchogramColorBar(int color_index);
    void updateEchogramColorBar();
    // The approved primary of transducer 1: 0 ("Yes") locks page A on, any
    // other value page B. Only in memory: nothing is saved or sent.
    void channel_1_PrimaryChanged(int v);

protected slots:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Only the page in view drives the colour bar.
    void connectEchoColourOfCurrentPage();
    void disconnectEchoColourChanges();
    // Turns automatic channel switching off and shows the next or previous
    // runtime page in the preview.
    void navigateRuntimePreview(bool toNext);
    static ESRuntimeScreenSetup *pageSetup(int page);

    Ui_ESRuntimeSetupScreen *ui;
    QPointer<RuntimeScreens> runtimeScreens;
    QPointer<QStackedWidget> previousParent;
};

#endif // ESRUNTIMESETUPSCREEN_H
