#ifndef SYSTEMSETUPWIDGET_H
#define SYSTEMSETUPWIDGET_H

#include <QPixmap>
#include <QString>
#include <QWidget>

// One system on the network as a picture tile: the picture of its type for
// its state, its name and a frame. A touch reports the tile; its container
// decides what becomes selected.
class SystemSetupWidget : public QWidget
{
    Q_OBJECT

public:
    // state: 0 paired, 1 repeater, 2 disconnected.
    SystemSetupWidget(QWidget *parent, int width, int height, const QString &type,
        const QString &name, const QString &id, const QString &address, int state);
    // A fresh tile for another list: the same system, not selected, without a
    // parent, named after the system for the list's selection signal.
    explicit SystemSetupWidget(const SystemSetupWidget *other);

    void setSelected(bool on);
    bool isSelected() const { return selected; }
    // Only stores the state; whoever changes it repaints.
    void setState(int state);
    int state() const { return m_state; }

    QString systemType() const { return type; }
    QString systemName() const { return name; }
    QString systemId() const { return id; }
    QString systemAddress() const { return address; }

    // The picture for name, state and selection; empty when none exists.
    QPixmap tilePixmap() const;

signals:
    void signalSystemSelected(SystemSetupWidget *sys_setup_widget);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool selected = false;
    QString type;
    QString name;
    QString id;
    QString address;
    int m_state = 0;
};

#endif // SYSTEMSETUPWIDGET_H
