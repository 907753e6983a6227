#ifndef ARROWTINT_H
#define ARROWTINT_H

#include <QColor>
#include <QPixmap>
#include <QString>

// An arrow picture in a theme colour: the picture's opacity becomes an
// indexed grey image whose colour table maps each grey level to the colour
// at that opacity. A picture that does not load gives a null pixmap.
QPixmap tintedArrow(const QString &path, const QColor &colour);

#endif // ARROWTINT_H
