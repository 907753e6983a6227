#ifndef PRINTABLEECHOGRAMWIDGET_H
#define PRINTABLEECHOGRAMWIDGET_H

#include "echogram/abstractechogramdrawingwidget.h"
#include "echogram/printer.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPicture>
#include <QPointer>
#include <QString>
#include <QVector>

class QThread;

// The off-screen echogram of one channel that turns its echo lines into PDF
// files. Lines only count up; an image (echogram strip with bottom trace and
// shallow-alarm line, validity bar and mark labels, as recordings) is drawn
// from the "10 min" store when it is handed over to the page composer of the
// running print job. A job ends after a finished page or its 3600th line;
// its composer then writes the echogram and the marks file in its own
// thread, and both paths are announced once the files are complete. One job
// is always open; at destruction the last one is finished, waited for and
// announced as well.
class PrintableEchogramWidget : public AbstractEchogramDrawingWidget
{
    Q_OBJECT

public:
    static constexpr int maximumImageLines = 600;
    static constexpr int linesPerJob = 3600;
    static constexpr int pageReserve = 100;

    explicit PrintableEchogramWidget(int channel, QWidget *parent = nullptr);
    ~PrintableEchogramWidget() override;

    static QString echogramDirectory(int channel);
    static QString marksDirectory(int channel);
    static QString numberFilePath(int channel);

signals:
    void echogramFileReady(QString file_path);
    void marksFileReady(QString file_path);

public slots:
    void slotChangeDepthRange(int range_enum_index) override;

protected slots:
    void newDataReceived(int channel);
    void alarmShallowChanged(float value);
    void changeOffset(float value);
    void alarmWithOffsetChanged();
    void setDepthValue(float);
    void processMark(int channel, QString mark, QDateTime, QString depth);

protected:
    // Hands the current image over, ends the running job, waits for every
    // print thread and announces the files not announced yet. Called by the
    // destructor; afterwards no job is open.
    void finishPrintJobs();
    // Passes a finished image to the running job's composer and returns when
    // the composer has counted it.
    virtual void handOverImage(const ImageData &image);

private slots:
    void depthUnitChanged();

private:
    // The two files of one job, and whether they have been announced.
    struct Job
    {
        QString echogramPath;
        QString marksPath;
        bool announced = false;
    };

    void startNewPrintJob();
    void readFileNumber();
    void saveFileNumber();
    // What an image is drawn from, copied from the store under its lock so
    // that the store is free again before any drawing.
    struct StoreCopy
    {
        struct Run
        {
            // The lines as rows, the newest first.
            QImage lines;
            int count = 0;
            float range = 0.0f;
        };
        QVector<Run> runs;
        int lineLength = 0;
        // The left-most column of the image.
        int x = 0;
        // Depths of the columns firstColumn to depthCount - 1.
        QVector<float> depths;
        int firstColumn = 0;
        int depthCount = 0;
    };

    void renderPendingLines();
    void copyPendingLines(StoreCopy &copy);
    // Places the runs of the image in the strip.
    void placeEchoRuns(const StoreCopy &copy);
    void drawTraceAndBar(QPainter &echoPainter, const StoreCopy &copy);
    void drawAlarmLine(QPainter &painter, int firstColumn);
    // Returns true when the composer reported a finished page.
    bool flushImage();
    void resetAlarmLine();
    void resetPageRange();
    void setPageCapacity(int remainingSpace);
    void applyRange(int range_enum_index);
    void buildHeaderData();
    void announceJob(int jobNumber);
    void connectSources();

    QVector<EchoRun> echoRuns;
    QPicture echoPicture;
    QPicture barPicture;
    QPicture marksPicture;
    QString echogramDir;
    QString marksDir;
    int fileNumber = 0;
    QString numberFile;
    Printer *composer = nullptr;
    QList<QThread *> printThreads;
    QThread *currentThread = nullptr;
    QMutex printMutex;
    int linesInJob = 0;
    int pendingLines = 0;
    int pageCapacity = maximumImageLines;
    int remainingPageSpace = 0;
    int linesInPicture = 0;
    bool renderAllowed = false;
    float imageRange = 0.0f;
    float imageRangeInUnit = 0.0f;
    int imageUnit = 0;
    bool forcedRangeUpdate = false;
    float smallestRange = 9999.0f;
    float largestRange = 0.0f;
    bool headerPending = true;
    const int barWidth = 5;
    bool continuation = false;
    NavigationData navigationData;
    TransducerData transducerData;
    QList<float> alarmValues;
    QList<int> alarmPositions;
    QDateTime imageStartTime;
    // Every job of this widget by number, until its files are announced.
    QMap<int, Job> jobs;
};

#endif // PRINTABLEECHOGRAMWIDGET_H
