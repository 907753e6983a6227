#ifndef RUNTIMEMODELINTERFACE_H
#define RUNTIMEMODELINTERFACE_H

#include "presentation/interfaces/abstractmodelinterface.h"

class ButtonInfoContainer;
class LongPressMenuScreen;
class RuntimeButtonInfo;

// Presses on the information buttons of the runtime pages: an enumeration
// steps by the half of the button that was pressed (upper half next, lower
// half or single button previous), a value opens the keyboard at once, a
// long press opens the value list of an enumeration or resets the trip
// distance. Also carries out what the option menu reports. No password is
// asked on the runtime pages.
class RuntimeModelInterface : public AbstractModelInterface
{
    Q_OBJECT

public:
    static RuntimeModelInterface *instance();

    void setLongPressMenuScreen(LongPressMenuScreen *screen);
    // Keeps the info under its key; an info kept there before is deleted.
    void addRuntimeButtonInfo(RuntimeButtonInfo *info);
    ButtonInfoContainer *buttonInfoContainer() const { return buttonInfos; }

    // The menu actions; combinations without a meaning throw their text.
    void resetPropertyValue();
    void makeLongPressChange(const QString &option);
    void makeLongPressChange();
    void changeRuntimeProperty();
    // Shows the next runtime value on the button of the last press.
    void showNextInformation();

public slots:
    void buttonPressed(RuntimeButtonInfo *button_info);
    void buttonReleased(RuntimeButtonInfo *);

private slots:
    void openLongPressDialog() override;
    void changeShownInformation(QString information);
    void modifyPropertyFromLongPress(QString details);

private:
    RuntimeModelInterface();

    ButtonInfoContainer *buttonInfos;
    QPointer<RuntimeButtonInfo> currentButtonInfo;
    QPointer<LongPressMenuScreen> longPressMenu;
};

#endif // RUNTIMEMODELINTERFACE_H
