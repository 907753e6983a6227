#ifndef UI_TRANSDUCERSELECTWIDGET_H
#define UI_TRANSDUCERSELECTWIDGET_H

class QButtonGroup;
class QLabel;
class QPushButton;
class QWidget;

// The widget tree of the vessel-plan picker: the plan picture with three
// position buttons at the bow, the stern and each side, and a close button.
// A position button's text is the connector number of the transducer
// mounted there. Geometry in pixels of the 800 x 480 base screen.
class Ui_TransducerSelectWidget
{
public:
    QPushButton *Aft_2_btn = nullptr;
    QButtonGroup *transducerButtons = nullptr;
    QPushButton *Fwd_2_btn = nullptr;
    QPushButton *Strb_2_btn = nullptr;
    QPushButton *Aft_1_btn = nullptr;
    QPushButton *Port_1_btn = nullptr;
    QPushButton *Port_2_btn = nullptr;
    QPushButton *Fwd_1_btn = nullptr;
    QPushButton *Strb_1_btn = nullptr;
    QLabel *boat_image_label = nullptr;
    QPushButton *Fwd_3_btn = nullptr;
    QPushButton *Strb_3_btn = nullptr;
    QPushButton *Port_3_btn = nullptr;
    QPushButton *Aft_3_btn = nullptr;
    QPushButton *close_btn = nullptr;

    // The texts are set here too: the form has no retranslateUi.
    void setupUi(QWidget *TransducerSelectWidget);
};

#endif // UI_TRANSDUCERSELECTWIDGET_H
