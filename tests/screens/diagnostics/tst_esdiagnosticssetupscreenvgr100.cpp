// test-constants: PRODUCT=VGR100
#include "screens/diagnostics/esdiagnosticssetupscreen.h"

#include "widgets/informationwidget.h"

#include "modeltexts.h"
#include "vgrtestmain.h"

#include <QTableWidget>

// The diagnostics page of the single-channel product, whose transceiver
// sits in the display unit: its supply rows replace the junction box's.
class TstESDiagnosticsSetupScreenVgr100 : public QObject
{
    Q_OBJECT

private slots:
    void supplyRows();
};

void TstESDiagnosticsSetupScreenVgr100::supplyRows()
{
    ESDiagnosticsSetupScreen page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QTableWidget *table = page.findChild<InformationWidget *>("info_widget")->tableWidget();
    // The widget pads its cells with a blank.
    QStringList names = vgrtest::columnTexts(*table->model(), 0);
    QStringList values = vgrtest::columnTexts(*table->model(), 2);
    for (QStringList *texts : { &names, &values }) {
        for (QString &text : *texts)
            text = text.trimmed();
    }
    QCOMPARE(names,
        QStringList({ "Display 24V Measurement", "Display 5V Measurement",
            "Display 3V3 Measurement", "Transceiver 5V Measurement", "Transceiver Power Supply",
            "Transceiver 30V Measurement", "Transceiver Transmitted DC" }));
    QCOMPARE(values, QVector<QString>(7, QStringLiteral("-/-")).toList());
}

VGR_TEST_MAIN(TstESDiagnosticsSetupScreenVgr100)
#include "tst_esdiagnosticssetupscreenvgr100.moc"
