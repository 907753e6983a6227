/*
 * Holds the message and format texts every validator shares, and the base check that accepts any
 * text. It also holds the helper that subclasses use to refuse text values containing blanks or
 * record separators.
 */
#include "datamodel/validator.h"

Validator::Validator(const QString &message) : messageText(message) { }

Validator::~Validator() = default;

bool Validator::validate(const QString &text)
{
    Q_UNUSED(text)
    return true;
}

QString Validator::errorMessage()
{
    return messageText;
}

QString Validator::message() const
{
    return messageText;
}

void Validator::setMessage(const QString &message)
{
    messageText = message;
}

QString Validator::format() const
{
    return formatText;
}

void Validator::setFormat(const QString &format)
{
    formatText = format;
}

bool Validator::containsRecordSeparator(const QString &text)
{
    // isSpace counts tabs, newlines and other Unicode white space as well as the blank.
    for (const QChar character : text) {
        if (character.isSpace() || character == QLatin1Char(',') || character == QLatin1Char('=')
            || character == QLatin1Char(';'))
            return true;
    }
    return false;
}

const QString &Validator::recordSeparatorMessage()
{
    // Built once on first use and shared by every caller.
    static const QString text
        = QStringLiteral("- Blanks and the characters \",\", \"=\" and \";\" are not allowed!");
    return text;
}
