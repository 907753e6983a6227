#include "screens/diagnostics/scope/echoscopewidget.h"

#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "echogram/eshistorypoint.h"

#include "scopelines.h"
#include "vgrtestmain.h"

namespace {

QString lineText()
{
    ESHistoryPoint record;
    QString text = QStringLiteral(
        "05-03-2019,12-00-00-000,12.4,10.9,13.1,50,3,0,18.2,7.5,112,1,6,2.3,40,205,12");
    record.deserialize(text);
    return record.serializeWithoutLineBreaks();
}

} // namespace

// The junction box sends a raw line per ping and channel; a shown scope takes
// each one while its redraw waits, a hidden one drops it. A redraw draws the
// whole picture of 800 x 448 with 2500 noisy samples per trace.
class BenchEchoScopeWidget : public QObject
{
    Q_OBJECT

private slots:
    void rawLine_data();
    void rawLine();
    void updateImage_data();
    void updateImage();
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
    const QByteArray buffer
        = vgrtest::scopeRawBuffer(1, 20, vgrtest::echoLineSamples(1500, 190, 35, 3));
    const QString info = lineText();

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

void BenchEchoScopeWidget::updateImage_data()
{
    QTest::addColumn<int>("typeClicks");
    QTest::addColumn<bool>("otherChannel");
    QTest::newRow("Raw") << 0 << false;
    QTest::newRow("Raw with the other channel") << 0 << true;
    QTest::newRow("Both") << 2 << false;
}

// Both never shows the other channel (choosing Both hides it), so the
// heaviest pictures are Both and Raw with the other channel: two traces of
// 2500 samples and the TVG curve each.
void BenchEchoScopeWidget::updateImage()
{
    QFETCH(int, typeClicks);
    QFETCH(bool, otherChannel);
    ESTransducerSelectSetup *select
        = ESDataClass::instance()->getSetup()->SetupSetup()->TransducerSelectSetup();
    select->TransducerSetup1()->setRange(4);
    EchoScopeWidget scope;
    scope.resize(800, 448);
    scope.layoutControls();
    scope.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scope));
    const QString info = lineText();
    for (int channel : { 1, 0 }) {
        const QByteArray samples
            = vgrtest::echoLineSamples(1500 - 200 * channel, 190, 35, quint32(5 + channel));
        scope.setDataBuffer(
            vgrtest::scopeRawBuffer(quint16(1 + 1000 * channel), 4, samples), info, channel);
        scope.setFilteredDataBuffer(vgrtest::filteredLineSamples(samples), QString(), channel);
    }
    for (int i = 0; i < typeClicks; ++i)
        QMetaObject::invokeMethod(&scope, "changeDataTypeClicked");
    if (otherChannel)
        QMetaObject::invokeMethod(&scope, "showOtherChButtonClicked");
    QCOMPARE(scope.showOtherChannel(), otherChannel);
    QBENCHMARK
    {
        scope.updateImage();
    }
}

VGR_TEST_MAIN(BenchEchoScopeWidget)
#include "bench_echoscopewidget.moc"
