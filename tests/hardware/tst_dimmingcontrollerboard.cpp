// test-constants: PLATFORM=LINUX
#include "hardware/dimmingcontroller.h"

#include "vgrtestmain.h"

#include <QRegularExpression>
#include <QTemporaryDir>

// On the board every change of the backlight level reaches the brightness
// file, written directly as decimal text.
class TstDimmingControllerBoard : public QObject
{
    Q_OBJECT

private slots:
    void everyChangeIsWritten_data();
    void everyChangeIsWritten();
    void unwritableFileIsLogged();
};

namespace {
// Reads the whole file, or returns the marker "<missing>" when it cannot be opened, so an absent
// file compares as its own value rather than as empty content.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

void TstDimmingControllerBoard::everyChangeIsWritten_data()
{
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QByteArrayList>("written");
    QTest::newRow("set") << QList<int> { 200 } << QByteArrayList { "200\n" };
    QTest::newRow("clamped") << QList<int> { 300, -5 } << QByteArrayList { "255\n", "0\n" };
    // init leaves the level at 128, so setting 128 writes nothing; 255 is a change and is written;
    // 300 clamps to 255, equal to the current level, so again nothing is written.
    QTest::newRow("same level writes nothing")
        << QList<int> { 128, 255, 300 } << QByteArrayList { "<none>", "255\n", "<none>" };
}

void TstDimmingControllerBoard::everyChangeIsWritten()
{
    QFETCH(QList<int>, levels);
    QFETCH(QByteArrayList, written);

    QTemporaryDir dir;
    const QString path = dir.filePath("brightness");
    DimmingController dimming(nullptr, path);
    QVERIFY(dimming.init());
    // init writes the starting level 128 right away, before any change is asked for.
    QCOMPARE(contentOf(path), QByteArray("128\n"));
    for (int index = 0; index < levels.size(); ++index) {
        // Removing the file before each change makes an unwritten change show as "<missing>"
        // instead of as the text of an earlier write.
        QFile::remove(path);
        dimming.setBrightness(levels.at(index));
        const QByteArray expected = written.at(index);
        QCOMPARE(contentOf(path), expected == "<none>" ? QByteArray("<missing>") : expected);
    }
}

void TstDimmingControllerBoard::unwritableFileIsLogged()
{
    QTemporaryDir dir;
    // The folder "no backlight" is never created, so the brightness file cannot be opened for
    // writing.
    DimmingController dimming(nullptr, dir.filePath("no backlight/brightness"));
    // ignoreMessage makes the test fail unless init logs this failure; a second expectation is
    // needed for the second write.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Backlight not written: .+"));
    dimming.init();
    // The stored level is still 128 though nothing reached the file.
    QCOMPARE(dimming.brightness(), 128);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Backlight not written: .+"));
    QVERIFY(!dimming.writeBacklight());
}

VGR_TEST_MAIN(TstDimmingControllerBoard)
#include "tst_dimmingcontrollerboard.moc"
