#ifndef REGEXVALIDATOR_H
#define REGEXVALIDATOR_H

#include "datamodel/validator.h"

#include <QRegExp>

// A text is valid when the whole of it matches the pattern (case-sensitive,
// the classic Perl-like syntax of QRegExp). Whatever the pattern says, a text
// with white space, "," "=" or ";" is refused with a message of its own: it
// would break the record or the settings file it is stored in.
class RegexValidator : public Validator
{
public:
    RegexValidator(const QString &pattern, const QString &message);

    bool validate(const QString &text) override;
    QString errorMessage() override;

    QString pattern() const;

private:
    QRegExp expression;
    bool refusedSeparator = false;
};

#endif // REGEXVALIDATOR_H
