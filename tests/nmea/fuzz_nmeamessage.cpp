// Fuzzes the sentence check and the field parsing of every message class:
// any byte string must give result codes, never a crash or a bad read. A
// message of the intake's pool, used again for every input, must answer
// exactly as a new message does.
#include "nmea/nmeamessage.h"
#include "nmea/nmeamessagepool.h"
#include "nmea/validatedproperty.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace {

QCoreApplication *application = nullptr;
NmeaMessagePool *pool = nullptr;

bool sameFields(const NmeaMessage *fresh, const NmeaMessage *reused)
{
    const QVector<ValidatedProperty *> &freshFields = fresh->fields();
    const QVector<ValidatedProperty *> &reusedFields = reused->fields();
    if (freshFields.size() != reusedFields.size())
        return false;
    for (int index = 0; index < freshFields.size(); ++index) {
        const ValidatedProperty *one = freshFields.at(index);
        const ValidatedProperty *other = reusedFields.at(index);
        if (one->isValid() != other->isValid() || one->isSafe() != other->isSafe()
            || one->toVariant() != other->toVariant())
            return false;
    }
    return true;
}

void parseWithEveryClass(const QString &parameters)
{
    for (const bool proprietary : { false, true }) {
        const auto &table
            = proprietary ? NmeaMessage::proprietaryFactories() : NmeaMessage::standardFactories();
        const QString talker
            = proprietary ? NmeaMessage::proprietaryTalker() : QStringLiteral("GP");
        for (auto entry = table.cbegin(); entry != table.cend(); ++entry) {
            NmeaMessage *message = createMessage(talker, entry.key());
            const int result = message->deserializeParamaters(parameters);
            if (result != 0 && result != 4 && result != 6)
                __builtin_trap();
            const QString sentence = message->buildSentence();
            if (sentence.isEmpty())
                __builtin_trap();
            const NmeaMessagePool::Lease reused = pool->take(talker, entry.key());
            if (reused->deserializeParamaters(parameters) != result
                || reused->buildSentence() != sentence || !sameFields(message, reused.get()))
                __builtin_trap();
            delete message;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    application = new QCoreApplication(*argc, *argv);
    pool = new NmeaMessagePool;
    // Every refused field writes a debug line; keep the run quiet.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Serial lines and datagrams reach the check as Latin-1 text.
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data), int(size));
    const int result = validateSentence(text);
    if (result != 0 && result != 1 && result != 2 && result != 3 && result != 7)
        __builtin_trap();
    verifyChecksum(text);

    // The parameters of a line, whether or not it passed the check, so that
    // the parsers see the whole input space and not only checksummed lines.
    const int comma = text.indexOf(QLatin1Char(','));
    const int star = text.lastIndexOf(QLatin1Char('*'));
    QString parameters = comma < 0 ? text : text.mid(comma + 1);
    if (star > comma && comma >= 0)
        parameters = text.mid(comma + 1, star - comma - 1);
    parseWithEveryClass(parameters);
    return 0;
}
