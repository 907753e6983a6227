#ifndef LINEPRINTING_H
#define LINEPRINTING_H

#include <QByteArray>
#include <QString>
#include <QThread>

#include <memory>

class ExternalCommandRunner;

// The values of the Printer setting of the junction box.
enum enum_Printer { LQ350, ML280, ML280eco, ML1190eco, SW, Epson_TM_T20III };

// Short text records for the receipt printer: a header with the date and the
// transducer drafts, a depth line with time, both channels' depths and the
// position, and a line per GPS source. Each record is written to a work file
// and handed to the print spooler. The printer choice and the interval of
// each record kind come from the printer settings of the junction box.
//
// The slots and the print operations run in the thread that owns the object;
// the thread body only clears the spooler queue once, 5 s after the start.
class LinePrinting : public QThread
{
    Q_OBJECT

public:
    // The runner is not owned; without one the programs are really run.
    explicit LinePrinting(const QString &temporaryFolder = QStringLiteral("/opt/Tmp_LinePrinting/"),
        ExternalCommandRunner *runner = nullptr);
    ~LinePrinting() override;

    void printHeader();
    void printDepthLine();
    void printGpsLine(int source);

    // A coordinate in NMEA form (ddmm.mmm or dddmm.mmm) as printed: degrees,
    // the printer's degree sign, minutes with three decimals and "'".
    static QByteArray formatCoordinate(float value);
    // Writes the record to the work file; false (and logged) when the file
    // could not be written completely, so that no older record is printed.
    bool printBytes(const QByteArray &bytes);

    bool isPrinterEnabled() const { return printerEnabled; }
    int depthInterval() const { return printDepthInterval; }
    int gps1Interval() const { return printGps1Interval; }
    int gps2Interval() const { return printGps2Interval; }
    QString temporaryFilePath() const { return temporaryFolder + temporaryFileName; }

public slots:
    void setPrinter(int printer);
    void setPrinter(enum_Printer printer);
    void setPrintDepth(int index);
    void setPrintGPS1(int index);
    void setPrintGPS2(int index);

protected:
    void run() override;

private:
    // Writes the record and, when that worked, prints the work file.
    void printRecord(const QByteArray &bytes);
    ExternalCommandRunner *commandRunner() const;

    QString printCommand = QStringLiteral("lp -d tm-t20III %1");
    QString temporaryFolder;
    QString temporaryFileName = QStringLiteral("PrintingLine");
    bool printerEnabled = false;
    int printDepthInterval = 0;
    int printGps1Interval = 0;
    int printGps2Interval = 0;
    int depthElapsed = 0;
    int gps1Elapsed = 0;
    int gps2Elapsed = 0;

    ExternalCommandRunner *runner;
    std::unique_ptr<ExternalCommandRunner> ownRunner;
};

#endif // LINEPRINTING_H
