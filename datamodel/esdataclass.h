#ifndef ESDATACLASS_H
#define ESDATACLASS_H

#include "datamodel/abstractdataclass.h"
#include "datamodel/serializableclass.h"

class ESSetup;
class ESRuntime;
class ESLocalSetup;
class ESBottomBars;
class ES_Alerts;
class MarkClass;
class ESCommunicationInformation;
class MultipleES_TransducersBuffer;
class EchogramColorScales;

// The one place where the whole state of the unit hangs: the shared and
// local settings trees, the runtime values, the alerts, the marks, the
// communication information and the echo stores. Built completely at its
// first use and kept to the end of the process. It also knows which
// settings a factory reset leaves alone.
class ESDataClass : public AbstractDataClass
{
    Q_OBJECT

public:
    static ESDataClass *instance();
    ~ESDataClass() override;

    void createChildren() override;
    SerializableClass *setupObject() const override;
    SerializableClass *runtimeObject() const override;
    SerializableClass *localSetupObject() const override;

    ESSetup *getSetup() const;
    ESRuntime *getRuntime() const;
    ESLocalSetup *getLocalSetup() const;
    ESBottomBars *getBottomBars() const;
    MarkClass *getMarkObject() const;
    MultipleES_TransducersBuffer *getTransducersBuffer() const;
    EchogramColorScales *getColorScales() const;

    ExclusionMap getSetupsExclusions() const;
    ExclusionMap getSetupsExceptIoExclusions() const;
    ExclusionMap getLocalExclusions() const;
    ExclusionMap getLocalExceptIoExclusions() const;

    void restoreAllLocalSetups();
    void restoreAllLocalSetupsExceptIO();
    void restoreAllSetups();
    void restoreAllSetupsExceptIO();
    void restoreAll();
    void restoreAllExceptIO();

    void initReceivedTimestamps();

    // The system type of the further products, 1 or 2. No product of the
    // product table is one of them: for every other product the type is a
    // build error, written to the debug stream before the process aborts.
    static int systemType();

    ES_Alerts *alerts = nullptr;
    ESCommunicationInformation *communicationInformation = nullptr;

private:
    ESDataClass();
    void registerDataTypes();
    void createExclusionMaps();
    void restoreLocal(const ExclusionMap &map);
    void restoreShared(const ExclusionMap &map);

    ESSetup *setup = nullptr;
    ESRuntime *runtime = nullptr;
    ESLocalSetup *localSetup = nullptr;
    ESBottomBars *bottomBars = nullptr;
    MultipleES_TransducersBuffer *transducersBuffer = nullptr;
    EchogramColorScales *colorScales = nullptr;
    MarkClass *markObject = nullptr;
    ExclusionMap setupsExclusions;
    ExclusionMap setupsExceptIoExclusions;
    ExclusionMap localExclusions;
    ExclusionMap localExceptIoExclusions;
};

#endif // ESDATACLASS_H
