/*
 * Builds the button face in code on a fixed 170 by 63 area. It has one full-width button, two
 * half-width buttons that start hidden, and two labels covering the whole face: the name at the
 * top in small type and the value at the bottom in large type.
 */
#include "widgets/runtimescreenbutton.h"

#include <QLabel>
#include <QPushButton>

RuntimeScreenButton::RuntimeScreenButton(QWidget *parent)
    : QWidget(parent)
    , singleButton(new QPushButton(this))
    , downButton(new QPushButton(this))
    , upButton(new QPushButton(this))
    , textLabel(new QLabel(QStringLiteral("TEXT"), this))
    , valueLabel(new QLabel(QStringLiteral("VALUE"), this))
{
    resize(170, 63);
    singleButton->setObjectName(QStringLiteral("single_btn"));
    singleButton->setGeometry(0, 0, 170, 63);
    downButton->setObjectName(QStringLiteral("down_btn"));
    downButton->setGeometry(85, 0, 85, 63);
    // With both halves hidden, only the single button takes presses. The down button covers the
    // right half and the up button the left.
    downButton->hide();
    upButton->setObjectName(QStringLiteral("up_btn"));
    upButton->setGeometry(0, 0, 85, 63);
    upButton->hide();
    textLabel->setObjectName(QStringLiteral("text_label"));
    textLabel->setGeometry(0, 0, 170, 63);
    textLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    textLabel->setStyleSheet(QStringLiteral("QLabel{\nborder:transparent;\n}"));
    valueLabel->setObjectName(QStringLiteral("value_label"));
    valueLabel->setGeometry(0, 0, 170, 63);
    valueLabel->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    valueLabel->setStyleSheet(
        QStringLiteral("QLabel{\nborder:transparent;\nbackground-color:transparent;\n}"));
    // The value label is created last, so it lies on top of the others. This attribute lets
    // presses reach the button beneath it.
    valueLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont big = font();
    big.setPointSize(30);
    valueLabel->setFont(big);
    singleButton->setFont(big);
    QFont small = font();
    small.setPointSize(12);
    textLabel->setFont(small);
}

void RuntimeScreenButton::setName(const QString &text)
{
    textLabel->setText(text);
}

void RuntimeScreenButton::setValue(const QString &text)
{
    valueLabel->setText(text);
}

void RuntimeScreenButton::setTextLabelBackground()
{
    // Setting a style sheet replaces the whole earlier one, so the transparent border is restated
    // next to the translucent dark background.
    textLabel->setStyleSheet(
        QStringLiteral("border:transparent; background-color: rgba(90, 90, 90, 220);"));
}
