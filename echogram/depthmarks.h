#ifndef DEPTHMARKS_H
#define DEPTHMARKS_H

#include <QColor>
#include <QLine>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QString>

class QLabel;
class QPainter;
class QRect;
class QWidget;

// The depth scale of an echogram: ticks at fixed depth steps along both
// vertical edges, longer ticks at the labelled steps, and number labels
// beside the right-hand ticks. The steps of every depth range come from a
// fixed table, so the scale always falls on round numbers in the unit the
// range is shown in.
//
// On screen the owner paints the ticks from its paint event and the labels
// are children of the drawing widget. The page composer of the printed
// echogram uses an overlay without drawing widget, in its printing thread.
class DepthMarks : public QObject
{
    Q_OBJECT

public:
    explicit DepthMarks(QWidget *drawingWidget, QObject *parent = nullptr);

    // Lays the ticks and labels of that range out in the current area.
    void setDepthRange(const double &range);
    void setDrawingRect(const QRect &rect);
    // Takes effect when the labels are next rebuilt.
    void setLabelsVisible(bool visible);
    // Ticks take the colour; the labels follow the current theme.
    void setMarksColor(const QColor &color);

    double depthRange() const { return m_depthRange; }
    bool labelsVisible() const { return m_labelsVisible; }
    int depthToY(double depth) const;

public slots:
    void drawMarkLines(QPainter *painter);
    void showDepthMarks(QPainter *painter);
    void resizeDepthMarks();
    // The scale of one echogram strip on a printed page, in black, with
    // dashed depth lines across the strip and the unit text under it.
    void drawLinesAndLabelsForPrinting(QPainter *painter, int depth_range, int x_pos, int width,
        int height, int font_size, QString depth_unit = QString());

private:
    void buildTables();
    void updateGeometry(int left, int top, int right, int bottom);
    void updateLabelScale();
    void updateLabelInterval();
    double markValueAt(int index) const;
    const QList<double> &currentMarks() const;
    void calculateMarkLines();
    void createLabels();
    void deleteLabels();

    QWidget *m_drawingWidget;
    int m_left = 0;
    int m_top = 0;
    int m_right = -1;
    int m_bottom = -1;
    int m_width = 0;
    int m_height = 0;
    double m_depthRange = 500.0;
    bool m_labelsVisible = false;
    int m_labelInterval = 2;
    QMap<int, QList<double>> m_markTable;
    QMap<int, int> m_intervalTable;
    QList<QPoint> m_rightAnchorPoints;
    QList<QPoint> m_leftAnchorPoints;
    QList<QLine> m_rightTicks;
    QList<QLine> m_leftTicks;
    QList<QLabel *> m_labels;
    double m_scaleMultiplier = 1.0;
    int m_baseFontSize = 30;
    double m_labelScale = 1.0;
    // Labels built before the first geometry update take the size of the
    // reference echogram.
    int m_labelFontSize = 30;
    QColor m_marksColor = QColor(82, 255, 96);
    QString m_themeColorName = QStringLiteral("Bright_Green");
};

#endif // DEPTHMARKS_H
