/*
 * Maps sentence ids to message constructors in two tables, then builds messages from a talker and
 * an id. registerMessageFactories fills both tables during the dynamic initialization of this
 * translation unit, triggered by the flag below. createMessage uses the proprietary table only
 * when the talker equals NmeaMessage::proprietaryTalker(), and the standard table for every other
 * talker. One id can sit in both tables with different classes, as DAT and DPT do. Each table
 * lives behind a function-local static, so any caller, even an initializer in another translation
 * unit, finds it built on first use.
 */
#include "nmea/nmeamessage.h"

#include "nmea/msgack.h"
#include "nmea/msgacn.h"
#include "nmea/msgalc.h"
#include "nmea/msgalf.h"
#include "nmea/msgalr.h"
#include "nmea/msgarc.h"
#include "nmea/msgcur.h"
#include "nmea/msgdat.h"
#include "nmea/msgdbk.h"
#include "nmea/msgdbs.h"
#include "nmea/msgdbt.h"
#include "nmea/msgddc.h"
#include "nmea/msgdpt.h"
#include "nmea/msgdtm.h"
#include "nmea/msgepv.h"
#include "nmea/msggga.h"
#include "nmea/msggll.h"
#include "nmea/msggsa.h"
#include "nmea/msggst.h"
#include "nmea/msggsv.h"
#include "nmea/msghbt.h"
#include "nmea/msghdt.h"
#include "nmea/msgiivbw.h"
#include "nmea/msgmtw.h"
#include "nmea/msgnak.h"
#include "nmea/msgrmc.h"
#include "nmea/msgrot.h"
#include "nmea/msgsrp.h"
#include "nmea/msgths.h"
#include "nmea/msgvbw.h"
#include "nmea/msgvhw.h"
#include "nmea/msgvlw.h"
#include "nmea/msgvtg.h"
#include "nmea/msgxdr.h"
#include "nmea/msgzda.h"
#include "nmea/proprietary/msgpzvqcfg.h"
#include "nmea/proprietary/msgpzvqcfgr.h"
#include "nmea/proprietary/msgpzvqdat.h"
#include "nmea/proprietary/msgpzvqdevstart.h"
#include "nmea/proprietary/msgpzvqdpt.h"
#include "nmea/proprietary/msgpzvqdpt1.h"
#include "nmea/proprietary/msgpzvqdpt2.h"
#include "nmea/proprietary/msgpzvqerrorcode.h"
#include "nmea/proprietary/msgpzvqerrortable.h"
#include "nmea/proprietary/msgpzvqgcf.h"
#include "nmea/proprietary/msgpzvqicm.h"
#include "nmea/proprietary/msgpzvqmaca.h"
#include "nmea/proprietary/msgpzvqmtwf.h"
#include "nmea/proprietary/msgpzvqpair.h"
#include "nmea/proprietary/msgpzvqpara.h"
#include "nmea/proprietary/msgpzvqreboot.h"
#include "nmea/proprietary/msgpzvqrsto.h"
#include "nmea/proprietary/msgpzvqrstt.h"
#include "nmea/proprietary/msgpzvqscf.h"
#include "nmea/proprietary/msgpzvqsfiack.h"
#include "nmea/proprietary/msgpzvqsfichange.h"
#include "nmea/proprietary/msgpzvqsfichk.h"
#include "nmea/proprietary/msgpzvqsfitkn.h"
#include "nmea/proprietary/msgpzvqslp.h"
#include "nmea/proprietary/msgpzvqsnf.h"
#include "nmea/proprietary/msgpzvqstl.h"
#include "nmea/proprietary/msgpzvqsyc.h"
#include "nmea/proprietary/msgpzvqtst.h"
#include "nmea/proprietary/msgpzvqvbwf.h"
#include "nmea/proprietary/msgpzvqvbwx.h"
#include "nmea/proprietary/msgpzvqvmpcgter.h"

namespace {

// Every message class under its sentence id: the standard table for any talker,
// the proprietary one for "PZVQ". Run before the program entry, so the tables
// are complete before the first sentence and only read afterwards.
void registerMessageFactories()
{
    // QHash::insert replaces any earlier entry under the same key, so a repeated id would keep
    // only the last class inserted.
    QHash<QString, NmeaMessageFactory> &standard = NmeaMessage::standardFactories();
    standard.insert(QStringLiteral("ACK"), &MsgAck::create);
    standard.insert(QStringLiteral("ACN"), &MsgAcn::create);
    standard.insert(QStringLiteral("ALC"), &MsgAlc::create);
    standard.insert(QStringLiteral("ALF"), &MsgAlf::create);
    standard.insert(QStringLiteral("ALR"), &MsgAlr::create);
    standard.insert(QStringLiteral("ARC"), &MsgArc::create);
    standard.insert(QStringLiteral("CUR"), &MsgCur::create);
    standard.insert(QStringLiteral("DAT"), &MsgDat::create);
    standard.insert(QStringLiteral("DBK"), &MsgDbk::create);
    standard.insert(QStringLiteral("DBS"), &MsgDbs::create);
    standard.insert(QStringLiteral("DBT"), &MsgDbt::create);
    standard.insert(QStringLiteral("DDC"), &MsgDdc::create);
    standard.insert(QStringLiteral("DPT"), &MsgDpt::create);
    standard.insert(QStringLiteral("DTM"), &MsgDtm::create);
    standard.insert(QStringLiteral("EPV"), &MsgEpv::create);
    standard.insert(QStringLiteral("GGA"), &MsgGga::create);
    standard.insert(QStringLiteral("GLL"), &MsgGll::create);
    standard.insert(QStringLiteral("GSA"), &MsgGsa::create);
    standard.insert(QStringLiteral("GST"), &MsgGst::create);
    standard.insert(QStringLiteral("GSV"), &MsgGsv::create);
    standard.insert(QStringLiteral("HBT"), &MsgHbt::create);
    standard.insert(QStringLiteral("HDT"), &MsgHdt::create);
    // IIVBW is keyed as a whole five-letter id. It matches only when the sentence id passed in is
    // IIVBW itself, under any non-proprietary talker.
    standard.insert(QStringLiteral("IIVBW"), &MsgIivbw::create);
    standard.insert(QStringLiteral("MTW"), &MsgMtw::create);
    standard.insert(QStringLiteral("NAK"), &MsgNak::create);
    standard.insert(QStringLiteral("RMC"), &MsgRmc::create);
    standard.insert(QStringLiteral("ROT"), &MsgRot::create);
    standard.insert(QStringLiteral("SRP"), &MsgSrp::create);
    standard.insert(QStringLiteral("THS"), &MsgThs::create);
    // This builds MsgVbw, the base class that the proprietary VBWF and VBWX messages extend.
    standard.insert(QStringLiteral("VBW"), &MsgVbw::create);
    standard.insert(QStringLiteral("VHW"), &MsgVhw::create);
    standard.insert(QStringLiteral("VLW"), &MsgVlw::create);
    standard.insert(QStringLiteral("VTG"), &MsgVtg::create);
    standard.insert(QStringLiteral("XDR"), &MsgXdr::create);
    standard.insert(QStringLiteral("ZDA"), &MsgZda::create);

    // Keys are the ids createMessage receives with the proprietary talker. With that talker, DAT
    // builds MsgPzvqDat; with any other talker, DAT builds MsgDat from the table above.
    QHash<QString, NmeaMessageFactory> &proprietary = NmeaMessage::proprietaryFactories();
    proprietary.insert(QStringLiteral("CFG"), &MsgPzvqCfg::create);
    proprietary.insert(QStringLiteral("CFGR"), &MsgPzvqCfgr::create);
    proprietary.insert(QStringLiteral("DAT"), &MsgPzvqDat::create);
    proprietary.insert(QStringLiteral("DEVSTART"), &MsgPzvqDevStart::create);
    // DPT, DPT1 and DPT2 are separate keys, and lookup is by exact string, so DPT1 never falls
    // back to DPT.
    proprietary.insert(QStringLiteral("DPT"), &MsgPzvqDpt::create);
    proprietary.insert(QStringLiteral("DPT1"), &MsgPzvqDpt1::create);
    proprietary.insert(QStringLiteral("DPT2"), &MsgPzvqDpt2::create);
    proprietary.insert(QStringLiteral("ERRORCODE"), &MsgPzvqErrorcode::create);
    proprietary.insert(QStringLiteral("ERRORTABLE"), &MsgPzvqErrortable::create);
    proprietary.insert(QStringLiteral("GCF"), &MsgPzvqGcf::create);
    proprietary.insert(QStringLiteral("ICM"), &MsgPzvqIcm::create);
    proprietary.insert(QStringLiteral("MACA"), &MsgPzvqMaca::create);
    proprietary.insert(QStringLiteral("MTWF"), &MsgPzvqMtwf::create);
    proprietary.insert(QStringLiteral("PAIR"), &MsgPzvqPair::create);
    proprietary.insert(QStringLiteral("PARA"), &MsgPzvqPara::create);
    proprietary.insert(QStringLiteral("REBOOT"), &MsgPzvqReboot::create);
    proprietary.insert(QStringLiteral("RSTO"), &MsgPzvqRsto::create);
    proprietary.insert(QStringLiteral("RSTT"), &MsgPzvqRstt::create);
    proprietary.insert(QStringLiteral("SCF"), &MsgPzvqScf::create);
    proprietary.insert(QStringLiteral("SFIACK"), &MsgPzvqSfiAck::create);
    proprietary.insert(QStringLiteral("SFICHANGE"), &MsgPzvqSfiChange::create);
    proprietary.insert(QStringLiteral("SFICHK"), &MsgPzvqSfiChk::create);
    proprietary.insert(QStringLiteral("SFITKN"), &MsgPzvqSfiTkn::create);
    proprietary.insert(QStringLiteral("SLP"), &MsgPzvqSlp::create);
    proprietary.insert(QStringLiteral("SNF"), &MsgPzvqSnf::create);
    proprietary.insert(QStringLiteral("STL"), &MsgPzvqStl::create);
    proprietary.insert(QStringLiteral("SYC"), &MsgPzvqSyc::create);
    proprietary.insert(QStringLiteral("TST"), &MsgPzvqTst::create);
    proprietary.insert(QStringLiteral("VBWF"), &MsgPzvqVbwf::create);
    proprietary.insert(QStringLiteral("VBWX"), &MsgPzvqVbwx::create);
    proprietary.insert(QStringLiteral("VMPCGTER"), &MsgPzvqVmpcgter::create);
}

// The comma expression calls registerMessageFactories during dynamic initialization and stores
// true; the flag exists only to give that call a place to run.
const bool factoriesRegistered = (registerMessageFactories(), true);

} // namespace

// Allocated on the first call and never deleted. The table therefore exists before
// registerMessageFactories first asks for it, and the returned reference stays usable through
// static destruction.
QHash<QString, NmeaMessageFactory> &NmeaMessage::standardFactories()
{
    static auto *const table = new QHash<QString, NmeaMessageFactory>;
    return *table;
}

// Built the same way as the standard table and kept separate, so one id can map to different
// classes depending on the talker.
QHash<QString, NmeaMessageFactory> &NmeaMessage::proprietaryFactories()
{
    static auto *const table = new QHash<QString, NmeaMessageFactory>;
    return *table;
}

// Returns nullptr when the chosen table has no entry for the id. Otherwise it returns what the
// factory builds; the create functions of the proprietary classes shown allocate with new and no
// parent, so the caller must delete the result.
NmeaMessage *createMessage(const QString &talker, const QString &sentenceId)
{
    // Referencing the flag keeps it from looking unused. Because the flag is defined in this
    // translation unit, its initializer, and so the registration, has run before any call to this
    // function.
    Q_UNUSED(factoriesRegistered)
    const QHash<QString, NmeaMessageFactory> &table = talker == NmeaMessage::proprietaryTalker()
        ? NmeaMessage::proprietaryFactories()
        : NmeaMessage::standardFactories();
    // QHash::value yields a default-constructed factory for a missing key, and that tests false
    // below.
    const NmeaMessageFactory factory = table.value(sentenceId);
    // The talker is passed on to the factory; the proprietary create functions shown ignore it.
    return factory ? factory(talker) : nullptr;
}
