/*
 * Shows the values a setting may take, each with a unit suffix, and reports the one picked.
 * setValues fills and sizes the list. Each button hides the screen, emits its result, empties the
 * list and emits closed, in that order. Ok cuts the suffix off again, so the receiver gets the
 * value as it was given.
 */
#include "widgets/dialogs/setuplongpressscreen.h"

#include "ui_setuplongpressscreen.h"
#include "widgets/listitemsizing.h"

namespace {
constexpr int designListHeight = 351;
} // namespace

SetupLongPressScreen::SetupLongPressScreen(QWidget *parent)
    : QWidget(parent), ui(new Ui::SetupLongPressScreen)
{
    ui->setupUi(this);
    ui->listWidget->setMaximumHeight(designListHeight);
    hide();
}

SetupLongPressScreen::~SetupLongPressScreen()
{
    delete ui;
}

void SetupLongPressScreen::setValues(const QStringList &values, const QString &unit)
{
    this->values.clear();
    // With unit "mm" the suffix is " mm" and "10" shows as "10 mm"; the same suffix is stored for
    // on_ok_btn_clicked to cut off.
    unitSuffix = unit.isEmpty() ? QString() : QStringLiteral(" ") + unit;
    for (const QString &value : values)
        this->values.append(value + unitSuffix);
    ui->listWidget->clear();
    ui->listWidget->addItems(this->values);
    fitList();
}

void SetupLongPressScreen::setPropertyName(const QString &name)
{
    setTitle(QStringLiteral("Select value for ") + name + QStringLiteral(":"));
}

void SetupLongPressScreen::setTitle(const QString &text)
{
    title = text;
    ui->title_label_2->setText(title);
}

void SetupLongPressScreen::setAutoButtonVisible(bool visible)
{
    ui->auto_btn->setVisible(visible);
}

void SetupLongPressScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitList();
}

void SetupLongPressScreen::fitList()
{
    fitListToItems(ui->listWidget, designListHeight);
}

void SetupLongPressScreen::emptyAfterClose()
{
    ui->listWidget->clear();
    ui->ok_btn->setEnabled(false);
}

void SetupLongPressScreen::on_ok_btn_clicked()
{
    hide();
    // "Ok" is enabled only while an item is selected.
    if (const QListWidgetItem *item = ui->listWidget->currentItem()) {
        QString value = item->text();
        if (!unitSuffix.isEmpty()) {
            // The last occurrence is cut, so "10 mm" becomes "10", and any earlier match inside
            // the value itself stays.
            const int cut = value.lastIndexOf(unitSuffix);
            if (cut >= 0)
                value.truncate(cut);
        }
        emit valueChanged(value);
    }
    // The list is emptied after every close, so setValues must run again before the next showing.
    emptyAfterClose();
    emit closed();
}

void SetupLongPressScreen::on_cancel_btn_2_clicked()
{
    hide();
    emptyAfterClose();
    emit closed();
}

void SetupLongPressScreen::on_auto_btn_clicked()
{
    hide();
    // Auto reports no value, only turnOnAutoFunctions, before the list is emptied.
    emit turnOnAutoFunctions();
    emptyAfterClose();
    emit closed();
}

void SetupLongPressScreen::on_listWidget_itemSelectionChanged()
{
    ui->ok_btn->setEnabled(!ui->listWidget->selectedItems().isEmpty());
}
