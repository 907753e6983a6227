#ifndef SCREENRESOURCES_H
#define SCREENRESOURCES_H

#include <QPixmap>

class QColor;
class QString;

// Registers the pictures of the screens (":/Resources/..."), which live in
// the static library; safe to call more than once.
void initScreenResources();

// The icon at path in the theme colour, keeping the icon's own opacity:
// its alpha as an indexed grey image whose colour table maps each grey level
// to the colour at that opacity. Null when the icon cannot be read.
QPixmap tintedArrow(const QString &path, const QColor &colour);

#endif // SCREENRESOURCES_H
