#include "widgets/runtimescreenbutton.h"

#include "alerts/alertresources.h"
#include "ui_runtimescreenbutton.h"
#include "widgets/arrowtint.h"
#include "widgets/themecolorsingleton.h"

#include <QStyle>

namespace {

const char integrityProperty[] = "integrityOk";

const QStringList &nameWords()
{
    static const QStringList words { QStringLiteral("DPTH"), QStringLiteral("Fwd"),
        QStringLiteral("Aft"), QStringLiteral("Strb"), QStringLiteral("Port"),
        QStringLiteral("Alarm"), QStringLiteral("Auto"), QStringLiteral("Frequency"),
        QStringLiteral("Gain"), QStringLiteral("Power"), QStringLiteral("GPS"),
        QStringLiteral("Heading"), QStringLiteral("Range"), QStringLiteral("ROT"),
        QStringLiteral("Speed"), QStringLiteral("SOG"), QStringLiteral("STW"),
        QStringLiteral("°/min") };
    return words;
}

const QStringList &unitWords()
{
    static const QStringList words { QStringLiteral("min"), QStringLiteral("ft"),
        QStringLiteral("fm"), QStringLiteral("m"), QStringLiteral("hr"), QStringLiteral("kHz"),
        QStringLiteral("°"), QStringLiteral("ON"), QStringLiteral("off") };
    return words;
}

void setIntegrity(QWidget *widget, bool ok)
{
    widget->setProperty(integrityProperty, ok);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

RuntimeScreenButton::RuntimeScreenButton(QWidget *parent)
    : QWidget(parent), ui(new Ui::RuntimeScreenButton)
{
    initAlertResources();
    ui->setupUi(this);
    setIntegrityOk(true);
    reloadUpAndDownArrowIcons(enum_ColorPalette(0));
    ui->arrow_down->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->arrow_up->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->value_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(ThemeColorSingleton::instance(), &ThemeColorSingleton::colorChanged, this,
        qOverload<enum_ColorPalette>(&RuntimeScreenButton::reloadUpAndDownArrowIcons));
    connect(ui->up_btn, &QPushButton::pressed, this, [this] { emit buttonPressed(up_btn); });
    connect(ui->down_btn, &QPushButton::pressed, this, [this] { emit buttonPressed(down_btn); });
    connect(
        ui->single_btn, &QPushButton::pressed, this, [this] { emit buttonPressed(single_btn); });
    connect(ui->up_btn, &QPushButton::released, this, &RuntimeScreenButton::buttonReleased);
    connect(ui->down_btn, &QPushButton::released, this, &RuntimeScreenButton::buttonReleased);
    connect(ui->single_btn, &QPushButton::released, this, &RuntimeScreenButton::buttonReleased);
}

RuntimeScreenButton::~RuntimeScreenButton()
{
    delete ui;
}

void RuntimeScreenButton::setSingleButtonMode(bool single)
{
    if (single) {
        ui->arrow_down->hide();
        ui->arrow_up->hide();
        ui->up_btn->hide();
        ui->down_btn->hide();
        ui->single_btn->show();
        ui->single_btn->raise();
        ui->value_label->show();
        ui->value_label->raise();
        return;
    }
    for (QWidget *widget :
        { static_cast<QWidget *>(ui->up_btn), static_cast<QWidget *>(ui->down_btn),
            static_cast<QWidget *>(ui->arrow_down), static_cast<QWidget *>(ui->arrow_up) }) {
        widget->show();
        widget->raise();
    }
}

void RuntimeScreenButton::setButtonsDefault(bool on)
{
    ui->single_btn->setDefault(on);
    ui->down_btn->setDefault(on);
    ui->up_btn->setDefault(on);
}

void RuntimeScreenButton::setIntegrityOk(bool ok)
{
    setIntegrity(ui->single_btn, ok);
    setIntegrity(ui->value_label, ok);
    setIntegrity(ui->text_label, ok);
}

void RuntimeScreenButton::setName(const QString &text)
{
    ui->text_label->setText(italicizeWords(text, nameWords()));
}

void RuntimeScreenButton::setValue(const QString &text)
{
    ui->value_label->setText(italicizeWords(text, unitWords()));
}

void RuntimeScreenButton::setTextLabelBackground()
{
    ui->text_label->setStyleSheet(
        QStringLiteral("border:transparent; background-color: rgba(90, 90, 90, 220);"));
}

QString RuntimeScreenButton::italicizeWords(const QString &text, const QStringList &words)
{
    const QChar blank(QLatin1Char(' '));
    QStringList parts = text.split(blank);
    for (QString &part : parts) {
        // A part marked once is no longer equal to any word of the list.
        if (words.contains(part))
            part = QStringLiteral("<i>") + part + QStringLiteral("</i>");
    }
    return parts.join(blank);
}

void RuntimeScreenButton::reloadUpAndDownArrowIcons(enum_ColorPalette color_enum)
{
    reloadUpAndDownArrowIcons(CustomColorDefinitions::getColor(color_enum));
}

void RuntimeScreenButton::reloadUpAndDownArrowIcons(QColor color)
{
    ui->arrow_down->setPixmap(tintedArrow(QStringLiteral(":/Resources/arrow_down"), color));
    ui->arrow_up->setPixmap(tintedArrow(QStringLiteral(":/Resources/arrow_up"), color));
}
