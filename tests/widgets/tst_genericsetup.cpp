/*
 * Checks the generic settings pages. StringBasedGenericSetup builds one row for each entry of two
 * given lists, with object names taken from one list and label texts from the other, while
 * SerializableBasedGenericSetup builds its rows from the Q_CLASSINFO entries of a settings object.
 * Each row is a 64-pixel label across the page carrying a 100 x 40 button, and all rows sit on a
 * content widget inside a scroll area. The fixture classes write their class info in several forms
 * to test label texts, row order, hidden rows and button object names. Shared settings name their
 * buttons with es_st_ and local settings with ls_st_.
 */
#include "widgets/serializablebasedgenericsetup.h"
#include "widgets/stringbasedgenericsetup.h"

#include "datamodel/esalertsetup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"

#include <QLabel>
#include <QMetaClassInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "demodataobjects.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

namespace {

// Shared settings whose metadata exercises every way of naming a row.
class GenericFixtureSetup : public SetupSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(int, Alpha)
    DEMO_PROPERTY(int, Bravo)
    DEMO_PROPERTY(int, Charlie)
    DEMO_PROPERTY(int, Delta_Offset)
    DEMO_PROPERTY(int, Echo)
    Q_CLASSINFO("Alpha", "type=value name=Alpha nameToDisplay=Alpha_Gain defaultValue=0")
    Q_CLASSINFO("Bravo",
        "type=value name=Bravo labelText=Bravo_Label nameToDisplay=Bravo_Name defaultValue=0")
    Q_CLASSINFO("Charlie",
        "type=value nameToDisplay=Charlie_Name name=Charlie  labelText=Charlie_Label "
        "defaultValue=0")
    Q_CLASSINFO("Delta_Offset", "type=value name=Delta_Offset defaultValue=0")
    Q_CLASSINFO("Echo", "type=value name=Echo labelText=Echo=Level_Two defaultValue=0")

public:
    // The name given here becomes the last part of every button object name, as fixtureButton
    // builds it.
    GenericFixtureSetup(QObject *parent, const QString &name) : SetupSerializableClass(parent, name)
    { }
};

// Settings of this display alone.
class GenericFixtureLocal : public LocalSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(int, Brightness)
    Q_CLASSINFO("Brightness", "type=value name=Brightness nameToDisplay=Screen_Brightness")

public:
    GenericFixtureLocal(QObject *parent, const QString &name) : LocalSerializableClass(parent, name)
    { }
};

const QString fixtureName = QStringLiteral("GenericFixture");

// The object name expected for a row's button, for example es_st_Alpha_GenericFixture_btn.
QString fixtureButton(const QString &property)
{
    return "es_st_" + property + "_" + fixtureName + "_btn";
}

// Row names option_0, option_1 and so on, used both as object names and as label texts.
QStringList names(int count)
{
    QStringList list;
    for (int row = 0; row < count; ++row)
        list.append(QStringLiteral("option_%1").arg(row));
    return list;
}

} // namespace

// Generic settings pages: row layout, sizes, and rows taken from the
// metadata of a settings object.
class TstGenericSetup : public QObject
{
    Q_OBJECT

private slots:
    void rowLayout();
    void contentSize_data();
    void contentSize();
    void rowsFromMetadata_data();
    void rowsFromMetadata();
    void labelTexts_data();
    void labelTexts();
    void buttonNames();
    void enablingOptions();
    void scaledContentSize();
    void pagePicture();
};

void TstGenericSetup::rowLayout()
{
    StringBasedGenericSetup page;
    // The first list gives the button object names and the second gives the label texts.
    page.createSetup(QSize(291, 400), names(5), { "A", "B", "C", "D", "E" });
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.baseSize(), QSize(291, 400));
    QCOMPARE(page.size(), QSize(291, 400));
    QScrollArea *area = page.scrollAreaWidget();
    QCOMPARE(area->parent(), &page);
    QCOMPARE(area->baseSize(), QSize(291, 400));
    QCOMPARE(area->size(), QSize(291, 400));
    QVERIFY(!area->widgetResizable());
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(area->sizeAdjustPolicy(), QAbstractScrollArea::AdjustIgnored);
    QCOMPARE(page.optionCount(), 5);

    const QImage picture = area->widget()->grab().toImage();
    for (int row = 0; row < 5; ++row) {
        QLabel *label = page.rowLabels().at(row);
        QPushButton *button = page.rowButtons().at(row);
        QCOMPARE(label->parent(), area->widget());
        QCOMPARE(button->parent(), area->widget());
        QCOMPARE(label->text(), QString(QChar('A' + row)));
        // Rows are stacked 64 pixels apart over the full width; each button starts 11 pixels down,
        // so 11 + 40 + 13 fills the row.
        QCOMPARE(label->geometry(), QRect(0, row * 64, 291, 64));
        QCOMPARE(label->baseSize(), QSize(291, 64));
        QCOMPARE(label->font().pointSize(), 14);
        QCOMPARE(label->indent(), 10);
        QVERIFY(!label->hasScaledContents());
        QCOMPARE(button->geometry(), QRect(165, row * 64 + 11, 100, 40));
        QCOMPARE(button->baseSize(), QSize(100, 40));
        QCOMPARE(button->font().pointSize(), 11);
        QVERIFY(button->text().isEmpty());
        QCOMPARE(button->objectName(), QStringLiteral("option_%1").arg(row));
        // Darker first, then lighter, on the band left of the button.
        const int grey = row % 2 == 0 ? 149 : 206;
        // Both points lie outside the button, which spans x 165 to 264.
        QCOMPARE(picture.pixelColor(150, row * 64 + 5), QColor(grey, grey, grey));
        QCOMPARE(picture.pixelColor(280, row * 64 + 60), QColor(grey, grey, grey));
    }
}

void TstGenericSetup::contentSize_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("areaHeight");
    QTest::addColumn<QSize>("expected");
    // Five rows need 320 pixels, more than the area's 300, so the content narrows to 275 to leave
    // room for the scroll bar.
    QTest::newRow("five rows need the scroll bar") << 5 << 300 << QSize(275, 320);
    QTest::newRow("four rows fit") << 4 << 300 << QSize(291, 256);
    // A column exactly as tall as the area keeps the full width of 291.
    QTest::newRow("exactly filled") << 5 << 320 << QSize(291, 320);
    QTest::newRow("no rows") << 0 << 300 << QSize(291, 0);
}

void TstGenericSetup::contentSize()
{
    QFETCH(int, rows);
    QFETCH(int, areaHeight);
    QFETCH(QSize, expected);
    StringBasedGenericSetup page;
    page.createSetup(QSize(291, areaHeight), names(rows), names(rows));
    QCOMPARE(page.contentSize(rows), expected);
    QWidget *content = page.scrollAreaWidget()->widget();
    QCOMPARE(content->baseSize(), expected);
    QCOMPARE(content->size(), expected);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The bar shows where the rows are taller than the area; the frame of
    // the area takes two pixels more, so a column that fills it exactly
    // is not checked.
    if (expected.width() == 275)
        QTRY_VERIFY(page.scrollAreaWidget()->verticalScrollBar()->isVisible());
    else if (expected.height() < 300)
        QVERIFY(!page.scrollAreaWidget()->verticalScrollBar()->isVisible());
}

void TstGenericSetup::rowsFromMetadata_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("rows");
    const QStringList all = { "Alpha", "Bravo", "Charlie", "Delta_Offset", "Echo" };
    // An empty shown list yields one row for each class info entry, in the order the class
    // declares them.
    QTest::newRow("every entry in class order") << QStringList() << QStringList() << all;
    QTest::newRow("hidden middle entry closes up")
        << QStringList() << QStringList { "Charlie" }
        << QStringList { "Alpha", "Bravo", "Delta_Offset", "Echo" };
    // Hidden names are matched exactly, so "charlie" hides nothing.
    QTest::newRow("hidden is case-sensitive") << QStringList() << QStringList { "charlie" } << all;
    QTest::newRow("shown list gives the order")
        << QStringList { "Bravo", "Alpha" } << QStringList() << QStringList { "Bravo", "Alpha" };
    // Names the settings class lacks are skipped, and the remaining rows follow each other without
    // gaps.
    QTest::newRow("shown names the class lacks leave no hole") << QStringList { "Missing", "Echo",
        "Gone", "Alpha" } << QStringList() << QStringList { "Echo", "Alpha" };
    // A hidden entry met in class order before the rows shown ahead of it
    // must not push those rows up out of the column.
    QTest::newRow("shown and hidden out of class order") << QStringList { "Bravo", "Alpha",
        "Charlie" } << QStringList { "Alpha" } << QStringList { "Bravo", "Charlie" };
    QTest::newRow("hidden shown entry listed first") << QStringList { "Charlie", "Alpha",
        "Bravo" } << QStringList { "Charlie" } << QStringList { "Alpha", "Bravo" };
}

void TstGenericSetup::rowsFromMetadata()
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, rows);
    GenericFixtureSetup settings(nullptr, fixtureName);
    SerializableBasedGenericSetup page;
    page.createSetup(&settings, QSize(291, 300), shown, hidden);
    QCOMPARE(page.optionCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        QPushButton *button = page.rowButtons().at(row);
        QCOMPARE(button->objectName(), fixtureButton(rows.at(row)));
        // Row positions follow the final row index, so skipped or hidden entries leave no gaps in
        // the column.
        QCOMPARE(button->y(), row * 64 + 11);
        QCOMPARE(page.rowLabels().at(row)->y(), row * 64);
    }
    // The content widget is exactly as tall as the rows it holds.
    QCOMPARE(page.scrollAreaWidget()->widget()->height(), rows.size() * 64);
}

void TstGenericSetup::labelTexts_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("label");
    QTest::newRow("name to display") << "Alpha"
                                     << "Alpha Gain";
    QTest::newRow("label text before name to display") << "Bravo"
                                                       << "Bravo Label";
    QTest::newRow("label text after name to display") << "Charlie"
                                                      << "Charlie Label";
    QTest::newRow("property name") << "Delta_Offset"
                                   << "Delta Offset";
    QTest::newRow("text after the last equals sign") << "Echo"
                                                     << "Level Two";
}

void TstGenericSetup::labelTexts()
{
    QFETCH(QString, entry);
    GenericFixtureSetup settings(nullptr, fixtureName);
    const QMetaObject *meta = settings.metaObject();
    // Picks out the class info entry whose name equals the tested property.
    const QMetaClassInfo info = meta->classInfo(meta->indexOfClassInfo(qPrintable(entry)));
    QTEST(SerializableBasedGenericSetup::labelTextOf(info), "label");

    SerializableBasedGenericSetup page;
    // Showing only the tested entry makes its label the first row.
    page.createSetup(&settings, QSize(291, 300), { entry }, {});
    QTEST(page.rowLabels().value(0)->text(), "label");
}

void TstGenericSetup::buttonNames()
{
    // The shared alert settings come from the ESDataClass instance.
    ESAlertSetup *alerts = ESDataClass::instance()->getSetup()->AlertSetup();
    SerializableBasedGenericSetup shared;
    shared.createSetup(alerts, QSize(291, 300), {}, {});
    QCOMPARE(
        shared.rowButtons().value(0)->objectName(), QString("es_st_AlarmShallow_AlertSetup_btn"));
    // Every class info entry of the alert settings becomes a row.
    QCOMPARE(shared.optionCount(), alerts->metaObject()->classInfoCount());
    QCOMPARE(shared.rowLabels().value(0)->text(), QString("Alarm Shallow (Keel)"));

    GenericFixtureLocal local(nullptr, QStringLiteral("LocalFixture"));
    SerializableBasedGenericSetup own;
    own.createSetup(&local, QSize(291, 300), {}, {});
    QCOMPARE(own.rowButtons().value(0)->objectName(), QString("ls_st_Brightness_LocalFixture_btn"));
    // buttonObjectName builds the name for any property, including one the local settings do not
    // declare.
    QCOMPARE(own.buttonObjectName("Other"), QString("ls_st_Other_LocalFixture_btn"));

    StringBasedGenericSetup plain;
    // The string-based page returns the name it is given unchanged.
    QCOMPARE(plain.buttonObjectName("es_st_Gain_X_btn"), QString("es_st_Gain_X_btn"));
}

void TstGenericSetup::enablingOptions()
{
    GenericFixtureSetup settings(nullptr, fixtureName);
    SerializableBasedGenericSetup page;
    page.createSetup(&settings, QSize(291, 300), {}, {});
    QTest::ignoreMessage(
        QtDebugMsg, "SimpleGenericSetup::setOptionsEnabled(): Option does not exist: Zulu");
    page.setOptionsEnabled({ "Bravo", "Zulu", "Echo" }, false);
    QList<bool> enabled;
    for (QPushButton *button : page.rowButtons())
        enabled.append(button->isEnabled());
    // Rows keep class order, so Bravo (row 1) and Echo (row 4) are disabled while the rest stay
    // enabled.
    QCOMPARE(enabled, (QList<bool> { true, false, true, true, false }));
    page.setOptionsEnabled({ "Echo" }, true);
    QVERIFY(page.rowButtons().at(4)->isEnabled());
}

void TstGenericSetup::scaledContentSize()
{
    StringBasedGenericSetup empty;
    empty.createSetup(QSize(291, 300), {}, {});
    // The result follows the row count passed in, not the rows built, so an empty page still
    // reports 275 x 320 for five rows.
    QCOMPARE(empty.scaledContentSize(0), QSize(291, 0));
    QCOMPARE(empty.scaledContentSize(5), QSize(275, 320));

    StringBasedGenericSetup page;
    page.createSetup(QSize(291, 300), names(5), names(5));
    // Scaled to the screen after it was built: 1.5 wide, 1.25 high.
    for (QLabel *label : page.rowLabels())
        label->resize(436, 80);
    // The width scales by 436 / 291, so 275 becomes 412, and five rows of 80 give a height of 400.
    QCOMPARE(page.scaledContentSize(5), QSize(int(275 * (436.0 / 291)), 400));
    page.updateScaledContentSize(5);
    QWidget *content = page.scrollAreaWidget()->widget();
    // The base size stays unscaled while the content widget's size takes the scaled value.
    QCOMPARE(content->baseSize(), QSize(275, 320));
    QCOMPARE(content->size(), QSize(412, 400));
}

void TstGenericSetup::pagePicture()
{
    GenericFixtureSetup settings(nullptr, fixtureName);
    SerializableBasedGenericSetup page;
    page.createSetup(&settings, QSize(291, 300), {}, {});
    // The texts the settings screens would give the bound buttons.
    const QStringList values = { "12", "On", "Off", "0.5 m", "Auto" };
    for (int row = 0; row < values.size(); ++row)
        page.rowButtons().at(row)->setText(values.at(row));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // A non-empty result means that the screenshot of the filled page was saved.
    QVERIFY(!vgrtest::saveScreenshot(&page, "genericsetup_page").isEmpty());
}

VGR_TEST_MAIN(TstGenericSetup)
#include "tst_genericsetup.moc"
