#include "nmea/handlerxdr.h"

#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "nmea/msgxdr.h"

namespace {
// The words of each mounting position, in the order they are tested.
const QLatin1String positionWords[][2] = {
    { QLatin1String("fwd"), QLatin1String("forward") },
    { QLatin1String("aft"), QLatin1String("after") },
    { QLatin1String("prt"), QLatin1String("port") },
    { QLatin1String("str"), QLatin1String("starboard") },
};

// The measurement as the setting's double with the decimals it was sent
// with: a widened 2.1f would otherwise be stored, sent and saved as
// 2.0999999046325684. A "-0" becomes 0.
double draftFromMeasurement(float value)
{
    for (int digits = 6; digits < 9; ++digits) {
        const QString text = QString::number(double(value), 'g', digits);
        if (text.toFloat() == value)
            return text.toDouble() + 0.0;
    }
    return double(value) + 0.0;
}
} // namespace

HandlerXdr::HandlerXdr(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

int HandlerXdr::positionFromName(const QString &name)
{
    // Every "DRAFT_..." name holds "aft"; only the rest of the name can tell
    // where the transducer sits.
    QString words = name;
    words.replace(QLatin1String("draft"), QLatin1String(" "), Qt::CaseInsensitive);
    const int positions = int(sizeof(positionWords) / sizeof(positionWords[0]));
    for (int position = 0; position < positions; ++position) {
        for (const QLatin1String &word : positionWords[position]) {
            if (words.contains(word, Qt::CaseInsensitive))
                return position;
        }
    }
    return -1;
}

void HandlerXdr::handle(NmeaMessage *received)
{
    const auto *xdr = qobject_cast<const MsgXdr *>(received);
    if (!xdr)
        return;
    const QStringList names = xdr->names();
    const QList<float> values = xdr->values();
    ESTransducerSelectSetup *select
        = ESDataClass::instance()->getSetup()->SetupSetup()->TransducerSelectSetup();
    EsTransducerSetup *const transducers[]
        = { select->TransducerSetup1(), select->TransducerSetup2() };
    for (int index = 0; index < names.size(); ++index) {
        const int position = positionFromName(names.at(index));
        // Any talker may send an XDR: a draft the setting cannot hold never
        // reaches the junction box or the settings file.
        if (position < 0 || values.at(index) > highestDraft)
            continue;
        const double draft = draftFromMeasurement(values.at(index));
        for (EsTransducerSetup *transducer : transducers) {
            if (transducer->Position() != position)
                continue;
            // Stores the value and emits DraftChanged, nothing more.
            transducer->setDraft(draft);
            transducer->serializeCurrentValue(QStringLiteral("Draft"));
            transducer->saveToFile();
        }
    }
}
