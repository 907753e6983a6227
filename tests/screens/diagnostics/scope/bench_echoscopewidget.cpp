#include "screens/diagnostics/scope/echoscopewidget.h"

#include "echogram/eshistorypoint.h"

#include <QtEndian>

#include "vgrtestmain.h"

// The junction box sends a raw line per ping and channel; a shown scope takes
// each one while its redraw waits, a hidden one drops it.
class BenchEchoScopeWidget : public QObject
{
    Q_OBJECT

private slots:
    void rawLine_data();
    void rawLine();
};

void BenchEchoScopeWidget::rawLine_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown, inside the redraw window") << true;
    QTest::newRow("hidden") << false;
}

void BenchEchoScopeWidget::rawLine()
{
    QFETCH(bool, shown);
    QByteArray buffer(36 + 5000 + 5, '\0');
    qToLittleEndian<quint16>(1, buffer.data() + 10);
    qToLittleEndian<quint16>(20, buffer.data() + 22);
    for (int i = 0; i < 2500; ++i)
        qToLittleEndian<quint16>(quint16(i * 7), buffer.data() + 36 + 2 * i);
    ESHistoryPoint record;
    QString text = QStringLiteral(
        "05-03-2019,12-00-00-000,12.4,10.9,13.1,50,3,0,18.2,7.5,112,1,6,2.3,40,205,12");
    record.deserialize(text);
    const QString info = record.serializeWithoutLineBreaks();

    EchoScopeWidget scope;
    scope.resize(800, 448);
    scope.layoutControls();
    if (shown) {
        scope.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scope));
        // The first request draws and opens the 20 ms window; no event runs
        // during the measurement, so every later line only waits for it.
        scope.scheduleImageUpdate();
        QVERIFY(scope.isRedrawPending());
    }
    QBENCHMARK
    {
        scope.setDataBuffer(buffer, info, 0);
    }
    QCOMPARE(scope.rawSamples().isEmpty(), !shown);
}

VGR_TEST_MAIN(BenchEchoScopeWidget)
#include "bench_echoscopewidget.moc"
