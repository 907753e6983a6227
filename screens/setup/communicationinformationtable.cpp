/*
 * Keeps a fixed grid of table items as a scrolling log of the sentences that the forwarding
 * controller reports, each coloured by its status. The channel, direction and format shown come
 * from the shared communication information object; its change signals rebuild the title and the
 * column layout, and every rebuild empties the log. The two buttons and channel changes write new
 * values into that object and send them, and the table changes only when the object reports the
 * change back. Entries are written at nextCell; when the grid is full, the rows move up one. A
 * pinned header keeps cell (0,0) out of the scrolling.
 */
#include "screens/setup/communicationinformationtable.h"

#include "core/communicationforwardingcontroller.h"
#include "datamodel/escommunicationinformation.h"
#include "datamodel/esdataclass.h"
#include "ui_communicationinformationtable.h"

#include <QBrush>
#include <QDebug>
#include <QHeaderView>
#include <QTableWidgetItem>

namespace {

// Property names passed to the object's serialize calls; they must match its property names
// exactly.
const QString commsInfoOnProperty = QStringLiteral("CommsInfoOn");
const QString channelNumberProperty = QStringLiteral("ChannelNumber");
const QString dataDirectionProperty = QStringLiteral("DataDirection");
const QString dataFormatProperty = QStringLiteral("DataFormat");

// A button's text is the state it shows: updateTitle and the click slots compare against these
// strings rather than reading the object.
const QString outputText = QStringLiteral("Output");
const QString inputText = QStringLiteral("Input");
const QString headersText = QStringLiteral("Message headers");
const QString fullMessagesText = QStringLiteral("Full messages");

// Valid, unrecognised, erroneous; anything else is a message with invalid
// data.
QBrush statusBrush(int status)
{
    static const QBrush valid(Qt::green);
    static const QBrush unrecognised(Qt::blue);
    static const QBrush erroneous(QColor(255, 69, 0));
    static const QBrush invalidData(QColor(215, 215, 0));
    // Any status other than 0, 1 or 2, including negative values, gets the yellow brush.
    switch (status) {
    case 0:
        return valid;
    case 1:
        return unrecognised;
    case 2:
        return erroneous;
    default:
        return invalidData;
    }
}

} // namespace

CommunicationInformationTable::CommunicationInformationTable(QWidget *parent)
    : QWidget(parent), ui(new Ui::CommunicationInformationTable)
{
    // In the order of the ports' channel numbers.
    channelNames = QStringList { QStringLiteral("NMEA 1"), QStringLiteral("NMEA 2"),
        QStringLiteral("NMEA 3"), QStringLiteral("UDP"), QStringLiteral("CU NMEA 1"),
        QStringLiteral("CU NMEA 2"), QStringLiteral("CU NMEA 3") };
    ui->setupUi(this);
    ui->tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->tableWidget->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    // The object is shared application data. The connections let changes made anywhere, including
    // by the junction box, reach this display.
    comms = ESDataClass::instance()->communicationInformation;
    connect(comms, &ESCommunicationInformation::ChannelNumberChanged, this,
        &CommunicationInformationTable::changeDisplayedChannel);
    connect(comms, &ESCommunicationInformation::DataFormatChanged, this,
        &CommunicationInformationTable::changeDisplayedFormat);
    connect(comms, &ESCommunicationInformation::DataDirectionChanged, this,
        &CommunicationInformationTable::changeDisplayedDirection);
    connect(comms, &ESCommunicationInformation::CommsInfoOnChanged, this,
        &CommunicationInformationTable::changeCommsInfoOnOff);

    // Until a channel number arrives, the title uses the first name.
    channelName = channelNames.first();
    // 10 rows × 4 columns gives 40 cells. Each cell number maps to a row and a column: for
    // example, cell 5 maps to row 1, column 1.
    cellCount = rows * columns;
    for (int cell = 0; cell < cellCount; ++cell) {
        auto *item = new QTableWidgetItem(QString());
        QFont font = item->font();
        font.setPixelSize(14);
        item->setFont(font);
        ui->tableWidget->setItem(cell / columns, cell % columns, item);
    }
    nextCell = 0;
}

CommunicationInformationTable::~CommunicationInformationTable()
{
    // The table owns the items placed in it; only the items parked by setColumns are still this
    // widget's to delete.
    qDeleteAll(spareItems);
    delete ui;
}

void CommunicationInformationTable::setCommunicationForwardingController(
    CommunicationForwardingController *controller)
{
    forwardingController = controller;
    // UniqueConnection makes a repeated call with the same controller add no second connection, so
    // entries are not added twice.
    connect(controller, &CommunicationForwardingController::comsInformationReceived, this,
        &CommunicationInformationTable::comsInformationReceivedSlot, Qt::UniqueConnection);
}

CommunicationForwardingController *
CommunicationInformationTable::communicationForwardingController() const
{
    return forwardingController;
}

QStringList CommunicationInformationTable::getChannelNames() const
{
    return channelNames;
}

// Only the text is cleared; each cell's colour is overwritten when its next entry is written.
void CommunicationInformationTable::clearTable()
{
    QTableWidget *table = ui->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column)
            table->item(row, column)->setText(QString());
    }
    cellCount = table->rowCount() * table->columnCount();
    // A pinned header keeps cell (0,0), so writing starts at cell 1.
    nextCell = pinned ? 1 : 0;
}

void CommunicationInformationTable::updateTitle()
{
    // While hidden, nothing is drawn or cleared; showEvent calls this again.
    if (!isVisible())
        return;
    // For example, "UDP" with the buttons reading "Output" and "Message headers" gives "UDP output
    // message headers:".
    QString title = channelName;
    title += ui->pushButton->text() == outputText ? QStringLiteral(" output")
                                                  : QStringLiteral(" input");
    title += ui->pushButton_2->text() == headersText ? QStringLiteral(" message headers:")
                                                     : QStringLiteral(" messages:");
    ui->label->setText(title);
    clearTable();
    if (pinned) {
        QTableWidgetItem *first = ui->tableWidget->item(0, 0);
        first->setSelected(true);
        // The "..." stays until a message containing the header arrives.
        first->setText(pinnedHeader + QStringLiteral("..."));
    }
}

void CommunicationInformationTable::addEntry(const QString &text, int status)
{
    // For example, at 4 columns nextCell 40 equals cellCount: the scroll brings it back to 36,
    // which is row 9, column 0.
    if (nextCell >= cellCount)
        scrollUpOneRow();
    const int count = ui->tableWidget->columnCount();
    QTableWidgetItem *item = ui->tableWidget->item(nextCell / count, nextCell % count);
    item->setText(text);
    item->setForeground(statusBrush(status));
    // The match is "contains", not a prefix test. The message is still written to its own
    // scrolling cell as well.
    if (pinned && text.contains(pinnedHeader))
        ui->tableWidget->item(0, 0)->setText(text);
    ++nextCell;
}

void CommunicationInformationTable::scrollUpOneRow()
{
    QTableWidget *table = ui->tableWidget;
    const int count = table->columnCount();
    const int last = table->rowCount() - 1;
    // When pinned, row 0 is neither overwritten nor used as a source, so the pinned message stays
    // while rows 1 to 9 scroll.
    for (int row = pinned ? 1 : 0; row < last; ++row) {
        for (int column = 0; column < count; ++column) {
            const QTableWidgetItem *below = table->item(row + 1, column);
            QTableWidgetItem *item = table->item(row, column);
            item->setText(below->text());
            item->setForeground(below->foreground());
        }
    }
    // The colours of the last row stay behind until new entries overwrite them.
    for (int column = 0; column < count; ++column)
        table->item(last, column)->setText(QString());
    nextCell -= count;
}

void CommunicationInformationTable::setColumns(int count)
{
    QTableWidget *table = ui->tableWidget;
    // The same layout only needs emptying.
    if (count == table->columnCount()) {
        clearTable();
        return;
    }
    // Every item is taken out, not deleted, and pooled. Going from 4 columns to 1 pools 40 items
    // and puts 10 back. Going back to 4 reuses those 10 plus the 30 left over, so the pool always
    // holds enough items for takeLast.
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            QTableWidgetItem *item = table->takeItem(row, column);
            item->setText(QString());
            spareItems.append(item);
        }
    }
    table->setColumnCount(count);
    columns = count;
    const Qt::Alignment alignment
        = count == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter);
    for (int cell = 0; cell < table->rowCount() * count; ++cell) {
        QTableWidgetItem *item = spareItems.takeLast();
        item->setTextAlignment(int(alignment));
        table->setItem(cell / count, cell % count, item);
    }
    // The next entry must find its cell in the new layout even while the
    // title, which clears the table, is not drawn.
    clearTable();
}

void CommunicationInformationTable::unpin()
{
    // The check allows for an empty cell (0,0).
    if (QTableWidgetItem *first = ui->tableWidget->item(0, 0))
        first->setSelected(false);
    pinned = false;
    pinnedHeader.clear();
}

bool CommunicationInformationTable::isChannelNumber(int ch_number) const
{
    // Valid numbers are 0 to 6, one for each of the seven names.
    return ch_number >= 0 && ch_number < channelNames.size();
}

void CommunicationInformationTable::comsInformationReceivedSlot(
    QList<QString> info_list, QList<int> status_list)
{
    // Entries that arrive while the table is hidden are dropped.
    if (!isVisible())
        return;
    // Entries are paired by index; any extra entries in the longer list are ignored.
    const int count = qMin(info_list.size(), status_list.size());
    for (int index = 0; index < count; ++index)
        addEntry(info_list.at(index), status_list.at(index));
}

void CommunicationInformationTable::changeDisplayedFormat(int displaying_format)
{
    // Any non-zero format means full messages, one column to a row.
    if (displaying_format != 0) {
        ui->pushButton_2->setText(fullMessagesText);
        setColumns(1);
    } else {
        // A pin is dropped when returning to the header view.
        if (pinned)
            unpin();
        ui->pushButton_2->setText(headersText);
        setColumns(4);
    }
    // The title redraw also empties the rebuilt table.
    updateTitle();
}

void CommunicationInformationTable::changeDisplayedChannel(int ch_number)
{
    // The number comes from the junction box: one without a name leaves the
    // title on the channel shown so far.
    if (!isChannelNumber(ch_number)) {
        qDebug().noquote() << "CommunicationInformationTable: no channel" << ch_number;
        return;
    }
    channelName = channelNames.at(ch_number);
    updateTitle();
}

void CommunicationInformationTable::changeDisplayedDirection(int data_direction)
{
    // Any non-zero direction counts as input.
    ui->pushButton->setText(data_direction != 0 ? inputText : outputText);
    updateTitle();
}

void CommunicationInformationTable::changeCommsInfoOnOff(int coms_info_on)
{
    // Monitoring is switched back on only if it is switched off while the table is shown. The
    // setting and the whole object are then sent again.
    if (coms_info_on != 0 || !isVisible())
        return;
    comms->setCommsInfoOn(1);
    comms->serializeForSending(QStringList());
    qDebug() << "Turning on again!!!!!";
}

void CommunicationInformationTable::on_pushButton_2_clicked()
{
    // The button shows the current format, so pressing it asks for the other one: "Full messages"
    // requests 0 (headers); anything else requests 1.
    const int format = ui->pushButton_2->text() == fullMessagesText ? 0 : 1;
    comms->setDataFormat(format);
    comms->serializeSingleProperty(dataFormatProperty, format);
}

void CommunicationInformationTable::on_pushButton_clicked()
{
    // As with the format button, the text shown decides the requested direction: "Output" requests
    // 1.
    const int direction = ui->pushButton->text() == outputText ? 1 : 0;
    comms->setDataDirection(direction);
    comms->serializeSingleProperty(dataDirectionProperty, direction);
}

void CommunicationInformationTable::on_tableWidget_cellPressed(int row, int column)
{
    // Pressing the pinned row releases the pin.
    if (pinned && row == 0) {
        unpin();
        return;
    }
    QTableWidgetItem *pressed = ui->tableWidget->item(row, column);
    if (!pressed)
        return;
    pinned = true;
    QString text = pressed->text();
    // The header is the text before the first comma: "ABC,1,2" pins "ABC". Text with no comma is
    // the header itself, so "..." marks that a full message is awaited.
    pinnedHeader = text.section(QLatin1Char(','), 0, 0);
    if (text == pinnedHeader)
        text += QStringLiteral("...");
    // Pinning in the four-column view also requests full messages.
    if (ui->tableWidget->columnCount() == 4)
        on_pushButton_2_clicked();
    QTableWidgetItem *first = ui->tableWidget->item(0, 0);
    first->setText(text);
    first->setSelected(true);
}

void CommunicationInformationTable::changeSourceChannel(int ch_number)
{
    changeDisplayedChannel(ch_number);
    // Only a shown table with a channel that has a name sends the new number; otherwise only the
    // display is updated.
    if (isVisible() && isChannelNumber(ch_number)) {
        comms->setChannelNumber(ch_number);
        comms->serializeCurrentValue(channelNumberProperty);
    }
}

void CommunicationInformationTable::showEvent(QShowEvent *event)
{
    // Turning monitoring on, when it is off, also sends the channel whose name is shown.
    if (comms->CommsInfoOn() == 0) {
        // The shown name is always one of the list.
        comms->setChannelNumber(channelNames.indexOf(channelName));
        comms->setCommsInfoOn(1);
        comms->serializeForSending(QStringList());
    }
    // The display is rebuilt from the object's current values; the format step also rebuilds the
    // columns.
    changeDisplayedChannel(comms->ChannelNumber());
    changeDisplayedDirection(comms->DataDirection());
    changeDisplayedFormat(comms->DataFormat());
    updateTitle();
    QWidget::showEvent(event);
}

void CommunicationInformationTable::hideEvent(QHideEvent *event)
{
    // Switching off sends only the CommsInfoOn property.
    unpin();
    comms->setCommsInfoOn(0);
    comms->serializeSingleProperty(commsInfoOnProperty, 0);
    QWidget::hideEvent(event);
}
