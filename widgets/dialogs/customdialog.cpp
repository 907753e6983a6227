#include "widgets/dialogs/customdialog.h"

#include "screens/basescreen.h"
#include "ui_customdialog.h"
#include "widgets/dialogs/frameflash.h"
#include "widgets/toolkitresources.h"

#include <QDebug>
#include <QEvent>
#include <QTimer>

namespace {

constexpr int flashStepMs = 100;
constexpr int flashesPerPress = 3;

// The pictures are loaded by name without suffix; the loader finds the file.
QString iconPicture(const QString &icon)
{
    if (icon == QLatin1String("q"))
        return QStringLiteral(":/Resources/question");
    if (icon == QLatin1String("x"))
        return QStringLiteral(":/Resources/warning");
    if (icon == QLatin1String("e"))
        return QStringLiteral(":/Resources/exclamation");
    if (icon == QLatin1String("i"))
        return QStringLiteral(":/Resources/information");
    return QString();
}

void reportWrongIcon()
{
    qDebug() << "CustomDialog::showDialog: Wrong icon identifier!";
}

} // namespace

CustomDialog::CustomDialog(QWidget *parent)
    : QWidget(parent), ui(new Ui::CustomDialog), disableTimer(new QTimer(this))
{
    initToolkitResources();
    ui->setupUi(this);
    disableTimer->setObjectName(QStringLiteral("disableTimer"));
    disableTimer->setSingleShot(true);
    connect(disableTimer, &QTimer::timeout, this, &CustomDialog::enableButtons);
    installEventFilter(this);
    ui->dialog_widget->installEventFilter(this);
}

CustomDialog::~CustomDialog()
{
    delete ui;
}

void CustomDialog::showDialog(const QString &text, const QString &icon, int disableMs)
{
    if (icon == QLatin1String("q")) {
        showDialog(text, icon, QStringLiteral("Yes"), QStringLiteral("No"), disableMs);
    } else if (icon == QLatin1String("e") || icon == QLatin1String("i")
        || icon == QLatin1String("x")) {
        showDialog(text, icon, QString(), QStringLiteral("Ok"), disableMs);
    } else {
        reportWrongIcon();
    }
}

void CustomDialog::showDialog(const QString &text, const QString &icon, const QString &okText,
    const QString &cancelText, int disableMs)
{
    if (disableMs != 0) {
        disableTimer->start(disableMs);
        disableButtons();
    }
    ui->label->setText(text);
    setIcon(icon);
    ui->ok_btn->setText(okText);
    ui->ok_btn->setVisible(!okText.isEmpty());
    ui->cancel_btn->setText(cancelText);
    ui->cancel_btn->setVisible(!cancelText.isEmpty());
    show();
    raise();
    // A dimmed screen stays dimmed over the dialog.
    if (auto *mainWindow = qobject_cast<BaseScreen *>(window()))
        mainWindow->raiseBrightnessWidget();
}

void CustomDialog::setIcon(const QString &icon)
{
    const QString picture = iconPicture(icon);
    if (picture.isEmpty()) {
        reportWrongIcon();
        return;
    }
    ui->icon_label->setPixmap(QPixmap(picture));
}

void CustomDialog::setText(const QString &text)
{
    ui->label->setText(text);
}

void CustomDialog::enableButtons()
{
    disableTimer->stop();
    ui->cancel_btn->setEnabled(true);
    ui->ok_btn->setEnabled(true);
}

void CustomDialog::disableButtons()
{
    ui->cancel_btn->setEnabled(false);
    ui->ok_btn->setEnabled(false);
}

// Green for one step, grey for the next, three times; a press during a
// running flash adds a second chain that shares the count.
void CustomDialog::flashFrame()
{
    if (stepFrameFlash(ui->dialog_widget, flashCount, flashesPerPress))
        QTimer::singleShot(flashStepMs, this, &CustomDialog::flashFrame);
}

bool CustomDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Presses on the panel (the message label passes its own on to it)
        // end there; presses beside it flash the frame and go no further
        // than the overlay's own parents.
        if (watched == ui->dialog_widget)
            return true;
        if (watched == this)
            flashFrame();
    }
    return QWidget::eventFilter(watched, event);
}

void CustomDialog::hideEvent(QHideEvent *event)
{
    enableButtons();
    QWidget::hideEvent(event);
}

void CustomDialog::on_ok_btn_clicked()
{
    hide();
    emit okButtonClicked();
}

void CustomDialog::on_cancel_btn_clicked()
{
    hide();
    emit cancelButtonClicked();
}
