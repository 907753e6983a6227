/*
 * Splits a property's metadata text at blanks once and lets each class match the tokens against
 * its own key patterns, with small helpers that cut a value into items, turn underscores into
 * blanks and read a true/false flag.
 */
#include "presentation/propertyinfo/propertymetadata.h"

PropertyMetadata::PropertyMetadata(const QString &text) : tokens(text.split(QLatin1Char(' '))) { }

void PropertyMetadata::read(std::initializer_list<MetadataKey> keys,
    const std::function<void(int key, const QString &value)> &apply) const
{
    for (const QString &token : tokens) {
        if (!token.contains(QLatin1Char('=')))
            continue;
        int position = 0;
        for (const MetadataKey &key : keys) {
            if (token.contains(QLatin1String(key.pattern), key.caseSensitivity)) {
                // The value is only the text between the first and second "=", so "a=b=c" gives
                // "b"; the position passed on is the key's index in the caller's list.
                apply(position, token.section(QLatin1Char('='), 1, 1));
                break;
            }
            ++position;
        }
    }
}

QStringList PropertyMetadata::items(const QString &value)
{
    return value.split(QLatin1Char(';'));
}

QString PropertyMetadata::blanksForUnderscores(const QString &text)
{
    QString result = text;
    return result.replace(QLatin1Char('_'), QLatin1Char(' '));
}

bool PropertyMetadata::flag(const QString &value, bool *ok)
{
    *ok = true;
    if (value.contains(QLatin1String("true"), Qt::CaseInsensitive))
        return true;
    if (value.contains(QLatin1String("false"), Qt::CaseInsensitive))
        return false;
    *ok = false;
    return false;
}
