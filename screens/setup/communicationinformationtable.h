#ifndef COMMUNICATIONINFORMATIONTABLE_H
#define COMMUNICATIONINFORMATIONTABLE_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class CommunicationForwardingController;
class ESCommunicationInformation;
class QTableWidgetItem;

namespace Ui {
class CommunicationInformationTable;
}

// The communication monitor: the sentences passing one port of the system in
// one direction, as headers (four to a row) or as full messages (one to a
// row), coloured by their status. While it is shown the junction box is
// asked to monitor (`CommsInfoOn` 1 of the communication information);
// hiding switches the monitoring off. Channel, direction and format are
// settings of that object, sent to the junction box when changed here. A
// pressed cell pins its header: the first row then shows the latest full
// message with that header while the others scroll.
class CommunicationInformationTable : public QWidget
{
    Q_OBJECT

public:
    explicit CommunicationInformationTable(QWidget *parent = nullptr);
    ~CommunicationInformationTable() override;

    void setCommunicationForwardingController(CommunicationForwardingController *controller);
    CommunicationForwardingController *communicationForwardingController() const;
    QStringList getChannelNames() const;

private slots:
    void comsInformationReceivedSlot(QList<QString> info_list, QList<int> status_list);
    void changeDisplayedFormat(int displaying_format);
    void changeDisplayedChannel(int ch_number);
    void changeDisplayedDirection(int data_direction);
    void changeCommsInfoOnOff(int coms_info_on);
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();
    void on_tableWidget_cellPressed(int row, int column);

public slots:
    void changeSourceChannel(int ch_number);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void clearTable();
    void updateTitle();
    void addEntry(const QString &text, int status);
    void scrollUpOneRow();
    void setColumns(int count);
    void unpin();
    bool isChannelNumber(int ch_number) const;

    Ui::CommunicationInformationTable *ui;
    ESCommunicationInformation *comms = nullptr;
    CommunicationForwardingController *forwardingController = nullptr;
    QStringList channelNames;
    QString channelName;
    const int rows = 10;
    int columns = 4;
    int cellCount = 0;
    int nextCell = 0;
    QList<QTableWidgetItem *> spareItems;
    bool pinned = false;
    QString pinnedHeader;
};

#endif // COMMUNICATIONINFORMATIONTABLE_H
