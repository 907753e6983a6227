/*
 * Builds the interface picker with fixed geometry and fills its list with the interfaces that are
 * up. On Confirm it switches to the loading view, emits the chosen name and closes.
 */
#include "core/networkselectwidget.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QNetworkInterface>
#include <QPushButton>

NetworkSelectWidget::NetworkSelectWidget(QWidget *parent) : QWidget(parent)
{
    // A name the caller has already given the widget is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("NetworkSelectWidget"));
    resize(240, 131);
    setWindowIcon(QIcon(QStringLiteral(":/Resources/quelmar-no-background.jpg")));
    // A title bar without close, minimize or maximize buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(QRect(20, 10, 200, 30));
    label->setMinimumSize(QSize(5, 5));
    label->setWordWrap(true);

    comboBox = new QComboBox(this);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setGeometry(QRect(20, 50, 200, 30));
    comboBox->setCurrentText(QString());

    pushButton = new QPushButton(this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setGeometry(QRect(20, 90, 100, 30));

    setWindowTitle(tr("Quelmar Tandem series: Network Selection"));
    label->setText(
        tr("Please select network connection for\n communication with Quelmar products."));
    pushButton->setText(tr("Confirm"));
    // Connects on_pushButton_clicked to the button's clicked signal by the object name
    // "pushButton", so that name must be set before this call.
    QMetaObject::connectSlotsByName(this);

    loadMessage = QStringLiteral("Loading...");
    // Interfaces that are down are left out. With none up, the list stays empty and Confirm emits
    // an empty name.
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        if (networkInterface.flags().testFlag(QNetworkInterface::IsUp))
            comboBox->addItem(networkInterface.humanReadableName());
    }
}

void NetworkSelectWidget::setLoadMessage(const QString &text)
{
    loadMessage = text;
}

void NetworkSelectWidget::showLoading()
{
    setWindowTitle(QStringLiteral("Quelmar Tandem Series"));
    comboBox->setEnabled(false);
    comboBox->hide();
    pushButton->setEnabled(false);
    pushButton->hide();
    // Spreads the label over the window less a 10-pixel margin on each side; at the starting 240
    // by 131 size that is 220 by 111.
    label->setGeometry(10, 10, width() - 20, height() - 20);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setText(loadMessage);
    label->setStyleSheet(QStringLiteral("font-size: 25px"));
    // The start-up that follows keeps the event loop from painting.
    repaint();
}

void NetworkSelectWidget::on_pushButton_clicked()
{
    // The loading view is shown before the signal, so it is on screen while the receiver works;
    // close follows only once the emit returns.
    showLoading();
    emit networkName(comboBox->currentText());
    close();
}
