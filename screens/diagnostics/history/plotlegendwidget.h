#ifndef PLOTLEGENDWIDGET_H
#define PLOTLEGENDWIDGET_H

#include <QColor>
#include <QMap>
#include <QString>
#include <QWidget>

// The legend of a graph: one row per curve, a coloured dash and the curve's
// name, rows in ascending name order on a half-transparent grey box. Sizes
// are design pixels, scaled by the screen scale.
class PlotLegendWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PlotLegendWidget(QWidget *parent = nullptr);

    // A name already listed keeps its row and takes the new colour.
    void addEntry(const QString &name, const QColor &colour);
    void removeEntry(const QString &name);
    QStringList entryNames() const { return entries.keys(); }

    void setLineHeight(int height);
    int lineHeight() const { return rowUnit; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMap<QString, QColor> entries;
    const int leftMargin = 10;
    const int topMargin = 10;
    // Until the owner sets it, the size the history graph uses.
    int rowUnit = 15;
};

#endif // PLOTLEGENDWIDGET_H
