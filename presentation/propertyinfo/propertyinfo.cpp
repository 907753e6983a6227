/*
 * Ties one named property of a settings object to its presentation. The constructor parses the
 * metadata and connects to the options-setup signals for auto functions and for the speed or depth
 * scale. It then binds the property's notify signal to the matching readFromProperty overload.
 * Values go out through writeToSource and serializeValue. convertValue moves texts between the
 * base unit and the display unit, with decimals chosen from the per-object setting and the
 * class-wide defaults.
 */
#include "presentation/propertyinfo/propertyinfo.h"

#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/esunitconverter.h"
#include "datamodel/serializableclass.h"
#include "datamodel/validator.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/propertymetadata.h"
#include "presentation/propertyinfo/validatorfactory.h"
#include "presentation/registry/esdatainfoclass.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace {

// File-wide defaults shared by every PropertyInfo; fixedDecimals uses this one when an object's
// numberOfDecimals is -1.
int classDefaultNumberOfDecimals = 1;
bool classDefaultWholeFrom100 = true;

const QString autoMarker = QStringLiteral("(A)");

// Reached through the data singleton on every call; the pointer is not cached.
ESOptionsSetup *optionsSetup()
{
    return ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
}

} // namespace

PropertyInfo::PropertyInfo(const QString &metadata, SerializableClass *source)
    : QObject(nullptr), sourceObject(source)
{
    Q_ASSERT(source);
    enum Key {
        Name,
        NameToDisplay,
        LongPress,
        Unit,
        ValidatorKey,
        Measurement,
        Changeable,
        AlternativeText,
        AutoMode,
        NumberOfDecimals
    };
    PropertyMetadata(metadata).read(
        { { "name=" }, { "nameToDisplay=" }, { "longPress=" }, { "unit=" }, { "validator=" },
            { "measurement=" }, { "changeable=" }, { "alternativeText=" }, { "autoMode=true" },
            { "numberOfDecimals=" } },
        [&](int key, const QString &value) {
            switch (Key(key)) {
            case Name:
                propertyName = value;
                break;
            case NameToDisplay:
                nameToDisplay = PropertyMetadata::blanksForUnderscores(value);
                break;
            case LongPress:
                longPressOptions = value;
                break;
            case Unit:
                // Both units start out equal; afterwards only the display unit changes.
                baseUnit = shownUnit = value;
                break;
            case ValidatorKey:
                // validatorObject owns the created validator, and validator() hands out its raw
                // pointer. A repeated "validator=" key replaces it.
                validatorObject = ValidatorFactory::create(value);
                break;
            case Measurement:
                measurementName = value;
                break;
            case Changeable:
                changeableText = value;
                break;
            case AlternativeText:
                alternative = value;
                break;
            case AutoMode:
                autoMode = true;
                break;
            case NumberOfDecimals:
                numberOfDecimals = value.toInt();
                break;
            }
        });
    // A missing name throws before any connection is made.
    if (propertyName.isEmpty())
        throw "wrong property info parameters";
    if (nameToDisplay.isEmpty())
        nameToDisplay = propertyName;

    if (autoMode)
        connect(optionsSetup(), &ESOptionsSetup::AutoFunctionsChanged, this,
            &PropertyInfo::autoModeChanged);
    // Only the exact text "true" makes the value follow a scale, and the measurement chooses which
    // scale signal is used.
    if (changeableText == QLatin1String("true")) {
        if (measurementName == QLatin1String("speed"))
            connect(optionsSetup(), &ESOptionsSetup::ScalesSpeedChanged, this,
                &PropertyInfo::changeSpeedUnit);
        else if (measurementName == QLatin1String("depth"))
            connect(optionsSetup(), &ESOptionsSetup::ScalesDepthChanged, this,
                &PropertyInfo::changeDepthUnit);
    }
    bindToSource();
}

PropertyInfo::~PropertyInfo() = default;

QString PropertyInfo::serializeValue(const QVariant &value)
{
    return sourceObject->serializeSingleProperty(propertyName, value);
}

QString PropertyInfo::longPress() const
{
    return longPressOptions;
}

SerializableClass *PropertyInfo::source() const
{
    return sourceObject;
}

void PropertyInfo::setSource(SerializableClass *source)
{
    Q_ASSERT(source);
    // Setting the same source again keeps the existing binding and adds no duplicate connection.
    if (source == sourceObject)
        return;
    // Removes every connection from the old source to this object, including the notify binding,
    // before binding to the new one.
    disconnect(sourceObject, nullptr, this, nullptr);
    sourceObject = source;
    bindToSource();
}

QString PropertyInfo::name() const
{
    return propertyName;
}

QString PropertyInfo::displayedName() const
{
    // For example, "Gain" with suffix "2" and auto active gives "Gain 2 (A)".
    QString title = nameToDisplay + QLatin1Char(' ') + suffix;
    if (autoActive)
        title += QLatin1Char(' ') + autoMarker;
    return title;
}

QString PropertyInfo::nameSuffix() const
{
    return suffix;
}

void PropertyInfo::setNameSuffix(const QString &nameSuffix)
{
    suffix = nameSuffix;
    emit displayedNameChanged(displayedName());
}

Validator *PropertyInfo::validator() const
{
    return validatorObject.get();
}

QString PropertyInfo::unit() const
{
    return baseUnit;
}

QString PropertyInfo::displayUnit() const
{
    return shownUnit;
}

void PropertyInfo::setDisplayUnit(const QString &unit)
{
    // Only the unit is stored. Unlike followUnitScale, this does not redraw.
    shownUnit = unit;
}

QString PropertyInfo::measurement() const
{
    return measurementName;
}

QString PropertyInfo::changeable() const
{
    return changeableText;
}

QString PropertyInfo::toDisplayUnit(const QString &text) const
{
    return convertValue(text, baseUnit, shownUnit);
}

QString PropertyInfo::toBaseUnit(const QString &text) const
{
    return convertValue(text, shownUnit, baseUnit);
}

QString PropertyInfo::alternativeText() const
{
    return alternative;
}

void PropertyInfo::setAlternativeText(const QString &text)
{
    alternative = text;
    // Both alternative-text setters redraw through updateGUI, which subclasses implement.
    updateGUI();
}

bool PropertyInfo::showAlternativeText() const
{
    return alternativeShown;
}

void PropertyInfo::setShowAlternativeText(bool show)
{
    alternativeShown = show;
    updateGUI();
}

bool PropertyInfo::hasAutoMode() const
{
    return autoMode;
}

bool PropertyInfo::isSourceValid() const
{
    return sourceObject->isPropertyValid(propertyName);
}

bool PropertyInfo::sourceIntegrity() const
{
    // Integrity needs the property to be both valid and validity-checked.
    return sourceObject->isPropertyValid(propertyName)
        && sourceObject->isValidityChecked(propertyName);
}

bool PropertyInfo::integrity() const
{
    return integrityState;
}

void PropertyInfo::setIntegrity(bool integrity)
{
    // integrityChanged is emitted only on a change, whereas setValueOk emits on every call.
    if (integrity == integrityState)
        return;
    integrityState = integrity;
    emit integrityChanged(integrity);
}

bool PropertyInfo::isValueOk() const
{
    return valueOk;
}

void PropertyInfo::setValueOk(bool ok)
{
    valueOk = ok;
    emit valueOkChanged(ok);
}

void PropertyInfo::setNumberOfDecimals(int decimals)
{
    numberOfDecimals = decimals;
}

void PropertyInfo::setWholeFrom100(bool whole)
{
    wholeFrom100 = whole;
}

void PropertyInfo::setDefaultNumberOfDecimals(int decimals)
{
    // A value outside 0..2 resets the default to 1; for example, 3 gives 1.
    classDefaultNumberOfDecimals = decimals >= 0 && decimals <= 2 ? decimals : 1;
}

int PropertyInfo::defaultNumberOfDecimals()
{
    return classDefaultNumberOfDecimals;
}

void PropertyInfo::setDefaultWholeFrom100(bool whole)
{
    classDefaultWholeFrom100 = whole;
}

int PropertyInfo::decimalsFor(double value) const
{
    // For example, 123.4 gets 0 decimals when either flag is set, while 99.5 keeps the fixed
    // decimals.
    if (value >= 100.0 && (wholeFrom100 || classDefaultWholeFrom100))
        return 0;
    return fixedDecimals();
}

int PropertyInfo::fixedDecimals() const
{
    return numberOfDecimals == -1 ? classDefaultNumberOfDecimals : numberOfDecimals;
}

void PropertyInfo::readFromProperty(int value)
{
    // The overloads are named alike so that bindToSource can find them by signature, such as
    // "readFromProperty(int)".
    readValueFromSourceProperty(QVariant(value));
}

void PropertyInfo::readFromProperty(uint value)
{
    readValueFromSourceProperty(QVariant(value));
}

void PropertyInfo::readFromProperty(QString value)
{
    readValueFromSourceProperty(QVariant(value));
}

void PropertyInfo::readFromProperty(double value)
{
    readValueFromSourceProperty(QVariant(value));
}

void PropertyInfo::changeSpeedUnit(int index)
{
    followUnitScale("ScalesSpeed", index);
}

void PropertyInfo::changeDepthUnit(int index)
{
    followUnitScale("ScalesDepth", index);
}

void PropertyInfo::autoModeChanged(int autoMode)
{
    // Index 0 of the auto-functions setting is "ON".
    autoActive = autoMode == 0;
    emit displayedNameChanged(displayedName());
}

void PropertyInfo::emitTextChanged()
{
    // The signal is looked up once. text() is computed only when something is connected.
    static const QMetaMethod signal = QMetaMethod::fromSignal(&PropertyInfo::textChanged);
    if (isSignalConnected(signal))
        emit textChanged(text());
}

void PropertyInfo::writeToSource(const QVariant &value)
{
    sourceObject->setProperty(propertyName.toLatin1().constData(), value);
}

QString PropertyInfo::convertValue(
    const QString &text, const QString &from, const QString &to) const
{
    // Only the exact text "false" stops the conversion; an empty changeable text still converts
    // speed and depth.
    if (changeableText == QLatin1String("false") || measurementName == QLatin1String("other")
        || measurementName == QLatin1String("distance"))
        return text;
    bool ok = false;
    const float value = text.toFloat(&ok);
    // Text that is not a number, or a conversion between equal units, is returned unchanged.
    if (!ok || from == to)
        return text;
    float converted = 0.0f;
    if (measurementName == QLatin1String("speed"))
        converted = ESUnitConverter::convertSpeedByUnitNames(value, from, to);
    else if (measurementName == QLatin1String("depth"))
        converted = ESUnitConverter::convertDepthByUnitNames(value, from, to);
    // Decimals are chosen from the converted value: 150.27 gives "150", and 12.34 with the default
    // of 1 gives "12.3".
    return QString::number(converted, 'f', decimalsFor(converted));
}

// The scale setting is chosen through its own presentation object, so that
// its index is written and sent like a press would; then every value that
// follows the scale is shown in the new unit.
void PropertyInfo::followUnitScale(const char *scaleName, int index)
{
    auto *scale
        = qobject_cast<EnumPropertyInfo *>(ESDataInfoClass::instance()->getSetupPropertyInfo(
            QStringLiteral("es"), QLatin1String(scaleName), QStringLiteral("OptionsSetup")));
    if (!scale)
        return;
    // Goes through setCurrentIndex, so the scale is written and serialized only when its index
    // changes.
    scale->setCurrentIndex(index);
    // The unit is the scale's current item value, so the scale's items have to be unit names in
    // the same form as shownUnit.
    const QString unit = scale->currentValue();
    // An unchanged unit leaves the display as it is.
    if (unit == shownUnit)
        return;
    shownUnit = unit;
    updateGUI();
}

// The property's change signal is bound to the readFromProperty slot of the
// property's type; a property of another type (a flag) is shown but never
// followed.
void PropertyInfo::bindToSource()
{
    const QMetaObject *sourceMeta = sourceObject->metaObject();
    const int propertyIndex = sourceMeta->indexOfProperty(propertyName.toLatin1().constData());
    // A name with no matching property leaves this object unbound.
    if (propertyIndex < 0)
        return;
    const QMetaProperty property = sourceMeta->property(propertyIndex);
    if (!property.hasNotifySignal())
        return;
    // For example, an int property yields "readFromProperty(int)". Normalizing makes the type name
    // match the declared slot signatures.
    const QByteArray slotSignature = QMetaObject::normalizedSignature(
        QByteArray("readFromProperty(") + property.typeName() + ')');
    const int slotIndex = metaObject()->indexOfSlot(slotSignature.constData());
    if (slotIndex < 0)
        return;
    const QMetaMethod signal = property.notifySignal();
    const QMetaMethod slot = metaObject()->method(slotIndex);
    // A notify signal whose arguments do not fit the slot's single argument is left unconnected.
    if (QMetaObject::checkConnectArgs(signal, slot))
        connect(sourceObject, signal, this, slot);
}
