/*
 * Checks that SetupRowBuilder::addRow puts a label and a button on the given parent, placed by the
 * row index and shaded by its parity. It does so once with the default Layout and once with a
 * Layout whose offsets, sizes, fonts and shades are all set. The expected rectangles follow from
 * the layout: row n's label starts n row heights down, and its button starts a fixed offset below
 * that.
 */
#include "widgets/setuprowbuilder.h"

#include "vgrtestmain.h"

#include <QLabel>
#include <QPushButton>

// Rows of setup lists with the usual layout and with a form's own offsets
// and shades.
class TstSetupRowBuilder : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
};

void TstSetupRowBuilder::rows_data()
{
    QTest::addColumn<bool>("ownLayout");
    QTest::addColumn<int>("rowIndex");
    QTest::addColumn<QRect>("labelGeometry");
    QTest::addColumn<QRect>("buttonGeometry");
    QTest::addColumn<QString>("shade");

    // Default layout traced: rows are 64 high, so row 1's label starts at y 64 and its button at
    // 64 + 11 = 75. Rows 0 and 1 get two different greys.
    QTest::newRow("first row") << false << 0 << QRect(0, 0, 291, 64) << QRect(165, 11, 100, 40)
                               << "background-color:rgb(149, 149, 149);";
    QTest::newRow("second row") << false << 1 << QRect(0, 64, 291, 64) << QRect(165, 75, 100, 40)
                                << "background-color:rgb(206, 206, 206);";
    // Own layout traced: row 2 starts at 2 × 60 = 120 and its button at 120 + 8 = 128. Even row 2
    // takes firstShade and odd row 3 takes secondShade.
    QTest::newRow("own offsets, third row")
        << true << 2 << QRect(5, 120, 271, 60) << QRect(164, 128, 90, 44)
        << "background-color:rgb(10, 20, 30);";
    QTest::newRow("own offsets, fourth row")
        << true << 3 << QRect(5, 180, 271, 60) << QRect(164, 188, 90, 44)
        << "background-color:rgb(200, 100, 50);";
}

void TstSetupRowBuilder::rows()
{
    QFETCH(bool, ownLayout);
    QFETCH(int, rowIndex);
    QFETCH(QRect, labelGeometry);
    QFETCH(QRect, buttonGeometry);
    QFETCH(QString, shade);

    // Left at its defaults for the first two rows, whose fonts are then 14 and 11 points, as
    // checked below.
    SetupRowBuilder::Layout layout;
    if (ownLayout) {
        layout.labelLeft = 5;
        layout.labelWidth = 271;
        layout.rowHeight = 60;
        layout.buttonLeft = 164;
        layout.buttonTopOffset = 8;
        layout.buttonSize = QSize(90, 44);
        layout.labelPointSize = 12;
        layout.buttonPointSize = 9;
        layout.firstShade = QColor(10, 20, 30);
        layout.secondShade = QColor(200, 100, 50);
    }
    QWidget parent;
    const SetupRowBuilder builder(&parent, layout);
    const SetupRowBuilder::Row row = builder.addRow("label_x", "es_st_X_Y_btn", rowIndex);
    QCOMPARE(row.label->parentWidget(), &parent);
    QCOMPARE(row.label->objectName(), QStringLiteral("label_x"));
    QCOMPARE(row.label->geometry(), labelGeometry);
    QCOMPARE(row.label->styleSheet(), shade);
    QCOMPARE(row.label->font().pointSize(), ownLayout ? 12 : 14);
    // The indent of 10 and the empty text hold under both layouts, so the Layout fields set above
    // do not change them.
    QCOMPARE(row.label->indent(), 10);
    QVERIFY(row.label->text().isEmpty());
    QCOMPARE(row.button->objectName(), QStringLiteral("es_st_X_Y_btn"));
    QCOMPARE(row.button->geometry(), buttonGeometry);
    QCOMPARE(row.button->font().pointSize(), ownLayout ? 9 : 11);
    // Made after its label, the button lies above it.
    QVERIFY(parent.children().indexOf(row.button) > parent.children().indexOf(row.label));
}

VGR_TEST_MAIN(TstSetupRowBuilder)
#include "tst_setuprowbuilder.moc"
