#ifndef NETWORKSELECTWIDGET_H
#define NETWORKSELECTWIDGET_H

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// The small window that asks for the network interface the unit talks on
// when none was given or the given one is not up. While the system is built
// it shows only a loading message; the start-up blocks the event loop
// meanwhile, so the message is painted at once.
class NetworkSelectWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NetworkSelectWidget(QWidget *parent = nullptr);

    void setLoadMessage(const QString &text);
    QString getLoadMessage() const { return loadMessage; }
    void showLoading();

signals:
    void networkName(QString network_name);

private slots:
    void on_pushButton_clicked();

private:
    QPushButton *pushButton = nullptr;
    QComboBox *comboBox = nullptr;
    QLabel *label = nullptr;
    QString loadMessage;
};

#endif // NETWORKSELECTWIDGET_H
