#ifndef SETUPENUMINTERFACE_H
#define SETUPENUMINTERFACE_H

#include "presentation/enumbuttondir.h"
#include "presentation/interfaces/setupmodelinterface.h"

class SetupLongPressScreen;

// Presses on the buttons of enumeration settings: a release within 1000 ms
// steps the setting once, a longer press opens the list of its values, a
// protected setting asks for the password first and a setting under
// automatic control asks whether the auto functions are to be switched off.
class SetupEnumInterface : public SetupModelInterface
{
    Q_OBJECT

public:
    static SetupEnumInterface *instance();

    void setCurrentPropertyInfo(PropertyInfo *info, QString prefix) override;
    void openEditor(PropertyInfo *info, QString prefix) override;
    void setSetupLongPressScreen(SetupLongPressScreen *screen);
    // Opens the value list of an enumeration at once.
    void openLongPressDialogFor(EnumPropertyInfo *info);

public slots:
    void buttonOfEnumPropertyInfoPressed(EnumPropertyInfo *property_info, EnumButtonDir);
    void buttonOfEnumPropertyInfoReleased(EnumPropertyInfo *, EnumButtonDir dir);

private slots:
    void openLongPressDialog() override;
    void changeEnumPropertyFromLongPress(QString value);
    void turnAutoFunctionsOnFromLongPress();
    void destroyConnectionsToLongPressDialog();

private:
    SetupEnumInterface();

    QPointer<SetupLongPressScreen> setupLongPressScreen;
    EnumPropertyInfo *currentEnum = nullptr;
};

#endif // SETUPENUMINTERFACE_H
