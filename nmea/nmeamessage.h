#ifndef NMEAMESSAGE_H
#define NMEAMESSAGE_H

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

class NmeaFieldLayout;
class NmeaMessage;
class QValidator;
class ValidatedProperty;

// Makes a new message of one class for the given talker; the caller owns it.
using NmeaMessageFactory = NmeaMessage *(*)(const QString &talker);

// One NMEA 0183 sentence: its address, the parameter text it arrived with,
// where it came from, and its fields. Each subclass declares its fields as
// properties holding field values, each described by a class info of the
// same name ("type=int fixedLength=2 validator=0;8 ..."). The message owns
// its field values and deletes them; they are not its QObject children.
class NmeaMessage : public QObject
{
    Q_OBJECT
    friend class NmeaMessagePool;

public:
    // Results of deserializeParamaters.
    enum ParseResult { ParseOk = 0, WrongFieldLength = 4, InvalidFieldValue = 6 };

    NmeaMessage(const QString &talker, const QString &sentenceId, QObject *parent = nullptr);
    ~NmeaMessage() override;

    QString getTalker() const { return talker; }
    QString getSentenceId() const { return sentenceId; }
    QString getSourcePort() const
    {
        assertInUse();
        return sourcePort;
    }
    void setSourcePort(const QString &port) { sourcePort = port; }
    QString getSourceSfi() const
    {
        assertInUse();
        return sourceSfi;
    }
    void setSourceSfi(const QString &sfi) { sourceSfi = sfi; }
    QString getXTag() const
    {
        assertInUse();
        return xTag;
    }
    void setXTag(const QString &tag) { xTag = tag; }
    QString getZTag() const
    {
        assertInUse();
        return zTag;
    }
    void setZTag(const QString &tag) { zTag = tag; }

    // The fields in sentence order.
    const QVector<ValidatedProperty *> &fields() const
    {
        assertInUse();
        return fieldList;
    }

    virtual int deserializeParamaters(const QString &parameters);
    virtual QString serializeParameters() const;
    QString getParameters() const;
    // Sends exactly this parameter text; an empty text sends the field texts.
    void setRawParameters(const QString &parameters) { rawParameters = parameters; }
    QString buildSentence() const;
    void assignFieldsFrom(const NmeaMessage *other);
    void setAllFieldsSafe(bool safe);

    // Creates the field values of any object whose properties are described
    // by class infos as above. Throws a text on a metadata error. The field
    // values of a message belong to the message; those of any other object
    // (a navigation store, which the serializer walks) are its QObject
    // children.
    static void initializeProperties(QObject *object);
    static QValidator *createValidator(const QString &type, const QString &validatorText);

    // The talker of every proprietary sentence of this system.
    static QString proprietaryTalker() { return QStringLiteral("PZVQ"); }
    static QHash<QString, NmeaMessageFactory> &standardFactories();
    static QHash<QString, NmeaMessageFactory> &proprietaryFactories();

protected:
    // Brings a received message back to the state createMessage gives it,
    // before it takes the next sentence (NmeaMessagePool). A class that keeps
    // more than its fields and texts clears that too.
    virtual void resetToFresh();

    QString rawParameters;

private:
    // A message of a pool that has been handed back may not be read: a
    // handler that kept its pointer would read the next sentence.
    void assertInUse() const
    {
        Q_ASSERT_X(!idleInPool, "NmeaMessage",
            "a received message was read after its handling ended; handlers copy what they "
            "keep");
    }

    bool idleInPool = false;
    // The rules the fields were made from; null for a message without fields.
    const NmeaFieldLayout *layout = nullptr;
    QString talker;
    QString sentenceId;
    QString sourcePort;
    QString sourceSfi;
    QString xTag;
    QString zTag;
    QVector<ValidatedProperty *> fieldList;
};

// Sentence check results.
enum SentenceResult {
    SentenceValid = 0,
    SentenceChecksumError = 1,
    SentenceFramingError = 2,
    SentenceAddressError = 3,
    SentenceTooLong = 7
};

int validateSentence(const QString &sentence);
// A new message of the class registered for the sentence id (the proprietary
// table for the talker "PZVQ"), or null when none is.
NmeaMessage *createMessage(const QString &talker, const QString &sentenceId);
QString nmeaChecksumOfBytes(const char *bytes, int length);
QString nmeaChecksum(const QString &text);
QString appendChecksum(const QString &text);
// 0 when the trailing checksum matches (either case), 1 without "*", -2 when
// the "*" is not the third character from the end, -1 on a mismatch.
int verifyChecksum(const QString &text);

#endif // NMEAMESSAGE_H
