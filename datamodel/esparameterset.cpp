/*
 * Constructs a parameter set, passing parent and name to SetupSerializableClass.
 */
#include "datamodel/esparameterset.h"

EsParameterSet::EsParameterSet(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
