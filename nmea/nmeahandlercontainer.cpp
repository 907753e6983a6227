/*
 * Builds the single registry of NMEA sentence handlers and answers lookups by talker and sentence
 * id. The default constructor asks SystemInformation which product this unit is and whether it
 * runs as a junction box, registers at most one product set, then the set every unit gets; a
 * protected constructor lets a caller supply its own registration instead. Each handler passes
 * through registerHandler, which reparents it to the registry and files it in the standard or
 * proprietary hash by its own isProprietary answer, so a later handler with the same id in the
 * same table displaces an earlier one. listHandlers then freezes the flat list that handlers()
 * returns.
 */
#include "nmea/nmeahandlercontainer.h"

#include "core/systeminformation.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "nmea/handlerack.h"
#include "nmea/handleracn.h"
#include "nmea/handleralc.h"
#include "nmea/handleralf.h"
#include "nmea/handleralr.h"
#include "nmea/handlerarc.h"
#include "nmea/handlercur.h"
#include "nmea/handlerdat.h"
#include "nmea/handlerdbk.h"
#include "nmea/handlerdbs.h"
#include "nmea/handlerdbt.h"
#include "nmea/handlerddc.h"
#include "nmea/handlerdpt.h"
#include "nmea/handlerdtm.h"
#include "nmea/handlerepv.h"
#include "nmea/handlergga.h"
#include "nmea/handlergll.h"
#include "nmea/handlergsa.h"
#include "nmea/handlergst.h"
#include "nmea/handlergsv.h"
#include "nmea/handlerhbt.h"
#include "nmea/handlerhdt.h"
#include "nmea/handleriivbw.h"
#include "nmea/handlermtw.h"
#include "nmea/handlernak.h"
#include "nmea/handlerrmc.h"
#include "nmea/handlerrot.h"
#include "nmea/handlersrp.h"
#include "nmea/handlerths.h"
#include "nmea/handlervbw.h"
#include "nmea/handlervhw.h"
#include "nmea/handlervlw.h"
#include "nmea/handlervtg.h"
#include "nmea/handlerxdr.h"
#include "nmea/handlerzda.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeahandler.h"
#include "nmea/nmeamessage.h"
#include "nmea/proprietary/handlerpzvqcfg.h"
#include "nmea/proprietary/handlerpzvqcfgr.h"
#include "nmea/proprietary/handlerpzvqdat.h"
#include "nmea/proprietary/handlerpzvqdevstart.h"
#include "nmea/proprietary/handlerpzvqdpt1.h"
#include "nmea/proprietary/handlerpzvqdpt2.h"
#include "nmea/proprietary/handlerpzvqerrorcode.h"
#include "nmea/proprietary/handlerpzvqerrortable.h"
#include "nmea/proprietary/handlerpzvqgcf.h"
#include "nmea/proprietary/handlerpzvqicm.h"
#include "nmea/proprietary/handlerpzvqmaca.h"
#include "nmea/proprietary/handlerpzvqmtwf.h"
#include "nmea/proprietary/handlerpzvqpair.h"
#include "nmea/proprietary/handlerpzvqpara.h"
#include "nmea/proprietary/handlerpzvqreboot.h"
#include "nmea/proprietary/handlerpzvqrsto.h"
#include "nmea/proprietary/handlerpzvqrstt.h"
#include "nmea/proprietary/handlerpzvqscf.h"
#include "nmea/proprietary/handlerpzvqsfiack.h"
#include "nmea/proprietary/handlerpzvqsfichange.h"
#include "nmea/proprietary/handlerpzvqsfichk.h"
#include "nmea/proprietary/handlerpzvqsfitkn.h"
#include "nmea/proprietary/handlerpzvqslp.h"
#include "nmea/proprietary/handlerpzvqsnf.h"
#include "nmea/proprietary/handlerpzvqstl.h"
#include "nmea/proprietary/handlerpzvqsyc.h"
#include "nmea/proprietary/handlerpzvqtst.h"
#include "nmea/proprietary/handlerpzvqvbwf.h"
#include "nmea/proprietary/handlerpzvqvmpcgter.h"
#include "nmea/proprietary/pzvqdatdata.h"
#include "nmea/proprietary/pzvqdptdata.h"
#include "nmea/zdadata.h"

NmeaHandlerContainer *NmeaHandlerContainer::instance()
{
    // A function-local static is initialised once, even under concurrent first calls, and is never
    // deleted, so every handler parented to it lives for the whole process.
    static NmeaHandlerContainer *const registry = new NmeaHandlerContainer;
    return registry;
}

NmeaHandlerContainer::NmeaHandlerContainer() : QObject(nullptr)
{
    registerHandlers();
    // Runs after registration because handlerList is a snapshot of both tables; a handler
    // registered later would be findable but missing from handlers().
    listHandlers();
}

NmeaHandlerContainer::NmeaHandlerContainer(
    const std::function<void(NmeaHandlerContainer *)> &registration)
    : QObject(nullptr)
{
    // The callback does all the filling, usually through registerHandler; none of the product sets
    // below are registered.
    registration(this);
    listHandlers();
}

template <typename Handler>
Handler *NmeaHandlerContainer::add(QObject *dataObject, const char *id, bool periodic)
{
    // The id must be a Latin-1 literal. The typed pointer is returned so a caller can chain
    // setters such as setPeriodic or setRelayedToUdp on the new handler.
    auto *handler = new Handler(dataObject, QLatin1String(id), periodic);
    registerHandler(handler);
    return handler;
}

void NmeaHandlerContainer::registerHandlers()
{
    const SystemInformation &system = SystemInformation::instance();
    // Only a junction box gets the extra-product, Vornix or Kv2 sets; a unit that is none of those
    // products gets the echo sounder set either way. For example, a Kv2 unit that is not a
    // junction box registers only the always-registered set.
    const bool junctionBox = system.isSoftwareJB;
    if (system.isExtraProduct1 || system.isExtraProduct2 || system.isExtraProduct3
        || system.isExtraProduct4 || system.isExtraProduct5) {
        if (junctionBox)
            registerFurtherProductHandlers();
    } else if (system.isVornix2000 || system.isVornix1000) {
        if (junctionBox)
            registerSpeedLogHandlers();
    } else if (!system.isKv2) {
        registerEchoSounderHandlers();
    } else if (junctionBox) {
        registerKv2Handlers();
    }
    // Registered last, so wherever an id from this set also appears in the product set, in the
    // same table, this handler is the one that stays filed.
    registerAlwaysRegisteredHandlers();
}

void NmeaHandlerContainer::registerEchoSounderHandlers()
{
    NmeaData *navigation = NmeaData::instance();
    add<HandlerAck>(nullptr, "ACK", false);
    add<HandlerAcn>(nullptr, "ACN", false);
    add<HandlerAlc>(nullptr, "ALC", false);
    add<HandlerAlf>(nullptr, "ALF", false);
    add<HandlerAlr>(nullptr, "ALR", false);
    add<HandlerArc>(nullptr, "ARC", false);
    add<HandlerDbt>(navigation, "DBT", true);
    add<HandlerDpt>(navigation, "DPT", true);
    add<HandlerGga>(navigation, "GGA", true);
    add<HandlerGsa>(navigation, "GSA", true);
    add<HandlerGll>(navigation, "GLL", true);
    add<HandlerHbt>(nullptr, "HBT", true);
    add<HandlerHdt>(navigation, "HDT", true);
    add<HandlerZda>(navigation->getZdaData(), "ZDA", true);
    add<HandlerDbs>(navigation, "DBS", true);
    add<HandlerDbk>(navigation, "DBK", true);
    add<HandlerXdr>(nullptr, "XDR", false);
    add<HandlerRmc>(navigation, "RMC", false);
    add<HandlerRot>(navigation, "ROT", true);
    // Replaced by the SRP handler every unit registers.
    add<HandlerSrp>(nullptr, "SRP", false);
    add<HandlerDtm>(navigation, "DTM", true);
    add<HandlerEpv>(nullptr, "EPV", false);
    add<HandlerNak>(nullptr, "NAK", false);
    add<HandlerMtw>(navigation, "MTW", true);
    // Two separate data objects, selected by index, so the two depth sentences never overwrite
    // each other's values.
    add<HandlerPzvqDpt1>(navigation->getPzvqDptData(1), "DPT1", true);
    add<HandlerPzvqDpt2>(navigation->getPzvqDptData(2), "DPT2", true);
    add<HandlerPzvqSyc>(nullptr, "SYC", false);

    // The display keeps its runtime values, heading included, in the runtime
    // object and sends these sentences only on request.
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    // Applied after add has filed the handler; the table key is the sentence id, which these
    // setters leave alone, so the lookup still finds the redirected handler.
    const auto intoRuntime = [runtime](NmeaHandler *handler) {
        handler->setDataObject(runtime);
        handler->setOutputData(runtime);
        handler->setPeriodic(false);
    };
    intoRuntime(add<HandlerDat>(runtime, "DAT", false));
    // THS is created against the navigation store and as periodic, then moved onto the runtime
    // object and made on-request only.
    intoRuntime(add<HandlerThs>(navigation, "THS", true));
    // Unlike THS, VBW and VTG keep the navigation store as their data object and only stop being
    // sent periodically.
    add<HandlerVbw>(navigation, "VBW", true)->setPeriodic(false);
    add<HandlerVtg>(navigation, "VTG", true)->setPeriodic(false);
}

void NmeaHandlerContainer::registerAlwaysRegisteredHandlers()
{
    // The dimming handler is the only one here that has a data object, the local dimming setup,
    // and it is also relayed to UDP.
    add<HandlerDdc>(ESDataClass::instance()->getLocalSetup()->DimmingSetup(), "DDC", false)
        ->setRelayedToUdp(true);
    add<HandlerSrp>(nullptr, "SRP", false);
    add<HandlerPzvqPair>(nullptr, "PAIR", false);
    add<HandlerPzvqSfiAck>(nullptr, "SFIACK", false);
    add<HandlerPzvqSfiChk>(nullptr, "SFICHK", false);
    add<HandlerPzvqSfiTkn>(nullptr, "SFITKN", false);
    add<HandlerPzvqSfiChange>(nullptr, "SFICHANGE", false);
    add<HandlerPzvqDevStart>(nullptr, "DEVSTART", false);
    add<HandlerPzvqSlp>(nullptr, "SLP", false);
    add<HandlerPzvqGcf>(nullptr, "GCF", false);
    add<HandlerPzvqScf>(nullptr, "SCF", false);
    add<HandlerPzvqCfgr>(nullptr, "CFGR", false);
    add<HandlerPzvqErrortable>(nullptr, "ERRORTABLE", false);
    add<HandlerPzvqErrorcode>(nullptr, "ERRORCODE", false);
    add<HandlerPzvqVmpcgter>(nullptr, "VMPCGTER", false);
    add<HandlerPzvqMaca>(nullptr, "MACA", false);
    add<HandlerPzvqReboot>(nullptr, "REBOOT", false);
    add<HandlerPzvqIcm>(nullptr, "ICM", false);
    add<HandlerPzvqPara>(nullptr, "PARA", false);
}

void NmeaHandlerContainer::registerSpeedLogHandlers()
{
    NmeaData *navigation = NmeaData::instance();
    add<HandlerAck>(nullptr, "ACK", false);
    add<HandlerAcn>(nullptr, "ACN", false);
    add<HandlerDat>(ESDataClass::instance()->getRuntime(), "DAT", false);
    add<HandlerDpt>(navigation, "DPT", true);
    add<HandlerGga>(navigation, "GGA", true);
    add<HandlerGll>(navigation, "GLL", true);
    add<HandlerHbt>(nullptr, "HBT", true);
    add<HandlerHdt>(navigation, "HDT", true);
    add<HandlerThs>(navigation, "THS", true);
    add<HandlerVbw>(navigation, "VBW", true);
    add<HandlerVtg>(navigation, "VTG", true);
    add<HandlerZda>(navigation->getZdaData(), "ZDA", true);
    add<HandlerDtm>(navigation, "DTM", true);
    add<HandlerRmc>(navigation, "RMC", false);
    add<HandlerRot>(navigation, "ROT", true);
    add<HandlerVhw>(navigation, "VHW", true);
    add<HandlerVlw>(navigation, "VLW", true);
    add<HandlerGsa>(navigation, "GSA", true);
    add<HandlerGst>(navigation, "GST", true);
    add<HandlerGsv>(navigation, "GSV", true);
    // Built with its default constructor, so it is filed under whatever sentence id and
    // proprietary flag it reports itself.
    registerHandler(new HandlerIivbw);
    add<HandlerDtm>(navigation, "DTM", true);
    registerCounterHandlers();
}

void NmeaHandlerContainer::registerKv2Handlers()
{
    NmeaData *navigation = NmeaData::instance();
    add<HandlerAck>(nullptr, "ACK", false);
    add<HandlerAcn>(nullptr, "ACN", false);
    add<HandlerDat>(ESDataClass::instance()->getRuntime(), "DAT", false);
    add<HandlerDpt>(navigation, "DPT", true);
    add<HandlerHbt>(nullptr, "HBT", true);
    add<HandlerHdt>(navigation, "HDT", true);
    add<HandlerThs>(navigation, "THS", true);
    add<HandlerVbw>(navigation, "VBW", true);
    add<HandlerRot>(navigation, "ROT", true);
    add<HandlerVlw>(navigation, "VLW", true);
    add<HandlerMtw>(navigation, "MTW", true);
    add<HandlerVhw>(navigation, "VHW", true);
    add<HandlerCur>(navigation, "CUR", true);
    registerCounterHandlers();
}

void NmeaHandlerContainer::registerFurtherProductHandlers()
{
    NmeaData *navigation = NmeaData::instance();
    add<HandlerAck>(nullptr, "ACK", false);
    add<HandlerAcn>(nullptr, "ACN", false);
    add<HandlerAlc>(nullptr, "ALC", false);
    add<HandlerAlf>(nullptr, "ALF", false);
    add<HandlerAlr>(nullptr, "ALR", false);
    add<HandlerArc>(nullptr, "ARC", false);
    add<HandlerDat>(ESDataClass::instance()->getRuntime(), "DAT", false);
    add<HandlerDpt>(navigation, "DPT", true);
    add<HandlerGga>(navigation, "GGA", true);
    add<HandlerGll>(navigation, "GLL", true);
    add<HandlerHbt>(nullptr, "HBT", true);
    add<HandlerHdt>(navigation, "HDT", true);
    add<HandlerThs>(navigation, "THS", true);
    add<HandlerVbw>(navigation, "VBW", true);
    add<HandlerVtg>(navigation, "VTG", true);
    add<HandlerZda>(navigation->getZdaData(), "ZDA", true);
    add<HandlerRmc>(navigation, "RMC", false);
    add<HandlerRot>(navigation, "ROT", true);
    add<HandlerVhw>(navigation, "VHW", true);
    add<HandlerMtw>(navigation, "MTW", true);
    add<HandlerVlw>(navigation, "VLW", true);
    registerCounterHandlers();
    add<HandlerPzvqVbwf>(navigation, "VBWF", true);
    add<HandlerPzvqMtwf>(navigation, "MTWF", true);
    // Shares the id "DAT" with HandlerDat above. Because registerHandler chooses the table from
    // isProprietary, the two coexist only if they land in different tables; otherwise this one
    // replaces the first.
    add<HandlerPzvqDat>(navigation->getPzvqDatData(), "DAT", false);
    ESOptionsSetup *options = ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
    // These three constructors take the options setup as an extra first argument, so they are
    // built here rather than through add.
    registerHandler(new HandlerPzvqSnf(options, nullptr, QStringLiteral("SNF"), false));
    registerHandler(new HandlerPzvqCfg(options, nullptr, QStringLiteral("CFG"), false));
    registerHandler(new HandlerPzvqTst(options, nullptr, QStringLiteral("TST"), false));
}

void NmeaHandlerContainer::registerCounterHandlers()
{
    add<HandlerPzvqRstt>(nullptr, "RSTT", false);
    add<HandlerPzvqRsto>(nullptr, "RSTO", false);
    add<HandlerPzvqStl>(nullptr, "STL", false);
}

void NmeaHandlerContainer::registerHandler(NmeaHandler *handler)
{
    // The registry becomes the QObject parent and deletes the handler along with itself.
    handler->setParent(this);
    QHash<QString, NmeaHandler *> &table
        = handler->isProprietary() ? proprietaryHandlers : standardHandlers;
    // QHash::insert overwrites the value stored under an existing key, which is how a duplicate id
    // displaces an earlier handler.
    table.insert(handler->getSentenceId(), handler);
}

void NmeaHandlerContainer::listHandlers()
{
    // QHash::values() order is unspecified, so within each half of the list the order does not
    // follow registration order.
    handlerList = standardHandlers.values() + proprietaryHandlers.values();
}

NmeaHandler *NmeaHandlerContainer::findHandler(
    const QString &talker, const QString &sentenceId) const
{
    // The talker is compared exactly, so a lower-case or differently spelt proprietary talker is
    // looked up in the standard table.
    const QHash<QString, NmeaHandler *> &table
        = talker == NmeaMessage::proprietaryTalker() ? proprietaryHandlers : standardHandlers;
    return table.value(sentenceId, nullptr);
}
