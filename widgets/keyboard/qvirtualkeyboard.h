#ifndef QVIRTUALKEYBOARD_H
#define QVIRTUALKEYBOARD_H

#include "widgets/keyboard/keyeventinfo.h"

#include <QWidget>

class AlphabeticalKeyboard;
class NumericalKeyboard;
class QLabel;
class QStackedLayout;
class QTimer;

// The on-screen keyboard: the letter pad and the number pad, one shown at a
// time, every key handed on as keyPressed(). It hides itself on Cancel and,
// 15 s after the last key, sends a Cancel of its own and hides; that timer
// keeps running while the owner is hidden, so an owner must accept a Cancel
// at any time.
//
// Owner's order: create it with the owner as parent, choose the pad with
// setLayout, preset the text with slotSetText, connect keyPressed (direct
// connections only: KeyEventInfo is no registered meta type), show it.
class QVirtualKeyboard : public QWidget
{
    Q_OBJECT

public:
    explicit QVirtualKeyboard(QWidget *parent = nullptr);

    // The parent's size, or 320 x 160 without a parent.
    virtual QSize defaultSize() const;
    // "Alphabetical" or "Numerical" by the pad shown.
    QString currentLayout() const;
    // The display text of the pad shown.
    QString text() const;
    void setKeysEnabled(bool enabled);

public slots:
    void slotSetText(const QString &text);
    void slotSwitchLayout();
    // Takes exactly "Numerical" or "Alphabetical"; ignored while the layout
    // switch is disabled.
    void setLayout(const QString &layoutType);
    void disableLayoutSwitch();
    void enableLayoutSwitch();

signals:
    void keyPressed(KeyEventInfo event_info);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void slotKeyPressed(KeyEventInfo event);

private:
    QLabel *backdrop;
    QStackedLayout *pages;
    AlphabeticalKeyboard *alphabeticalPad;
    NumericalKeyboard *numericalPad;
    bool layoutSwitchEnabled = true;
    QTimer *inactivityTimer;
};

#endif // QVIRTUALKEYBOARD_H
