// test-constants: PRODUCT=VGR100
#include "screens/diagnostics/history/eshistorywidget.h"

#include "datamodel/esdataclass.h"
#include "datamodel/eshistorysetup.h"
#include "datamodel/essetup.h"
#include "datamodel/markclass.h"
#include "echogram/markswidget.h"

#include "historygraphfixture.h"
#include "vgrtestmain.h"

using namespace historygraph;

// The one-channel product marks its echogram with any channel number: its
// history graph shows the marks of every channel.
class TstESHistoryWidgetVgr100 : public QObject
{
    Q_OBJECT

private slots:
    void marksOfEveryChannelShown();
};

// The graph is shown for channel 0 and then sent a mark for channel 1, so the mark's text can only
// appear if marks of every channel are taken.
void TstESHistoryWidgetVgr100::marksOfEveryChannelShown()
{
    // History recording is set to 0 before the logger and the graph are made from it.
    ESDataClass::instance()->getSetup()->HistorySetup()->setRecording(0);
    auto source = logger();
    auto graph = shownGraph(source.get(), 0);
    MarkClass *marks = ESDataClass::instance()->getMarkObject();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The last argument is the mark's channel text. It differs from the shown channel 0.
    emit marks->markReceived(1, QStringLiteral("Manual mark 1"), now, QStringLiteral("12"));
    QVERIFY(
        graph->marksOverlay()->shownMarkTexts().join(' ').contains(QLatin1String("Manual mark 1")));
}

VGR_TEST_MAIN(TstESHistoryWidgetVgr100)
#include "tst_eshistorywidgetvgr100.moc"
