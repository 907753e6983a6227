/*
 * Builds the two-channel group and, once defaults are applied, replaces three defaults of the
 * second channel only.
 */
#include "datamodel/estransducerselectsetup.h"

ESTransducerSelectSetup::ESTransducerSelectSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }

void ESTransducerSelectSetup::onDefaultValuesSet()
{
    m_TransducerSetup2->setPosition(1); // "Aft"
    m_TransducerSetup2->setPartNumber(0); // "VED200"
    m_TransducerSetup2->setApprovedPrimary(1); // "No"
}
