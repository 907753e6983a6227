/*
 * Builds tab-separated receipt records from the runtime depths, the transducer setup and the NMEA
 * date, position and quality data, and prints each one by writing it to a single reused work file
 * and running the print command on that file. Every record goes through printRecord, which prints
 * only after printBytes has written the whole record. Programs run through the injected command
 * runner, or through one the object owns when none is given. The interval setters turn a setting
 * index into seconds and clear that record's elapsed count; run() is the only work done on the
 * thread itself.
 */
#include "logging/printing/lineprinting.h"

#include "core/clockservices.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "hardware/externalcommandrunner.h"
#include "nmea/dtmdata.h"
#include "nmea/gsadata.h"
#include "nmea/nmeadata.h"
#include "nmea/rmcdata.h"
#include "nmea/zdadata.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>

#include <cmath>

namespace {

// The degree sign of the printer's default character table (PC437).
constexpr char degreeSign = char(0xF8);
// Seconds run() waits before cancelling the spooler queue.
constexpr unsigned long cancelDelaySeconds = 5;

// With "-a" every queued job is cancelled, not only the ones this object sent.
const QString cancelProgram = QStringLiteral("cancel");
const QStringList cancelArguments = { QStringLiteral("-a") };

// Seconds between records for the setting's index (OFF;1s;10s;1m;10m;30m;60m).
int intervalSeconds(int index)
{
    // Index 3 gives 60 s; an index outside 0..6 gives 0, the same as OFF.
    static const int seconds[] = { 0, 1, 10, 60, 600, 1800, 3600 };
    if (index < 0 || index >= int(sizeof(seconds) / sizeof(seconds[0])))
        return 0;
    return seconds[index];
}

// The label of a transducer's position (Fwd;Aft;Port;Strb;Not_Connected);
// empty for a value the setting cannot take.
QString positionLabel(int position)
{
    // The list follows the setting's order, so position 4 prints as "NC"; QStringList::value gives
    // an empty string below zero or past the end.
    static const QStringList labels = { QStringLiteral("Fwd"), QStringLiteral("Aft"),
        QStringLiteral("Port"), QStringLiteral("Strb"), QStringLiteral("NC") };
    return labels.value(position);
}

// Number 1 selects the first transducer setup; every other number selects the second.
const EsTransducerSetup *transducer(int number)
{
    const ESTransducerSelectSetup *transducers
        = ESDataClass::instance()->getSetup()->SetupSetup()->TransducerSelectSetup();
    return number == 1 ? transducers->TransducerSetup1() : transducers->TransducerSetup2();
}

// Characters outside Latin-1 become '?' in the printed bytes.
QByteArray text(const QString &value)
{
    return value.toLatin1();
}

// Fixed notation rounded to one decimal: 3.26 gives "3.3".
QByteArray oneDecimal(double value)
{
    return QByteArray::number(value, 'f', 1);
}

// A depth the runtime does not mark valid prints as "NA"; 12.34 prints as "12.3m".
QByteArray depthText(const QString &name)
{
    const ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    if (!runtime->isPropertyValid(name))
        return QByteArrayLiteral("NA");
    return oneDecimal(runtime->property(qPrintable(name)).toDouble()) + 'm';
}

// The missing text lets each caller pad its own columns; a valid value gets the hemisphere letter
// after the closing apostrophe.
QByteArray coordinateText(const ValidatedFloatProperty *coordinate,
    const ValidatedStringProperty *hemisphere, const QByteArray &missing)
{
    if (!coordinate->isValid())
        return missing;
    return LinePrinting::formatCoordinate(float(coordinate->getValue()))
        + text(hemisphere->getValue());
}

} // namespace

// Without a runner an own one is created; commandRunner() picks whichever is set.
LinePrinting::LinePrinting(const QString &temporaryFolder, ExternalCommandRunner *runner)
    : QThread(nullptr), temporaryFolder(temporaryFolder), runner(runner)
{
    if (!runner)
        ownRunner = std::make_unique<ExternalCommandRunner>();
}

LinePrinting::~LinePrinting()
{
    // Blocks until run() has slept and cancelled, so the thread object is not destroyed while its
    // thread still runs.
    wait();
}

ExternalCommandRunner *LinePrinting::commandRunner() const
{
    return runner ? runner : ownRunner.get();
}

void LinePrinting::setPrinter(int printer)
{
    qDebug().nospace() << "¤¤¤¤¤¤¤¤¤¤ printer: " << printer;
    // The setting's integer is cast straight to the enumeration; any value other than
    // Epson_TM_T20III leaves printing disabled.
    setPrinter(static_cast<enum_Printer>(printer));
}

void LinePrinting::setPrinter(enum_Printer printer)
{
    printerEnabled = printer == Epson_TM_T20III;
    qDebug().nospace() << "Epson Line printer: " << printerEnabled;
}

void LinePrinting::setPrintDepth(int index)
{
    qDebug() << "¤¤¤¤¤¤¤¤¤¤ DEPTH";
    depthElapsed = 0;
    // The elapsed count restarts at zero whenever the interval is set.
    printDepthInterval = intervalSeconds(index);
}

void LinePrinting::setPrintGPS1(int index)
{
    qDebug() << "¤¤¤¤¤¤¤¤¤¤ GPS1";
    gps1Elapsed = 0;
    // Same reset as for the depth interval, for GPS source 1.
    printGps1Interval = intervalSeconds(index);
}

void LinePrinting::setPrintGPS2(int index)
{
    qDebug() << "¤¤¤¤¤¤¤¤¤¤ GPS2";
    gps2Elapsed = 0;
    printGps2Interval = intervalSeconds(index);
}

void LinePrinting::run()
{
    // Jobs left in the queue from before the start are not printed.
    sleep(cancelDelaySeconds);
    // Runs "cancel -a" through the chosen runner.
    commandRunner()->run(cancelProgram, cancelArguments);
}

QByteArray LinePrinting::formatCoordinate(float value)
{
    // NaN stands for an unknown coordinate.
    if (std::isnan(value))
        return QByteArrayLiteral("NA");
    const QByteArray number = QByteArray::number(value, 'f', 3);
    const int point = number.indexOf('.');
    const int integerLength = point < 0 ? number.size() : point;
    // 5930.123 has integer length 4 and prints as "59", the degree sign, "30.123" and "'". With
    // two integer digits or fewer the whole integer part is taken as minutes: 12.5 prints as "00",
    // the degree sign, "12" and "'", without the decimals.
    if (integerLength <= 2)
        return QByteArrayLiteral("00") + degreeSign + number.left(integerLength) + '\'';
    return number.left(integerLength - 2) + degreeSign + number.mid(integerLength - 2) + '\'';
}

void LinePrinting::printHeader()
{
    // Transducer positions and drafts are printed only while depth printing is on.
    const bool withDepth = printDepthInterval > 0;
    QByteArray record = QByteArrayLiteral("Date:\t\t\tDraft:\t");
    if (withDepth) {
        record += text(positionLabel(transducer(1)->Position())) + '\t'
            + text(positionLabel(transducer(2)->Position()));
    }
    record += '\n';

    const ZdaData *zda = NmeaData::instance()->getZdaData();
    // The date reads as the two-digit day, the first three letters of the month name, ".'" and the
    // two-digit year; the C locale keeps the month name English.
    if (zda->isValid()) {
        const QLocale english = QLocale::c();
        const QDateTime date = zda->getUtcDateTime();
        record += text(english.toString(date, QStringLiteral("dd "))
            + english.toString(date, QStringLiteral("MMMM")).left(3) + QStringLiteral(".'")
            + english.toString(date, QStringLiteral("yy")));
    } else {
        record += "NA\t";
    }
    record += " UTC\t\t\t";

    if (withDepth) {
        record += oneDecimal(float(transducer(1)->Draft())) + "m\t"
            + oneDecimal(float(transducer(2)->Draft())) + "m\n\n";
    } else {
        record += "\n\n";
    }
    printRecord(record);
}

void LinePrinting::printDepthLine()
{
    // The heading puts the two transducer positions above the depth columns.
    QByteArray record = "Time DPT \t" + text(positionLabel(transducer(1)->Position())) + '\t'
        + text(positionLabel(transducer(2)->Position())) + "\tLAT/LON\n";

    const QDateTime now = currentUtcDateTime();
    // The time comes from the clock service, not from the ZDA sentence.
    record += now.isValid() ? text(now.toString(QStringLiteral("hh:mm:ss"))) : "NA";
    record += '\t' + depthText(QStringLiteral("DepthTransducerCh1")) + '\t'
        + depthText(QStringLiteral("DepthTransducerCh2")) + '\t';

    const NmeaData *navigation = NmeaData::instance();
    // Latitude and longitude go on two lines, the longitude indented by tabs under the LAT/LON
    // column.
    record += coordinateText(navigation->Latitude(), navigation->NorthOrSouth(), "NA");
    record += "\n\t\t\t\t";
    record += coordinateText(navigation->Longitude(), navigation->EastOrWest(), "NA");
    record += "\n\n";
    printRecord(record);
}

void LinePrinting::printGpsLine(int source)
{
    const NmeaData *navigation = NmeaData::instance();
    // All four sentence sets are taken for the same source, so one line never mixes receivers.
    const ZdaData *zda = navigation->getSourceZdaData(source);
    const RmcData *rmc = navigation->getRmcData(source);
    const GsaData *gsa = navigation->getGsaData(source);
    const DtmData *dtm = navigation->getDtmData(source);

    QByteArray record = "Time GPS" + QByteArray::number(source) + "\tLAT\t\tLON\n";
    record += zda->isValid()
        ? text(zda->getUtcDateTime().toString(QStringLiteral("HH:mm:ss"))) + '\t'
        : QByteArrayLiteral("NA\t\t");
    // A valid latitude is followed by one tab, an invalid one by "NA" and two tabs so the
    // longitude column stays aligned; the empty missing text is never used because validity is
    // checked first.
    record += rmc->Latitude()->isValid()
        ? coordinateText(rmc->Latitude(), rmc->NorthOrSouth(), QByteArray()) + '\t'
        : QByteArrayLiteral("NA\t\t");
    record += coordinateText(rmc->Longitude(), rmc->EastOrWest(), "NA\t\t") + '\n';

    record += "HDOP\tCRS\tSPD\tCode\tHT\n";
    record += gsa->GSA_HDOP()->isValid() ? oneDecimal(gsa->GSA_HDOP()->getValue())
                                         : QByteArrayLiteral("NA");
    record += '\t';
    // Course and speed go with the position of the same sentence.
    record += rmc->Latitude()->isValid() ? oneDecimal(rmc->CourseOverGroundTrue()->getValue())
            + '\t' + oneDecimal(rmc->SpeedOverGroundKnots()->getValue()) + '\t'
                                         : QByteArrayLiteral("NA\tNA\t");
    record += dtm->LocalDatum()->isValid() ? text(dtm->LocalDatum()->getValue()) + '\t'
                                           : QByteArrayLiteral("NA\t");
    // The altitude offset is printed as its text, not reformatted.
    record += dtm->AltitudeOffset()->isValid() ? text(dtm->AltitudeOffset()->getValue()) + "\n\n"
                                               : QByteArrayLiteral("NA\n\n");
    printRecord(record);
}

bool LinePrinting::printBytes(const QByteArray &bytes)
{
    // A record that is not completely in the file is not printed: the file
    // may still hold the previous record, which would be printed again.
    if (!QDir().mkpath(temporaryFolder)) {
        qDebug() << "Line printing: cannot create" << temporaryFolder;
        return false;
    }
    QFile file(temporaryFilePath());
    // Truncate empties the file first, so no tail of a longer previous record remains.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "Line printing: cannot open" << file.fileName() << file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        qDebug() << "Line printing: cannot write" << file.fileName() << file.errorString();
        return false;
    }
    // The file is closed when it goes out of scope.
    return true;
}

void LinePrinting::printRecord(const QByteArray &bytes)
{
    if (!printBytes(bytes))
        return;
    // The command is split into program and arguments before the path is put
    // in, so the path stays one argument whatever it holds.
    QStringList arguments = QProcess::splitCommand(printCommand);
    // For the default command the program is "lp" and the arguments are "-d", "tm-t20III" and the
    // path; only an argument that is exactly "%1" is replaced.
    const QString program = arguments.takeFirst();
    for (QString &argument : arguments) {
        if (argument == QLatin1String("%1"))
            argument = temporaryFilePath();
    }
    commandRunner()->run(program, arguments);
}
