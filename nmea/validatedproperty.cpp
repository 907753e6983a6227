#include "nmea/validatedproperty.h"

#include "nmea/fieldpatternvalidator.h"
#include "nmea/fieldrangevalidator.h"
#include "nmea/plainnumber.h"

#include <QDoubleValidator>
#include <QLocale>
#include <QTimer>
#include <cmath>
#include <limits>

namespace {

constexpr int validityTickMs = 1000;

// The timer whose signal connections can be counted.
class ValidityTimer : public QTimer
{
public:
    int connectionCount() const { return receivers(SIGNAL(timeout())); }
};

ValidityTimer *sharedTimer = nullptr;
ValidatedProperty *ageingHead = nullptr;
int ageingCount = 0;

// One running tick over the field values. A receiver of valueChanged may run
// a nested event loop in which further ticks arrive; each tick walks on its
// own, and a field value that leaves moves on every walk that would visit it
// next.
struct AgeingWalk
{
    ValidatedProperty *next;
    AgeingWalk *outer;
};
AgeingWalk *innermostWalk = nullptr;

// Received one-letter fields ("N", "M", "A") share one text per letter
// instead of each holding a copy of its own.
QString fieldTextCopy(QStringView text)
{
    if (text.size() == 1 && text.at(0).unicode() < 0x80) {
        static const auto *const letters = [] {
            auto *table = new QString[0x80];
            for (ushort code = 0; code < 0x80; ++code)
                table[code] = QString(QChar(code));
            return table;
        }();
        return letters[text.at(0).unicode()];
    }
    return text.toString();
}

bool convertFieldText(QStringView text, QString &value)
{
    value = fieldTextCopy(text);
    return true;
}

bool convertFieldText(QStringView text, int &value)
{
    if (PlainNumber::toInt(text, value))
        return true;
    bool ok = false;
    const qlonglong number = text.toString().toLongLong(&ok);
    // A number beyond the int range would wrap into a different value.
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    value = int(number);
    return true;
}

bool convertFieldText(QStringView text, double &value)
{
    if (PlainNumber::toDouble(text, value))
        return true;
    bool ok = false;
    const double number = text.toString().toDouble(&ok);
    // "nan" and "inf" convert, but no field carries them: a depth or speed
    // that compares false with every limit must not reach the stores.
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

// Whether a real validator reads "." as the decimal point and nothing else
// in a plain number, as the English locale of every sentence field does.
bool readsPlainNumbers(const QDoubleValidator *validator)
{
    const QLocale locale = validator->locale();
    return (locale.language() == QLocale::English || locale.language() == QLocale::C)
        && locale.decimalPoint() == QLatin1Char('.');
}

} // namespace

ValidatedProperty::ValidatedProperty(QObject *parent, QValidator *validator, int fixedLength,
    int maxFieldLength, bool canBeNullField, int validityLimit)
    : QObject(parent)
    , validator(nullptr)
    , fixedLength(fixedLength)
    , maxFieldLength(maxFieldLength)
    , canBeNullField(canBeNullField)
    , validityLimit(validityLimit)
{
    if (!sharedTimer) {
        sharedTimer = new ValidityTimer;
        QObject::connect(sharedTimer, &QTimer::timeout, &ValidatedProperty::ageAll);
        sharedTimer->start(validityTickMs);
    }
    setValidator(validator);
    joinAgeing();
}

ValidatedProperty::~ValidatedProperty()
{
    leaveAgeing();
}

void ValidatedProperty::joinAgeing()
{
    // New field values go in front, so a tick that is running skips them.
    ageingNext = ageingHead;
    if (ageingHead)
        ageingHead->ageingPrevious = this;
    ageingHead = this;
    ++ageingCount;
}

void ValidatedProperty::leaveAgeing()
{
    for (AgeingWalk *walk = innermostWalk; walk; walk = walk->outer) {
        if (walk->next == this)
            walk->next = ageingNext;
    }
    if (ageingPrevious)
        ageingPrevious->ageingNext = ageingNext;
    else
        ageingHead = ageingNext;
    if (ageingNext)
        ageingNext->ageingPrevious = ageingPrevious;
    ageingPrevious = ageingNext = nullptr;
    --ageingCount;
}

void ValidatedProperty::ageAll()
{
    AgeingWalk walk { ageingHead, innermostWalk };
    innermostWalk = &walk;
    while (walk.next) {
        ValidatedProperty *field = walk.next;
        walk.next = field->ageingNext;
        // May delete any field value, this one included, or run further
        // ticks (leaveAgeing keeps every walk right).
        field->increaseValidityCounter();
    }
    innermostWalk = walk.outer;
}

QTimer *ValidatedProperty::validityTimer()
{
    return sharedTimer;
}

int ValidatedProperty::validityTimerConnectionCount()
{
    return sharedTimer ? sharedTimer->connectionCount() : 0;
}

int ValidatedProperty::ageingFieldCount()
{
    return ageingCount;
}

void ValidatedProperty::setValid(bool isValid)
{
    validityCounter = 0;
    valid = isValid;
    emit valueChanged();
}

QString ValidatedProperty::nullText() const
{
    return canBeNullField ? QString() : defaultValueText;
}

void ValidatedProperty::increaseValidityCounter()
{
    if (validityLimit < 0)
        return;
    ++validityCounter;
    if (validityCounter > validityLimit && valid) {
        valid = false;
        validityCounter = 0;
        emit valueChanged();
    }
}

QValidator *ValidatedProperty::ownValidator()
{
    if (!validator || validator->parent() == this)
        return validator;
    QValidator *copy = nullptr;
    if (auto *integer = qobject_cast<QIntValidator *>(validator)) {
        copy = new FieldRangeValidator(integer->bottom(), integer->top(), this);
    } else if (auto *real = qobject_cast<QDoubleValidator *>(validator)) {
        auto *realCopy = new QDoubleValidator(real->bottom(), real->top(), real->decimals(), this);
        realCopy->setNotation(real->notation());
        copy = realCopy;
    } else if (auto *pattern = qobject_cast<QRegularExpressionValidator *>(validator)) {
        copy = new FieldPatternValidator(pattern->regularExpression(), this);
    } else {
        return validator;
    }
    copy->setLocale(validator->locale());
    setValidator(copy);
    return validator;
}

void ValidatedProperty::setValidator(QValidator *newValidator)
{
    validator = newValidator;
    if (!validator) {
        validatorKind = ValidatorKind::None;
    } else if (qobject_cast<FieldRangeValidator *>(validator)) {
        validatorKind = ValidatorKind::Range;
    } else if (qobject_cast<FieldPatternValidator *>(validator)) {
        validatorKind = ValidatorKind::Pattern;
    } else if (auto *real = qobject_cast<QDoubleValidator *>(validator)) {
        validatorKind = readsPlainNumbers(real) ? ValidatorKind::Real : ValidatorKind::Other;
    } else {
        validatorKind = ValidatorKind::Other;
    }
}

bool ValidatedProperty::acceptsText(QStringView text) const
{
    switch (validatorKind) {
    case ValidatorKind::None:
        return true;
    case ValidatorKind::Range:
        if (static_cast<const FieldRangeValidator *>(validator)->acceptsPlainNumber(text))
            return true;
        break;
    case ValidatorKind::Pattern:
        if (static_cast<const FieldPatternValidator *>(validator)->acceptsLetter(text))
            return true;
        break;
    case ValidatorKind::Real: {
        // For a plain number QDoubleValidator answers Acceptable exactly when
        // the value lies in the range, and never for a minus sign when the
        // range has no negative values. Its decimals limit is checked by Qt.
        const auto *real = static_cast<const QDoubleValidator *>(validator);
        double number = 0;
        if (real->decimals() >= text.size() && PlainNumber::toDouble(text, number)) {
            if (real->bottom() >= 0 && text.startsWith(QLatin1Char('-')))
                return false;
            return number >= real->bottom() && number <= real->top();
        }
        break;
    }
    case ValidatorKind::Other:
        break;
    }
    QString checked = text.toString();
    int position = 0;
    return validator->validate(checked, position) == QValidator::Acceptable;
}

bool ValidatedProperty::isSameKind(const ValidatedProperty *other) const
{
    return other && other->metaObject() == metaObject();
}

void ValidatedProperty::assignFrom(const ValidatedProperty *other)
{
    if (!isSameKind(other))
        return;
    if (other->valid)
        takeValueFrom(other);
    safe = other->safe;
    setValid(other->valid);
}

QVariant ValidatedProperty::toVariant() const
{
    return toString();
}

int ValidatedProperty::fromVariant(const QVariant &variant)
{
    return fromString(variant.toString());
}

void ValidatedProperty::copyFrom(const ValidatedProperty *other)
{
    if (!isSameKind(other))
        return;
    takeValueFrom(other);
    valid = other->valid;
    safe = other->safe;
    fixedLength = other->fixedLength;
    maxFieldLength = other->maxFieldLength;
    canBeNullField = other->canBeNullField;
    validityCounter = 0;
    // The range is taken over only where both fields have a validator.
    QValidator *target = other->validator ? ownValidator() : nullptr;
    if (auto *integer = qobject_cast<QIntValidator *>(target)) {
        if (auto *source = qobject_cast<const QIntValidator *>(other->validator))
            integer->setRange(source->bottom(), source->top());
    } else if (auto *real = qobject_cast<QDoubleValidator *>(target)) {
        if (auto *source = qobject_cast<const QDoubleValidator *>(other->validator)) {
            real->setBottom(source->bottom());
            real->setTop(source->top());
        }
    } else if (auto *pattern = qobject_cast<QRegularExpressionValidator *>(target)) {
        if (auto *source = qobject_cast<const QRegularExpressionValidator *>(other->validator))
            pattern->setRegularExpression(source->regularExpression());
    }
    emit valueChanged();
}

template <typename T> int ValidatedProperty::setValueFromText(QStringView text, T &value)
{
    const int sign = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (fixedLength != 0 && text.size() != fixedLength + sign)
        return WrongLength;
    if (maxFieldLength != 0 && text.size() > maxFieldLength + sign)
        return WrongLength;
    if (!acceptsText(text))
        return InvalidValue;
    // A text that is no number is refused like any other invalid value,
    // leaving the field as it was.
    T converted;
    if (!convertFieldText(text, converted))
        return InvalidValue;
    value = converted;
    setValid(true);
    return Stored;
}

template int ValidatedProperty::setValueFromText<QString>(QStringView, QString &);
template int ValidatedProperty::setValueFromText<int>(QStringView, int &);
template int ValidatedProperty::setValueFromText<double>(QStringView, double &);
