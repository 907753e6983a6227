#ifndef VALIDATORFACTORY_H
#define VALIDATORFACTORY_H

#include <QString>

#include <memory>

class Validator;

// Builds the validator that the value of a property's "validator=" metadata
// token describes: the kind, then its parameters, separated by ";" (empty
// parameters count). The kinds are "float", "uint", "int", "regex", "ip" and
// "sfi", found by containment in that order, ignoring case; a value of no
// kind (such as a sentence field's "1;99") builds no validator. Malformed
// parameters are a metadata error and are thrown as text.
class ValidatorFactory
{
public:
    static std::unique_ptr<Validator> create(const QString &value);
};

#endif // VALIDATORFACTORY_H
