#ifndef TEMPERATUREHISTORY_H
#define TEMPERATUREHISTORY_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QList>
#include <QString>

// A rolling history of water temperatures, kept both as the text Values
// (the values joined with "<", oldest first) and as a list of numbers. A
// written text is padded in front with -1 ("no value") to 100 values; an
// added value pushes the oldest out so that 99 remain.
class TemperatureHistory : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY_OWN_SETTER(QString, Values)
    Q_CLASSINFO("Values",
        "type=value name=Values isNumeric=false validator=regex;*{1,100} defaultValue=NA "
        "isProtected=true")

public:
    explicit TemperatureHistory(
        QObject *parent = nullptr, const QString &name = QStringLiteral("TempHistory"));

    // Appends a value, sends the history and saves it.
    void addValue(float value);
    QList<float> temperatures() const;

    int maxValueCount() const;
    int historyLength() const;
    int valueInterval() const;

private:
    QList<float> values;
    const int length;
    const int count;
    const int interval;
};

#endif // TEMPERATUREHISTORY_H
