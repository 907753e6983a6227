#ifndef PRINTER_H
#define PRINTER_H

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPicture>
#include <QPrinter>
#include <QRect>
#include <QString>
#include <QVector>

class DepthMarks;
class QMutex;
class QPainter;

// Position and speeds when an image began, as texts for the page header.
struct NavigationData
{
    QString latitude;
    QString longitude;
    QString sogGps;
    QString sogLog;
    QString stwLog;
    QString heading;
    QString rot;
};

// The transducer settings when an image began, as texts for the page header.
struct TransducerData
{
    QString channelNumber;
    QString frequency;
    QString gain;
    QString power;
    QString tvg;
    QString transducerType;
};

// One row of the marks table.
struct MarkData
{
    QString message;
    QString dateTime;
    QString depth;
};

// A run of echo lines of equal range in an image: the lines as rows of
// 8-bit samples with the print colours, the canvas rectangle they fill once
// turned to columns, and the part of the turned lines shown there.
struct EchoRun
{
    QImage lines;
    QRect target;
    QRect source;
};

// One image of a printable echogram: the echo runs, drawn by the composer
// within echoClip, under the echogram strip's bottom trace and alarm line,
// the bottom-validity bar and the mark labels as recordings, with the header
// snapshot taken when the image began. The runs are not recorded, since a
// recording stores each image compressed, which the main thread would pay
// for at every hand-over.
struct ImageData
{
    QVector<EchoRun> echoRuns;
    QRect echoClip;
    QPicture echoPicture;
    QPicture barPicture;
    QPicture marksPicture;
    QDateTime startTime;
    QDateTime endTime;
    NavigationData navigation;
    TransducerData transducer;
    int depthRange = 0;
    QString depthUnit;
    bool continuation = false;
};

Q_DECLARE_METATYPE(MarkData)
Q_DECLARE_METATYPE(ImageData)

// Composes the two PDF files of one print job: the echogram file, with the
// images laid out down the page under a header, a time axis and a depth
// scale, and the marks file, a table of the job's event marks. Lives in a
// worker thread of its own, reached by queued calls by name; its lists and
// page fill are guarded by the owner's print mutex. Both files are written
// when it is destroyed, after which its thread quits.
class Printer : public QObject
{
    Q_OBJECT

public:
    static constexpr int gap = 60;
    static constexpr int fontSize = 17;

    Printer(int channel, QString echogram_path, QString marks_path, int page_reserve, QMutex *mutex,
        QObject *parent = nullptr);
    ~Printer() override;

    // Page length still free for images; read by the owner under the mutex.
    int remainingPageSpace() const;
    // True while no image has been placed on the current page.
    bool isPageFinished() const;
    // The length of the page along which the images are laid out.
    int pageHeight() const;

public slots:
    void appendImage(ImageData image_data);
    void appendMark(MarkData mark_data);

private:
    void writeEchogramPdf();
    void writeMarksPdf();
    // Begins the painter on the device with the render hints off; logs and
    // returns false when the file cannot be written.
    bool beginPainter(QPainter &painter, QPrinter &device, const QString &path);
    void drawEchoRuns(QPainter &painter, const ImageData &image);
    void drawHeader(QPainter &painter, QPoint at, const ImageData &image);
    QSize drawTextColumns(
        QPainter &painter, QPoint at, const QString &labels, const QString &values);
    void drawTimeAxis(
        QPainter &painter, QPoint from, QPoint to, const QDateTime &t0, const QDateTime &t1);
    QFont normalFont(const QPainter &painter) const;
    QFont boldFont(const QPainter &painter) const;
    QFont titleFont(const QPainter &painter) const;

    QList<ImageData> images;
    const QString title;
    const int channel;
    const QString echogramPath;
    const QString marksPath;
    QPrinter printer;
    QList<float> scaleFactors;
    QList<int> gaps;
    QMutex *const mutex;
    int pageFill = 0;
    const int pageReserve;
    DepthMarks *depthScale;
    QList<MarkData> marks;
};

#endif // PRINTER_H
