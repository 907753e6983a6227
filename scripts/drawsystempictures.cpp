// Draws the pictures of the system tiles and of the system setup page's
// check boxes into the folder given as the only argument. Built and run by
// draw-system-pictures.sh; the pictures it writes are committed under
// resources/, so the program is needed only to change them.
//
// Tiles: one picture per system type and look, 280 x 200, the upper part
// holding a vessel with the type's sign (echo beams or speed arrows), the
// lower part left plain for the name the tile writes itself. Check boxes:
// 40 x 40 squares, empty or ticked in the colour of their state.

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

struct Look
{
    const char *name;
    QColor top;
    QColor bottom;
    QColor accent;
};

const Look looks[] = {
    { "selected_Paired", QColor(112, 106, 24), QColor(46, 44, 10), QColor(249, 249, 116) },
    { "selected_Repeater", QColor(34, 66, 118), QColor(12, 26, 52), QColor(124, 159, 255) },
    { "selected_Disconnected", QColor(84, 84, 84), QColor(34, 34, 34), QColor(170, 170, 170) },
    { "not_selected_Disconnected", QColor(48, 52, 60), QColor(24, 26, 31), QColor(128, 134, 146) },
};

void drawVessel(QPainter &painter, const QColor &accent)
{
    QPainterPath hull;
    hull.moveTo(70, 62);
    hull.lineTo(210, 62);
    hull.lineTo(192, 86);
    hull.lineTo(88, 86);
    hull.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawPath(hull);
    painter.drawRect(112, 46, 44, 16);
    painter.drawRect(124, 34, 16, 12);
}

// Echo sounder: beams fanning out below the hull.
void drawEchoBeams(QPainter &painter, const QColor &accent)
{
    painter.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 3; ++ring) {
        QPen pen(accent, 5 - ring, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        const int radius = 18 + ring * 16;
        const QRectF arc(140 - radius, 86 - radius, 2 * radius, 2 * radius);
        painter.drawArc(arc, 225 * 16, 90 * 16);
    }
}

// Speed log: one or two arrows ahead of the bow.
void drawSpeedArrows(QPainter &painter, const QColor &accent, int arrows)
{
    painter.setPen(QPen(accent, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (int arrow = 0; arrow < arrows; ++arrow) {
        const int y = arrows == 1 ? 112 : 104 + arrow * 18;
        painter.drawLine(90, y, 186, y);
        painter.drawLine(186, y, 174, y - 9);
        painter.drawLine(186, y, 174, y + 9);
    }
}

// State sign in the upper right corner.
void drawStateSign(QPainter &painter, const Look &look)
{
    const QRectF badge(236, 12, 32, 32);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.accent);
    painter.drawEllipse(badge);
    painter.setPen(QPen(look.bottom, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QString name = QString::fromLatin1(look.name);
    if (name.endsWith(QLatin1String("Paired"))) {
        painter.drawLine(QPointF(244, 28), QPointF(250, 35));
        painter.drawLine(QPointF(250, 35), QPointF(261, 21));
    } else if (name.endsWith(QLatin1String("Repeater"))) {
        painter.drawLine(QPointF(244, 28), QPointF(260, 28));
        painter.drawLine(QPointF(260, 28), QPointF(254, 22));
        painter.drawLine(QPointF(260, 28), QPointF(254, 34));
    } else {
        painter.drawLine(QPointF(245, 21), QPointF(259, 35));
        painter.drawLine(QPointF(259, 21), QPointF(245, 35));
    }
}

QImage tile(const QString &type, const Look &look)
{
    QImage image(280, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, 200);
    background.setColorAt(0, look.top);
    background.setColorAt(1, look.bottom);
    painter.fillRect(image.rect(), background);
    drawVessel(painter, look.accent);
    if (type == QLatin1String("ES"))
        drawEchoBeams(painter, look.accent);
    else
        drawSpeedArrows(painter, look.accent, type == QLatin1String("KV1") ? 1 : 2);
    drawStateSign(painter, look);
    return image;
}

QImage checkBox(const QColor &tick)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(159, 159, 159), 3));
    painter.setBrush(tick.isValid() ? tick : QColor(40, 42, 48));
    painter.drawRoundedRect(QRectF(2.5, 2.5, 35, 35), 6, 6);
    if (tick.isValid()) {
        painter.setPen(QPen(QColor(30, 30, 30), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPointF(11, 21), QPointF(18, 28));
        painter.drawLine(QPointF(18, 28), QPointF(30, 12));
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: drawsystempictures <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool written = true;
    for (const char *type : { "ES", "KV1", "KV2" }) {
        for (const Look &look : looks) {
            const QString file = QStringLiteral("system_%1_%2.png")
                                     .arg(QString::fromLatin1(type).toLower(),
                                         QString::fromLatin1(look.name).toLower());
            written &= tile(QString::fromLatin1(type), look).save(folder.filePath(file));
        }
    }
    written &= checkBox(QColor()).save(folder.filePath(QStringLiteral("checkbox_unchecked.png")));
    written &= checkBox(QColor(230, 238, 65)).save(folder.filePath("checked-yellow.png"));
    written &= checkBox(QColor(124, 159, 255)).save(folder.filePath("checked-blue.png"));
    written &= checkBox(QColor(170, 170, 170)).save(folder.filePath("checked-grey.png"));
    if (!written) {
        err << "could not write the pictures into " << folder.path() << '\n';
        return 1;
    }
    return 0;
}
