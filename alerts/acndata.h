#ifndef ACNDATA_H
#define ACNDATA_H

#include <QString>

// The last ACN alert command received, as parsed from the six fields of the
// sentence, with where it came from and whether it has been carried out. A
// fresh record holds a carried-out empty command, so nothing is carried out
// before the first well-formed ACN.
class AcnData
{
public:
    // Reads the fields of one ACN sentence (the text after the address
    // field). Only text of exactly six fields is taken: it replaces the
    // command, clears the source and marks it not carried out. Any other text
    // leaves the command, its source and its handled flag as they were and
    // gives false; body takes the text either way.
    bool parse(const QString &text);

    // Sets the command at once and marks it not carried out.
    void setFields(const QString &time, const QString &manufacturerMnemonicCode,
        int alertIdentifier, int alertInstance, const QString &command,
        const QString &sentenceStatusFlag, const QString &body, const QString &source);

    QString getTime() const { return time; }
    void setTime(const QString &value) { time = value; }
    QString getManufacturerMnemonicCode() const { return manufacturerMnemonicCode; }
    void setManufacturerMnemonicCode(const QString &value) { manufacturerMnemonicCode = value; }
    int getAlertIdentifier() const { return alertIdentifier; }
    void setAlertIdentifier(int value) { alertIdentifier = value; }
    // -1: the instance field was empty.
    int getAlertInstance() const { return alertInstance; }
    void setAlertInstance(int value) { alertInstance = value; }
    QString getCommand() const { return command; }
    void setCommand(const QString &value) { command = value; }
    QString getSentenceStatusFlag() const { return sentenceStatusFlag; }
    void setSentenceStatusFlag(const QString &value) { sentenceStatusFlag = value; }
    QString getBody() const { return body; }
    void setBody(const QString &value) { body = value; }
    QString getSource() const { return source; }
    void setSource(const QString &value) { source = value; }
    QString getTalker() const { return talker; }
    void setTalker(const QString &value) { talker = value; }
    bool isHandled() const { return handled; }
    void setHandled(bool value) { handled = value; }

private:
    QString time;
    QString manufacturerMnemonicCode;
    int alertIdentifier = 0;
    int alertInstance = 0;
    QString command;
    QString sentenceStatusFlag;
    QString body;
    QString source;
    QString talker;
    bool handled = true;
};

#endif // ACNDATA_H
