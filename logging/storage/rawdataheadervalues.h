#ifndef RAWDATAHEADERVALUES_H
#define RAWDATAHEADERVALUES_H

#include <QMutex>
#include <QObject>

// The navigation values and the auto-functions flag that every raw echo
// record header carries. They belong to the main thread, where sentences and
// settings change them; the raw data thread must never read the navigation
// store or the settings tree itself. This object lives in the main thread,
// copies the five values on every change, and hands the raw data thread the
// whole copy under a short lock, so a header always holds one consistent set
// current when its line is logged.
class RawDataHeaderValues : public QObject
{
    Q_OBJECT

public:
    struct Values
    {
        double latitude = 0.0;
        double longitude = 0.0;
        double speedOverGroundKnots = 0.0;
        double rateOfTurn = 0.0;
        bool latitudeValid = false;
        bool longitudeValid = false;
        bool speedOverGroundValid = false;
        bool rateOfTurnValid = false;
        // "AutoFunctions" is 0 ("ON").
        bool autoFunctionsOn = false;
    };

    // Created on first use, which must be in the main thread.
    static RawDataHeaderValues *instance();

    // Any thread.
    Values current() const;

private slots:
    void refresh();

private:
    RawDataHeaderValues();

    mutable QMutex mutex;
    Values values;
};

#endif // RAWDATAHEADERVALUES_H
