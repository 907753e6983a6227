#ifndef DISPLAYBUTTON_H
#define DISPLAYBUTTON_H

#include <QSize>
#include <QString>
#include <QWidget>

// A selectable picture tile with a caption: the system selection lists
// (paired systems, repeaters) are built from such tiles and mark the
// selected one. A release on the tile reports a click; the list decides
// what is selected.
class DisplayButton : public QWidget
{
    Q_OBJECT

public:
    DisplayButton(QWidget *parent, QSize size);

    void setSelected(bool on);
    bool isSelected() const { return selected; }
    QString caption() const { return m_caption; }

signals:
    void clicked();

public slots:
    void changeSelected();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The tile keeps the size its list gives it; nothing to lay out.
    void resizeEvent(QResizeEvent *event) override;

private:
    bool selected = false;
    int captionFontSize = 23;
    const QString m_caption = QStringLiteral("CU-R207");
};

#endif // DISPLAYBUTTON_H
