#ifndef PIXMAPCOMPARISONWIDGET_H
#define PIXMAPCOMPARISONWIDGET_H

#include <QWidget>

namespace Ui {
class PixmapComparisonWidget;
}

// Two pictures side by side, each under its own title; "NOT AVAILABLE"
// until a picture is given.
class PixmapComparisonWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PixmapComparisonWidget(QWidget *parent = nullptr);
    ~PixmapComparisonWidget() override;

    void setLeftPixmap(const QPixmap &pixmap);
    void setRightPixmap(const QPixmap &pixmap);
    void setLeftTitle(const QString &title);
    void setRightTitle(const QString &title);

private:
    Ui::PixmapComparisonWidget *ui;
};

#endif // PIXMAPCOMPARISONWIDGET_H
