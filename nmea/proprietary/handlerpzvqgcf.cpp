/*
 * Answers a configuration request without reading its content. It gathers this unit's settings,
 * from the display setup on a display unit or from the junction-box and options setups otherwise.
 * From these it builds the two parts of a CFGR reply, which go out together through the CFGR
 * handler. Without a CFGR handler to pass them to, nothing is sent.
 */
#include "nmea/proprietary/handlerpzvqgcf.h"

#include "core/softwareversioninfo.h"
#include "core/systeminformation.h"
#include "datamodel/cu_r207_setup.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "nmea/proprietary/msgpzvqcfgr.h"

#include <QRegularExpression>

namespace {
// Used when the system information reports an empty system code.
const char defaultSystemCode[] = "150";

// What one unit reports of itself, in the order of the two reply parts.
struct Configuration
{
    QString serialNumber;
    QString softwareVersion;
    // Left empty on a display unit, which fills neither transceiver field.
    QString transceiverSerial;
    QString transceiverFirmware;
    QString ip;
    QString macAddress;
    QString localSfi;
    // Filled only on a display unit; a junction box reports an empty paired SFI.
    QString pairedSfi;
    // Stored zero-based; the reply sends it plus one, so group 0 goes out as 1.
    int group = 0;
};

Configuration ownConfiguration()
{
    const ESDataClass *hub = ESDataClass::instance();
    Configuration configuration;
    // A display unit reads only the display setup and returns here, leaving the transceiver fields
    // empty.
    if (SystemInformation::instance().isSoftwareCU) {
        const CU_R207_Setup *display = hub->getLocalSetup()->DisplaySetup();
        configuration.serialNumber = QString::number(display->DisplaySerialNumber());
        configuration.softwareVersion = display->SoftwareVersion();
        configuration.ip = display->IP();
        configuration.macAddress = display->MacAddress();
        configuration.localSfi = display->LocalSFI();
        configuration.pairedSfi = display->PairedSFI();
        configuration.group = display->Group();
        return configuration;
    }
    const ESCX40Setup *box = hub->getSetup()->CX40Setup();
    const ESOptionsSetup *options = hub->getSetup()->SetupSetup()->OptionsSetup();
    configuration.serialNumber = QString::number(box->CX40SerialNumber());
    configuration.softwareVersion = box->SoftwareVersion();
    configuration.transceiverSerial = options->TransceiverSerialNumber();
    configuration.transceiverFirmware = options->TranscieverFirmwareVersion();
    configuration.ip = box->IP();
    configuration.macAddress = box->MacAddress();
    configuration.localSfi = box->LocalSFI();
    configuration.group = box->Group();
    return configuration;
}

QString systemName()
{
    const SystemInformation &system = SystemInformation::instance();
    const ESDataClass *hub = ESDataClass::instance();
    // The display's name is used only on a display unit of these four kinds; every other unit,
    // other displays included, takes the junction-box name.
    const bool displayName = system.isSoftwareCU
        && (system.isWindows || system.isVgr200 || system.isVgr300 || system.isVornix2000);
    QString name = displayName ? hub->getLocalSetup()->DisplaySetup()->SystemName()
                               : hub->getSetup()->CX40Setup()->SystemName();
    // For example, "Bridge_One" is reported as "Bridge One".
    return name.replace(QLatin1Char('_'), QLatin1Char(' '));
}

// The four numbers of a dotted address; four empty fields for a stored text
// that is not four numbers (an address not set yet), so a reader never
// takes a part of it for a number.
QStringList addressNumbers(const QString &ip)
{
    static const QRegularExpression fourNumbers(
        QStringLiteral("^[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}$"));
    if (!fourNumbers.match(ip).hasMatch())
        return QStringList { QString(), QString(), QString(), QString() };
    // A match always has exactly four parts, so the second reply part always gets four address
    // fields before the MAC address.
    return ip.split(QLatin1Char('.'));
}
} // namespace

HandlerPzvqGcf::HandlerPzvqGcf(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerPzvqGcf::handle(NmeaMessage *)
{
    // The reply is sent on the CFGR handler's ports, not on this handler's ports.
    NmeaHandler *replyHandler
        = partnerHandler(NmeaMessage::proprietaryTalker(), QStringLiteral("CFGR"));
    if (!replyHandler)
        return;
    QString code = SystemInformation::instance().getSystemCode();
    if (code.isEmpty())
        code = QLatin1String(defaultSystemCode);
    const Configuration own = ownConfiguration();

    MsgPzvqCfgr reply;
    // Each part fills all eight fields by position. values.value gives an empty text past the end
    // of a shorter list, so no field keeps a value from the other part.
    const QList<ValidatedStringProperty *> parameters { reply.Param1(), reply.Param2(),
        reply.Param3(), reply.Param4(), reply.Param5(), reply.Param6(), reply.Param7(),
        reply.Param8() };
    const auto buildPart = [&reply, &parameters](int index, const QStringList &values) {
        reply.MessagePartIndex()->setValue(index);
        for (int position = 0; position < parameters.size(); ++position)
            parameters.at(position)->setValue(values.value(position));
        // One message object serves both parts, so each sentence is built right after filling,
        // before the next part overwrites the fields.
        return reply.buildSentence();
    };
    const QString first = buildPart(1,
        { code, systemName(), own.serialNumber,
            SoftwareVersionInfo(own.softwareVersion).getVersionNumber(), own.transceiverSerial,
            own.transceiverFirmware, QString(), QString() });
    const QString second = buildPart(2,
        addressNumbers(own.ip)
            + QStringList { own.macAddress, own.localSfi.mid(2), own.pairedSfi.mid(2),
                QString::number(own.group + 1) });
    // Both parts are handed over as one list, the first before the second.
    replyHandler->sendMessageListToPorts({ first, second });
}
