// test-constants: HW=JB SW=JB
#include "echogram/multiplees_transducersbuffer.h"

#include "echolinefixture.h"
#include "vgrtestmain.h"

using namespace echoline;

// The intake in the junction box role: no echo scope, and raw logging
// following the history setting even on the desktop.
class TstMultipleEsTransducersBufferJb : public QObject
{
    Q_OBJECT

private slots:
    void noScopeOutput_data();
    void noScopeOutput();
};

// Worked: a raw line is logged with loggingToDisk 1 and rawDataLogging 0, and not with 0 and 1. On
// the desktop, only loggingToDisk 0 logs.
void TstMultipleEsTransducersBufferJb::noScopeOutput_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("loggingToDisk");
    QTest::addColumn<int>("rawDataLogging");
    QTest::addColumn<int>("logged");
    QTest::newRow("raw, Loop") << "Raw" << 1 << 0 << 1;
    QTest::newRow("raw, Stop") << "Raw" << 0 << 1 << 0;
    QTest::newRow("filtered") << "Fil" << 0 << 0 << 0;
}

void TstMultipleEsTransducersBufferJb::noScopeOutput()
{
    QFETCH(QString, tag);
    QFETCH(int, loggingToDisk);
    QFETCH(int, rawDataLogging);
    QFETCH(int, logged);
    setRawLogging(loggingToDisk, rawDataLogging);
    // In this role nothing reaches either scope, sigES_NewData or the stores, whatever the tag.
    Intake intake;
    intake.addData(tag, record(5.0, "08-30-00-250"), 0);
    QCOMPARE(intake.logger.size(), logged);
    QCOMPARE(intake.rawScope.size(), 0);
    QCOMPARE(intake.filteredScope.size(), 0);
    QCOMPARE(intake.newData.size(), 0);
    QCOMPARE(intake.linesIn(0), 0);
}

VGR_TEST_MAIN(TstMultipleEsTransducersBufferJb)
#include "tst_multiplees_transducersbufferjb.moc"
