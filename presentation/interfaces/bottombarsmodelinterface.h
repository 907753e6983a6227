#ifndef BOTTOMBARSMODELINTERFACE_H
#define BOTTOMBARSMODELINTERFACE_H

#include "presentation/interfaces/abstractmodelinterface.h"

class BottomBarInfo;
class ButtonInfoContainer;

// Presses on the bottom bars of the runtime pages: an enumeration steps by
// the half of the bar that was pressed, a value opens the keyboard at once,
// a long press opens the value list of an enumeration. No password is asked
// on the runtime pages.
class BottomBarsModelInterface : public AbstractModelInterface
{
    Q_OBJECT

public:
    static BottomBarsModelInterface *instance();

    // Keeps the info under its key; an info kept there before is deleted.
    void addBottomBarInfo(BottomBarInfo *info);
    ButtonInfoContainer *buttonInfoContainer() const { return buttonInfos; }

public slots:
    void buttonPressed(BottomBarInfo *bottom_bar_info);
    void buttonReleased(BottomBarInfo *);

private slots:
    void openLongPressDialog() override;

private:
    BottomBarsModelInterface();

    ButtonInfoContainer *buttonInfos;
    QPointer<BottomBarInfo> currentButtonInfo;
};

#endif // BOTTOMBARSMODELINTERFACE_H
