#ifndef RUNTIMEBUTTONINFO_H
#define RUNTIMEBUTTONINFO_H

#include "presentation/interfaces/abstractbuttoninfo.h"

// The button info of an information button of a runtime page: the choice may name a measured
// runtime value, looked up first, or a setting of the page's data objects.
class RuntimeButtonInfo : public AbstractButtonInfo
{
    Q_OBJECT

public:
    // Throws when the choice names no property.
    RuntimeButtonInfo(
        RuntimeScreenButton *button, EnumPropertyInfo *informationChoice, QObject *parent);

protected slots:
    void changePropertyInfo(QString) override;
    void buttonPressed(ButtonType button_type) override;
    void buttonReleased() override;
};

#endif // RUNTIMEBUTTONINFO_H
