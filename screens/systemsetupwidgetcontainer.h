#ifndef SYSTEMSETUPWIDGETCONTAINER_H
#define SYSTEMSETUPWIDGETCONTAINER_H

#include <QWidget>

// Stand-in: the system grid of the setup menu's system setup page, so far
// empty; the system grid issue completes it with the known systems' tiles
// and their connectors.
class SystemSetupWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    explicit SystemSetupWidgetContainer(QWidget *parent = nullptr);

signals:
    void systemSelected(int index);
};

#endif // SYSTEMSETUPWIDGETCONTAINER_H
