#ifndef EXTENDEDRUNTIMESCREENBUTTON_H
#define EXTENDEDRUNTIMESCREENBUTTON_H

#include "widgets/runtimescreenbutton.h"

#include <QFont>
#include <QPointer>
#include <QSize>

class SetupPropertyInfo;

// A runtime data button that binds itself to one setting directly (the
// presses then step or edit that setting) and draws its face at any size:
// every part of the face, and its font, grows with the given size.
class ExtendedRuntimeScreenButton : public RuntimeScreenButton
{
    Q_OBJECT

public:
    // A size of 0 x 0 keeps the designed face.
    explicit ExtendedRuntimeScreenButton(QSize size, QWidget *parent = nullptr);

    // Binds the setting (null unbinds); the name and value labels follow it
    // when asked. The single or two-button mode stays as the owner set it.
    void setPropertyInfo(SetupPropertyInfo *info, bool showName, bool showValue);
    SetupPropertyInfo *propertyInfo() const { return boundInfo; }

    void scaleToSize(QSize size);
    // Positions and sizes are truncated, fonts by the smaller factor.
    void scaleChildren(float sx, float sy);

    QFont nameFont() const;
    QFont valueFont() const;
    void setNameFont(const QFont &font);
    void setValueFont(const QFont &font);

    // While frozen the value shown stays as it is.
    void setValueFrozen(bool frozen);

private:
    void releaseButtons(SetupPropertyInfo *info);
    void registerButtons(SetupPropertyInfo *info);

    QPointer<SetupPropertyInfo> boundInfo;
};

#endif // EXTENDEDRUNTIMESCREENBUTTON_H
