/*
 * Fills one SNR result row from the junction box's underscore-separated result text and the given
 * labels. The first two parts become the old and new SNR, the third part's letter maps to a
 * status, and the fourth part becomes the comment.
 */
#include "screens/diagnostics/calibration/snrresultrow.h"

#include <QStringList>

namespace {

struct StatusLetter
{
    QLatin1String letter;
    QLatin1String text;
};

// The entries follow the status codes from SnrGood upward, since parse indexes this table by code.
const StatusLetter statusLetters[] = {
    { QLatin1String("G"), QLatin1String("Good") },
    { QLatin1String("D"), QLatin1String("Decent") },
    { QLatin1String("P"), QLatin1String("Poor") },
    { QLatin1String("U"), QLatin1String("Unacceptable") },
};

} // namespace

void SnrResultRow::parse(
    const QString &frequency, const QString &position, const QString &resultText)
{
    frequencyText = frequency;
    positionText = position;
    const QStringList parts = resultText.split(QLatin1Char('_'));
    // The labels are already replaced, but fewer than four parts leave the figures, status and
    // comment as they were.
    if (parts.size() < 4)
        return;
    oldSnr = parts.at(0);
    newSnr = parts.at(1);
    statusText = QStringLiteral("NA");
    statusCode = SnrNotAvailable;
    // An unmatched letter leaves status NA, and the model then drops the row.
    for (int code = SnrGood; code < SnrNotAvailable; ++code) {
        if (parts.at(2) == statusLetters[code].letter) {
            statusText = statusLetters[code].text;
            statusCode = code;
            break;
        }
    }
    comment = parts.at(3);
    // Dots in the comment part are shown as spaces.
    comment.replace(QLatin1Char('.'), QLatin1Char(' '));
}
