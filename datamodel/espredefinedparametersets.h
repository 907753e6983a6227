/*
 * Declares a setup object with thirteen EsParameterSet children and a list of the same thirteen
 * pointers, so callers can walk them in order without naming each member. Adding a range means
 * adding both a DATA_CHILD and its place in the constructor's list.
 */
#ifndef ESPREDEFINEDPARAMETERSETS_H
#define ESPREDEFINEDPARAMETERSETS_H

#include "datamodel/dataproperties.h"
#include "datamodel/esparameterset.h"
#include "datamodel/setupserializableclass.h"

#include <QList>
#include <QString>

// One predefined parameter set per depth range, from 10 m to 6000 m.
class EsPredefinedParameterSets : public SetupSerializableClass
{
    Q_OBJECT
    DATA_CHILD(EsParameterSet, ParametersForRange10)
    DATA_CHILD(EsParameterSet, ParametersForRange20)
    DATA_CHILD(EsParameterSet, ParametersForRange50)
    DATA_CHILD(EsParameterSet, ParametersForRange100)
    DATA_CHILD(EsParameterSet, ParametersForRange200)
    DATA_CHILD(EsParameterSet, ParametersForRange400)
    DATA_CHILD(EsParameterSet, ParametersForRange500)
    DATA_CHILD(EsParameterSet, ParametersForRange1000)
    DATA_CHILD(EsParameterSet, ParametersForRange2000)
    DATA_CHILD(EsParameterSet, ParametersForRange3000)
    DATA_CHILD(EsParameterSet, ParametersForRange4000)
    DATA_CHILD(EsParameterSet, ParametersForRange5000)
    DATA_CHILD(EsParameterSet, ParametersForRange6000)

public:
    // Can be built with no arguments; the default name is PredefinedParameterSets.
    explicit EsPredefinedParameterSets(
        QObject *parent = nullptr, const QString &name = QStringLiteral("PredefinedParameterSets"));

    // The sets in the order of their ranges, shallowest first.
    QList<EsParameterSet *> parameterSets() const;

private:
    // Filled only in the constructor, in ascending range order; nothing else in the class writes
    // it.
    QList<EsParameterSet *> sets;
};

#endif // ESPREDEFINEDPARAMETERSETS_H
