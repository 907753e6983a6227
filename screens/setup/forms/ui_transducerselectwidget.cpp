/*
 * Builds the picker's widget tree on the root it is given. It creates twelve checkable 51-pixel
 * position buttons over the plan picture, gathers them in one non-exclusive button group, and adds
 * a close button drawn as a warning icon. Every position starts blank except Strb_2, which shows
 * "1", and Fwd_2, which shows "2". The stacking order is fixed after all widgets exist: plan label
 * lowest, then the buttons, then the close button. Because it finishes with connectSlotsByName,
 * the owner's on_close_btn_clicked slot is wired here.
 */
#include "screens/setup/forms/ui_transducerselectwidget.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>

namespace {

// The two starboard buttons show a placed transducer in green.
const char *const numberStyle = "QPushButton[text=\"1\"]{\n"
                                "background-color: rgb(68, 230, 50);\n"
                                "}\n"
                                "QPushButton[text=\"2\"]{\n"
                                "background-color: rgb(68, 230, 50);\n"
                                "}\n"
                                "QPushButton[text=\"3\"]{\n"
                                "background-color: rgb(68, 230, 50);\n"
                                "}\n"
                                "QPushButton[text=\"4\"]{\n"
                                "background-color: rgb(68, 230, 50);\n"
                                "}\n"
                                "QPushButton[text=\"5\"]{\n"
                                "background-color: rgb(68, 230, 50);\n"
                                "}\n"
                                "QPushButton[text=\"6\"]{\n"
                                "background-color: rgb(68, 230, 50);\n"
                                "}\n"
                                "QPushButton:checked{\n"
                                "background-color: rgb(68, 200, 0);\n"
                                "color: rgb(193, 193, 193);\n"
                                "}";

// Draws the warning picture from the resources instead of a frame and fill; only the close button
// uses this sheet.
const char *const warningStyle = "QPushButton{\n"
                                 "image: url(:/Resources/warning.png);\n"
                                 "background-color: transparent;\n"
                                 "border-color: transparent;\n"
                                 "border: 10px;\n"
                                 "}";

// The side of each square position button in pixels: a button at x 243 spans x 243 to 293.
const int positionSide = 51;
const int buttonPointSize = 18;

// Changes only the point size and keeps the rest of the widget's current font.
void setPointSize(QWidget *widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

// Builds one position button parented to root, so it is deleted with root. The name is what
// lookups by side match against, and the button starts checkable and unchecked.
QPushButton *positionButton(QWidget *root, const char *name, int x, int y)
{
    auto *button = new QPushButton(root);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, y, positionSide, positionSide);
    setPointSize(button, buttonPointSize);
    button->setCheckable(true);
    button->setChecked(false);
    return button;
}

} // namespace

void Ui_TransducerSelectWidget::setupUi(QWidget *TransducerSelectWidget)
{
    // A name the caller already gave is kept; only an unnamed root gets the form's name.
    if (TransducerSelectWidget->objectName().isEmpty())
        TransducerSelectWidget->setObjectName(QStringLiteral("TransducerSelectWidget"));
    TransducerSelectWidget->resize(800, 450);
    TransducerSelectWidget->setAutoFillBackground(false);
    TransducerSelectWidget->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);"));

    // The group is created after this first button, but membership is given in the loop below, not
    // at creation.
    Aft_2_btn = positionButton(TransducerSelectWidget, "Aft_2_btn", 243, 315);
    transducerButtons = new QButtonGroup(TransducerSelectWidget);
    transducerButtons->setObjectName(QStringLiteral("transducerButtons"));
    // Both channels can be placed at once.
    transducerButtons->setExclusive(false);
    Fwd_2_btn = positionButton(TransducerSelectWidget, "Fwd_2_btn", 243, 41);
    Strb_2_btn = positionButton(TransducerSelectWidget, "Strb_2_btn", 350, 173);
    Strb_2_btn->setStyleSheet(QLatin1String(numberStyle));
    Aft_1_btn = positionButton(TransducerSelectWidget, "Aft_1_btn", 193, 315);
    Port_1_btn = positionButton(TransducerSelectWidget, "Port_1_btn", 87, 173);
    // Only the starboard pair get the number sheet; the port pair, like the bow and stern buttons,
    // rely on the root's sheet alone.
    Port_1_btn->setStyleSheet(QString());
    Port_2_btn = positionButton(TransducerSelectWidget, "Port_2_btn", 140, 173);
    Port_2_btn->setStyleSheet(QString());
    Fwd_1_btn = positionButton(TransducerSelectWidget, "Fwd_1_btn", 193, 41);
    Strb_1_btn = positionButton(TransducerSelectWidget, "Strb_1_btn", 297, 173);
    Strb_1_btn->setStyleSheet(QLatin1String(numberStyle));

    // The owner sets the plan picture once the vessel picture setting is
    // known.
    boat_image_label = new QLabel(TransducerSelectWidget);
    boat_image_label->setObjectName(QStringLiteral("boat_image_label"));
    boat_image_label->setGeometry(30, -1, 431, 421);
    boat_image_label->setStyleSheet(QStringLiteral("border: transparent;"));
    // Whatever plan picture is set later is stretched to the label's 431 x 421, whatever its own
    // size.
    boat_image_label->setScaledContents(true);

    // Every side also gets a third button, which the owner hides and takes out of the group.
    Fwd_3_btn = positionButton(TransducerSelectWidget, "Fwd_3_btn", 217, 91);
    Strb_3_btn = positionButton(TransducerSelectWidget, "Strb_3_btn", 281, 248);
    Port_3_btn = positionButton(TransducerSelectWidget, "Port_3_btn", 153, 246);
    Aft_3_btn = positionButton(TransducerSelectWidget, "Aft_3_btn", 213, 259);

    close_btn = new QPushButton(TransducerSelectWidget);
    close_btn->setObjectName(QStringLiteral("close_btn"));
    close_btn->setGeometry(369, -15, 33, 29);
    setPointSize(close_btn, buttonPointSize);
    close_btn->setStyleSheet(QLatin1String(warningStyle));
    // The close button is not checkable and not in the group, so it never takes part in selection.
    close_btn->setCheckable(false);

    // The plan lowest, the positions above it in group order, the close
    // button on top.
    QPushButton *const positions[] = { Aft_2_btn, Fwd_2_btn, Strb_2_btn, Aft_1_btn, Port_1_btn,
        Port_2_btn, Fwd_1_btn, Strb_1_btn, Fwd_3_btn, Strb_3_btn, Port_3_btn, Aft_3_btn };
    boat_image_label->raise();
    for (QPushButton *button : positions) {
        // The adding order is also the order buttons() returns, which sets which free button of a
        // side is found first: Aft_2 before Aft_1, and Port_1 before Port_2.
        transducerButtons->addButton(button);
        button->raise();
    }
    close_btn->raise();

    // Every position is blanked first, so exactly two start with a number: Strb_2 carries "1" and
    // Fwd_2 carries "2".
    for (QPushButton *button : positions)
        button->setText(QString());
    Fwd_2_btn->setText(QCoreApplication::translate("TransducerSelectWidget", "2"));
    Strb_2_btn->setText(QCoreApplication::translate("TransducerSelectWidget", "1"));
    boat_image_label->setText(QString());
    close_btn->setText(QString());

    // Wires slots named on_<object>_<signal> on the root, which is how the owner's close slot is
    // reached.
    QMetaObject::connectSlotsByName(TransducerSelectWidget);
}
