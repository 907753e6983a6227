/*
 * Maps theme values and names to a fixed palette. A constexpr table indexed by value backs
 * getColor. The name list backs name lookup. The style-string and name-to-colour functions also go
 * through getColor, so they share its fallback to Bright_Green.
 */
#include "widgets/customcolordefinitions.h"

#include <QDebug>

namespace {

// Registering by name at static initialisation lets queued and string-based connections carry the
// enum before main runs.
const int colorPaletteMetaTypeId = qRegisterMetaType<enum_ColorPalette>("enum_ColorPalette");

struct PaletteEntry
{
    int red;
    int green;
    int blue;
};

// In value order; a constant table, so it is ready before any static
// initialiser of another file asks for a colour.
constexpr PaletteEntry palette[] = {
    { 82, 255, 96 },
    { 82, 225, 96 },
    { 82, 190, 96 },
    { 215, 190, 0 },
    { 195, 175, 0 },
    { 175, 160, 0 },
};

} // namespace

namespace CustomColorDefinitions {

const QStringList colorNames = { QStringLiteral("Bright_Green"), QStringLiteral("Green"),
    QStringLiteral("Pale_Green"), QStringLiteral("Bright_Yellow"), QStringLiteral("Yellow"),
    QStringLiteral("Pale_Yellow") };

const QColor outOfLimitsColor(180, 180, 85, 255);

QColor getColor(int value)
{
    const PaletteEntry &entry
        = (value >= Green && value <= Pale_Yellow) ? palette[value] : palette[Bright_Green];
    return QColor(entry.red, entry.green, entry.blue, 255);
}

QString getColorName(int value)
{
    // QStringList::value gives an empty string for any index outside the list.
    return colorNames.value(value);
}

QString getColorStyleString(int value)
{
    const QColor color = getColor(value);
    return QStringLiteral("rgb(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

QColor getColorFromColorName(const QString &name)
{
    // The list is in value order, so the index found is the theme value.
    const int index = colorNames.indexOf(name);
    if (index >= 0)
        return getColor(index);
    qDebug() << "Wrong color name as argument in CustomColorDefinitions::getColorFromColorName()";
    return getColor(Bright_Green);
}

} // namespace CustomColorDefinitions
