#ifndef SCALELABEL_H
#define SCALELABEL_H

#include <QImage>
#include <QLabel>
#include <QPalette>

// A number label of the depth and time scales. It lies over the moving
// echogram and is drawn again with every screen frame, so it draws itself
// once into an image, as the label would draw itself, and lays that over
// what is below until its text, look or size changes. The image is drawn
// outside any painting, from the event loop: a label drawn while its page
// is being rendered elsewhere cannot render itself as well, so until then
// it draws itself as a plain label.
class ScaleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ScaleLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    // What the drawn image shows; a difference draws it again.
    struct Look
    {
        QString text;
        QSize size;
        Qt::Alignment alignment;
        qint64 paletteKey = 0;
        QFont font;
        qreal ratio = 0.0;
        bool operator==(const Look &other) const;
    };
    Look currentLook() const;
    bool imageIsCurrent() const;
    void drawImage();

    QImage drawn;
    Look drawnLook;
    bool drawing = false;
    bool drawingQueued = false;
};

#endif // SCALELABEL_H
