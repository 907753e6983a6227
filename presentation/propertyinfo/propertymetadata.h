#ifndef PROPERTYMETADATA_H
#define PROPERTYMETADATA_H

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

// One key a presentation object reads from a property's metadata text: the
// pattern includes the "=" (and, for the flags, the fixed value), and a
// token matches when it contains the pattern anywhere.
struct MetadataKey
{
    const char *pattern;
    Qt::CaseSensitivity caseSensitivity = Qt::CaseInsensitive;
};

// The metadata text of one property: tokens separated by single blanks, each
// of the form key=value. Two blanks in a row give an empty token, which
// matches nothing. The value of a token is the text between its first and
// its second "=". Each class of the presentation family reads the whole
// text with its own keys.
class PropertyMetadata
{
public:
    explicit PropertyMetadata(const QString &text);

    // Walks the tokens from first to last and tests each against the keys in
    // their order; the first key that matches gets (its position in the
    // list, the token's value) and the walk goes on with the next token, so
    // a later token of a key overwrites an earlier one. Tokens without "="
    // carry no value and are skipped.
    void read(std::initializer_list<MetadataKey> keys,
        const std::function<void(int key, const QString &value)> &apply) const;

    // Item lists inside a value: split at ";" with empty items kept.
    static QStringList items(const QString &value);
    // Display texts: an underscore stands for a blank.
    static QString blanksForUnderscores(const QString &text);
    // A flag value: true when it says "true", false when it says "false"
    // ("true" is looked for first, ignoring case); ok is false for neither.
    static bool flag(const QString &value, bool *ok);

private:
    QStringList tokens;
};

#endif // PROPERTYMETADATA_H
