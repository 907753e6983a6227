#include "screens/basescreen.h"

#include "screens/customlayout.h"
#include "widgets/dialogs/customdialog.h"

#include <QHBoxLayout>

BaseScreen::BaseScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BaseScreen"));
    resize(800, 480);
    setBaseSize(800, 480);
    auto *horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    custom_layout = new CustomLayout(this);
    custom_layout->setObjectName(QStringLiteral("custom_layout"));
    custom_layout->setBaseSize(800, 480);
    horizontalLayout->addWidget(custom_layout);

    custom_dialog = new CustomDialog(custom_layout);
    custom_dialog->setObjectName(QStringLiteral("custom_dialog"));
    custom_dialog->setGeometry(0, 0, 800, 480);
    custom_dialog->hide();

    // Darkens the picture at low backlight levels; touches pass through it.
    brightness_widget = new QWidget(custom_layout);
    brightness_widget->setObjectName(QStringLiteral("brightness_widget"));
    brightness_widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    brightness_widget->setGeometry(0, 0, 800, 480);
}

CustomDialog *BaseScreen::getCustomDialog() const
{
    return custom_dialog;
}

void BaseScreen::raiseBrightnessWidget()
{
    brightness_widget->show();
    brightness_widget->raise();
}
