/*
 * Keeps the login state of protected settings and the property of the last press, which the value
 * and enumeration interfaces share. setPasswordWidget binds the password entry. Its login signal
 * hides the entry and sets loggedIn, and its logout signal clears loggedIn. showPasswordWidget
 * brings the entry and its keyboard to the front.
 */
#include "presentation/interfaces/setupmodelinterface.h"

#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "widgets/keyboard/passwordwidget.h"
#include "widgets/keyboard/qvirtualkeyboard.h"

#include <QPushButton>

void SetupModelInterface::setPasswordWidget(PasswordWidget *widget)
{
    // Every connection from the previous entry to this object is dropped, so a replaced widget can
    // no longer change the login state.
    if (passwordWidget)
        disconnect(passwordWidget, nullptr, this, nullptr);
    passwordWidget = widget;
    if (!widget)
        return;
    connect(widget, &PasswordWidget::login, this, &SetupModelInterface::login);
    connect(widget, &PasswordWidget::logout, this, &SetupModelInterface::logout);
    // The cancel-to-hide link runs from widget to widget, so the disconnect above does not remove
    // it; UniqueConnection stops a widget that is set again from getting a second link.
    connect(widget, &PasswordWidget::cancel, widget, &QWidget::hide, Qt::UniqueConnection);
}

void SetupModelInterface::showPasswordWidget()
{
    if (!passwordWidget)
        return;
    passwordWidget->show();
    passwordWidget->raise();
    passwordWidget->keyboard()->show();
    passwordWidget->keyboard()->raise();
    raiseBrightnessAbove(passwordWidget);
}

void SetupModelInterface::setCurrentPropertyInfo(PropertyInfo *info, QString prefix)
{
    currentPropertyInfo = info;
    auto *setupInfo = qobject_cast<SetupPropertyInfo *>(info);
    // Info that is not a SetupPropertyInfo, or a null info, leaves pressedButton null.
    pressedButton = setupInfo ? setupInfo->button() : nullptr;
    currentPrefix = prefix;
    currentPropertyName = info ? info->name() : QString();
}

void SetupModelInterface::login()
{
    if (passwordWidget)
        passwordWidget->hide();
    loggedIn = true;
}

void SetupModelInterface::logout()
{
    loggedIn = false;
}
