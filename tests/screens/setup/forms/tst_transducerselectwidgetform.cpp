/*
 * Qt Test checks of the transducer picker's generated form, built onto a bare QWidget through
 * BuiltPicker so each test sees only what setupUi creates. The tests read geometry, fonts,
 * checkability, style sheets, the button group and the child order. They also render single
 * buttons with grab() and match the drawn colour against the sheet colour through shadedFrom. One
 * test constructs the real TransducerSelectWidget to confirm it builds the same form on itself,
 * and the last saves a screenshot. No state is shared between tests; each builds its own widgets.
 */
#include "screens/setup/forms/ui_transducerselectwidget.h"

#include "screens/setup/transducerselectwidget.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// The form on a plain root, as the picker builds it on itself.
struct BuiltPicker
{
    // Runs in the body, after both members exist, so setupUi can parent every created widget and
    // the group to root; root then deletes them on destruction, while form only holds pointers to
    // them.
    BuiltPicker() { form.setupUi(&root); }

    // findChild searches recursively by object name and yields null when nothing matches, which is
    // why callers QVERIFY the result before using it.
    QPushButton *button(const QString &name) const { return root.findChild<QPushButton *>(name); }

    QWidget root;
    Ui_TransducerSelectWidget form;
};

// The order in which the form adds the twelve position buttons, which differs from their places on
// the plan; both groupIsNotExclusive and stacking compare against this list.
const QStringList groupOrder = { "Aft_2_btn", "Fwd_2_btn", "Strb_2_btn", "Aft_1_btn", "Port_1_btn",
    "Port_2_btn", "Fwd_1_btn", "Strb_1_btn", "Fwd_3_btn", "Strb_3_btn", "Port_3_btn", "Aft_3_btn" };

// Inside the button, left of its number.
QColor drawnColor(QPushButton *button)
{
    // At 25 the sample sits near the vertical middle of a 51-pixel button, away from the bevel
    // edges.
    return button->grab().toImage().pixelColor(10, 25);
}

// Sheets here set only the background, so the platform style draws the
// bevel and shades the colour: the hue stays, black stays black.
bool shadedFrom(const QColor &drawn, const QColor &color)
{
    // Achromatic colours such as black report hue -1, so they must match exactly. For rgb(68, 230,
    // 50), green is the maximum and delta is 180, giving hue 60 * (50 - 68) / 180 + 120 = 114, so
    // a shaded pixel passes with a hue from 112 to 116 and any nonzero saturation.
    if (color.hsvHue() < 0)
        return drawn == color;
    return drawn.hsvSaturation() > 0 && qAbs(drawn.hsvHue() - color.hsvHue()) <= 2;
}

} // namespace

// The vessel-plan picker's form on a plain root: its widgets, group,
// stacking and own style sheets.
class TstTransducerSelectWidgetForm : public QObject
{
    Q_OBJECT

private slots:
    void root();
    void positionButtons_data();
    void positionButtons();
    void otherWidgets();
    void groupIsNotExclusive();
    void stacking();
    void numberStyle_data();
    void numberStyle();
    void standInBuildsItsForm();
    void picture();
};

void TstTransducerSelectWidgetForm::root()
{
    BuiltPicker built;
    QCOMPARE(built.root.objectName(), QStringLiteral("TransducerSelectWidget"));
    QCOMPARE(built.root.size(), QSize(800, 450));
    // With auto-fill off, the black comes only from the root's own style sheet.
    QVERIFY(!built.root.autoFillBackground());
    QCOMPARE(built.root.styleSheet(), QStringLiteral("background-color: rgb(0, 0, 0);"));
}

void TstTransducerSelectWidgetForm::positionButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("text");
    // Only "number" is checked specially; "none" and "empty" both expect an empty sheet.
    QTest::addColumn<QString>("sheet");

    QTest::newRow("bow left") << "Fwd_1_btn" << QPoint(193, 41) << QString() << "none";
    QTest::newRow("bow right") << "Fwd_2_btn" << QPoint(243, 41) << "2"
                               << "none";
    QTest::newRow("bow inner") << "Fwd_3_btn" << QPoint(217, 91) << QString() << "none";
    QTest::newRow("port outer") << "Port_1_btn" << QPoint(87, 173) << QString() << "empty";
    QTest::newRow("port inner") << "Port_2_btn" << QPoint(140, 173) << QString() << "empty";
    QTest::newRow("starboard inner") << "Strb_1_btn" << QPoint(297, 173) << QString() << "number";
    QTest::newRow("starboard outer") << "Strb_2_btn" << QPoint(350, 173) << "1"
                                     << "number";
    QTest::newRow("port low") << "Port_3_btn" << QPoint(153, 246) << QString() << "none";
    QTest::newRow("starboard low") << "Strb_3_btn" << QPoint(281, 248) << QString() << "none";
    QTest::newRow("stern inner") << "Aft_3_btn" << QPoint(213, 259) << QString() << "none";
    QTest::newRow("stern left") << "Aft_1_btn" << QPoint(193, 315) << QString() << "none";
    QTest::newRow("stern right") << "Aft_2_btn" << QPoint(243, 315) << QString() << "none";
}

void TstTransducerSelectWidgetForm::positionButtons()
{
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(QString, text);
    QFETCH(QString, sheet);

    BuiltPicker built;
    QPushButton *button = built.button(name);
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), &built.root);
    // Every position button is 51 by 51, placed at its row's top-left corner.
    QCOMPARE(button->geometry(), QRect(position, QSize(51, 51)));
    QCOMPARE(button->font().pointSize(), 18);
    QVERIFY(button->isCheckable());
    QVERIFY(!button->isChecked());
    QCOMPARE(button->text(), text);
    if (sheet == QLatin1String("number")) {
        // Only starboard buttons carry this sheet, with a rule selected by the button's text
        // property and the green colour.
        QVERIFY(button->styleSheet().contains(QLatin1String("QPushButton[text=\"6\"]")));
        QVERIFY(button->styleSheet().contains(QLatin1String("rgb(68, 230, 50)")));
    } else {
        QVERIFY(button->styleSheet().isEmpty());
    }
}

void TstTransducerSelectWidgetForm::otherWidgets()
{
    BuiltPicker built;
    QLabel *plan = built.form.boat_image_label;
    QCOMPARE(plan->objectName(), QStringLiteral("boat_image_label"));
    QCOMPARE(plan->parentWidget(), &built.root);
    QCOMPARE(plan->geometry(), QRect(30, -1, 431, 421));
    QVERIFY(plan->hasScaledContents());
    QVERIFY(plan->text().isEmpty());
    // The form sets no picture on the label.
    QVERIFY(plan->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(plan->styleSheet(), QStringLiteral("border: transparent;"));

    QPushButton *close = built.button(QStringLiteral("close_btn"));
    QVERIFY(close);
    QCOMPARE(close, built.form.close_btn);
    // A negative y places the close button partly above the root's top edge.
    QCOMPARE(close->geometry(), QRect(369, -15, 33, 29));
    QCOMPARE(close->font().pointSize(), 18);
    QVERIFY(!close->isCheckable());
    QVERIFY(close->text().isEmpty());
    QVERIFY(close->styleSheet().contains(QLatin1String("image: url(:/Resources/warning.png);")));
    QVERIFY(close->styleSheet().contains(QLatin1String("border: 10px;")));
}

void TstTransducerSelectWidgetForm::groupIsNotExclusive()
{
    BuiltPicker built;
    QButtonGroup *group = built.form.transducerButtons;
    QCOMPARE(group->objectName(), QStringLiteral("transducerButtons"));
    QCOMPARE(group->parent(), &built.root);
    QVERIFY(!group->exclusive());
    QStringList names;
    for (QAbstractButton *button : group->buttons()) {
        names.append(button->objectName());
        // Buttons added without an explicit id receive automatic negative ids, so each id here is
        // below zero.
        QVERIFY(group->id(button) < 0);
    }
    QCOMPARE(names, groupOrder);

    // QSignalSpy needs the argument type registered to store the clicked-button pointers.
    qRegisterMetaType<QAbstractButton *>();
    QSignalSpy clicks(group, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked));
    built.form.close_btn->click();
    // close_btn is not in the group, so its click emits nothing there.
    QCOMPARE(clicks.count(), 0);
    built.form.Fwd_1_btn->click();
    built.form.Strb_2_btn->click();
    // Because the group is not exclusive, the second click leaves the first button checked.
    QCOMPARE(clicks.count(), 2);
    QVERIFY(built.form.Fwd_1_btn->isChecked());
    QVERIFY(built.form.Strb_2_btn->isChecked());
}

void TstTransducerSelectWidgetForm::stacking()
{
    BuiltPicker built;
    QStringList order;
    // children() keeps creation order, and later siblings are stacked above earlier ones, so this
    // list is also the bottom-to-top order.
    for (const QObject *child : built.root.children()) {
        if (child->isWidgetType())
            order.append(child->objectName());
    }
    QCOMPARE(order, QStringList() << "boat_image_label" << groupOrder << "close_btn");
    // The picture lies below the buttons, the close button above it.
    QCOMPARE(built.root.childAt(218, 66), built.form.Fwd_1_btn);
    QCOMPARE(built.root.childAt(385, 5), built.form.close_btn);
}

void TstTransducerSelectWidgetForm::numberStyle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QColor>("color");

    // An empty text keeps the button's text from the form, such as "1" on Strb_2_btn. Green
    // appears only on a numbered starboard button, a different green when it is checked, and black
    // elsewhere.
    QTest::newRow("starboard with its number")
        << "Strb_2_btn" << QString() << false << QColor(68, 230, 50);
    QTest::newRow("starboard gets a number") << "Strb_1_btn"
                                             << "2" << false << QColor(68, 230, 50);
    QTest::newRow("starboard checked") << "Strb_2_btn" << QString() << true << QColor(68, 200, 0);
    QTest::newRow("starboard empty") << "Strb_1_btn" << QString() << false << QColor(0, 0, 0);
    QTest::newRow("bow number stays black") << "Fwd_2_btn" << QString() << false << QColor(0, 0, 0);
    QTest::newRow("port gets a number, stays black") << "Port_1_btn"
                                                     << "1" << false << QColor(0, 0, 0);
}

void TstTransducerSelectWidgetForm::numberStyle()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, checked);
    QFETCH(QColor, color);

    BuiltPicker built;
    QPushButton *button = built.button(name);
    QVERIFY(button);
    // Setting the text alone would leave the rule chosen at the first polish in force.
    if (!text.isEmpty()) {
        button->setText(text);
        // Text rules are matched when the button is polished, as the picker
        // does after moving a number.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
    // Checking comes after the repolish, and grab() paints the checked state.
    button->setChecked(checked);
    const QColor drawn = drawnColor(button);
    // The palette holds the colour of the unchecked button.
    if (!checked)
        QCOMPARE(button->palette().color(QPalette::Button), color);
    // On failure, the message shows the drawn colour as a hex name.
    QVERIFY2(shadedFrom(drawn, color), qPrintable(drawn.name()));
}

void TstTransducerSelectWidgetForm::standInBuildsItsForm()
{
    QWidget page;
    // page owns the picker and deletes it when page leaves scope.
    auto *picker = new TransducerSelectWidget(&page);
    QCOMPARE(picker->parentWidget(), &page);
    QCOMPARE(picker->objectName(), QStringLiteral("TransducerSelectWidget"));
    QCOMPARE(picker->size(), QSize(800, 450));
    // Thirteen buttons: the twelve positions plus close_btn.
    QCOMPARE(picker->findChildren<QPushButton *>().size(), 13);
    QVERIFY(picker->findChild<QButtonGroup *>(QStringLiteral("transducerButtons")));
}

void TstTransducerSelectWidgetForm::picture()
{
    BuiltPicker built;
    // One checked button makes the screenshot show both styles.
    built.form.Aft_1_btn->setChecked(true);
    QVERIFY(
        !vgrtest::saveScreenshot(&built.root, QStringLiteral("transducerselectwidget")).isEmpty());
}

VGR_TEST_MAIN(TstTransducerSelectWidgetForm)
#include "tst_transducerselectwidgetform.moc"
