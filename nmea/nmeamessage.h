#ifndef NMEAMESSAGE_H
#define NMEAMESSAGE_H

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

class NmeaMessage;
class QValidator;
class ValidatedProperty;

// Makes a new message of one class for the given talker; the caller owns it.
using NmeaMessageFactory = NmeaMessage *(*)(const QString &talker);

// One NMEA 0183 sentence: its address, the parameter text it arrived with,
// where it came from, and its fields. Each subclass declares its fields as
// properties holding field values, each described by a class info of the
// same name ("type=int fixedLength=2 validator=0;8 ...").
class NmeaMessage : public QObject
{
    Q_OBJECT

public:
    // Results of deserializeParamaters.
    enum ParseResult { ParseOk = 0, WrongFieldLength = 4, InvalidFieldValue = 6 };

    NmeaMessage(const QString &talker, const QString &sentenceId, QObject *parent = nullptr);
    ~NmeaMessage() override;

    QString getTalker() const { return talker; }
    QString getSentenceId() const { return sentenceId; }
    QString getSourcePort() const { return sourcePort; }
    void setSourcePort(const QString &port) { sourcePort = port; }
    QString getSourceSfi() const { return sourceSfi; }
    void setSourceSfi(const QString &sfi) { sourceSfi = sfi; }
    QString getXTag() const { return xTag; }
    void setXTag(const QString &tag) { xTag = tag; }
    QString getZTag() const { return zTag; }
    void setZTag(const QString &tag) { zTag = tag; }

    // The fields in sentence order.
    const QVector<ValidatedProperty *> &fields() const { return fieldList; }

    virtual int deserializeParamaters(const QString &parameters);
    virtual QString serializeParameters() const;
    QString getParameters() const;
    // Sends exactly this parameter text; an empty text sends the field texts.
    void setRawParameters(const QString &parameters) { rawParameters = parameters; }
    QString buildSentence() const;
    void assignFieldsFrom(const NmeaMessage *other);
    void setAllFieldsSafe(bool safe);

    // Creates the field values of any object whose properties are described
    // by class infos as above. Throws a text on a metadata error.
    static void initializeProperties(QObject *object);
    static QValidator *createValidator(const QString &type, const QString &validatorText);

    // The talker of every proprietary sentence of this system.
    static QString proprietaryTalker() { return QStringLiteral("PZVQ"); }
    static QHash<QString, NmeaMessageFactory> &standardFactories();
    static QHash<QString, NmeaMessageFactory> &proprietaryFactories();

protected:
    QString rawParameters;

private:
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
