#include "presentation/propertyinfo/runtimepropertyinfo.h"

#include "datamodel/validator.h"
#include "presentation/propertyinfo/propertymetadata.h"

#include <QtMath>

namespace {
const QString missingValue = QStringLiteral("-/-");
}

RuntimePropertyInfo::RuntimePropertyInfo(const QString &metadata, SerializableClass *source)
    : PropertyInfo(metadata, source)
{
    enum Key { ColorClass, SpeedClass, UnitInTitle };
    PropertyMetadata(metadata).read(
        { { "colorClass=" }, { "speedClass=" }, { "unitInTitle=true" } },
        [this](int key, const QString &value) {
            switch (Key(key)) {
            case ColorClass:
                colorClassName = value;
                break;
            case SpeedClass:
                speedClassName = value;
                break;
            case UnitInTitle:
                unitInTitle = true;
                break;
            }
        });
    // Nothing has been received yet: not trustworthy, and not inside the
    // limits where there are limits.
    setIntegrity(false);
    setValueOk(validator() == nullptr);
}

QString RuntimePropertyInfo::text()
{
    if (showAlternativeText())
        return alternativeText();
    if (!isSourceValid())
        return missingValue;
    if (name().contains(QLatin1String("Position")))
        return positionText();
    QString shown = displayText;
    if (!unitInTitle)
        shown += QLatin1Char(' ') + displayUnit();
    if (name().contains(QLatin1String("Heading")))
        shown = shown.simplified().rightJustified(5, QLatin1Char('0'));
    return shown;
}

QString RuntimePropertyInfo::value() const
{
    return displayText;
}

QString RuntimePropertyInfo::valueInBaseUnits() const
{
    return baseText;
}

QString RuntimePropertyInfo::colorClass() const
{
    return colorClassName;
}

QString RuntimePropertyInfo::speedClass() const
{
    return speedClassName;
}

QString RuntimePropertyInfo::title(bool withUnit) const
{
    if (withUnit && unitInTitle)
        return displayedName() + QLatin1Char(' ') + displayUnit();
    return displayedName();
}

void RuntimePropertyInfo::setValue(const QString &textInDisplayUnits)
{
    displayText = textInDisplayUnits;
    baseText = toBaseUnit(textInDisplayUnits);
    sendAndShow();
}

void RuntimePropertyInfo::setValueInBaseUnits(const QString &text)
{
    baseText = text;
    displayText = toDisplayUnit(text);
    sendAndShow();
}

void RuntimePropertyInfo::updateGUI()
{
    displayText = toDisplayUnit(baseText);
    emit valueChanged(displayText);
    emitTextChanged();
}

// Numbers are kept with the fixed decimals of the property; the rule for
// values from 100 upwards applies only where a value is converted to the
// user's unit. Anything else (a time text) is kept as it came.
void RuntimePropertyInfo::readValueFromSourceProperty(QVariant variant)
{
    bool number = false;
    const double real = variant.toDouble(&number);
    const QString text = number ? QString::number(real, 'f', fixedDecimals()) : variant.toString();
    const bool wasValid = lastSourceValid;
    lastSourceValid = isSourceValid();
    if (text != baseText || lastSourceValid != wasValid) {
        baseText = text;
        displayText = toDisplayUnit(text);
        emit valueChanged(displayText);
        emitTextChanged();
    }
    if (Validator *limits = validator()) {
        const bool ok = limits->validate(baseText);
        if (ok != isValueOk())
            setValueOk(ok);
    }
    setIntegrity(sourceIntegrity());
}

// ddmm.mm with the sign dropped (no hemisphere is shown): whole degrees,
// then minutes with one decimal below 100 degrees and none from 100 on.
// A text that is no finite number shows as missing; the degrees are taken
// in floating point so that no received value can overflow an integer.
QString RuntimePropertyInfo::positionText() const
{
    bool ok = false;
    const float position = baseText.toFloat(&ok);
    if (!ok || !qIsFinite(position))
        return missingValue;
    const double whole = qAbs(double(position));
    const double degrees = std::floor(std::floor(whole) / 100.0);
    const double minutes = whole - 100.0 * degrees;
    return QString::number(degrees, 'f', 0) + QStringLiteral("°")
        + QString::number(minutes, 'f', degrees <= 99.0 ? 1 : 0) + QLatin1Char('\'');
}

void RuntimePropertyInfo::sendAndShow()
{
    serializeValue(baseText);
    emit valueChanged(displayText);
    emitTextChanged();
}
