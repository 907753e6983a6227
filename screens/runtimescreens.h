#ifndef RUNTIMESCREENS_H
#define RUNTIMESCREENS_H

#include "widgets/customcolordefinitions.h"

#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

class BrightnessSliderWrapper;
class QAbstractButton;
class QStackedWidget;
class RuntimePressFilter;
class TransducerFrequencySelector;

namespace Ui {
class RuntimeScreens;
}

// The runtime view: echogram pages A, B and C with their information
// buttons and bottom bars, the brightness and page navigation panes, and
// the side and bottom information that hide 5000 ms after they were last
// brought up where the page says "Slide". The page in view goes to the
// junction box as ActivePageOnScreen. The runtime setup screen borrows this
// widget as its shrunk live preview (setPreviewParent). On the single-channel
// product there is no page C and the page follows the transducer channel.
class RuntimeScreens : public QWidget
{
    Q_OBJECT

public:
    explicit RuntimeScreens(QWidget *parent = nullptr);
    ~RuntimeScreens() override;

    // Once, after the main window is built; later calls do nothing.
    void initialize();

    int getCurrentPageIndex() const { return currentPageIndex; }
    QStackedWidget *getSystemsStack() const;
    QStackedWidget *getPagesStack() const;
    bool isSideInfoShown() const { return sideInfoShown; }
    bool isInRuntimeSetupPreview() const;

    void showSideInfo();
    void showBottomInfo();
    // Shows both and, outside the preview, restarts the 5000 ms to hiding.
    void showSideAndBottomInfo();

    // Moves the whole view into the runtime setup screen's preview holder
    // (accessible description "Runtime Setup Screen") shrunk, or back grown.
    void setPreviewParent(QWidget *newParent);
    void setTransducerButton(QAbstractButton *button);
    // Shows page C when it exists (SNR calibration).
    void switchToPageC();
    // Page navigation that first turns automatic channel switching off.
    void navigateLeftManually();
    void navigateRightManually();

signals:
    void makeChange(QAbstractButton *button);
    void changeEchogramSource(int index);
    void signalLeftTitleLabelText(QString text);
    void signalRightTitleLabelText(QString text);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void show_TurningOff_AutoChannelSwitchingDialog();
    void show_TurningOn_AutoChannelSwitchingDialog();
    void destroyConnectionsToChannelSwitchingDialog();
    void turnOff_AutoChannelSwitching();
    void turnOn_AutoChannelSwitching();
    void autoFunctionsChanged(int v);
    void on_navigate_left_button_pressed();
    void on_navigate_left_button_released();
    void navigateLeft();
    void on_navigate_right_button_pressed();
    void on_navigate_right_button_released();
    void navigateRight();
    void on_stacked_ES_runtime_currentChanged(int index);
    void bottomAndSideInfoTimerTimeout();
    void hideSideInfo();
    void hideBottomInfo();
    void InformationsAFixedChanged(QString informations);
    void informationsBFixedChanged(QString informations);
    void informationsCFixedChanged(QString informations);
    void bottomBarsAFixedChanged(QString bottom_bars);
    void bottomBarsBFixedChanged(QString bottom_bars);
    void bottomBarsCFixedChanged(QString bottom_bars);
    void bottomBar2AChanged(QString information);
    void bottomBar3AChanged(QString information);
    void bottomBar2BChanged(QString information);
    void bottomBar3BChanged(QString information);
    void bottomBar2CChanged(QString information);
    void bottomBar3CChanged(QString information);
    void on_transducer_select_button_clicked();
    void reloadBrightnessAndNavigationIcons(enum_ColorPalette color_enum);
    void channelChanged(int channel);
    void showPageChanged(bool show_page, int page);

private:
    static constexpr int pageCount = 3;

    // step -1 for left, +1 for right.
    void navigate(int step);
    QStackedWidget *echogramPages() const;
    QList<QWidget *> holders() const;
    void resizeHolders(int width, int height);
    void setTitleConnector(int page);
    void connectInformationSettings();
    // Shows bottom bar 2 or 3 with "ON", or hides it with "off" for an item
    // named "None".
    void showBottomBar(QWidget *bar, const QString &information);
    void reportPage(int index);
    void askAboutChannelSwitching(const QString &question, void (RuntimeScreens::*answer)());
    void switchAutoChannelSwitching(int value);

    BrightnessSliderWrapper *brightnessWrapper = nullptr;
    QTimer sideInfoTimer { this };
    bool sideInfoShown = true;
    bool informationsFixed[pageCount] = { true, true, true };
    bool bottomInfoShown = true;
    bool bottomBarsFixed[pageCount] = { true, true, true };
    QList<QWidget *> bottomBarButtons;
    RuntimePressFilter *pressFilter = nullptr;
    bool initialized = false;
    TransducerFrequencySelector *titleSelector = nullptr;
    int fullWidth = 0;
    int fullHeight = 0;
    int sideInfoWidth = 0;
    int sideInfoHeight = 0;
    QList<QList<bool>> pageShown;
    int currentPageIndex = 0;
    Ui::RuntimeScreens *ui;
};

#endif // RUNTIMESCREENS_H
