/*
 * Checks that a PrintableEchogramWidgetContainer announces each PDF for logging exactly once,
 * whether settings change through the print settings object or directly on the container. Each
 * data row applies its changes, then checks that the container holds the same values as the
 * settings. It then feeds transducer lines until the first job logs its two files. Destroying the
 * container must announce four more distinct paths for the echogram and marks files of both
 * channels. Every logged file must be a complete PDF, and nothing may be sent for printing.
 */
#include "core/clockservices.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esdiagnosticssetup.h"
#include "datamodel/essetup.h"
#include "echogram/multiplees_transducersbuffer.h"
#include "echogram/printableechogramwidget.h"
#include "echogram/printableechogramwidgetcontainer.h"

#include "pdffiles.h"
#include "vgrtestmain.h"

#include <QSet>
#include <QSignalSpy>

#include <memory>

namespace {

// Returns the CX40 setup held by the singleton; the connections and the setting changes below all
// go through this one object.
ESCX40Setup *printSettings()
{
    return ESDataClass::instance()->getSetup()->CX40Setup();
}

void feed(int lines, int channel)
{
    const QString info = QStringLiteral("SD0108_C1Eco_21-03-2019,14-05-33-120,12.4,10.9,13.1,10,"
                                        "3,0,18.2,7.5,112,1.0,6.0,2.3,40,205,12");
    // Each line is 500 samples, all of value 40, sent with the same info string, so every fed line
    // is identical.
    const QByteArray samples(500, char(40));
    for (int i = 0; i < lines; ++i)
        ESDataClass::instance()->getTransducersBuffer()->addData(samples, info, channel);
}

QStringList paths(const QSignalSpy &spy)
{
    // Takes the first argument of each recorded emission, in emission order; the index checks in
    // the test rely on that order.
    QStringList list;
    for (const QList<QVariant> &arguments : spy)
        list << arguments.at(0).toString();
    return list;
}

} // namespace

class TstPrintableEchogramWidgetContainer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileIsLoggedOnce_data();
    void everyFileIsLoggedOnce();
};

void TstPrintableEchogramWidgetContainer::initTestCase()
{
    ESDataClass::instance()->getSetup()->DiagnosticsSetup()->setSimulationSpeed(2.0);
    // Fixes the clock at a known UTC time before any container exists.
    setUtcDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 3, 59), Qt::UTC), true);
}

void TstPrintableEchogramWidgetContainer::everyFileIsLoggedOnce_data()
{
    // Setting changes as "channel V", "marks V" (through the settings, as
    // the system object connects them) or "primary V".
    QTest::addColumn<QStringList>("changes");
    // With no change the container keeps its defaults, and the comparisons against the settings
    // are skipped.
    QTest::newRow("no change") << QStringList {};
    QTest::newRow("every channel choice")
        << QStringList { "channel 0", "channel 1", "channel 3", "channel 2" };
    QTest::newRow("every echogram or marks choice")
        << QStringList { "marks 1", "marks 2", "marks 0", "marks 2" };
    // Values outside the lists need no particular outcome; the container only has to match
    // whatever the settings end up holding.
    QTest::newRow("mixed, with values outside the lists")
        << QStringList { "marks 7", "channel 1", "primary 1", "marks -1", "channel 9" };
}

void TstPrintableEchogramWidgetContainer::everyFileIsLoggedOnce()
{
    QFETCH(QStringList, changes);
    auto container = std::make_unique<PrintableEchogramWidgetContainer>();
    // String-based connections are resolved at run time, and connect() returns false if either
    // signature does not exist, so a renamed signal or slot fails here.
    QVERIFY(connect(printSettings(), SIGNAL(PrintChannelChanged(int)), container.get(),
        SLOT(setPrintingChannel(int))));
    QVERIFY(connect(printSettings(), SIGNAL(PrintEchoMarksChanged(int)), container.get(),
        SLOT(setPrintingEchoOrMarks(int))));
    QSignalSpy logging(container.get(), &PrintableEchogramWidgetContainer::fileForLogging);
    QSignalSpy printing(container.get(), &PrintableEchogramWidgetContainer::fileForPrinting);

    for (const QString &change : changes) {
        const QStringList words = change.split(QLatin1Char(' '));
        // toInt() gives 0 for a malformed number.
        const int value = words.at(1).toInt();
        if (words.at(0) == QLatin1String("channel"))
            printSettings()->setPrintChannel(value);
        else if (words.at(0) == QLatin1String("marks"))
            printSettings()->setPrintEchoMarks(value);
        else
            container->setPrimaryChannel(value);
    }
    if (!changes.isEmpty()) {
        QCOMPARE(container->printingChannel(), printSettings()->PrintChannel());
        QCOMPARE(container->printingEchoOrMarks(), printSettings()->PrintEchoMarks());
    }

    // One page of channel 1 finishes its first job.
    for (int i = 0; i < 2000 && logging.isEmpty(); i += 50) {
        feed(50, 0);
        QCoreApplication::processEvents();
    }
    // Waits for both paths of the first job, the echogram and then the marks.
    QTRY_COMPARE(logging.size(), 2);
    const QStringList firstJob = paths(logging);
    QVERIFY(
        firstJob.at(0).startsWith(QLatin1String("Tmp_Pdf_Echogram_Files/Ch1/VGR200_Echogram_n")));
    QVERIFY(firstJob.at(1).startsWith(QLatin1String("Tmp_Pdf_Marks_Files/Ch1/VGR200_Marks_n")));

    // Going away announces the last files of both channels, once each.
    container.reset();
    const QStringList all = paths(logging);
    // Two paths from the first job plus four on destruction; the set check below rejects any path
    // announced twice.
    QCOMPARE(all.size(), 6);
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 6);
    QVERIFY(all.at(2).contains(QLatin1String("Echogram_Files/Ch1/")));
    QVERIFY(all.at(3).contains(QLatin1String("Marks_Files/Ch1/")));
    QVERIFY(all.at(4).contains(QLatin1String("Echogram_Files/Ch2/")));
    QVERIFY(all.at(5).contains(QLatin1String("Marks_Files/Ch2/")));
    // Each file must already be complete when destruction returns.
    for (const QString &path : all)
        QVERIFY2(vgrtest::isCompletePdf(path), qPrintable(path));
    QCOMPARE(printing.size(), 0);
}

VGR_TEST_MAIN(TstPrintableEchogramWidgetContainer)
#include "tst_printableechogramwidgetcontainer.moc"
