#ifndef BOTTOMBARINFO_H
#define BOTTOMBARINFO_H

#include "presentation/interfaces/abstractbuttoninfo.h"

// The button info of a bottom bar of a runtime page: the choice names a setting of the data
// object listed for the selected connector.
class BottomBarInfo : public AbstractButtonInfo
{
    Q_OBJECT

public:
    // Throws when the choice names no property.
    BottomBarInfo(
        RuntimeScreenButton *button, EnumPropertyInfo *informationChoice, QObject *parent);

protected slots:
    void changePropertyInfo(QString) override;
    void buttonPressed(ButtonType button_type) override;
    void buttonReleased() override;
};

#endif // BOTTOMBARINFO_H
