#ifndef PLAINNUMBER_H
#define PLAINNUMBER_H

#include <QStringView>

// Direct conversions of the plain numbers that make up nearly every numeric
// sentence field, without the locale-aware parsing of QString. Each gives
// exactly what QString::toDouble or QString::toInt gives for the same text;
// a text of any other form is not converted (false), and the caller asks Qt.
class PlainNumber
{
public:
    // "[-]digits" with at most 9 digits.
    static bool toInt(QStringView text, int &value);
    // "[-]digits" or "[-]digits.digits" with at most 15 significant digits
    // and at most 22 digits after the point: the digits, read as one integer,
    // and the power of ten are both exact doubles, so one division gives the
    // correctly rounded value, as Qt's conversion does.
    static bool toDouble(QStringView text, double &value);
};

#endif // PLAINNUMBER_H
