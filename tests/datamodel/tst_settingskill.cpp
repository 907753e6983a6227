// test-cost: 60
// A power cut or a kill in the middle of saving the settings must leave every
// settings file either as it was or as it was meant to become: a file cut
// short or left empty would bring the unit up with defaults or wrong values.
// The same holds for the long-term history files, which are read back and
// offered for download.
#include "core/systeminformation.h"

#include "vgrtestmain.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

namespace {

QMap<QString, QByteArray> filesIn(const QString &directory, const QString &pattern)
{
    QMap<QString, QByteArray> files;
    const QDir dir(directory);
    for (const QString &name : dir.entryList({ pattern }, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, file.readAll());
    }
    return files;
}

} // namespace

class TstSettingsKill : public QObject
{
    Q_OBJECT

private slots:
    void killDuringSavesLeavesEveryFileWhole_data();
    void killDuringSavesLeavesEveryFileWhole();
};

void TstSettingsKill::killDuringSavesLeavesEveryFileWhole_data()
{
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("leastFiles");
    // From at once to past the end of a whole save.
    QTest::addColumn<int>("longestMicroseconds");
    QTest::newRow("settings trees")
        << "helper_settingssaver"
        << QStringLiteral("Setup_Files/") + SystemInformation::instance().getProductName() << "*.txt"
        << 41 << 250000;
    QTest::newRow("long-term history file") << "helper_historywriter"
                                            << "history"
                                            << "*.dat" << 1 << 40000;
}

void TstSettingsKill::killDuringSavesLeavesEveryFileWhole()
{
    QFETCH(QString, helper);
    QFETCH(QString, folder);
    QFETCH(QString, pattern);
    QFETCH(int, leastFiles);
    QFETCH(int, longestMicroseconds);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString live = work.filePath(folder);
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo("kill moments from seed %u", seed);

    QMap<QString, QByteArray> stateA;
    QMap<QString, QByteArray> stateB;
    for (int round = 0; round < 200; ++round) {
        QProcess saver;
        saver.setWorkingDirectory(work.path());
        saver.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + helper,
            round == 0 ? QStringList { QStringLiteral("first") } : QStringList());
        QVERIFY2(saver.waitForReadyRead(30000), qPrintable(saver.errorString()));
        QCOMPARE(saver.readLine().trimmed(), QByteArray("ready"));
        if (round == 0) {
            stateA = filesIn(work.filePath(QStringLiteral("stateA")), pattern);
            stateB = filesIn(work.filePath(QStringLiteral("stateB")), pattern);
            QVERIFY(stateA.size() >= leastFiles);
            QCOMPARE(stateA.keys(), stateB.keys());
            QVERIFY(stateA != stateB);
        }
        QThread::usleep(random.bounded(longestMicroseconds));
        saver.kill();
        QVERIFY(saver.waitForFinished(30000));

        const QMap<QString, QByteArray> files = filesIn(live, pattern);
        QCOMPARE(files.keys(), stateA.keys());
        for (auto file = files.cbegin(); file != files.cend(); ++file) {
            QVERIFY2(file.value() == stateA.value(file.key())
                    || file.value() == stateB.value(file.key()),
                qPrintable(QStringLiteral("round %1: %2 holds \"%3\"")
                               .arg(round)
                               .arg(file.key(), QString::fromUtf8(file.value().left(200)))));
        }
    }
}

VGR_TEST_MAIN(TstSettingsKill)
#include "tst_settingskill.moc"
