#ifndef SETUPLONGPRESSSCREEN_H
#define SETUPLONGPRESSSCREEN_H

#include <QStringList>
#include <QWidget>

namespace Ui {
class SetupLongPressScreen;
}

// The value list that a long press on an enumeration opens: every value
// the setting may take, shown with its unit, so the user jumps to one
// instead of stepping through them; optionally an "Auto" button that turns
// the automatic functions on. A full-screen overlay of the main window.
//
// Caller's order: setValues, then setPropertyName or setTitle, then
// setAutoButtonVisible, then show and raise it.
class SetupLongPressScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SetupLongPressScreen(QWidget *parent = nullptr);
    ~SetupLongPressScreen() override;

    // The values are shown as value + " " + unit; an empty unit adds
    // nothing.
    void setValues(const QStringList &values, const QString &unit);
    // The title becomes "Select value for <name>:".
    void setPropertyName(const QString &name);
    void setTitle(const QString &text);
    void setAutoButtonVisible(bool visible);

signals:
    // The chosen value as given to setValues, without the unit.
    void valueChanged(QString value);
    void turnOnAutoFunctions();
    // Closed by any of its buttons.
    void closed();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_ok_btn_clicked();
    void on_cancel_btn_2_clicked();
    void on_auto_btn_clicked();
    void on_listWidget_itemSelectionChanged();

private:
    void fitList();
    void emptyAfterClose();

    Ui::SetupLongPressScreen *ui;
    QStringList values;
    QString unitSuffix;
    QString title;
};

#endif // SETUPLONGPRESSSCREEN_H
