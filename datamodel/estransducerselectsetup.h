#ifndef ESTRANSDUCERSELECTSETUP_H
#define ESTRANSDUCERSELECTSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/setupserializableclass.h"

// The two transducer channels.
class ESTransducerSelectSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_CHILD(EsTransducerSetup, TransducerSetup1)
    DATA_CHILD(EsTransducerSetup, TransducerSetup2)

public:
    explicit ESTransducerSelectSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("TransducerSelectSetup"));

    // The second channel is by default the aft "VED200", not approved as
    // primary; the first keeps the metadata defaults.
    void onDefaultValuesSet() override;
};

#endif // ESTRANSDUCERSELECTSETUP_H
