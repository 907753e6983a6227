#ifndef ESHISTORYSCREEN_H
#define ESHISTORYSCREEN_H

#include <QWidget>

class ESHistoryFilterProxyModel;
class ESHistoryModel;
class HistoryLoggerContainer;
class QAbstractButton;
class QResizeEvent;
class Ui_ESHistoryScreen;

// The history page of the setup menu: the depth history of the shown
// channel as a graph or as a table of depths and marks filtered by mark
// type, and the column of history setup buttons, which the setup shell binds
// by their names. Both graphs always show the same window and look-back; the
// shown channel and mark type follow their local settings. GUI thread only.
class ESHistoryScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ESHistoryScreen(QWidget *parent = nullptr);
    ~ESHistoryScreen() override;

    // Binds graph and model of channel 1 to the first logger and, when the
    // container has two, those of channel 2 to the second.
    void setHistoryLoggers(HistoryLoggerContainer *container);

    int currentChannel() const { return shownChannel; }
    ESHistoryModel *channelModel(int channel) const;
    ESHistoryFilterProxyModel *tableFilter() const { return filterModel; }

public slots:
    void navigationButtonClicked(QAbstractButton *button);
    void on_zoom_in_btn_clicked();
    void on_zoom_out_btn_clicked();
    void on_move_left_btn_clicked();
    void on_move_right_btn_clicked();
    void changeShownMarkType(int type);
    void changeShownChannel(int channel);
    void setModelEnabled(int channel, bool enabled);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateNavigationButtons();
    void fitSetupColumn();
    void updateTableLayout();

    Ui_ESHistoryScreen *ui;
    ESHistoryModel *channel1Model = nullptr;
    ESHistoryModel *channel2Model = nullptr;
    ESHistoryFilterProxyModel *filterModel = nullptr;
    int shownChannel = 0;
    float timeColumnFraction = 0.4f;
    float depthColumnFraction = 0.2f;
    float messageColumnFraction = 0.4f;
    int visibleRows = 16;
};

#endif // ESHISTORYSCREEN_H
