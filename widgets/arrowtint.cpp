/*
 * Tints an arrow picture. Its alpha channel is copied byte for byte into an 8-bit indexed image,
 * whose colour table maps each level to the given colour with that level as alpha.
 */
#include "widgets/arrowtint.h"

#include <QImage>
#include <QVector>

#include <cstring>

QPixmap tintedArrow(const QString &path, const QColor &colour)
{
    const QImage alpha = QImage(path).convertToFormat(QImage::Format_Alpha8);
    if (alpha.isNull())
        return QPixmap();
    QImage indexed(alpha.size(), QImage::Format_Indexed8);
    // The copy goes row by row because QImage scan lines may be padded; each row copies exactly
    // width bytes.
    for (int y = 0; y < alpha.height(); ++y)
        std::memcpy(indexed.scanLine(y), alpha.constScanLine(y), size_t(alpha.width()));
    QVector<QRgb> table(256);
    for (int level = 0; level < table.size(); ++level) {
        QColor entry = colour;
        // qGray of three equal components is the level itself, so entry n gets alpha n.
        entry.setAlpha(qGray(level, level, level));
        table[level] = entry.rgba();
    }
    indexed.setColorTable(table);
    return QPixmap::fromImage(indexed);
}
