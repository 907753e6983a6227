#ifndef SINGLEES_TRANSDUCERRUNTIMEWIDGET_H
#define SINGLEES_TRANSDUCERRUNTIMEWIDGET_H

#include "abstractechogramdrawingwidget.h"

#include <QString>

// Stand-in: the live echogram of one channel on a runtime page, so far an
// empty frame with the operations the runtime pages call; the runtime
// echogram widget issue completes it.
class SingleES_TransducerRuntimeWidget : public AbstractEchogramDrawingWidget
{
    Q_OBJECT

public:
    // name is the page letter "A", "B" or "C"; channel is 0 or 1.
    SingleES_TransducerRuntimeWidget(QString name, int channel, QWidget *parent = nullptr);

    void setBorderWidth(int width) { borderWidth = width; }

signals:
    void echogramPressed(int);

public slots:
    void slotChangeDepthRange(int range_enum_index) override;
    void changeFontSize(QString font_size);

protected:
    QString pageName;
    int borderWidth = 0;
};

#endif // SINGLEES_TRANSDUCERRUNTIMEWIDGET_H
