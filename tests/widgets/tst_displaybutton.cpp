/*
 * Checks DisplayButton, a tile of a given size with a caption that draws one of two resource
 * pictures depending on whether it is selected, and that emits clicked on a mouse release. Grabbed
 * images are compared against the picture stretched to the tile, allowing a small colour tolerance
 * per channel. The frame, the caption area, the toggling of the picture and the click behaviour
 * are checked, and tilesPicture saves a screenshot of a selected and an unselected tile side by
 * side.
 */
#include "widgets/displaybutton.h"

#include <QHBoxLayout>
#include <QSignalSpy>

#include "vgrtestmain.h"
#include "widgettesting.h"

namespace {

// True when red, green and blue each differ by at most tolerance; alpha is not compared.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// The selectable display tile of the system selection lists.
class TstDisplayButton : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void pictureFollowsSelection_data();
    void pictureFollowsSelection();
    void releaseReportsAClick();
    void tilesPicture();
};

void TstDisplayButton::construction()
{
    DisplayButton button(nullptr, QSize(160, 90));
    QCOMPARE(button.size(), QSize(160, 90));
    QCOMPARE(button.baseSize(), QSize(160, 90));
    QVERIFY(!button.isSelected());
    QCOMPARE(button.caption(), QString("CU-R207"));
    // Resizing lays nothing out again: the base size stays.
    button.resize(200, 100);
    QCOMPARE(button.baseSize(), QSize(160, 90));
}

void TstDisplayButton::pictureFollowsSelection_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("picture");
    QTest::newRow("not selected") << false << ":/Resources/display_not_selected.png";
    QTest::newRow("selected") << true << ":/Resources/display_selected.png";
}

void TstDisplayButton::pictureFollowsSelection()
{
    QFETCH(bool, selected);
    QFETCH(QString, picture);
    DisplayButton button(nullptr, QSize(160, 90));
    button.setSelected(selected);
    QCOMPARE(button.isSelected(), selected);
    // grab renders the tile without it having to be shown.
    const QImage shown = button.grab().toImage();

    // The picture stretched over the tile, away from the caption and frame.
    const QImage stretched
        = QImage(picture).scaled(160, 90, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY(!stretched.isNull());
    // Three sample points that lie inside the picture and away from the frame and caption.
    for (const QPoint &point : { QPoint(10, 45), QPoint(80, 20), QPoint(150, 80) })
        QVERIFY2(near(shown.pixelColor(point), stretched.pixelColor(point), 12),
            qPrintable(shown.pixelColor(point).name()));
    // The frame in light grey, the caption in white in the middle.
    QCOMPARE(shown.pixelColor(0, 45), QColor(200, 200, 200));
    QCOMPARE(shown.pixelColor(80, 1), QColor(200, 200, 200));
    // The white caption gives more than 30 white pixels in the 100 x 30 block at the middle of the
    // tile.
    QVERIFY(vgrtest::pixelCount(shown.copy(30, 30, 100, 30), Qt::white) > 30);

    // Changing twice brings the first picture back.
    button.changeSelected();
    QCOMPARE(button.isSelected(), !selected);
    // One change alters the drawn picture, and a second change restores the exact first image.
    QVERIFY(button.grab().toImage() != shown);
    button.changeSelected();
    QCOMPARE(button.isSelected(), selected);
    QCOMPARE(button.grab().toImage(), shown);
}

void TstDisplayButton::releaseReportsAClick()
{
    DisplayButton button(nullptr, QSize(160, 90));
    button.show();
    // Shown and exposed so that the mouse events are delivered to the tile.
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    const QImage before = button.grab().toImage();
    QSignalSpy clicked(&button, &DisplayButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(80, 45));
    // A press alone emits nothing; the signal waits for the release.
    QCOMPARE(clicked.size(), 0);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(80, 45));
    QCOMPARE(clicked.size(), 1);
    // A release without a press on the tile counts as well.
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(clicked.size(), 2);
    // Clicks change neither the selection nor the drawn picture.
    QVERIFY(!button.isSelected());
    QCOMPARE(button.grab().toImage(), before);
}

void TstDisplayButton::tilesPicture()
{
    QWidget list;
    // The list's dark background surrounds the tiles in the saved screenshot.
    list.setStyleSheet(QStringLiteral("background-color:rgb(40, 40, 40);"));
    auto *layout = new QHBoxLayout(&list);
    auto *selected = new DisplayButton(&list, QSize(160, 90));
    auto *other = new DisplayButton(&list, QSize(160, 90));
    // The fixed size keeps the layout from stretching the tiles away from 160 x 90.
    selected->setFixedSize(160, 90);
    other->setFixedSize(160, 90);
    selected->setSelected(true);
    layout->addWidget(selected);
    layout->addWidget(other);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // A non-empty result means that a screenshot was saved.
    QVERIFY(!vgrtest::saveScreenshot(&list, "displaybutton_tiles").isEmpty());
}

VGR_TEST_MAIN(TstDisplayButton)
#include "tst_displaybutton.moc"
