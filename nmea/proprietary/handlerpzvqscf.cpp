#include "nmea/proprietary/handlerpzvqscf.h"

#include "core/systeminformation.h"
#include "datamodel/cu_r207_setup.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/essetup.h"
#include "datamodel/ipvalidator.h"
#include "nmea/proprietary/msgpzvqscf.h"

#include <QDebug>
#include <QRegularExpression>

namespace {
// The values of one SCF that may be applied; an empty text is one refused.
struct ScfValues
{
    QString name;
    QString ip;
    QString localSfi;
    QString pairedSfi;
    bool groupValid = false;
    int group = 0;
};

// The SFI digits as an SFI of this system, or empty when they are refused.
QString sfiFrom(const ValidatedStringProperty *field, const char *what)
{
    if (!field->isValid())
        return QString();
    const QString digits = field->getValue();
    if (!HandlerPzvqScf::isAcceptedSfiDigits(digits)) {
        qDebug().noquote()
            << QStringLiteral("SCF: %1 SFI digits refused: ").arg(QLatin1String(what)) + digits;
        return QString();
    }
    return SystemInformation::instance().talkerId + digits;
}

ScfValues readValues(const MsgPzvqScf *scf)
{
    ScfValues values;
    if (scf->SystemName()->isValid()) {
        const QString name = scf->SystemName()->getValue();
        if (HandlerPzvqScf::isAcceptedName(name))
            values.name = name;
        else
            qDebug().noquote() << QStringLiteral("SCF: system name refused: ") + name;
    }
    const QString address = QStringList { scf->IP1()->getValue(), scf->IP2()->getValue(),
        scf->IP3()->getValue(), scf->IP4()->getValue() }
                                .join(QLatin1Char('.'));
    const bool addressFieldsValid = scf->IP1()->isValid() && scf->IP2()->isValid()
        && scf->IP3()->isValid() && scf->IP4()->isValid();
    IpValidator validator(QStringLiteral("- Invalid value!"));
    if (addressFieldsValid && validator.validate(address))
        values.ip = address;
    else
        qDebug().noquote() << QStringLiteral("SCF: address refused: ") + address;
    values.localSfi = sfiFrom(scf->LocalSfi(), "own");
    values.pairedSfi = sfiFrom(scf->PairedSfi(), "paired");
    values.groupValid = scf->Group()->isValid();
    values.group = scf->Group()->getValue() - 1;
    return values;
}

void applyToDisplay(const ScfValues &values)
{
    CU_R207_Setup *setup = ESDataClass::instance()->getLocalSetup()->DisplaySetup();
    if (!values.name.isEmpty())
        setup->setSystemName(values.name);
    if (!values.ip.isEmpty())
        setup->setIP(values.ip);
    // Each setter keeps the previous SFI and signals only a real change; a
    // new paired SFI starts the pairing with that junction box.
    if (!values.localSfi.isEmpty())
        setup->setLocalSFI(values.localSfi);
    if (!values.pairedSfi.isEmpty())
        setup->setPairedSFI(values.pairedSfi);
    if (values.groupValid)
        setup->setGroup(values.group);
    setup->saveToFile();
}

void applyToJunctionBox(const ScfValues &values)
{
    ESCX40Setup *setup = ESDataClass::instance()->getSetup()->CX40Setup();
    if (!values.name.isEmpty())
        setup->setSystemName(values.name);
    if (!values.ip.isEmpty()) {
        qDebug().noquote() << QStringLiteral("handler IP ") + values.ip;
        if (values.ip != setup->IP())
            setup->setIP(values.ip);
    }
    if (!values.localSfi.isEmpty())
        setup->setLocalSFI(values.localSfi);
    if (values.groupValid)
        setup->setGroup(values.group);
    for (const char *name : { "SystemName", "IP", "LocalSFI", "Group" })
        setup->serializeCurrentValue(QLatin1String(name));
    setup->saveToFile();
}
} // namespace

HandlerPzvqScf::HandlerPzvqScf(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

bool HandlerPzvqScf::isAcceptedName(const QString &name)
{
    // A settings file is one line of "key=value" entries separated by ","
    // (";" separates the items of a list value) and is read up to the first
    // white space; a name holding any of these would spoil the entries after
    // it at the next start.
    static const QRegularExpression separators(QStringLiteral("[\\s,=;]"));
    return !name.isEmpty() && !name.contains(separators);
}

bool HandlerPzvqScf::isAcceptedSfiDigits(const QString &digits)
{
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    return fourDigits.match(digits).hasMatch();
}

void HandlerPzvqScf::handle(NmeaMessage *message)
{
    const auto *scf = qobject_cast<const MsgPzvqScf *>(message);
    if (!scf)
        return;
    const ScfValues values = readValues(scf);
    if (SystemInformation::instance().isSoftwareJB)
        applyToJunctionBox(values);
    else
        applyToDisplay(values);
}
