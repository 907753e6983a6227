#ifndef LONGPRESSMENUSCREEN_H
#define LONGPRESSMENUSCREEN_H

#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;

namespace Ui {
class LongPressMenuScreen;
}

// The option menu of a runtime value: its "Options" page offers up to three
// actions that the value's metadata allows (reset, modify, set to default),
// its "Information" page lists every runtime value so that the button can
// show another one. The menu changes no data itself: it reports the chosen
// action's text or the chosen value's name. A full-screen overlay of the
// main window; whoever shows it relies on showEvent to prepare it.
class LongPressMenuScreen : public QWidget
{
    Q_OBJECT

public:
    explicit LongPressMenuScreen(QWidget *parent = nullptr);
    ~LongPressMenuScreen() override;

    // `options` is the value's long-press entry, ";"-separated: "Reset",
    // "Change", "Default" or "Default:<value>", "None". The options are
    // placed on the buttons when the menu is shown.
    void showOptions(const QString &options, const QString &name);

    QStringList options() const { return optionTexts; }

signals:
    void signalRemoteChange(QString details);
    void informationChanged(QString information_name);

public slots:
    void flashFrame();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void optionClicked(QAbstractButton *button);
    void navigationButtonClicked(QAbstractButton *button);
    void okButtonClicked();
    void applyButtonClicked();
    void on_listWidget_itemSelectionChanged();
    void on_stacked_long_press_currentChanged(int);

private:
    void placeOptions();
    void refreshInformationList();

    Ui::LongPressMenuScreen *ui;
    QButtonGroup *optionGroup;
    QStringList optionTexts;
    int flashCount = 0;
};

#endif // LONGPRESSMENUSCREEN_H
