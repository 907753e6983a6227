#ifndef TRANSDUCERSELECTWIDGET_H
#define TRANSDUCERSELECTWIDGET_H

#include <QWidget>

class Ui_TransducerSelectWidget;

// Stand-in: the vessel-plan picker on which the user places the two
// transducer channels. Until its position handling lands it only builds its
// form.
class TransducerSelectWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TransducerSelectWidget(QWidget *parent = nullptr);
    ~TransducerSelectWidget() override;

private:
    Ui_TransducerSelectWidget *ui;
};

#endif // TRANSDUCERSELECTWIDGET_H
