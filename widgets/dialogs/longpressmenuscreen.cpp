/*
 * Builds the option menu of a runtime value from its ";"-separated long-press entry, and keeps a
 * second page that lists runtime value names. showOptions turns each entry into a button text and
 * sets the header. showEvent places up to three of those texts on the option buttons, disables Ok
 * and Apply, and refills the list; a page switch places the options again. Choices leave only as
 * signals carrying the button's text or the item's name. Presses beside the panel are caught by an
 * event filter and flash its frame through stepFrameFlash.
 */
#include "widgets/dialogs/longpressmenuscreen.h"

#include "presentation/registry/datainfosingleton.h"
#include "presentation/registry/esdatainfoclass.h"
#include "ui_longpressmenuscreen.h"
#include "widgets/dialogs/frameflash.h"
#include "widgets/listitemsizing.h"

#include <QButtonGroup>
#include <QEvent>
#include <QTimer>

namespace {

// Caps the information list's height in the constructor and is passed again as the limit each time
// the list is refilled.
constexpr int designListHeight = 291;
constexpr int flashStepMs = 100;
constexpr int flashesPerPress = 2;
// Count of buttons in optionGroup; placeOptions drops option texts beyond it.
constexpr int optionButtons = 3;

// The button text of one entry of a long-press entry; empty for an
// entry that gives no option.
QString optionText(const QString &entry)
{
    // split always yields at least one field, so first() has an element even for an empty entry.
    // The kind is the text before the first colon, and "None" or any unknown kind falls through to
    // an empty text.
    const QStringList fields = entry.split(QLatin1Char(':'));
    const QString &kind = fields.first();
    if (kind == QLatin1String("Reset"))
        return QStringLiteral(" Reset Value");
    if (kind == QLatin1String("Change"))
        return QStringLiteral(" Modify Value");
    if (kind == QLatin1String("Default")) {
        // "Default:" with nothing after it gives no value either.
        const QString value = fields.value(1).isEmpty() ? QStringLiteral("0.0") : fields.at(1);
        // "Default:5" gives " Set to \n Default Value :5"; a plain "Default" gives the same text
        // ending in "0.0".
        return QStringLiteral(" Set to \n Default Value :") + value;
    }
    return QString();
}

} // namespace

LongPressMenuScreen::LongPressMenuScreen(QWidget *parent)
    : QWidget(parent), ui(new Ui::LongPressMenuScreen), optionGroup(new QButtonGroup(this))
{
    ui->setupUi(this);
    optionGroup->addButton(ui->option_1_btn);
    optionGroup->addButton(ui->option_2_btn);
    optionGroup->addButton(ui->option_3_btn);
    connect(optionGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
        &LongPressMenuScreen::optionClicked);
    connect(ui->tab_btn_group, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
        &LongPressMenuScreen::navigationButtonClicked);
    connect(ui->ok_btn, &QPushButton::clicked, this, &LongPressMenuScreen::okButtonClicked);
    connect(ui->apply_btn, &QPushButton::clicked, this, &LongPressMenuScreen::applyButtonClicked);
    connect(ui->cancel_btn, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->cancel_btn_2, &QPushButton::clicked, this, &QWidget::hide);
    hide();
    ui->page_b_btn->hide();
    ui->listWidget->setMaximumHeight(designListHeight);
    installEventFilter(this);
    ui->stacked_long_press->installEventFilter(this);
}

LongPressMenuScreen::~LongPressMenuScreen()
{
    delete ui;
}

void LongPressMenuScreen::showOptions(const QString &options, const QString &name)
{
    // An empty entry still splits into one empty part, which selects the "cannot be changed"
    // header. "Reset;Default:1" has two parts, so the header reads " You have 2 options for
    // <name>: " and two texts are kept. The count includes parts such as "None" that produce no
    // button text.
    const QStringList parts = options.split(QLatin1Char(';'));
    // Cleared first, so a value with an empty entry shows no buttons left from the previous value.
    optionTexts.clear();
    QString header;
    if (parts.first().isEmpty()) {
        header = name + QStringLiteral(" cannot be changed.");
    } else {
        const int count = parts.size();
        header = count == 1
            ? QStringLiteral(" You have 1 option for ") + name + QStringLiteral(":")
            : QStringLiteral(" You have %1 options for ").arg(count) + name + QStringLiteral(": ");
        for (const QString &part : parts) {
            const QString text = optionText(part);
            if (!text.isEmpty())
                optionTexts.append(text);
        }
    }
    ui->title_label->setText(header);
}

// Options beyond the three buttons are not offered.
void LongPressMenuScreen::placeOptions()
{
    // buttons() lists them in the order they were added, option_1 to option_3, so text i goes to
    // button i + 1.
    const QList<QAbstractButton *> buttons = optionGroup->buttons();
    // Every button is hidden first, so buttons beyond the current number of texts stay hidden.
    for (QAbstractButton *button : buttons)
        button->hide();
    const int placed = qMin(optionTexts.size(), optionButtons);
    for (int i = 0; i < placed; ++i) {
        buttons.at(i)->setText(optionTexts.at(i));
        buttons.at(i)->show();
    }
}

void LongPressMenuScreen::showEvent(QShowEvent *event)
{
    // Each showing starts on the Options page with nothing selected and Ok and Apply disabled. The
    // texts from showOptions reach the buttons only here.
    QWidget::showEvent(event);
    placeOptions();
    ui->ok_btn->setEnabled(false);
    ui->apply_btn->setEnabled(false);
    ui->listWidget->clearSelection();
    ui->stacked_long_press->setCurrentIndex(0);
    // Keeps the page tab in line with page 0 set just above.
    ui->page_a_btn->setChecked(true);
    refreshInformationList();
}

void LongPressMenuScreen::refreshInformationList()
{
    QListWidget *list = ui->listWidget;
    // Clearing the list would report a selection change on the way.
    const QSignalBlocker blocker(list);
    list->clear();
    // Refilled from the registry on every showing, so the list reflects the current runtime
    // property names.
    list->addItems(DataInfoSingleton::instance()->dataInfoClass()->runtimePropertyNames());
    fitListToItems(list, designListHeight);
}

void LongPressMenuScreen::optionClicked(QAbstractButton *button)
{
    // The signal carries the text produced by optionText, leading space included, for example "
    // Modify Value".
    emit signalRemoteChange(button->text());
}

void LongPressMenuScreen::navigationButtonClicked(QAbstractButton *button)
{
    // The page is chosen by a substring of the button's object name; a button whose name contains
    // neither leaves the page unchanged.
    if (button->objectName().contains(QLatin1String("page_a")))
        ui->stacked_long_press->setCurrentIndex(0);
    else if (button->objectName().contains(QLatin1String("page_b")))
        ui->stacked_long_press->setCurrentIndex(1);
}

void LongPressMenuScreen::okButtonClicked()
{
    // Without a current item only the menu is hidden and nothing is reported.
    if (const QListWidgetItem *item = ui->listWidget->currentItem())
        emit informationChanged(item->text());
    hide();
}

void LongPressMenuScreen::applyButtonClicked()
{
    if (const QListWidgetItem *item = ui->listWidget->currentItem())
        emit informationChanged(item->text());
    // Apply leaves the menu open and disables itself until the selection changes again.
    ui->apply_btn->setEnabled(false);
}

void LongPressMenuScreen::on_listWidget_itemSelectionChanged()
{
    // Both buttons follow the selection. This also runs when showEvent clears an existing
    // selection.
    const bool selected = !ui->listWidget->selectedItems().isEmpty();
    ui->ok_btn->setEnabled(selected);
    ui->apply_btn->setEnabled(selected);
}

void LongPressMenuScreen::on_stacked_long_press_currentChanged(int)
{
    // currentChanged fires only on a real change, so this does not run when showEvent sets index 0
    // while page 0 is already current.
    placeOptions();
}

// Green for one step, grey for the next, twice; the frame always ends grey.
void LongPressMenuScreen::flashFrame()
{
    // With two flashes per press, five calls 100 ms apart colour the frame twice and end
    // uncoloured. A press during a running flash starts a second chain that shares flashCount.
    if (stepFrameFlash(ui->stacked_long_press, flashCount, flashesPerPress))
        QTimer::singleShot(flashStepMs, this, &LongPressMenuScreen::flashFrame);
}

// Presses on the panel end there; presses beside it flash the frame.
bool LongPressMenuScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Only presses that reach the panel widget itself are seen here: its empty area, or
        // presses its children pass up. Returning true stops them from propagating to this
        // overlay, where they would start a flash.
        if (watched == ui->stacked_long_press)
            return true;
        if (watched == this)
            flashFrame();
    }
    // A press beside the panel is still passed on after the flash starts.
    return QWidget::eventFilter(watched, event);
}
