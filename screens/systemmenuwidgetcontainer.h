#ifndef SYSTEMMENUWIDGETCONTAINER_H
#define SYSTEMMENUWIDGETCONTAINER_H

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

class DisplayButton;
class QLabel;
class QScrollArea;
class SystemSetupWidget;

// The system list of the setup menu's start page: this display's tile, the
// paired system under "Paired:", the repeaters in a column that scrolls by
// touch under "Repeaters:", and a line from this display to the system
// whose data it shows. Its tiles are fresh copies of the known systems,
// made again at every resize and show, so state changes on the system
// setup page appear here then.
class SystemMenuWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    explicit SystemMenuWidgetContainer(QWidget *parent = nullptr);
    ~SystemMenuWidgetContainer() override;

    // Indexes come from the list of known systems.
    void selectSystemAt(int index);
    void showSystemSelected();
    void showDisplaySelected();

    int systemCount() const { return tiles.size(); }
    SystemSetupWidget *systemAt(int index) const { return tiles.at(index); }
    SystemSetupWidget *selectedSystem() const { return selected; }
    // Throws "No system selected!" when the selected tile is not in the list.
    int selectedIndex() const;

signals:
    void systemSelected(QString system_name, int system_index);
    void displaySelected();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void slotSystemSelected(SystemSetupWidget *system);
    void slotDisplaySelected();

private:
    void createWidgets();
    void relayout();
    void rebuildSystems();
    void placeHeader();
    void placeSystems();

    QLabel *pairedLabel = nullptr;
    QLabel *repeatersLabel = nullptr;
    DisplayButton *displayTile = nullptr;
    QList<SystemSetupWidget *> tiles;
    SystemSetupWidget *selected = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *repeaters = nullptr;
    QPoint connectorEnd;
};

#endif // SYSTEMMENUWIDGETCONTAINER_H
