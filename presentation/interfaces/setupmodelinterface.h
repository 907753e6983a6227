#ifndef SETUPMODELINTERFACE_H
#define SETUPMODELINTERFACE_H

#include "presentation/interfaces/abstractmodelinterface.h"

class PasswordWidget;

// The common base of the two settings interfaces: the login state of the
// protected settings, kept from the password entry's login() and logout(),
// and the property of the last press.
class SetupModelInterface : public AbstractModelInterface
{
    Q_OBJECT

public:
    virtual void showPasswordWidget();
    virtual void setPasswordWidget(PasswordWidget *widget);
    virtual void setCurrentPropertyInfo(PropertyInfo *info, QString prefix);
    virtual void openEditor(PropertyInfo *info, QString prefix) = 0;

protected:
    SetupModelInterface() = default;

    bool loggedIn = false;
    QPointer<PasswordWidget> passwordWidget;

private slots:
    void login();
    void logout();
};

#endif // SETUPMODELINTERFACE_H
