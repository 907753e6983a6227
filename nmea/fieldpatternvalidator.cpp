/*
 * Checks, at construction and again on each change of the expression, whether the pattern is a
 * single letter or digit, or a bracketed list of them, followed by "{1,1}" and used without
 * options. If so, the characters are stored, and validate accepts a one-character input among them
 * without running the expression; every other input goes to QRegularExpressionValidator.
 */
#include "nmea/fieldpatternvalidator.h"

namespace {

const QLatin1String exactlyOnce("{1,1}");

bool isAsciiLetterOrDigit(QChar character)
{
    return character.unicode() < 0x80 && character.isLetterOrNumber();
}

} // namespace

FieldPatternValidator::FieldPatternValidator(const QRegularExpression &expression, QObject *parent)
    : QRegularExpressionValidator(expression, parent)
{
    readLetters(expression);
    // Without this, setRegularExpression would leave the letters of the old pattern in place.
    connect(this, &QRegularExpressionValidator::regularExpressionChanged, this,
        &FieldPatternValidator::readLetters);
}

void FieldPatternValidator::readLetters(const QRegularExpression &expression)
{
    letters.clear();
    const QString pattern = expression.pattern();
    if (expression.patternOptions() != QRegularExpression::NoPatternOption
        || !pattern.endsWith(exactlyOnce))
        return;
    // "M{1,1}" or "[NS]{1,1}": one letter, or a class of letters without ranges.
    QStringRef choice = pattern.leftRef(pattern.length() - exactlyOnce.size());
    // "[NS]{1,1}" leaves "[NS]", which becomes "NS"; "M{1,1}" leaves "M". "[A-Z]" and "[^N]" are
    // refused because '-' and '^' are neither letters nor digits.
    if (choice.length() > 2 && choice.startsWith(QLatin1Char('['))
        && choice.endsWith(QLatin1Char(']')))
        choice = choice.mid(1, choice.length() - 2);
    else if (choice.length() != 1)
        return;
    for (const QChar character : choice) {
        if (!isAsciiLetterOrDigit(character))
            return;
    }
    letters = choice.toString();
}

QValidator::State FieldPatternValidator::validate(QString &input, int &position) const
{
    if (acceptsLetter(input))
        return Acceptable;
    return QRegularExpressionValidator::validate(input, position);
}

bool FieldPatternValidator::acceptsLetter(QStringView text) const
{
    return text.size() == 1 && !letters.isEmpty() && letters.contains(text.at(0));
}
