/*
 * The constructor reads the isNumeric and isIp flags from the metadata, requires a validator,
 * takes the number kind from the validator's class, and then reads the starting value from the
 * settings object. Entries from setValue and setBaseValue go out through storeAndShow. Changes
 * made in the settings object come in through readValueFromSourceProperty. storedValue is the
 * base-unit text that is written to the source; shownValue is the display-unit text that the
 * buttons show.
 */
#include "presentation/propertyinfo/valuepropertyinfo.h"

#include "datamodel/floatvalidator.h"
#include "datamodel/intvalidator.h"
#include "datamodel/serializableclass.h"
#include "datamodel/signalemitter.h"
#include "presentation/propertyinfo/propertymetadata.h"

#include <QDebug>
#include <QPushButton>

ValuePropertyInfo::ValuePropertyInfo(const QString &metadata, SerializableClass *source)
    : SetupPropertyInfo(metadata, source)
{
    PropertyMetadata(metadata).read(
        { { "isNumeric=" }, { "isIp=true" } }, [this](int key, const QString &value) {
            if (key == 1) {
                ip = true;
                return;
            }
            bool ok = false;
            numeric = PropertyMetadata::flag(value, &ok);
            if (!ok)
                throw "wrong isNumeric parameter";
        });
    if (!validator()) {
        qDebug() << name() << "validator nulltpr!";
        throw "wrong value property info parameters";
    }
    // Any validator that is neither integer nor float leaves the kind Unsigned.
    if (dynamic_cast<IntValidator *>(validator()))
        kind = NumberKind::Integer;
    else if (dynamic_cast<FloatValidator *>(validator()))
        kind = NumberKind::Real;
    // This must follow the kind choice, because numberText formats the value by kind.
    storedValue = numberText(source->property(name().toLatin1().constData()));
}

QString ValuePropertyInfo::text()
{
    if (showAlternativeText())
        return alternativeText();
    QString shown
        = isSourceValid() ? shownValue + QLatin1Char(' ') + displayUnit() : QStringLiteral("-/-");
    // Only non-numeric texts are changed: "MY_BOAT" is shown as "MY BOAT".
    if (!numeric)
        shown.replace(QLatin1Char('_'), QLatin1Char(' '));
    return shown;
}

void ValuePropertyInfo::updateGUI()
{
    // The float limits are converted to the display unit before the value is shown, so entries are
    // checked in the unit the user types.
    if (auto *limits = dynamic_cast<FloatValidator *>(validator()))
        limits->convertLimits(unit(), displayUnit());
    shownValue = toDisplayUnit(storedValue);
    showValue(shownValue);
}

QString ValuePropertyInfo::value() const
{
    return shownValue;
}

QString ValuePropertyInfo::baseValue() const
{
    return storedValue;
}

bool ValuePropertyInfo::isNumeric() const
{
    return numeric;
}

bool ValuePropertyInfo::isIp() const
{
    return ip;
}

void ValuePropertyInfo::setValue(const QString &text)
{
    if (numeric) {
        // An entry that is not a number becomes "0" here. The base value keeps only its integer
        // digits unless the kind is Real.
        shownValue = numberText(text);
        storedValue = integerPart(toBaseUnit(shownValue));
    } else {
        shownValue = storedValue = text;
    }
    storeAndShow();
}

void ValuePropertyInfo::setBaseValue(const QString &text)
{
    storedValue = numberText(text);
    shownValue = integerPart(toDisplayUnit(storedValue));
    storeAndShow();
}

void ValuePropertyInfo::writeValueToSource()
{
    writeToSource(storedValue);
}

void ValuePropertyInfo::buttonPressed()
{
    emit propertyInfoSignalEmitter()->signalButtonOfValuePropertyInfoPressed(this);
}

void ValuePropertyInfo::buttonReleased()
{
    emit propertyInfoSignalEmitter()->signalButtonOfValuePropertyInfoReleased(this);
}

void ValuePropertyInfo::readValueFromSourceProperty(QVariant variant)
{
    // A change of source validity alone also redraws the button, so the text switches to or from
    // "-/-".
    const QString result = numberText(variant);
    const bool valid = isSourceValid();
    if (result != storedValue || valid != lastSourceValid) {
        storedValue = integerPart(result);
        shownValue = integerPart(toDisplayUnit(storedValue));
        showValue(shownValue);
    }
    // The validity is recorded even when nothing was redrawn, so the next call compares against
    // it.
    lastSourceValid = valid;
}

// Writing fires the settings object's change signal straight back into this
// object. That echo brings the stored value in the settings object's own
// form ("488.0" for "488"), which is what is sent and saved; but it must not
// replace the text just chosen: 1600 ft stored as 488 m would come back as
// 1601 ft.
void ValuePropertyInfo::storeAndShow()
{
    const QString chosen = shownValue;
    writeValueToSource();
    shownValue = chosen;
    serializeValue(storedValue);
    showValue(shownValue);
}

QString ValuePropertyInfo::numberText(const QVariant &value) const
{
    if (!numeric)
        return value.toString();
    switch (kind) {
    case NumberKind::Integer:
        return QString::number(value.toInt());
    case NumberKind::Real:
        return QString::number(value.toDouble(), 'f', decimalsFor(0.0));
    case NumberKind::Unsigned:
        break;
    }
    // Unsigned leaves the switch and is formatted here.
    return QString::number(value.toUInt());
}

QString ValuePropertyInfo::integerPart(const QString &text) const
{
    if (!numeric || kind == NumberKind::Real)
        return text;
    const int point = text.indexOf(QLatin1Char('.'));
    // For example, "487.7" becomes "487". A text that starts with "." or has no point is returned
    // whole.
    return point > 0 ? text.left(point) : text;
}
