#ifndef CUSTOMCOLORDEFINITIONS_H
#define CUSTOMCOLORDEFINITIONS_H

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The foreground colour themes the user chooses from. Passed as a plain
// integer; the names of the values are also style-sheet selectors of the
// screen shell.
enum enum_ColorPalette : int {
    Bright_Green = 0,
    Green = 1,
    Pale_Green = 2,
    Bright_Yellow = 3,
    Yellow = 4,
    Pale_Yellow = 5
};

Q_DECLARE_METATYPE(enum_ColorPalette)

// The fixed palette of the themes; built before the program entry runs and
// never changed.
namespace CustomColorDefinitions {

// The theme names in value order.
extern const QStringList colorNames;

// Background of a table value outside its limits; no theme colour.
extern const QColor outOfLimitsColor;

// The palette colour of the values 1 to 5; any other value gives Bright_Green.
QColor getColor(int value);
// The name at that value; an empty text outside 0 to 5.
QString getColorName(int value);
// "rgb(r, g, b)" of getColor(value).
QString getColorStyleString(int value);
// The colour of the theme of that exact name; Bright_Green and a debug line
// for any other name.
QColor getColorFromColorName(const QString &name);

} // namespace CustomColorDefinitions

#endif // CUSTOMCOLORDEFINITIONS_H
