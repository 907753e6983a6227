#ifndef SYSTEMSETUPWIDGETCONTAINER_H
#define SYSTEMSETUPWIDGETCONTAINER_H

#include <QList>
#include <QString>
#include <QWidget>

class DisplayButton;
class SystemSetupWidget;

// The system grid of the setup menu's system setup page: three rows of
// three with this display in the middle and up to eight known systems
// around it, each joined to the display by a line that shows its state
// (solid for the paired system, dotted for a repeater, none when
// disconnected). Its constructor fills the program-wide list of known
// systems that the whole setup menu reads; the tiles belong to the grid.
class SystemSetupWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    explicit SystemSetupWidgetContainer(QWidget *parent = nullptr);
    ~SystemSetupWidgetContainer() override;

    // The known systems (the tiles themselves are shared).
    static QList<SystemSetupWidget *> sharedSystems();
    static int systemCount();
    // The first selected system, or null.
    static SystemSetupWidget *selectedSystem();
    // Indexes come from the shared list.
    static void selectIndex(int index);
    static void setSystemState(int index, int state);

    void addSystem(const QString &type, const QString &name, const QString &id,
        const QString &address, int state);
    void removeSystem(int index);
    void placeSystems();

signals:
    void systemSelected(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void slotSystemSelected(SystemSetupWidget *system);

private:
    void drawConnections(QPainter &painter);
    SystemSetupWidget *appendSystem(int width, int height, const QString &type, const QString &name,
        const QString &id, const QString &address, int state);

    static QList<SystemSetupWidget *> systemSetupWidgets;
    DisplayButton *displayTile;
};

#endif // SYSTEMSETUPWIDGETCONTAINER_H
