/*
 * Reads the field rules of a class once and keeps them for the whole run. The rules come from its
 * class infos as space-separated key=value tokens, one class info for each property declared after
 * QObject's own. of() looks the class up in a static cache and reads it on first use. readField
 * prints a debug line and throws a const char text on faulty metadata, so a faulty class is never
 * cached. createFields builds one validated value per field and writes it into its property, and
 * resetFields brings such values back to the same state; both share one validator per rule.
 */
#include "nmea/nmeafieldlayout.h"

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

#include <QDebug>
#include <QHash>
#include <QMetaProperty>
#include <QValidator>
#include <memory>

namespace {

const char nameMismatchError[]
    = "void NmeaMessage::initializeProperties(): classinfo name and property name don't match!";
const char valueError[] = "void NmeaMessage::initializeProperties(): classinfo error!";
const char keyError[] = "void NmeaMessage::initializeProperties(): classinfo field error!";

// Registers the four field pointer types with the meta-type system by their names; the lambda
// initialising the static runs on the first call only.
void registerFieldTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<ValidatedProperty *>("ValidatedProperty *");
        qRegisterMetaType<ValidatedIntProperty *>("ValidatedIntProperty *");
        qRegisterMetaType<ValidatedFloatProperty *>("ValidatedFloatProperty *");
        qRegisterMetaType<ValidatedStringProperty *>("ValidatedStringProperty *");
        return true;
    }();
    Q_UNUSED(registered)
}

// The text a field without a default value sends for itself when null and
// not allowed to be empty, as a new field value holds it.
const QString &noDefaultText()
{
    // One shared instance, so resetField can compare by shared data with isSharedWith and skip the
    // assignment once a value holds this very string.
    static const QString zero = QStringLiteral("0");
    return zero;
}

// Parses a decimal integer: "12" gives 12, while "", "1.5" or "x" fail the toInt check, print the
// property and key, and throw valueError.
int readNumber(const QString &value, const QString &propertyName, const QString &key)
{
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    if (!ok) {
        qDebug().noquote() << "void NmeaMessage::initializeProperties(): classinfo error: "
                           << propertyName << key;
        throw valueError;
    }
    return number;
}

// The property must be able to hold the kind of field value its metadata asks
// for, since the field value is stored into it directly.
bool propertyHolds(const QMetaProperty &property, const char *kindPointerType)
{
    // Compares the type name as bytes: the exact pointer type of the kind or the base pointer
    // passes, so a float field declared as ValidatedIntProperty* fails.
    const QByteArray type = property.typeName();
    return type == kindPointerType || type == "ValidatedProperty*";
}

} // namespace

// If reading throws, the exception leaves before the insert, so nothing is cached and the next
// call for the class reads it again.
const NmeaFieldLayout &NmeaFieldLayout::of(const QMetaObject *metaObject)
{
    // Kept for the whole run, like the classes they describe.
    static auto *const layouts = new QHash<const QMetaObject *, const NmeaFieldLayout *>;
    const NmeaFieldLayout *layout = layouts->value(metaObject);
    if (!layout) {
        registerFieldTypes();
        layout = new NmeaFieldLayout(metaObject);
        layouts->insert(metaObject, layout);
    }
    return *layout;
}

NmeaFieldLayout::NmeaFieldLayout(const QMetaObject *metaObject)
{
    // Validators made before a later field throws are freed with this list.
    std::vector<std::unique_ptr<QValidator>> made;
    // Starts after QObject's own properties, so every property the subclass adds must be a field
    // with a matching class info.
    for (int index = QObject::staticMetaObject.propertyCount(); index < metaObject->propertyCount();
         ++index) {
        fields.append(readField(metaObject, index));
        made.emplace_back(fields.last().validator);
    }
    // All fields are read: ownership is given up so the validators live on, shared by every value
    // built from this layout.
    for (std::unique_ptr<QValidator> &validator : made)
        validator.release();
}

NmeaFieldLayout::Field NmeaFieldLayout::readField(const QMetaObject *metaObject, int propertyIndex)
{
    const QMetaProperty property = metaObject->property(propertyIndex);
    const QString name = QString::fromLatin1(property.name());
    // The n-th field property is described by the n-th class info.
    const int infoIndex = propertyIndex - QObject::staticMetaObject.propertyCount();
    // Fails when there are fewer class infos than fields or the names differ by position, e.g.
    // properties a, b with class infos b, a throw at a.
    if (infoIndex >= metaObject->classInfoCount()
        || qstrcmp(metaObject->classInfo(infoIndex).name(), property.name()) != 0) {
        qDebug().noquote() << "void NmeaMessage::initializeProperties(): classinfo name and "
                              "property name don't match: "
                           << name;
        throw nameMismatchError;
    }

    Field field;
    field.propertyIndex = propertyIndex;
    QString type;
    QString validatorText;
    const QString metadata = QString::fromLatin1(metaObject->classInfo(infoIndex).value());
    // Splits on single spaces: "type=float sendDecimals=2" gives two tokens. An empty metadata
    // text or a double space gives an empty token, which has no '=' and throws keyError. A
    // repeated key keeps its last value.
    for (const QString &token : metadata.split(QLatin1Char(' '))) {
        const int equals = token.indexOf(QLatin1Char('='));
        const QString key = equals < 0 ? token : token.left(equals);
        // Only the first '=' splits, so "defaultValue=a=b" gives the value "a=b".
        const QString value = equals < 0 ? QString() : token.mid(equals + 1);
        if (equals < 0) {
            // A token without a value is not part of the metadata language.
        } else if (key == QLatin1String("type")) {
            type = value;
            continue;
        } else if (key == QLatin1String("fixedLength")) {
            field.fixedLength = readNumber(value, name, key);
            continue;
        } else if (key == QLatin1String("maxFieldLength")) {
            field.maxFieldLength = readNumber(value, name, key);
            continue;
        } else if (key == QLatin1String("fixedDigitsBeforePoint")) {
            field.fixedDigitsBeforePoint = readNumber(value, name, key);
            continue;
        } else if (key == QLatin1String("leastDecimalsReceived")) {
            field.leastDecimalsReceived = readNumber(value, name, key);
            continue;
        } else if (key == QLatin1String("sendDecimals")) {
            field.sendDecimals = readNumber(value, name, key);
            continue;
        } else if (key == QLatin1String("validator")) {
            validatorText = value;
            continue;
        } else if (key == QLatin1String("validityLimit")) {
            field.validityLimit = readNumber(value, name, key);
            continue;
        } else if (key == QLatin1String("canBeNullField") && value == QLatin1String("false")) {
            field.canBeNullField = false;
            continue;
        } else if (key == QLatin1String("defaultValue")) {
            field.defaultValue = value;
            continue;
        }
        qDebug().noquote() << "void NmeaMessage::initializeProperties(): classinfo field error: "
                           << name << key;
        throw keyError;
    }

    // Any type text other than float or int, a missing one included, gives a string field; the
    // text still goes unchanged to createValidator.
    const char *pointerType = "ValidatedStringProperty*";
    if (type == QLatin1String("float")) {
        field.kind = Kind::Float;
        pointerType = "ValidatedFloatProperty*";
    } else if (type == QLatin1String("int")) {
        field.kind = Kind::Int;
        pointerType = "ValidatedIntProperty*";
    }
    if (!propertyHolds(property, pointerType)) {
        qDebug().noquote() << "void NmeaMessage::initializeProperties(): classinfo error: " << name
                           << property.typeName();
        throw valueError;
    }
    // Converted once here: defaultValue "2.5" gives defaultReal 2.5 and defaultInt 0, since toInt
    // fails on it; an empty or non-numeric text gives 0 for both.
    field.defaultReal = double(field.defaultValue.toFloat());
    field.defaultInt = field.defaultValue.toInt(nullptr, 10);
    field.validator = NmeaMessage::createValidator(type, validatorText);
    return field;
}

// Builds one value of the rule's kind. A default is set both as value and as default text; without
// one the value keeps what its constructor gives, which resetField matches with noDefaultText.
ValidatedProperty *NmeaFieldLayout::createField(const Field &field, QObject *parent)
{
    const bool hasDefault = !field.defaultValue.isEmpty();
    ValidatedProperty *created = nullptr;
    switch (field.kind) {
    case Kind::Float: {
        auto *real = new ValidatedFloatProperty(parent, field.validator, field.fixedLength,
            field.maxFieldLength, field.canBeNullField, field.validityLimit,
            field.fixedDigitsBeforePoint, field.leastDecimalsReceived, field.sendDecimals);
        if (hasDefault)
            real->setValue(field.defaultReal);
        created = real;
        break;
    }
    case Kind::Int: {
        auto *integer = new ValidatedIntProperty(parent, field.validator, field.fixedLength,
            field.maxFieldLength, field.canBeNullField, field.validityLimit);
        if (hasDefault)
            integer->setValue(field.defaultInt);
        created = integer;
        break;
    }
    case Kind::String: {
        auto *text = new ValidatedStringProperty(parent, field.validator, field.fixedLength,
            field.maxFieldLength, field.canBeNullField, field.validityLimit);
        if (hasDefault)
            text->setValue(field.defaultValue);
        created = text;
        break;
    }
    }
    if (hasDefault)
        created->setDefaultText(field.defaultValue);
    return created;
}

// Casts by the rule's kind, so the value must have been made by createField from this same rule.
void NmeaFieldLayout::resetField(const Field &field, ValidatedProperty *value)
{
    const bool hasDefault = !field.defaultValue.isEmpty();
    switch (field.kind) {
    case Kind::Float: {
        auto *real = static_cast<ValidatedFloatProperty *>(value);
        real->value = hasDefault ? field.defaultReal : 0.0;
        // The digit rules are written back along with the value, so any change made to them on
        // this value is undone.
        real->fixedDigitsBeforePoint = field.fixedDigitsBeforePoint;
        real->leastDecimalsReceived = field.leastDecimalsReceived;
        real->sendDecimals = field.sendDecimals;
        break;
    }
    case Kind::Int:
        static_cast<ValidatedIntProperty *>(value)->value = hasDefault ? field.defaultInt : 0;
        break;
    case Kind::String: {
        QString &text = static_cast<ValidatedStringProperty *>(value)->value;
        if (hasDefault) {
            if (!text.isSharedWith(field.defaultValue))
                text = field.defaultValue;
        } else if (!text.isNull()) {
            text = QString();
        }
        break;
    }
    }
    value->valid = hasDefault;
    value->safe = true;
    value->validityCounter = 0;
    value->fixedLength = field.fixedLength;
    value->maxFieldLength = field.maxFieldLength;
    value->canBeNullField = field.canBeNullField;
    // Compared by their data: after the first reset they share it.
    const QString &defaultText = hasDefault ? field.defaultValue : noDefaultText();
    if (!value->defaultValueText.isSharedWith(defaultText))
        value->defaultValueText = defaultText;
    if (value->validator != field.validator) {
        // A validator of its own, made when the field's range was changed.
        if (value->validator && value->validator->parent() == value)
            delete value->validator;
        value->setValidator(field.validator);
    }
}

// Rules are walked in order, so index n of the returned vector belongs to field n, which
// resetFields relies on.
QVector<ValidatedProperty *> NmeaFieldLayout::createFields(QObject *object, bool parented) const
{
    QVector<ValidatedProperty *> created;
    created.reserve(fields.size());
    for (const Field &field : fields) {
        ValidatedProperty *value = createField(field, parented ? object : nullptr);
        // Stored straight through the meta-call: the property's type was
        // checked against the kind when the layout was read.
        void *argument = value;
        int status = -1;
        int flags = 0;
        // The argument layout of a property-write meta-call: the address of the value's pointer,
        // an unused variant slot, the status and the flags; the status is not checked afterwards.
        void *arguments[] = { &argument, nullptr, &status, &flags };
        QMetaObject::metacall(object, QMetaObject::WriteProperty, field.propertyIndex, arguments);
        created.append(value);
    }
    return created;
}

void NmeaFieldLayout::resetFields(const QVector<ValidatedProperty *> &values) const
{
    Q_ASSERT(values.size() == fields.size());
    for (int index = 0; index < fields.size(); ++index)
        resetField(fields.at(index), values.at(index));
}
