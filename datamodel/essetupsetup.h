/*
 * Declares a group with two children, the options and the transducer selection, and gives its
 * object the default name "SetupSetup"; ESSetup holds it as its SetupSetup child.
 */
#ifndef ESSETUPSETUP_H
#define ESSETUPSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/setupserializableclass.h"

// The general options and the transducers.
class ESSetupSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_CHILD(ESOptionsSetup, OptionsSetup)
    DATA_CHILD(ESTransducerSelectSetup, TransducerSelectSetup)

public:
    explicit ESSetupSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("SetupSetup"));
};

#endif // ESSETUPSETUP_H
