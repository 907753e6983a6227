/*
 * Turns a validator description into a Validator. create splits the text at ";", takes the first
 * piece as the kind and hands the rest to one builder per kind. The numeric builders read both
 * limits first through readLimits and then pick a constructor by the number of parameters, putting
 * in a default message when the description gives none. A bad count or an unreadable number is
 * thrown as a C string, which the caller must catch; a kind that matches nothing returns null.
 */
#include "presentation/propertyinfo/validatorfactory.h"

#include "datamodel/floatvalidator.h"
#include "datamodel/intvalidator.h"
#include "datamodel/ipvalidator.h"
#include "datamodel/regexvalidator.h"
#include "datamodel/sfivalidator.h"
#include "datamodel/uintvalidator.h"
#include "network/listofsfisonnetwork.h"

#include <QStringList>

namespace {

// Default messages, used only when the description carries no message of its own.
const QString rangeMessage = QStringLiteral("value must be an integer between %1 and %2!");
const QString realRangeMessage = QStringLiteral("value must be a real number between %1 and %2!");
const QString invalidInputMessage = QStringLiteral("- Invalid input!");
const QString invalidValueMessage = QStringLiteral("- Invalid value!");
const QString sfiInUseMessage = QStringLiteral("- SFI is taken by another device on the network!");

// The limits are read before the number of parameters is looked at, so a
// missing limit reads as a wrong one.
template <typename Number, typename Reader>
Number readLimit(const QStringList &parameters, int index, const char *error, Reader read)
{
    bool ok = false;
    // For example, "float;0;abc" leaves the parameters "0" and "abc"; index 1 parses with ok
    // false, so "wrong max parameter" is thrown.
    const Number value = index < parameters.size() ? read(parameters.at(index), &ok) : Number();
    if (!ok)
        throw error;
    return value;
}

template <typename Number, typename Reader>
QPair<Number, Number> readLimits(const QStringList &parameters, Reader read)
{
    // The minimum is read first, so when both limits are bad the min error is the one thrown.
    const Number minimum = readLimit<Number>(parameters, 0, "wrong min parameter", read);
    const Number maximum = readLimit<Number>(parameters, 1, "wrong max parameter", read);
    return { minimum, maximum };
}

double readDouble(const QString &text, bool *ok)
{
    return text.toDouble(ok);
}

int readInt(const QString &text, bool *ok)
{
    return text.toInt(ok, 10);
}

unsigned readUint(const QString &text, bool *ok)
{
    return text.toUInt(ok, 10);
}

std::unique_ptr<Validator> floatValidator(const QStringList &parameters)
{
    const auto limits = readLimits<double>(parameters, readDouble);
    // Both limits are parsed as double and then narrowed, because the validator takes floats.
    const float minimum = float(limits.first);
    const float maximum = float(limits.second);
    switch (parameters.size()) {
    case 2:
        return std::make_unique<FloatValidator>(minimum, maximum, realRangeMessage);
    case 3:
        return std::make_unique<FloatValidator>(minimum, maximum, parameters.at(2));
    case 4: {
        // A fourth parameter is parsed like a limit and passed as the validator's fourth float
        // argument; if it is unreadable, its own error is thrown.
        const double special
            = readLimit<double>(parameters, 3, "wrong additional value parameter", readDouble);
        return std::make_unique<FloatValidator>(minimum, maximum, parameters.at(2), float(special));
    }
    default:
        throw "wrong float validator parameters";
    }
}

// This builder serves both int and uint. The Reader decides the parsing: for the uint kind, "-1"
// parses with ok false and throws the min or max error.
template <typename ValidatorClass, typename Number, typename Reader>
std::unique_ptr<Validator> integerValidator(
    const QStringList &parameters, Reader read, const char *error)
{
    const auto limits = readLimits<Number>(parameters, read);
    switch (parameters.size()) {
    case 2:
        return std::make_unique<ValidatorClass>(limits.first, limits.second, rangeMessage);
    case 3:
        return std::make_unique<ValidatorClass>(limits.first, limits.second, parameters.at(2));
    // Any count other than two or three throws the text the caller chose for its kind.
    default:
        throw error;
    }
}

// The first parameter is the pattern and the optional second one is the message.
std::unique_ptr<Validator> regexValidator(const QStringList &parameters)
{
    switch (parameters.size()) {
    case 1:
        return std::make_unique<RegexValidator>(parameters.at(0), invalidInputMessage);
    case 2:
        return std::make_unique<RegexValidator>(parameters.at(0), parameters.at(1));
    default:
        throw "wrong regex validator parameters";
    }
}

// A bare "ip" has no parameters after the kind, so it gets the default message. "ip;" has one
// empty parameter, which becomes an empty message.
std::unique_ptr<Validator> ipValidator(const QStringList &parameters)
{
    switch (parameters.size()) {
    case 0:
        return std::make_unique<IpValidator>(invalidValueMessage);
    case 1:
        return std::make_unique<IpValidator>(parameters.at(0));
    default:
        throw "wrong ip validator parameters";
    }
}

std::unique_ptr<Validator> sfiValidator(const QStringList &parameters)
{
    if (parameters.isEmpty() || parameters.size() > 3)
        throw "wrong sfi validator parameters";
    // The validator gets the address of the network's own list, not a copy of it.
    const QStringList *sfisInUse = &ListOfSfisOnNetwork::instance()->getSfiList();
    const QString inUse = parameters.size() > 1 ? parameters.at(1) : sfiInUseMessage;
    const QString message = parameters.size() > 2 ? parameters.at(2) : invalidInputMessage;
    // parameters.at(0) is always present here because of the check above. Parameters 1 and 2
    // replace the in-use and invalid-input messages when they are given.
    return std::make_unique<SfiValidator>(sfisInUse, parameters.at(0), inUse, message);
}

} // namespace

std::unique_ptr<Validator> ValidatorFactory::create(const QString &value)
{
    // Splitting keeps empty parts and always yields at least one piece, so takeFirst has an
    // element even for an empty value.
    QStringList parameters = value.split(QLatin1Char(';'));
    const QString kind = parameters.takeFirst();
    const auto is = [&kind](const char *name) {
        return kind.contains(QLatin1String(name), Qt::CaseInsensitive);
    };
    if (is("float"))
        return floatValidator(parameters);
    // "uint" is tested before "int" because it contains "int". In the other order, "uint;0;10"
    // would build an IntValidator.
    if (is("uint"))
        return integerValidator<UintValidator, unsigned>(
            parameters, readUint, "wrong uint validator parameters");
    if (is("int"))
        return integerValidator<IntValidator, int>(
            parameters, readInt, "wrong int validator parameters");
    if (is("regex"))
        return regexValidator(parameters);
    if (is("ip"))
        return ipValidator(parameters);
    if (is("sfi"))
        return sfiValidator(parameters);
    // For example, "1;99" takes "1" as its kind, matches none of the names and builds nothing.
    return nullptr;
}
