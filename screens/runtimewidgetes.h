#ifndef RUNTIMEWIDGETES_H
#define RUNTIMEWIDGETES_H

#include <QList>
#include <QString>
#include <QWidget>

class ESRuntimeScreenSetup;
class QGridLayout;
class SingleES_TransducerRuntimeWidget;

// The echogram area of one runtime page: one live echogram on pages A and
// B, both transducer channels on page C, side by side ("Vertical") or one
// above the other as the page's EchogramSplit says, the pressed one framed
// as the selected connector. It keeps itself the size of its holder.
class RuntimeWidgetES : public QWidget
{
    Q_OBJECT

public:
    explicit RuntimeWidgetES(QWidget *parent = nullptr);

    // One-time set-up for page "A", "B" or "C".
    void setRuntimeScreenSetup(const QString &page);
    // The channel setting of echogram number index: Echogram1 for 0,
    // Echogram2 for 1.
    int getSources(unsigned index) const;

public slots:
    void changeLayout();

protected slots:
    void setLayout_type(QString layout_type);
    void setEchogramSources(int channel_image_index, QString value);
    void changeFontSize(QString font_size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitToParent();
    void selectEchogram(int selected, int channel);

    int echogramCount = 2;
    QString layoutType;
    QList<SingleES_TransducerRuntimeWidget *> echograms;
    QGridLayout *gridLayout = nullptr;
    bool resizeGuard = true;
    ESRuntimeScreenSetup *pageSetup = nullptr;
};

#endif // RUNTIMEWIDGETES_H
