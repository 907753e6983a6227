#ifndef SNRRESULTROW_H
#define SNRRESULTROW_H

#include <QString>

// How the junction box rated one SNR calibration result; SnrNotAvailable for
// any letter it does not define.
enum SnrResultStatus {
    SnrGood = 0,
    SnrDecent = 1,
    SnrPoor = 2,
    SnrUnacceptable = 3,
    SnrNotAvailable = 4,
};

// One row of an SNR result table: the caller's labels and the parts of the
// junction box's result text "<old>_<new>_<letter>_<comment>", where "."
// stands for a blank in the comment.
struct SnrResultRow
{
    QString frequencyText;
    QString positionText;
    QString oldSnr;
    QString newSnr;
    QString statusText;
    QString comment;
    int statusCode = SnrNotAvailable;

    // Takes the labels; takes the values only from a text of at least four
    // parts (parts after the fourth are ignored), else keeps the old ones.
    void parse(const QString &frequency, const QString &position, const QString &resultText);
};

#endif // SNRRESULTROW_H
