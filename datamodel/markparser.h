#ifndef MARKPARSER_H
#define MARKPARSER_H

#include <QString>
#include <QStringList>

class ESOptionsSetup;

// Turns the setting-change form of a mark (a property name and its value
// index) into the text shown on the echogram, such as "Range=200m" or
// "Gain=7". Mark data come from the network: a name or value that does not
// fit gives a null text, never a throw or a read outside the tables.
class MarkParser
{
public:
    MarkParser();

    QString parseProperty(const QString &name, const QString &value, const QString &suffix);
    QString parseRangeValue(const QString &rangeIndex);
    QString parseGainValue(const QString &combinedGainIndex);
    QString parsePartNumberValue(const QString &partNumberIndex);

private:
    QStringList meters;
    QStringList feet;
    QStringList fathoms;
    ESOptionsSetup *options = nullptr;
};

#endif // MARKPARSER_H
