#ifndef VALIDATOR_H
#define VALIDATOR_H

#include <QString>

// Decides whether a text typed by the user (or received in a sentence) is an
// acceptable value for one property, and gives the message shown when it is
// not. The base accepts every text. Validators are built from the
// "validator=" token of a property's metadata and live in the main thread.
class Validator
{
public:
    explicit Validator(const QString &message);
    virtual ~Validator();

    virtual bool validate(const QString &text);
    virtual QString errorMessage();

    QString message() const;
    void setMessage(const QString &message);
    // A hint that the value editor adds to its caption when not empty.
    QString format() const;
    void setFormat(const QString &format);

protected:
    // Records and settings files are not escaped: a text value must not
    // carry white space (a settings file is read up to the first blank) nor
    // the separators of records and lists.
    static bool containsRecordSeparator(const QString &text);
    static const QString &recordSeparatorMessage();

private:
    QString messageText;
    QString formatText;
};

#endif // VALIDATOR_H
