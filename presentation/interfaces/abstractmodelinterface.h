#ifndef ABSTRACTMODELINTERFACE_H
#define ABSTRACTMODELINTERFACE_H

#include "presentation/buttontype.h"

#include <QObject>
#include <QPointer>
#include <QString>

class AbstractButtonInfo;
class CustomDialog;
class EnumPropertyInfo;
class ESDataInfoClass;
class PropertyInfo;
class QTimer;
class QWidget;

// The base of the objects that decide what a press on a settings or runtime
// button means: step, open the value list or the keyboard, ask for the
// password, or ask whether the automatic functions are to be switched off.
// Each concrete interface is a process-wide singleton in the GUI thread.
class AbstractModelInterface : public QObject
{
    Q_OBJECT

public:
    void setDialog(CustomDialog *dialog);
    // Asks whether the automatic functions are to be switched off; the press
    // that led here is dropped, the operator presses again after the answer.
    void askToTurnOffAutoFunctions();

protected:
    AbstractModelInterface();

    // A property under automatic control while the auto functions are on.
    bool isUnderAutoControl(const PropertyInfo *info) const;
    // Keeps the main window's dimming above an overlay just shown.
    static void raiseBrightnessAbove(QWidget *overlay);

    // A press on a runtime button or bottom bar: a value opens the keyboard
    // at once, anything else waits for the release or the long press.
    void pressShownProperty(AbstractButtonInfo *info);
    // A release before the long press steps an enumeration by the half of
    // the button that was pressed.
    void releaseShownProperty(ButtonType lastButtonType);
    // The value list of the enumeration shown on the pressed button.
    void openValueListOfShownProperty();

    // The button bound to the pressed property; it may be deleted with its
    // screen while the interface lives on.
    QPointer<QWidget> pressedButton;
    QTimer *longPressTimer;
    ESDataInfoClass *dataInfo;
    PropertyInfo *currentPropertyInfo = nullptr;
    QString currentPrefix;
    QString currentPropertyName;
    QPointer<CustomDialog> dialog;
    EnumPropertyInfo *autoFunctions;

protected slots:
    virtual void openLongPressDialog() = 0;
    void turnAutoFunctionsOn();
    void turnAutoFunctionsOff();
    void destroyConnectionsToAutoFunctionsDialog();
};

#endif // ABSTRACTMODELINTERFACE_H
