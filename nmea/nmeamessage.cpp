/*
 * Parses, builds and checks NMEA 0183 sentences. A message splits its parameter text at commas
 * into its ValidatedProperty fields, which initializeProperties creates from the class's
 * NmeaFieldLayout, and joins the field texts back together unless raw parameter text was kept, in
 * which case that text is sent unchanged. buildSentence and the checksum helpers all XOR the
 * Latin-1 bytes between the start character and "*" and write the result as two upper-case hex
 * digits. validateSentence checks the framing, length, checksum and address length of a received
 * line. createValidator turns a field's class-info type and limits into a Qt validator, and throws
 * a text when the metadata is faulty.
 */
#include "nmea/nmeamessage.h"

#include "nmea/fieldpatternvalidator.h"
#include "nmea/fieldrangevalidator.h"
#include "nmea/nmeafieldlayout.h"
#include "nmea/validatedproperty.h"

#include <QDebug>
#include <QDoubleValidator>
#include <QLocale>
#include <QMetaProperty>
#include <QStringList>

namespace {

// NMEA 0183 limits a sentence to 82 characters, counting the start character and the closing CR
// LF.
constexpr int longestSentence = 82;
// "*" and the two checksum digits.
constexpr int checksumSuffixLength = 3;

const char validatorError[] = "QValidator *NmeaMessage::createValidator: classinfo error!";
const char validatorTypeError[] = "QValidator *NmeaMessage::createValidator: classinfo type error!";

// The two limits of a numeric validator text "minimum;maximum"; the debug
// line of a faulty text begins with the given words.
void readLimits(const QString &validatorText, double &bottom, double &top, const char *errorLine)
{
    // "0;8" gives bottom 0 and top 8; parts after the second are ignored, and a single part such
    // as "5" throws.
    const QStringList parts = validatorText.split(QLatin1Char(';'));
    bool bottomOk = false;
    bool topOk = false;
    if (parts.size() >= 2) {
        bottom = parts.at(0).toDouble(&bottomOk);
        top = parts.at(1).toDouble(&topOk);
    }
    if (!bottomOk || !topOk) {
        qDebug().noquote() << QLatin1String(errorLine) + validatorText;
        // Throws the bare const char* text; no exception class is used.
        throw validatorError;
    }
}

// Latin-1 as QString::toLatin1 gives it: characters beyond it become "?".
inline uchar latin1Byte(QChar character)
{
    // Any character above U+00FF is summed as '?' (0x3F), so the checksum matches the bytes that
    // toLatin1 would send.
    return character.unicode() > 0xff ? uchar('?') : uchar(character.unicode());
}

uchar xorOfLatin1(const QChar *characters, int length)
{
    // An empty range sums to 0, which checksumText writes as "00".
    uchar sum = 0;
    for (int index = 0; index < length; ++index)
        sum ^= latin1Byte(characters[index]);
    return sum;
}

const char hexDigits[] = "0123456789ABCDEF";

QString checksumText(uchar sum)
{
    // The high nibble comes first: a sum of 0x4A gives "4A". Digits are always upper case.
    const QChar digits[] = { QLatin1Char(hexDigits[sum >> 4]), QLatin1Char(hexDigits[sum & 0xf]) };
    return QString(digits, 2);
}

void appendChecksumDigits(QString &text, uchar sum)
{
    text += QLatin1Char(hexDigits[sum >> 4]);
    text += QLatin1Char(hexDigits[sum & 0xf]);
}

// The checks of a sentence after its start character and line ends are gone.
int checkSentenceBody(const QStringRef &text)
{
    const int star = text.indexOf(QLatin1Char('*'));
    // The "*" must sit exactly three characters from the end of the body, leaving room for two hex
    // digits and nothing else.
    if (star < 0 || star != text.length() - checksumSuffixLength)
        return SentenceChecksumError;
    const uchar sum = xorOfLatin1(text.unicode(), star);
    // Compared against upper-case digits only, so a lower-case checksum fails here, unlike in
    // verifyChecksum.
    if (text.at(star + 1) != QLatin1Char(hexDigits[sum >> 4])
        || text.at(star + 2) != QLatin1Char(hexDigits[sum & 0xf]))
        return SentenceChecksumError;

    // The address field ends at the first ","; without one there is no
    // address field, and the checksum must not pass for a proprietary id.
    const int addressLength = text.left(star).indexOf(QLatin1Char(','));
    if (addressLength < 0)
        return SentenceAddressError;
    // A proprietary address such as "PZVQCFG" needs more than four characters, so "PZVQ," alone
    // fails; a standard one, such as talker "GP" plus id "GGA", must be exactly five.
    if (text.startsWith(QLatin1Char('P')))
        return addressLength > 4 ? SentenceValid : SentenceAddressError;
    return addressLength == 5 ? SentenceValid : SentenceAddressError;
}

} // namespace

NmeaMessage::NmeaMessage(const QString &talker, const QString &sentenceId, QObject *parent)
    : QObject(parent), talker(talker), sentenceId(sentenceId)
{ }

NmeaMessage::~NmeaMessage()
{
    // The fields are not QObject children of the message, so they are deleted explicitly.
    qDeleteAll(fieldList);
}

void NmeaMessage::resetToFresh()
{
    // Clearing the idle mark lets the accessors' assertion pass again once the pool lends the
    // message out.
    idleInPool = false;
    if (layout)
        layout->resetFields(fieldList);
    rawParameters.clear();
    sourcePort.clear();
    sourceSfi.clear();
    xTag.clear();
    zTag.clear();
}

int NmeaMessage::deserializeParamaters(const QString &parameters)
{
    // Stored before parsing, so even a sentence that fails to parse is sent back with its original
    // parameter text.
    rawParameters = parameters;
    // The parts are cut out one by one as views, and only as many as there
    // are fields: a sentence builds no list of parts, however many commas it
    // holds, and only a field that keeps its text copies it.
    const QChar *const text = parameters.constData();
    const int length = parameters.length();
    int start = 0;
    // With four fields, "1.5,,A" gives "1.5", "" and "A", then stops at the end of the text and
    // leaves the fourth field untouched. Parts beyond the last field are never read.
    for (int index = 0; index < fieldList.size(); ++index) {
        int end = start;
        while (end < length && text[end] != QLatin1Char(','))
            ++end;
        const int result = fieldList.at(index)->fromText(QStringView(text + start, end - start));
        if (result != ValidatedProperty::Stored && result != ValidatedProperty::EmptyAllowed) {
            const char *fieldName
                = metaObject()->property(QObject::staticMetaObject.propertyCount() + index).name();
            if (result == ValidatedProperty::InvalidValue)
                qDebug() << "invalid value" << fieldName;
            else
                qDebug() << "wrong field length" << fieldName;
            qDebug().noquote() << sentenceId
                    + QLatin1String("  error in "
                                    "NmeaMessage::deserializeParamaters");
            // The first failing field ends the parse, and every field after it keeps its earlier
            // value.
            return result == ValidatedProperty::InvalidValue ? InvalidFieldValue : WrongFieldLength;
        }
        if (end == length)
            break;
        start = end + 1;
    }
    return ParseOk;
}

QString NmeaMessage::serializeParameters() const
{
    // Raw text wins, so after a parse the received text is sent back as it arrived, rather than
    // the field texts regenerated from it.
    if (!rawParameters.isEmpty())
        return rawParameters;
    QString text;
    for (int index = 0; index < fieldList.size(); ++index) {
        if (index > 0)
            text += QLatin1Char(',');
        text += fieldList.at(index)->toString();
    }
    return text;
}

QString NmeaMessage::getParameters() const
{
    return rawParameters.isEmpty() ? serializeParameters() : rawParameters;
}

QString NmeaMessage::buildSentence() const
{
    const QString parameters = serializeParameters();
    // Written into one buffer: "$", address, ",", parameters, "*", checksum
    // and line end.
    QString sentence;
    // "$", the address, ",", the parameters, "*" plus two digits, and CR LF: for "GP", "GGA" and
    // 10 parameter characters that is 1+2+3+1+10+3+2 = 22.
    sentence.reserve(1 + talker.length() + sentenceId.length() + 1 + parameters.length()
        + checksumSuffixLength + 2);
    sentence += QLatin1Char('$');
    sentence += talker;
    sentence += sentenceId;
    sentence += QLatin1Char(',');
    sentence += parameters;
    // The sum starts after "$" and ends before "*", as the standard requires.
    const uchar sum = xorOfLatin1(sentence.constData() + 1, sentence.length() - 1);
    sentence += QLatin1Char('*');
    appendChecksumDigits(sentence, sum);
    sentence += QLatin1String("\r\n");
    return sentence;
}

void NmeaMessage::assignFieldsFrom(const NmeaMessage *other)
{
    // The same meta-object means the same class and the same field layout, so both field lists
    // pair up index by index.
    if (!other || other->metaObject() != metaObject())
        return;
    for (int index = 0; index < fieldList.size(); ++index)
        fieldList.at(index)->assignFrom(other->fieldList.at(index));
}

void NmeaMessage::setAllFieldsSafe(bool safe)
{
    for (ValidatedProperty *field : qAsConst(fieldList))
        field->setSafe(safe);
}

void NmeaMessage::initializeProperties(QObject *object)
{
    const NmeaFieldLayout &layout = NmeaFieldLayout::of(object->metaObject());
    auto *message = qobject_cast<NmeaMessage *>(object);
    // A non-message object, such as a navigation store, gets fields that become its children;
    // nothing here keeps a list of them.
    if (!message) {
        layout.createFields(object, true);
        return;
    }
    // A second call replaces the field values of the first.
    qDeleteAll(message->fieldList);
    message->fieldList.clear();
    // The layout is kept so that resetToFresh can reset these fields to their defaults.
    message->fieldList = layout.createFields(message, false);
    message->layout = &layout;
}

QValidator *NmeaMessage::createValidator(const QString &type, const QString &validatorText)
{
    // An empty validator text means the field gets no validator at all.
    if (validatorText.isEmpty())
        return nullptr;
    QValidator *validator = nullptr;
    if (type == QLatin1String("float")) {
        double bottom = 0;
        double top = 0;
        readLimits(validatorText, bottom, top,
            "QValidator *NmeaMessage::createValidator: classinfo error : ");
        // With 1000 decimals the number of decimals is in effect unlimited, and standard notation
        // rejects exponents such as "1e3".
        auto *real = new QDoubleValidator(bottom, top, 1000, nullptr);
        real->setNotation(QDoubleValidator::StandardNotation);
        validator = real;
    } else if (type == QLatin1String("int")) {
        double bottom = 0;
        double top = 0;
        readLimits(validatorText, bottom, top,
            "QValidator *NmeaMessage::createValidator: classinfo error: ");
        // The limits are read as doubles and then truncated: "0;8.9" gives the range 0 to 8.
        validator = new FieldRangeValidator(int(bottom), int(top), nullptr);
    } else if (type == QLatin1String("string")) {
        validator = new FieldPatternValidator(QRegularExpression(validatorText), nullptr);
    } else {
        qDebug().noquote()
            << QStringLiteral("QValidator *NmeaMessage::createValidator: classinfo type error: ")
                + validatorText;
        throw validatorTypeError;
    }
    // "." is the decimal point of every sentence, whatever the system locale.
    validator->setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
    return validator;
}

int validateSentence(const QString &sentence)
{
    // A sentence containing "GGA," is allowed to exceed the limit, and the length is checked
    // before any framing test.
    if (sentence.length() > longestSentence && !sentence.contains(QLatin1String("GGA,")))
        return SentenceTooLong;
    if (sentence.isEmpty())
        return SentenceFramingError;
    const QChar start = sentence.at(0);
    if (start != QLatin1Char('$') && start != QLatin1Char('!'))
        return SentenceFramingError;
    if (!sentence.endsWith(QLatin1String("\r\n")))
        return SentenceFramingError;
    // Between the start character and the final line end. Only a sentence
    // with a line feed inside needs a copy without its inner line ends.
    const QStringRef body = sentence.midRef(1, sentence.length() - 3);
    if (!body.contains(QLatin1Char('\n')))
        return checkSentenceBody(body);
    QString text = sentence.mid(1);
    // Removes every CR LF from the copy, including the final one, so the body check sees one
    // continuous line.
    text.remove(QLatin1String("\r\n"));
    return checkSentenceBody(QStringRef(&text));
}

QString nmeaChecksumOfBytes(const char *bytes, int length)
{
    uchar sum = 0;
    for (int index = 0; index < length; ++index)
        sum ^= uchar(bytes[index]);
    return checksumText(sum);
}

QString nmeaChecksum(const QString &text)
{
    // Every character of the text is summed, so a text passed in with its "$" gets that character
    // folded into the checksum too.
    return checksumText(xorOfLatin1(text.constData(), text.length()));
}

QString appendChecksum(const QString &text)
{
    return text + QLatin1Char('*') + nmeaChecksum(text) + QLatin1String("\r\n");
}

int verifyChecksum(const QString &text)
{
    const int star = text.indexOf(QLatin1Char('*'));
    if (star < 0)
        return 1;
    if (star != text.length() - checksumSuffixLength)
        return -2;
    // Sums from the first character up to "*"; for "AB*03", 'A' (0x41) XOR 'B' (0x42) gives 0x03,
    // which matches and returns 0.
    const QString expected = checksumText(xorOfLatin1(text.constData(), star));
    return text.midRef(star + 1).compare(expected, Qt::CaseInsensitive) == 0 ? 0 : -1;
}
