/*
 * Tests Printer, which lays echogram images onto pages of one PDF and marks onto pages of another.
 * Each test drives a Printer living in its own thread through Job. Images go in by blocking queued
 * calls and marks by plain queued calls. Leaving the Job's scope deletes the composer in its
 * thread and waits for that thread, and only then are the files read. The cases cover page-space
 * accounting, the text and page counts of a job's files, mark colours, time-axis labels, and an
 * echogram file that cannot be created.
 */
#include "echogram/printer.h"

#include "logcapture.h"
#include "pdffiles.h"
#include "vgrtestmain.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPicture>
#include <QThread>

#include <memory>

namespace {

// Start time shared by the images and the base for every time-axis row.
const QDateTime imageTime(QDate(2024, 3, 5), QTime(14, 3, 10), Qt::UTC);

// An echogram strip of the given length as the printable echogram records
// it: columns (600 - length) to 599 of a 600 x 500 canvas.
QPicture strip(int length, QColor color = QColor(170, 90, 40))
{
    QPicture picture;
    QPainter painter(&picture);
    painter.fillRect(QRect(600 - length, 0, length, 500), color);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(600 - length, 200, 599, 260);
    painter.end();
    // Sets the bounding rectangle to the strip's columns explicitly rather than keeping the one
    // computed from the drawing, whose 3-pixel pen could reach past it.
    picture.setBoundingRect(QRect(QPoint(600 - length, 0), QPoint(599, 499)));
    return picture;
}

// Builds an image record with a strip, a bar with the same bounds, and fixed navigation and
// transducer texts; range, unit, continuation and times vary per call.
ImageData image(int length, int range, bool continuation = false,
    const QString &unit = QStringLiteral("m"), QDateTime start = imageTime,
    QDateTime end = QDateTime())
{
    ImageData data;
    data.echoPicture = strip(length);
    QPicture bar;
    QPainter painter(&bar);
    painter.setPen(QPen(Qt::green, 5));
    painter.drawLine(600 - length, 498, 599, 498);
    painter.end();
    bar.setBoundingRect(data.echoPicture.boundingRect());
    data.barPicture = bar;
    data.startTime = start;
    // Without an end, one second per column: length 400 from 14:03:10 ends at 14:09:50.
    data.endTime = end.isValid() ? end : start.addSecs(length);
    data.navigation = { QStringLiteral("57.7012°"), QStringLiteral("11.9375°"),
        QStringLiteral("12.1 kn"), QStringLiteral("N/A"), QStringLiteral("11.8 kn"),
        QStringLiteral("271.5°"), QStringLiteral("0.4°/min") };
    data.transducer = { QStringLiteral("1"), QStringLiteral("50kHz"), QStringLiteral("6"),
        QStringLiteral("100%"), QStringLiteral("50%"), QStringLiteral("TR-50") };
    data.depthRange = range;
    data.depthUnit = unit;
    data.continuation = continuation;
    return data;
}

MarkData mark(const QString &message, const QString &depth = QStringLiteral("12.5 m"))
{
    // The time text is fixed, with three spaces between date and time.
    return { message, QStringLiteral("05 Mar 2024   14:03:59 (UTC)"), depth };
}

// Pixels of exactly that colour in the picture.
int pixelsOf(const QImage &picture, QColor color)
{
    int count = 0;
    // Converting to RGB32 lets each scan line be read as QRgb whatever format the page was
    // rendered in; only exact colour matches count.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            count += QColor(line[x]) == color ? 1 : 0;
    }
    return count;
}

} // namespace

class TstPrinter : public QObject
{
    Q_OBJECT

private slots:
    void pageFill_data();
    void pageFill();
    void filesOfAJob();
    void marksAreColouredByTheirText_data();
    void marksAreColouredByTheirText();
    void timeAxis_data();
    void timeAxis();
    void fileThatCannotBeCreatedIsLogged();

private:
    // A composer in a worker thread of its own, as a printable echogram
    // runs it; finish() deletes it there and waits for its thread.
    struct Job
    {
        // Members are built in declaration order, so the mutex and thread exist before the
        // composer gets the mutex's address.
        Job(const QString &echogram, const QString &marks)
            : composer(new Printer(0, echogram, marks, 100, &mutex))
        {
            // Moved before the thread starts, so its queued calls run in the worker thread from
            // the first one on.
            composer->moveToThread(&thread);
            thread.start(QThread::LowPriority);
        }
        // Tests end a job by closing the block that holds it.
        ~Job() { finish(); }
        void append(const ImageData &data)
        {
            // Returns only after appendImage has run in the worker thread, so composer state can
            // be read right afterwards; called from the worker thread itself, this would deadlock.
            QMetaObject::invokeMethod(
                composer, "appendImage", Qt::BlockingQueuedConnection, Q_ARG(ImageData, data));
        }
        void append(const MarkData &data)
        {
            // Not waited for; these calls still run, in order, before the deleteLater queued by
            // finish().
            QMetaObject::invokeMethod(
                composer, "appendMark", Qt::QueuedConnection, Q_ARG(MarkData, data));
        }
        void finish()
        {
            // A second call does nothing, so an explicit finish() followed by the destructor is
            // harmless.
            if (!composer)
                return;
            // Queued behind any pending appends, so all of them reach the composer before it is
            // deleted.
            QMetaObject::invokeMethod(composer, "deleteLater", Qt::QueuedConnection);
            composer = nullptr;
            // Blocks until the worker thread has ended; the files are inspected only after this.
            thread.wait();
        }

        // Shared with the composer; the test thread locks it before reading composer state.
        QMutex mutex;
        QThread thread;
        Printer *composer;
    };
};

void TstPrinter::pageFill_data()
{
    // Images as length/range/continuation; a length of -1 fills the page up
    // to where it is finished, -2 to one short of that.
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<int>("fillBeyondEnd");
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("finished");
    // A single 300-column image leaves a fill of 300.
    QTest::newRow("one image") << QStringList { "300/50/0" } << 0 << 300 << false;
    QTest::newRow("same range shares the run")
        << QStringList { "300/50/0", "200/50/0" } << 0 << 500 << false;
    // 300 + 200 columns plus 60 more, since the second image's range differs.
    QTest::newRow("new range starts a run after a gap")
        << QStringList { "300/50/0", "200/100/0" } << 0 << 560 << false;
    // The same pair with continuation set fills exactly 500, with nothing added.
    QTest::newRow("continuation rescales instead")
        << QStringList { "300/50/0", "200/100/1" } << 0 << 500 << false;
    // Expected fill is pageEnd − 1 and the page stays open.
    QTest::newRow("one short of the page end")
        << QStringList { "300/50/0", "-2/50/0" } << -1 << 0 << false;
    // The page is finished and the expected fill is 0.
    QTest::newRow("reaching the page end finishes it")
        << QStringList { "300/50/0", "-1/50/0" } << 0 << 0 << true;
    // After a finished page, the 120-column image is the only fill counted.
    QTest::newRow("the next image starts a new page")
        << QStringList { "300/50/0", "-1/50/0", "120/20/0" } << 0 << 120 << false;
}

void TstPrinter::pageFill()
{
    QFETCH(QStringList, images);
    QFETCH(int, fillBeyondEnd);
    QFETCH(int, fill);
    QFETCH(bool, finished);

    Job job(QDir::current().absoluteFilePath(QStringLiteral("fill.pdf")),
        QDir::current().absoluteFilePath(QStringLiteral("fill_marks.pdf")));
    const int pageHeight = job.composer->pageHeight();
    // The last usable column of a page, which the -1 and -2 lengths aim at.
    const int pageEnd = pageHeight - 100 - Printer::gap;
    // Keeps the computed lengths sensible: after the 300-column image, pageEnd − 300 is still
    // above 300.
    QVERIFY(pageEnd > 600);
    int used = 0;
    for (const QString &entry : images) {
        const QStringList fields = entry.split(QLatin1Char('/'));
        int length = fields.at(0).toInt();
        if (length < 0)
            length = pageEnd - used + (length == -1 ? 0 : -1);
        used += length;
        job.append(image(length, fields.at(1).toInt(), fields.at(2) == QLatin1String("1")));
    }
    // For example, a fillBeyondEnd of -1 expects pageEnd − 1 even though the row's fill is 0.
    const int expectedFill = fillBeyondEnd != 0 ? pageEnd + fillBeyondEnd : fill;
    QMutexLocker locker(&job.mutex);
    QCOMPARE(job.composer->isPageFinished(), finished);
    // Remaining space is the page height less the fill and two gaps; with a height of 1200, a gap
    // of 20 and a fill of 300, that is 860.
    QCOMPARE(job.composer->remainingPageSpace(), pageHeight - expectedFill - 2 * Printer::gap);
}

void TstPrinter::filesOfAJob()
{
    const QString echogram = QDir::current().absoluteFilePath(QStringLiteral("echogram.pdf"));
    const QString marks = QDir::current().absoluteFilePath(QStringLiteral("marks.pdf"));
    {
        Job job(echogram, marks);
        // The three images add up to 750 columns and are consecutive in time; the second continues
        // the first at a new range, and the third uses feet.
        job.append(image(400, 50, false, QStringLiteral("m"), imageTime));
        job.append(image(150, 100, true, QStringLiteral("m"), imageTime.addSecs(400)));
        job.append(image(200, 20, false, QStringLiteral("ft"), imageTime.addSecs(550)));
        job.append(mark(QStringLiteral("Alarm Shallow")));
        // Marks include an empty message, text that looks like markup, a 10240-character message
        // and a warning, and all must still fit one marks page.
        job.append(mark(QString(), QStringLiteral("no depth")));
        job.append(mark(QStringLiteral("<b>bold</b> &amp; <i>")));
        job.append(mark(QString(10240, QLatin1Char('x'))));
        job.append(mark(QStringLiteral("Warning Depth")));
    }
    QVERIFY(vgrtest::isCompletePdf(echogram));
    QVERIFY(vgrtest::isCompletePdf(marks));
    QCOMPARE(vgrtest::pdfPageCount(echogram), 1);
    QCOMPARE(vgrtest::pdfPageCount(marks), 1);

    const QString echogramText = vgrtest::pdfText(echogram);
    // Header, date, start time, navigation and transducer texts must all appear on the echogram
    // page.
    for (const char *expected : { "VGR200 Quelmar EchoSounder, Channel 1", "05 Mar 2024",
             "14:03:10 (UTC)", "57.7012°", "271.5°", "TR-50", "50kHz", "STW LOG:" })
        QVERIFY2(echogramText.contains(QString::fromUtf8(expected)), expected);

    const QString marksText = vgrtest::pdfText(marks);
    for (const char *expected : { "VGR200 Quelmar EchoSounder, Channel 1", "Date and Time", "Depth",
             "Message", "Alarm Shallow", "no depth", "<b>bold</b> &amp; <i>", "Warning Depth",
             "05 Mar 2024 14:03:59 (UTC)" })
        QVERIFY2(marksText.simplified().contains(QString::fromUtf8(expected)), expected);

    // Keeping each file with a picture must succeed and name a result.
    QVERIFY(!vgrtest::keepPdfWithPicture(echogram, QStringLiteral("printer_echogram")).isEmpty());
    QVERIFY(!vgrtest::keepPdfWithPicture(marks, QStringLiteral("printer_marks")).isEmpty());
}

void TstPrinter::marksAreColouredByTheirText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QColor>("color");
    const QColor red(255, 0, 0);
    const QColor orange(255, 128, 0);
    // Red for messages starting "Alarm" or "Alr", orange for "Warn"; the lowercase row and an
    // ordinary mark expect no colour.
    QTest::newRow("Alarm") << QStringLiteral("Alarm Deep") << red;
    QTest::newRow("Alr") << QStringLiteral("Alr 012") << red;
    QTest::newRow("Warn") << QStringLiteral("Warning Shallow") << orange;
    QTest::newRow("small letters stay black") << QStringLiteral("alarm warn alr") << QColor();
    QTest::newRow("ordinary mark") << QStringLiteral("Manual Mark 3") << QColor();
}

void TstPrinter::marksAreColouredByTheirText()
{
    QFETCH(QString, message);
    QFETCH(QColor, color);
    const QString marks = QDir::current().absoluteFilePath(QStringLiteral("colour.pdf"));
    {
        Job job(QDir::current().absoluteFilePath(QStringLiteral("colour_echogram.pdf")), marks);
        job.append(mark(message, QStringLiteral("WWWWWWWW")));
    }
    const QImage page = vgrtest::pdfFirstPage(marks);
    QVERIFY(!page.isNull());
    const int red = pixelsOf(page, QColor(255, 0, 0));
    const int orange = pixelsOf(page, QColor(255, 128, 0));
    // Uncoloured marks must leave no red or orange pixel anywhere on the page.
    if (!color.isValid()) {
        QCOMPARE(red + orange, 0);
        return;
    }
    // More than 20 pixels in the expected colour, and every red or orange pixel is that colour, so
    // the other colour is absent.
    QVERIFY(pixelsOf(page, color) > 20);
    QCOMPARE(red + orange, pixelsOf(page, color));
}

void TstPrinter::timeAxis_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("absent");
    const QDateTime start = imageTime;
    // 14:03:10 to 14:16:10 must show only the five-minute labels inside the span.
    QTest::newRow("labels every five minutes")
        << start << start.addSecs(13 * 60) << QStringList { "14:05", "14:10", "14:15" }
        << QStringList { "14:04", "14:06", "14:20" };
    // The span runs from 14:06:00 to 14:07:00 and holds no five-minute mark, so 14:05 must not
    // appear.
    QTest::newRow("no label before the first whole minute")
        << start.addSecs(170) << start.addSecs(230) << QStringList {} << QStringList { "14:05" };
    // 7200 s ends at 16:03:10 and is still labelled, through 16:00.
    QTest::newRow("two hours") << start << start.addSecs(7200) << QStringList { "14:05", "16:00" }
                               << QStringList {};
    // One second longer, and no labels at all.
    QTest::newRow("more than two hours: no axis")
        << start << start.addSecs(7201) << QStringList {} << QStringList { "14:05", "16:00" };
    QTest::newRow("shorter than a second") << start.addSecs(100) << start.addSecs(100).addMSecs(400)
                                           << QStringList {} << QStringList { "14:05" };
    // An end before the start must produce no labels either way.
    QTest::newRow("ends before it starts") << start.addSecs(100) << start.addSecs(-300)
                                           << QStringList {} << QStringList { "14:05", "14:00" };
}

void TstPrinter::timeAxis()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, absent);
    const QString echogram = QDir::current().absoluteFilePath(QStringLiteral("axis.pdf"));
    {
        Job job(echogram, QDir::current().absoluteFilePath(QStringLiteral("axis_marks.pdf")));
        job.append(image(500, 50, false, QStringLiteral("m"), start, end));
    }
    QVERIFY(vgrtest::isCompletePdf(echogram));
    const QString text = vgrtest::pdfText(echogram);
    QVERIFY(!text.isEmpty());
    for (const QString &label : labels)
        QVERIFY2(text.contains(label), qPrintable(label));
    for (const QString &label : absent)
        QVERIFY2(!text.contains(label), qPrintable(label));
    // Only the first row also keeps a picture of its page.
    if (QByteArray(QTest::currentDataTag()) == "labels every five minutes")
        QVERIFY(!vgrtest::keepPdfWithPicture(echogram, QStringLiteral("printer_axis")).isEmpty());
}

void TstPrinter::fileThatCannotBeCreatedIsLogged()
{
    // A relative path inside a missing folder, so the echogram file cannot be created.
    const QString echogram = QStringLiteral("no_such_folder/echogram.pdf");
    const QString marks = QDir::current().absoluteFilePath(QStringLiteral("marks_ok.pdf"));
    vgrtest::LogCapture log;
    {
        Job job(echogram, marks);
        job.append(image(300, 50));
    }
    QVERIFY(!QFile::exists(echogram));
    // The marks file of the same job is still written in full.
    QVERIFY(vgrtest::isCompletePdf(marks));
    // The failure is logged exactly once for the whole job.
    QCOMPARE(log.lines()
                 .filter(QStringLiteral("Printer: cannot write no_such_folder/echogram.pdf"))
                 .size(),
        1);
}

VGR_TEST_MAIN(TstPrinter)
#include "tst_printer.moc"
