#ifndef SYSTEMMENUWIDGETCONTAINER_H
#define SYSTEMMENUWIDGETCONTAINER_H

#include <QString>
#include <QWidget>

// Stand-in: the system list of the setup menu's start page, so far without
// tiles: it only remembers which index is selected; the system list issue
// completes it with this display's tile, the paired system and the
// repeaters.
class SystemMenuWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    explicit SystemMenuWidgetContainer(QWidget *parent = nullptr);

    void selectSystemAt(int index);
    void showSystemSelected();
    int selectedIndex() const { return selected; }

signals:
    void systemSelected(QString system_name, int system_index);
    void displaySelected();

private:
    int selected = -1;
};

#endif // SYSTEMMENUWIDGETCONTAINER_H
