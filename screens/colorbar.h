#ifndef COLORBAR_H
#define COLORBAR_H

#include <QRgb>
#include <QVector>
#include <QWidget>

#include <array>

// An echogram palette shown as a horizontal strip in a grey frame, so that
// the operator sees the echo colours of a page while choosing them. Without
// a palette only the frame is drawn.
class ColorBar : public QWidget
{
    Q_OBJECT

public:
    explicit ColorBar(QWidget *parent = nullptr);

    QVector<QRgb> colorsVector() const { return colours; }

public slots:
    // Keeps the palette and repaints, also when it is the same as before.
    void setColorsVector(QVector<QRgb> colors_vector);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // One pixel per palette index from 0 to 254; index 255 is never drawn.
    static constexpr int rampLength = 255;

    QVector<QRgb> colours;
    // Built once; each paint wraps it in an image without copying it.
    alignas(4) std::array<uchar, rampLength> ramp;
};

#endif // COLORBAR_H
