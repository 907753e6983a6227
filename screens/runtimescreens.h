#ifndef RUNTIMESCREENS_H
#define RUNTIMESCREENS_H

#include <QWidget>

class QPushButton;
class QStackedWidget;

// Stand-in: the runtime view with its echogram pages, holding so far whether
// the side information is in view and the empty page and system stacks the
// main window shows. The runtime screens issue completes it.
class RuntimeScreens : public QWidget
{
    Q_OBJECT

public:
    explicit RuntimeScreens(QWidget *parent = nullptr);

    bool isSideInfoShown() const { return sideInfoShown; }

    void initialize();
    int initializeCount() const { return initializeCalls; }
    void setTransducerButton(QPushButton *button) { transducerButton = button; }
    QStackedWidget *getPagesStack() const { return pagesStack; }
    QStackedWidget *getSystemsStack() const { return systemsStack; }
    bool isInRuntimeSetupPreview() const { return false; }
    void switchToPageC() { }
    // 0, 1 or 2 for the page "A", "B" or "C" shown.
    int getCurrentPageIndex() const;
    // Steps to the next or the previous page, round the three.
    void navigateRightManually();
    void navigateLeftManually();

public slots:
    void showSideInfo();
    void hideSideInfo();

signals:
    void signalRightTitleLabelText(QString text);

private:
    bool sideInfoShown = true;
    int initializeCalls = 0;
    QPushButton *transducerButton = nullptr;
    QStackedWidget *systemsStack;
    QStackedWidget *pagesStack;
};

#endif // RUNTIMESCREENS_H
