/*
 * Checks the system tiles and the grid that places them, on a standalone grid built in init at the
 * form's size of 541 x 440 with a dark window colour, so frames, pictures, lines and empty gaps
 * can be told apart by colour. The grid keeps its known systems in static lists that the tests
 * reach through the container's static calls; cleanup checks that deleting the grid empties them,
 * so each test starts from the eight systems that knownSystems describes. Tiles are checked on
 * their own, for picture choice, painting, the release-only signal and copying, and in place, for
 * cell geometry, connector style and colour per state and selection, touch selection, and
 * renumbering after add and remove.
 */
#include "screens/systemsetupwidget.h"
#include "screens/systemsetupwidgetcontainer.h"
#include "widgets/displaybutton.h"

#include "pixelchecks.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QFile>
#include <QHostAddress>
#include <QSignalSpy>

namespace {

const QColor grey(Qt::gray);
const QColor yellow(249, 249, 116);
const QColor blue(97, 154, 219);
const QColor frameGrey(200, 200, 200);
// Filled into the gaps by autoFillBackground, so a run where no line is drawn reads as solid
// background.
const QColor background(40, 40, 40);

// The picture as the tile stretches it, at a point away from name and frame.
QColor stretchedPicture(const QString &path, QSize size, QPoint point)
{
    // Scales the whole resource to the tile's size without keeping the aspect ratio, as the tile
    // stretches it, so the sampled colour should match the tile's pixel within a small tolerance.
    return QImage(path)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .pixelColor(point);
}

} // namespace

// The system tiles and the system grid of the system setup page at the
// form's size (541 x 440) and scale 1: where the tiles go, the pictures,
// frames and connector lines a person sees, and touches.
class TstSystemSetupWidgetContainer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tilePicture_data();
    void tilePicture();
    void tilePainting_data();
    void tilePainting();
    void tileReportsReleaseOnly();
    void tileCopy();

    void knownSystems();
    void placement_data();
    void placement();
    void connectors_data();
    void connectors();
    void touchSelects();
    void addAndRemove();
    void gridPicture();

private:
    // grab renders the widget straight into a pixmap, so it shows the current state without
    // waiting for the screen.
    QImage shown() const { return grid->grab().toImage(); }
    SystemSetupWidget *tile(int index) const
    {
        // Indexes the static list, which follows insertion order and closes up after a removal.
        return SystemSetupWidgetContainer::sharedSystems().at(index);
    }

    SystemSetupWidgetContainer *grid = nullptr;
};

void TstSystemSetupWidgetContainer::init()
{
    // The pointer type must be registered for QSignalSpy to store it and for
    // value<SystemSetupWidget *>() to read it back in tileReportsReleaseOnly.
    qRegisterMetaType<SystemSetupWidget *>();
    grid = new SystemSetupWidgetContainer;
    // Every cell position in placement and every connector run depends on this size.
    grid->resize(541, 440);
    grid->setAutoFillBackground(true);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Window, background);
    grid->setPalette(palette);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid));
}

void TstSystemSetupWidgetContainer::cleanup()
{
    delete grid;
    grid = nullptr;
    // The known systems go with the grid that owns them.
    QCOMPARE(SystemSetupWidgetContainer::systemCount(), 0);
}

void TstSystemSetupWidgetContainer::tilePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("picture");
    // A tile that is not selected always uses its not_selected_Disconnected picture, whatever its
    // state; for example a paired, unselected "ES SYS 1" shows "ES SYS
    // 1_not_selected_Disconnected".
    const QString none = QStringLiteral("ES SYS 1_not_selected_Disconnected");
    QTest::newRow("paired, not selected") << "ES SYS 1" << false << 0 << none;
    QTest::newRow("repeater, not selected") << "ES SYS 1" << false << 1 << none;
    QTest::newRow("selected paired") << "ES SYS 1" << true << 0 << "ES SYS 1_selected_Paired";
    QTest::newRow("selected repeater") << "KV2 SYS 6" << true << 1 << "KV2 SYS 6_selected_Repeater";
    QTest::newRow("selected disconnected")
        << "KV1 SYS 7" << true << 2 << "KV1 SYS 7_selected_Disconnected";
    // A name with no pictures among the resources gives a null pixmap.
    QTest::newRow("name without pictures") << "XX SYS 9" << true << 0 << QString();
}

void TstSystemSetupWidgetContainer::tilePicture()
{
    QFETCH(QString, name);
    QFETCH(bool, selected);
    QFETCH(int, state);
    QFETCH(QString, picture);
    // A top-level tile with no parent; tilePixmap picks the picture without the tile being shown.
    SystemSetupWidget system(nullptr, 135, 96, "ES", name, "1234", "192.168.10.10", state);
    system.setSelected(selected);
    const QImage image = system.tilePixmap().toImage();
    if (picture.isEmpty()) {
        QVERIFY(image.isNull());
        return;
    }
    const QImage expected(QStringLiteral(":/Resources/") + picture + QStringLiteral(".png"));
    QVERIFY(!expected.isNull());
    // Both sides are converted to RGB32 so the comparison is on pixels alone, whatever format each
    // image was loaded in.
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
        expected.convertToFormat(QImage::Format_RGB32));
}

void TstSystemSetupWidgetContainer::tilePainting_data()
{
    QTest::addColumn<bool>("inGrid");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whiteFrame");
    // The white frame appears only on a selected tile whose parent is the grid; the same tile
    // selected under another parent keeps the grey frame.
    QTest::newRow("in the grid, not selected") << true << false << "ES SYS 1" << false;
    QTest::newRow("in the grid, selected") << true << true << "ES SYS 1" << true;
    QTest::newRow("elsewhere, selected") << false << true << "ES SYS 1" << false;
    QTest::newRow("missing picture") << true << false << "XX SYS 9" << false;
}

void TstSystemSetupWidgetContainer::tilePainting()
{
    QFETCH(bool, inGrid);
    QFETCH(bool, selected);
    QFETCH(QString, name);
    QFETCH(bool, whiteFrame);
    QWidget elsewhere;
    // The cast gives both branches of the conditional one pointer type.
    SystemSetupWidget system(
        inGrid ? static_cast<QWidget *>(grid) : &elsewhere, 135, 96, "ES", name, "1234", "", 0);
    system.setSelected(selected);
    const QImage image = system.grab().toImage();

    // The 4-pixel grey frame, or the 10-pixel white one over it.
    for (const QPoint &edge : { QPoint(0, 48), QPoint(67, 0), QPoint(134, 48), QPoint(67, 95) })
        QCOMPARE(image.pixelColor(edge), whiteFrame ? QColor(Qt::white) : frameGrey);
    // x 3 lies inside both frames, so it is white exactly when the white frame is drawn; x 1,
    // next, is grey or white by the same rule.
    QCOMPARE(image.pixelColor(3, 48) == QColor(Qt::white), whiteFrame);
    QCOMPARE(image.pixelColor(1, 48), whiteFrame ? QColor(Qt::white) : frameGrey);

    // The name in white in the lower 30 %, none in the picture above it.
    QVERIFY(vgrtest::pixelsOfColour(image.copy(13, 67, 108, 27), Qt::white) > 40);
    // The area (5, 5, 125, 60) overlaps the 10-pixel white frame, so it can be free of white only
    // when that frame is absent.
    if (!whiteFrame)
        QCOMPARE(vgrtest::pixelsOfColour(image.copy(5, 5, 125, 60), Qt::white), 0);

    // The picture stretched over the tile; nothing where it is missing.
    const QString path = QStringLiteral(":/Resources/") + name
        + (selected ? QStringLiteral("_selected_Paired.png")
                    : QStringLiteral("_not_selected_Disconnected.png"));
    for (const QPoint &point : { QPoint(20, 20), QPoint(67, 30), QPoint(115, 60) }) {
        if (QFile::exists(path)) {
            QVERIFY(vgrtest::nearColour(
                image.pixelColor(point), stretchedPicture(path, QSize(135, 96), point), 12));
        } else {
            // Without a picture these points are still not in the frame colour.
            QVERIFY(image.pixelColor(point) != frameGrey);
        }
    }
}

void TstSystemSetupWidgetContainer::tileReportsReleaseOnly()
{
    // Tile 2 belongs to the grid; a press alone reports nothing, and only the release emits, with
    // the tile itself as argument.
    SystemSetupWidget *system = tile(2);
    QSignalSpy reported(system, &SystemSetupWidget::signalSystemSelected);
    QTest::mousePress(system, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(reported.size(), 0);
    QTest::mouseRelease(system, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().first().value<SystemSetupWidget *>(), system);
}

void TstSystemSetupWidgetContainer::tileCopy()
{
    SystemSetupWidget *original = tile(5);
    original->setSelected(true);
    original->setState(2);
    // A copy made from a pointer has no parent and no selection but keeps the state, type, name,
    // id and address, and its accessible name follows the name.
    SystemSetupWidget copy(original);
    QCOMPARE(copy.parent(), nullptr);
    QVERIFY(!copy.isSelected());
    QCOMPARE(copy.state(), 2);
    QCOMPARE(copy.systemType(), QStringLiteral("KV2"));
    QCOMPARE(copy.systemName(), QStringLiteral("KV2 SYS 6"));
    QCOMPARE(copy.accessibleName(), QStringLiteral("KV2 SYS 6"));
    QCOMPARE(copy.systemId(), original->systemId());
    QCOMPARE(copy.systemAddress(), original->systemAddress());
}

void TstSystemSetupWidgetContainer::knownSystems()
{
    // The eight defaults: one paired ES first and seven repeaters, none selected, all with id
    // "1234", all sharing the first system's address, which is IPv4 in one of the three private
    // ranges.
    const QList<SystemSetupWidget *> systems = SystemSetupWidgetContainer::sharedSystems();
    QStringList names;
    QStringList types;
    QList<int> states;
    for (const SystemSetupWidget *system : systems) {
        names << system->systemName();
        types << system->systemType();
        states << system->state();
        QCOMPARE(system->systemId(), QStringLiteral("1234"));
        QCOMPARE(system->accessibleName(), system->systemName());
        QCOMPARE(system->parent(), grid);
        QCOMPARE(system->systemAddress(), systems.first()->systemAddress());
    }
    QCOMPARE(names,
        QStringList({ "ES SYS 1", "KV1 SYS 2", "KV2 SYS 3", "ES SYS 4", "ES SYS 5", "KV2 SYS 6",
            "KV1 SYS 7", "KV2 SYS 8" }));
    QCOMPARE(types, QStringList({ "ES", "KV1", "KV2", "ES", "ES", "KV2", "KV1", "KV2" }));
    QCOMPARE(states, QList<int>({ 0, 1, 1, 1, 1, 1, 1, 1 }));
    QCOMPARE(SystemSetupWidgetContainer::selectedSystem(), nullptr);

    const QHostAddress address(systems.first()->systemAddress());
    QCOMPARE(address.protocol(), QAbstractSocket::IPv4Protocol);
    QVERIFY(address.isInSubnet(QHostAddress::parseSubnet("10.0.0.0/8"))
        || address.isInSubnet(QHostAddress::parseSubnet("172.16.0.0/12"))
        || address.isInSubnet(QHostAddress::parseSubnet("192.168.0.0/16")));
}

void TstSystemSetupWidgetContainer::placement_data()
{
    // A 3 x 3 grid of 135 x 96 cells, 175 apart across (215 - 40) and 136 apart down (176 - 40),
    // starting at (40, 40). This display's tile takes the centre, so system indices skip it and
    // index 4 is middle right.
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("0 top left") << 0 << QPoint(40, 40);
    QTest::newRow("1 top middle") << 1 << QPoint(215, 40);
    QTest::newRow("2 top right") << 2 << QPoint(390, 40);
    QTest::newRow("3 middle left") << 3 << QPoint(40, 176);
    QTest::newRow("this display") << -1 << QPoint(215, 176);
    QTest::newRow("4 middle right") << 4 << QPoint(390, 176);
    QTest::newRow("5 bottom left") << 5 << QPoint(40, 312);
    QTest::newRow("6 bottom middle") << 6 << QPoint(215, 312);
    QTest::newRow("7 bottom right") << 7 << QPoint(390, 312);
}

void TstSystemSetupWidgetContainer::placement()
{
    QFETCH(int, index);
    QFETCH(QPoint, position);
    // Index -1 stands for this display's tile.
    QWidget *placed = index < 0 ? static_cast<QWidget *>(grid->findChild<DisplayButton *>())
                                : static_cast<QWidget *>(tile(index));
    QCOMPARE(placed->geometry(), QRect(position, QSize(135, 96)));
    // Tiles and this display's tile share the 13.5-point font.
    QCOMPARE(placed->font().pointSizeF(), 13.5);
    QVERIFY(placed->isVisible());
}

void TstSystemSetupWidgetContainer::connectors_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // Runs in the gaps between the tiles, away from corners. This display's
    // tile is (215, 176) to (349, 271).
    QTest::newRow("0 across above") << 0 << QPoint(112, 155) << QPoint(220, 155);
    QTest::newRow("1 straight up") << 1 << QPoint(282, 140) << QPoint(282, 172);
    QTest::newRow("2 across above") << 2 << QPoint(344, 155) << QPoint(452, 155);
    QTest::newRow("3 straight left") << 3 << QPoint(178, 223) << QPoint(211, 223);
    QTest::newRow("4 straight right") << 4 << QPoint(353, 223) << QPoint(386, 223);
    QTest::newRow("5 across below") << 5 << QPoint(112, 291) << QPoint(220, 291);
    QTest::newRow("6 straight down") << 6 << QPoint(282, 276) << QPoint(282, 308);
    QTest::newRow("7 across below") << 7 << QPoint(344, 291) << QPoint(452, 291);
}

void TstSystemSetupWidgetContainer::connectors()
{
    QFETCH(int, index);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    // At construction only system 0 is paired.
    const bool paired = index == 0;
    const QString style = paired ? QStringLiteral("solid") : QStringLiteral("dotted");
    QCOMPARE(vgrtest::lineStyle(shown(), from, to, grey), style);

    // Selection changes the colour of the line, yellow when paired and blue for a repeater, but
    // not its style.
    SystemSetupWidgetContainer::selectIndex(index);
    QCOMPARE(vgrtest::lineStyle(shown(), from, to, paired ? yellow : blue), style);

    // The paired tile's line starts at the top of this display's tile.
    if (paired)
        QCOMPARE(vgrtest::lineStyle(shown(), QPoint(225, 160), QPoint(225, 172), yellow), style);

    // Disconnecting removes the line in every colour, and the run then shows only the background.
    SystemSetupWidgetContainer::setSystemState(index, 2);
    QCOMPARE(vgrtest::lineStyle(shown(), from, to, paired ? yellow : blue), QStringLiteral("none"));
    QCOMPARE(vgrtest::lineStyle(shown(), from, to, grey), QStringLiteral("none"));
    QCOMPARE(vgrtest::lineStyle(shown(), from, to, background), QStringLiteral("solid"));
}

void TstSystemSetupWidgetContainer::touchSelects()
{
    // The grid reports the touched system by its index, as an int.
    QSignalSpy selected(grid, &SystemSetupWidgetContainer::systemSelected);
    SystemSetupWidget *touched = tile(5);
    vgrtest::touchClick(touched);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().first().toInt(), 5);
    QCOMPARE(SystemSetupWidgetContainer::selectedSystem(), touched);
    for (int i = 0; i < SystemSetupWidgetContainer::systemCount(); ++i)
        QCOMPARE(tile(i)->isSelected(), i == 5);

    // White frame, the picture of a selected repeater, a blue dotted line.
    const QImage image = shown();
    // Tile 5 sits at (40, 312); y 360 is its middle (312 + 48), and x 43 and 171 (40 + 131) lie 3
    // pixels inside its left and right edges, within the white frame.
    QCOMPARE(image.pixelColor(43, 360), QColor(Qt::white));
    QCOMPARE(image.pixelColor(40 + 131, 360), QColor(Qt::white));
    QVERIFY(vgrtest::nearColour(image.pixelColor(40 + 67, 312 + 30),
        stretchedPicture(
            ":/Resources/KV2 SYS 6_selected_Repeater.png", QSize(135, 96), QPoint(67, 30)),
        12));
    // Tile 5's run across below this display's tile, blue and dotted for a selected repeater.
    QCOMPARE(vgrtest::lineStyle(image, QPoint(112, 291), QPoint(220, 291), blue),
        QStringLiteral("dotted"));
    // The tile left behind shows its plain picture again.
    vgrtest::touchClick(tile(6));
    // Touching tile 6 moves the selection, so tile 5 shows its unselected picture again at the
    // same sampled point.
    QVERIFY(vgrtest::nearColour(shown().pixelColor(40 + 67, 312 + 30),
        stretchedPicture(
            ":/Resources/KV2 SYS 6_not_selected_Disconnected.png", QSize(135, 96), QPoint(67, 30)),
        12));
    QCOMPARE(selected.size(), 2);
    QCOMPARE(selected.last().first().toInt(), 6);
}

void TstSystemSetupWidgetContainer::addAndRemove()
{
    // Removing the selected system moves the selection to tile 0; later systems move down one
    // index and into the cell before them, so "ES SYS 4" goes from index 3 at (40, 176) to index 2
    // at (390, 40).
    SystemSetupWidgetContainer::selectIndex(2);
    grid->removeSystem(2);
    QCOMPARE(SystemSetupWidgetContainer::systemCount(), 7);
    QCOMPARE(SystemSetupWidgetContainer::selectedSystem(), tile(0));
    // The systems after it move up one place.
    QCOMPARE(tile(2)->systemName(), QStringLiteral("ES SYS 4"));
    QCOMPARE(tile(2)->pos(), QPoint(390, 40));

    // The added system is appended as index 7 in the bottom-right cell, parented to the grid, even
    // though its name matches one already removed; its touch reports index 7.
    grid->addSystem("KV1", "KV1 SYS 2", "5678", "192.168.10.10", 1);
    QCOMPARE(SystemSetupWidgetContainer::systemCount(), 8);
    SystemSetupWidget *added = tile(7);
    QCOMPARE(added->parent(), grid);
    QCOMPARE(added->geometry(), QRect(390, 312, 135, 96));
    QCOMPARE(added->systemId(), QStringLiteral("5678"));
    QSignalSpy selected(grid, &SystemSetupWidgetContainer::systemSelected);
    vgrtest::touchClick(added);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().first().toInt(), 7);

    // Removing another system keeps the selection.
    SystemSetupWidgetContainer::selectIndex(1);
    // With system 1 selected, removing index 3 ("ES SYS 5") keeps the selection, and "KV2 SYS 6"
    // moves from index 4 to index 3, the middle-left cell at (40, 176).
    grid->removeSystem(3);
    QCOMPARE(SystemSetupWidgetContainer::selectedSystem(), tile(1));
    QCOMPARE(tile(3)->systemName(), QStringLiteral("KV2 SYS 6"));
    QCOMPARE(tile(3)->pos(), QPoint(40, 176));
}

void TstSystemSetupWidgetContainer::gridPicture()
{
    // A touched repeater gives the picture a white frame and a blue dotted line.
    vgrtest::touchClick(tile(5));
    QVERIFY(!vgrtest::saveScreenshot(grid, "system_grid").isEmpty());
}

VGR_TEST_MAIN(TstSystemSetupWidgetContainer)
#include "tst_systemsetupwidgetcontainer.moc"
