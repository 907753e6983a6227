#ifndef TRANSDUCERSELECTWIDGET_H
#define TRANSDUCERSELECTWIDGET_H

#include <QPixmap>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QTimer;
class Ui_TransducerSelectWidget;

// The vessel-plan picker on which the two transducer channels stand as the
// numbers "1" and "2" on buttons at the bow (Fwd), the stern (Aft), port and
// starboard (Strb), two buttons a side. Embedded in the transducer setup
// page, a number is moved by pressing it and then a free button, which
// writes that channel's Position, and the close button stays hidden; a
// channel's Position written elsewhere moves its number on the plan. Not
// embedded, a press only selects a numbered button, which the close button
// reports.
class TransducerSelectWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TransducerSelectWidget(QWidget *parent = nullptr);
    ~TransducerSelectWidget() override;

    // Setup mode is the embedded mode of the transducer setup page; the two
    // names set and read the one flag.
    void setSetupMode(bool on);
    bool isSetupMode() const;
    void setEmbedded(bool embedded) { setSetupMode(embedded); }
    bool isEmbedded() const { return isSetupMode(); }

    // The vessel picture of the program's own folder: "images/vessel_",
    // the vessel image text and the suffix ("_plan.png"); an empty pixmap
    // when there is no such file.
    static QPixmap vesselPicture(const QString &vesselImage, const QString &suffix);

signals:
    // A numbered button was selected while embedded.
    void selectedConnector(QString connector);
    // Closed with a button selected: its number and its side.
    void selectedTransducer(QString connector, QString position);

private slots:
    void transducerButtonClicked(QAbstractButton *button);
    void resetSelectedButton();
    void on_close_btn_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupClick(QAbstractButton *button);
    void selectionClick(QAbstractButton *button);
    void endSelection(QAbstractButton *pressed);
    // Runs whenever a channel's Position changes: moves the channel's
    // number onto a button of that side, or takes it off the plan.
    void onPositionChanged(const QString &position, const QString &number);
    void positionChangedWhenEmbedded(const QString &position, const QString &number);
    // The first button in use whose text is empty and whose name names
    // the side; null when the side is full.
    QAbstractButton *freeButtonAt(const QString &position) const;
    void showPlanPicture(const QString &vesselImage);
    // The colours follow the button texts only when the sheet is set anew.
    void restyle();

    Ui_TransducerSelectWidget *ui;
    bool setupMode = true;
    QAbstractButton *selectedButton = nullptr;
    QTimer *deselectTimer = nullptr;
};

#endif // TRANSDUCERSELECTWIDGET_H
