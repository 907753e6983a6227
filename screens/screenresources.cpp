#include "screens/screenresources.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QVector>
#include <QtGlobal>

#include <cstring>

void initScreenResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(screens);
        return true;
    }();
    Q_UNUSED(registered)
}

QPixmap tintedArrow(const QString &path, const QColor &colour)
{
    const QImage alpha = QImage(path).convertToFormat(QImage::Format_Alpha8);
    if (alpha.isNull())
        return QPixmap();
    QImage indexed(alpha.size(), QImage::Format_Indexed8);
    for (int y = 0; y < alpha.height(); ++y)
        std::memcpy(indexed.scanLine(y), alpha.constScanLine(y), size_t(alpha.width()));
    QVector<QRgb> table(256);
    for (int level = 0; level < table.size(); ++level) {
        const QRgb grey = qRgb(level, level, level);
        QColor entry = colour;
        entry.setAlpha((qRed(grey) * 11 + qGreen(grey) * 16 + qBlue(grey) * 5) >> 5);
        table[level] = entry.rgba();
    }
    indexed.setColorTable(table);
    return QPixmap::fromImage(indexed);
}
