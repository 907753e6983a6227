/*
 * Keeps the plan's numbers and the two channels' Position settings in step. When embedded, a click
 * goes to setupClick, which picks a number and then moves it to a free button or swaps it with
 * another number, writing the new side only on a move. When not embedded, selectionClick just
 * marks one numbered button for the close button to report. Position changes from the settings
 * arrive through onPositionChanged and move numbers by pressing buttons through setupClick. A
 * single-shot timer drops a pick left unfinished for two seconds.
 */
#include "screens/setup/transducerselectwidget.h"

#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/setup/forms/ui_transducerselectwidget.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The Position text that takes a channel's number off the plan.
const QString notConnected = QStringLiteral("Not Connected");
// Matched against button names, so "Strb" finds Strb_1_btn and Strb_2_btn.
const QStringList sides = { QStringLiteral("Fwd"), QStringLiteral("Aft"), QStringLiteral("Port"),
    QStringLiteral("Strb") };
// The timer is started on every pick; when a move finishes sooner, the later timeout only
// restyles.
constexpr int deselectMs = 2000;

// setupClick tests the result for null before writing to it.
EnumPropertyInfo *setupEnumInfo(const QString &property, const QString &objectName)
{
    return ESDataInfoClass::instance()->getSetupDataInfo()->getEnumPropertyInfo(
        property, objectName);
}

// A case-insensitive substring test: "aft" matches Aft_2_btn.
bool names(const QAbstractButton *button, const QString &position)
{
    return button->objectName().contains(position, Qt::CaseInsensitive);
}

} // namespace

TransducerSelectWidget::TransducerSelectWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui_TransducerSelectWidget)
{
    ui->setupUi(this);
    deselectTimer = new QTimer(this);
    deselectTimer->setObjectName(QStringLiteral("deselectTimer"));
    deselectTimer->setSingleShot(true);

    // Two buttons a side are in use.
    for (QPushButton *button : { ui->Fwd_3_btn, ui->Port_3_btn, ui->Strb_3_btn, ui->Aft_3_btn }) {
        button->hide();
        // Once removed, these buttons are missed by clicks through the group and by every
        // buttons() scan below.
        ui->transducerButtons->removeButton(button);
    }

    connect(deselectTimer, &QTimer::timeout, this, &TransducerSelectWidget::resetSelectedButton);
    connect(ui->transducerButtons, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked),
        this, &TransducerSelectWidget::transducerButtonClicked);
    selectedButton = nullptr;

    SetupDataInfo *infos = ESDataInfoClass::instance()->getSetupDataInfo();
    // The lambda adds the channel number, "1" here, that the valueChanged signal does not carry.
    connect(
        infos->getEnumPropertyInfo(QStringLiteral("Position"), QStringLiteral("TransducerSetup1")),
        &PropertyInfo::valueChanged, this,
        [this](const QString &value) { onPositionChanged(value, QStringLiteral("1")); });
    connect(
        infos->getEnumPropertyInfo(QStringLiteral("VesselImage"), QStringLiteral("OptionsSetup")),
        &PropertyInfo::valueChanged, this, &TransducerSelectWidget::showPlanPicture);
    connect(
        infos->getEnumPropertyInfo(QStringLiteral("Position"), QStringLiteral("TransducerSetup2")),
        &PropertyInfo::valueChanged, this,
        [this](const QString &value) { onPositionChanged(value, QStringLiteral("2")); });

    // setupMode starts true, so the group stays non-exclusive; setSetupMode changes only the flag,
    // not this.
    ui->transducerButtons->setExclusive(!setupMode);
}

TransducerSelectWidget::~TransducerSelectWidget()
{
    delete ui;
}

void TransducerSelectWidget::setSetupMode(bool on)
{
    setupMode = on;
}

bool TransducerSelectWidget::isSetupMode() const
{
    return setupMode;
}

QPixmap TransducerSelectWidget::vesselPicture(const QString &vesselImage, const QString &suffix)
{
    // For example, vessel image "A" with suffix "_plan_transducersetup.png" loads
    // images/vessel_A_plan_transducersetup.png from the program's folder.
    return QPixmap(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()
        + QStringLiteral("/images/vessel_") + vesselImage + suffix));
}

void TransducerSelectWidget::showPlanPicture(const QString &vesselImage)
{
    ui->boat_image_label->setPixmap(
        vesselPicture(vesselImage, QStringLiteral("_plan_transducersetup.png")));
}

void TransducerSelectWidget::restyle()
{
    // Setting the same sheet again makes the [text=...] selectors look at the current texts.
    setStyleSheet(styleSheet());
}

void TransducerSelectWidget::transducerButtonClicked(QAbstractButton *button)
{
    if (setupMode)
        setupClick(button);
    else
        selectionClick(button);
}

// Requires a non-null selectedButton. Both buttons end unchecked and the pick is cleared, but the
// timer is left running.
void TransducerSelectWidget::endSelection(QAbstractButton *pressed)
{
    pressed->setChecked(false);
    selectedButton->setChecked(false);
    selectedButton = nullptr;
}

void TransducerSelectWidget::setupClick(QAbstractButton *button)
{
    // First press: a numbered button is picked, checked and reported, and the timer starts; an
    // empty button is just unchecked again. For example, picking Strb_2 "1" and then pressing the
    // empty Aft_1 gives Aft_1 the text "1", blanks Strb_2 and sets TransducerSetup1's Position to
    // "Aft".
    const QString number = button->text();
    if (!selectedButton) {
        if (number.isEmpty()) {
            button->setChecked(false);
            return;
        }
        selectedButton = button;
        button->setChecked(true);
        emit selectedConnector(number);
        deselectTimer->start(deselectMs);
        return;
    }

    const QString selectedNumber = selectedButton->text();
    // Equal texts, as when the picked button itself is pressed again, cancel the pick.
    if (number == selectedNumber) {
        endSelection(button);
        return;
    }
    if (!number.isEmpty()) {
        // Two placed numbers change places; the settings stay as they are.
        button->setText(selectedNumber);
        selectedButton->setText(number);
        endSelection(button);
        restyle();
        return;
    }
    // The pressed button is empty: the number moves there and leaves its old button blank.
    button->setText(selectedNumber);
    selectedButton->setText(QString());
    endSelection(button);
    restyle();
    // The channel's setting name is "TransducerSetup" plus the moved number, so "2" gives
    // TransducerSetup2.
    EnumPropertyInfo *position = setupEnumInfo(
        QStringLiteral("Position"), QStringLiteral("TransducerSetup") + selectedNumber);
    // Only the side named in the pressed button's name is written. If the write comes back through
    // valueChanged, the number is already on that side and stays put.
    for (const QString &side : sides) {
        if (position && names(button, side))
            position->setCurrentText(side);
    }
}

void TransducerSelectWidget::selectionClick(QAbstractButton *button)
{
    // Empty buttons cannot be chosen. Choosing a new one unchecks the former, so at most one is
    // checked.
    if (button->text().isEmpty()) {
        button->setChecked(false);
        return;
    }
    if (selectedButton && selectedButton != button)
        selectedButton->setChecked(false);
    selectedButton = button;
    button->setChecked(true);
}

void TransducerSelectWidget::resetSelectedButton()
{
    // When not embedded and hidden, the choice is kept for the close button to report.
    if (!setupMode && !isVisible())
        return;
    if (selectedButton)
        selectedButton->setChecked(false);
    restyle();
    selectedButton = nullptr;
}

void TransducerSelectWidget::on_close_btn_clicked()
{
    // Closes first, then reports the checked button's number and the part of its name before the
    // first '_': Aft_1_btn showing "1" gives ("1", "Aft").
    close();
    if (selectedButton)
        emit selectedTransducer(
            selectedButton->text(), selectedButton->objectName().section(QLatin1Char('_'), 0, 0));
}

void TransducerSelectWidget::showEvent(QShowEvent *event)
{
    // The close button is hidden on each show while embedded and is never shown again here.
    if (setupMode)
        ui->close_btn->hide();
    QWidget::showEvent(event);
}

void TransducerSelectWidget::onPositionChanged(const QString &position, const QString &number)
{
    // The same path runs in both modes; when not embedded, the flag reads true only for the length
    // of this call, including any change it sets off.
    if (setupMode) {
        positionChangedWhenEmbedded(position, number);
        return;
    }
    setupMode = true;
    positionChangedWhenEmbedded(position, number);
    setupMode = false;
}

QAbstractButton *TransducerSelectWidget::freeButtonAt(const QString &position) const
{
    // The group order decides which button is found, so for "Port" Port_1_btn is tried before
    // Port_2_btn.
    const QList<QAbstractButton *> buttons = ui->transducerButtons->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->text().isEmpty() && names(button, position))
            return button;
    }
    return nullptr;
}

void TransducerSelectWidget::positionChangedWhenEmbedded(
    const QString &position, const QString &number)
{
    const QList<QAbstractButton *> buttons = ui->transducerButtons->buttons();
    // Every button carrying the number is cleared, so the channel ends with no button on the plan.
    if (position == notConnected) {
        for (QAbstractButton *button : buttons) {
            if (button->text() == number) {
                button->setText(QString());
                button->setChecked(false);
                restyle();
            }
        }
        return;
    }

    // inPlace means the number already sits on this side; picked means it sat on another side and
    // setupClick has just picked it.
    bool inPlace = false;
    bool picked = false;
    for (QAbstractButton *button : buttons) {
        if (button->text() != number)
            continue;
        if (!names(button, position)) {
            // With nothing selected this selects the number, which the
            // click below then moves to the side.
            setupClick(button);
            picked = true;
            break;
        }
        inPlace = true;
    }
    // A number not on the plan, with no pick pending, is written straight onto the side's first
    // free button: channel 2 set to "Port" lands on Port_1_btn.
    if (!picked && !inPlace && !selectedButton) {
        if (QAbstractButton *free = freeButtonAt(position)) {
            free->setText(number);
            free->setChecked(false);
            restyle();
        }
    }
    // With a number picked, this press places it on the side's first free button and writes
    // Position; with nothing picked, it only leaves an empty button unchecked. A full side leaves
    // the pick for the timer to drop.
    if (QAbstractButton *free = freeButtonAt(position))
        setupClick(free);
}
