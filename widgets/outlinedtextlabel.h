#ifndef OUTLINEDTEXTLABEL_H
#define OUTLINEDTEXTLABEL_H

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;

// A short readout drawn as filled glyph outlines with a border round each
// glyph, on a rounded box, so that it stays readable over the echogram.
// Runs between "<i>" and "</i>" are drawn in italics; a line break starts
// a new line, the last one on the bottom edge. The box follows the
// text shown; the widget's size follows a sizing text (such as "XXX.X"), so
// the label keeps its size while the digits change.
class OutlinedTextLabel : public QWidget
{
    Q_OBJECT

public:
    explicit OutlinedTextLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    // The text without its italic markers.
    QString text() const { return m_text; }
    QStringList pieces() const { return m_pieces; }
    QList<bool> italicFlags() const { return m_italic; }

    void setTextColor(const QColor &color);
    void setOutlineColor(const QColor &color);
    // 0 draws a one-pixel border in the text colour.
    void setOutlineWidth(int width);
    void setBackgroundColor(const QColor &color);
    void setTextFont(const QFont &font);
    // Measures the text (drawn in italics, the widest form) and fits the
    // widget to it; an empty text measures the stored one again.
    void setSizingText(const QString &text);

    QSize sizeHint() const override;

signals:
    void sizeAdjusted();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Drops the drawn label and asks for a repaint.
    void changed();
    void drawLabel(QPainter *painter);

    QString m_text;
    QStringList m_pieces;
    QList<bool> m_italic;
    QColor m_textColor;
    QColor m_outlineColor;
    int m_outlineWidth = 2;
    QColor m_backgroundColor;
    QFont m_font;
    int m_sizingWidth = -1;
    int m_sizingHeight = -1;
    QString m_sizingText;
    // The outlines of the text at the height they were built for; -1 when
    // they are to be built again.
    QPainterPath m_path;
    int m_pathHeight = -1;
    // The label as last drawn, over transparency; null when it is to be
    // drawn again.
    QImage m_drawn;
};

#endif // OUTLINEDTEXTLABEL_H
