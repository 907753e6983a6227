/*
 * Gathers the thirteen range sets into one list at construction and hands out copies of it.
 */
#include "datamodel/espredefinedparametersets.h"

EsPredefinedParameterSets::EsPredefinedParameterSets(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
    , sets({ m_ParametersForRange10, m_ParametersForRange20, m_ParametersForRange50,
          m_ParametersForRange100, m_ParametersForRange200, m_ParametersForRange400,
          m_ParametersForRange500, m_ParametersForRange1000, m_ParametersForRange2000,
          m_ParametersForRange3000, m_ParametersForRange4000, m_ParametersForRange5000,
          m_ParametersForRange6000 })
{ }

// Returns the list by value, so callers cannot reorder or change the stored one.
QList<EsParameterSet *> EsPredefinedParameterSets::parameterSets() const
{
    return sets;
}
