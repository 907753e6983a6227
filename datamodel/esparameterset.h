#ifndef ESPARAMETERSET_H
#define ESPARAMETERSET_H

#include "datamodel/setupserializableclass.h"

#include <QString>

// The settings an echo sounder would take for one depth range. Which
// settings belong to a set is not decided yet, so a set holds none; it has
// its place, its record and its settings file.
class EsParameterSet : public SetupSerializableClass
{
    Q_OBJECT

public:
    explicit EsParameterSet(
        QObject *parent = nullptr, const QString &name = QStringLiteral("ParameterSet"));
};

#endif // ESPARAMETERSET_H
