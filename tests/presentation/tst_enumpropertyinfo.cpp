/*
 * Tests the enumeration settings information on demo presented objects and on a real transducer
 * setting: stepping with next and previous, choosing by index, value or text, narrowing the
 * allowed indexes, item texts, indexes outside the list, button wiring, and lists that follow the
 * display unit. A RecordSpy made in initTestCase collects the single-property records sent for
 * setup changes; each test drops what came before and compares only what one action sent. A setup
 * choice is written to the presented object and sent, while a local one is saved to its settings
 * file.
 */
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/enumwithdifferentunitspropertyinfo.h"

#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/signalemitter.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>

#include "demopresentedobjects.h"
#include "metadatachecks.h"
#include "recordspy.h"
#include "vgrtestmain.h"

// Lets test data columns and QFETCH carry the QList<int> lists of disabled and chosen indexes.
Q_DECLARE_METATYPE(QList<int>)

// Enumeration settings: stepping, choosing, narrowing, item texts, what the
// settings object sends in, and the lists that follow the display unit.
class TstEnumPropertyInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stepping_data();
    void stepping();
    void choosingWritesAndSendsOnlyChanges();
    void localChoiceSavesTheSettingsFile();
    void itemTexts_data();
    void itemTexts();
    void sourceIndexes_data();
    void sourceIndexes();
    void invalidSourceShowsNoValue();
    void narrowing_data();
    void narrowing();
    void enableOnlyIndex();
    void reverseButtons();
    void unitListsFollowTheDisplayUnit_data();
    void unitListsFollowTheDisplayUnit();
    void maximumRangeInFeet();
    void shortUnitListConvertsOnlyItsItems();

private:
    // Tests call it once to drop earlier records, so the next call returns only what one step
    // sent.
    QStringList takeRecords() { return records->take(); }
    // Single-property records on the serialization relay.
    vgrtest::RecordSpy *records = nullptr;
};

void TstEnumPropertyInfo::initTestCase()
{
    // Registered so QSignalSpy can keep the EnumPropertyInfo pointer argument of the button
    // signals.
    qRegisterMetaType<EnumPropertyInfo *>();
    records = new vgrtest::RecordSpy;
}

void TstEnumPropertyInfo::stepping_data()
{
    // Each row steps once from start, with maximum max and the disabled indexes, and gives the
    // index reached and how many records and valueChanged signals follow; with max 2 and index 1
    // disabled, next from 0 lands on 2.
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<int>("max");
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("sent");
    const QString three = "name=Choice enumList=A;B;C";
    // invertedNextAndPrevious=true swaps next and previous, next(true) steps forward anyway, and
    // the value TRUE is not recognised.
    const QString inverted = three + " invertedNextAndPrevious=true";
    QTest::newRow("next wraps at the maximum")
        << three << 1 << QList<int>() << 1 << "next" << 0 << 1;
    QTest::newRow("previous wraps to the maximum")
        << three << 1 << QList<int>() << 0 << "previous" << 1 << 1;
    QTest::newRow("next skips a disabled index")
        << three << 2 << QList<int> { 1 } << 0 << "next" << 2 << 1;
    QTest::newRow("previous skips a disabled index")
        << three << 2 << QList<int> { 1 } << 2 << "previous" << 0 << 1;
    QTest::newRow("inverted next goes down")
        << inverted << 2 << QList<int>() << 1 << "next" << 0 << 1;
    QTest::newRow("inverted previous goes up")
        << inverted << 2 << QList<int>() << 1 << "previous" << 2 << 1;
    QTest::newRow("forced next ignores inversion")
        << inverted << 2 << QList<int>() << 1 << "forced next" << 2 << 1;
    QTest::newRow("inversion needs exact case")
        << three + " invertedNextAndPrevious=TRUE" << 2 << QList<int>() << 1 << "next" << 2 << 1;
    // With only index 1 allowed, next stays on 1 but still writes and sends it once; with nothing
    // allowed the index stays and nothing is sent.
    QTest::newRow("one allowed index is sent again")
        << three << 2 << QList<int> { 0, 2 } << 1 << "next" << 1 << 1;
    QTest::newRow("nothing allowed keeps the index")
        << three << 1 << QList<int> { 0, 1 } << 2 << "next" << 2 << 0;
    QTest::newRow("nothing allowed, previous")
        << three << 2 << QList<int> { 0, 1, 2 } << 1 << "previous" << 1 << 0;
    // A start above the maximum steps back to it: previous from 2 with max 0 gives 0.
    QTest::newRow("previous from above the maximum")
        << three << 0 << QList<int>() << 2 << "previous" << 0 << 1;
}

void TstEnumPropertyInfo::stepping()
{
    QFETCH(QString, metadata);
    QFETCH(int, max);
    QFETCH(QList<int>, disabled);
    QFETCH(int, start);
    QFETCH(QString, step);
    QFETCH(int, expected);
    QFETCH(int, sent);
    DemoPresentedSetup setup;
    setup.setChoice(start);
    EnumPropertyInfo info(metadata, &setup);
    // false skips revalidation, so the start index stays even where the row puts it above the
    // maximum or among the disabled indexes.
    info.setMaxIndex(max, false);
    info.setDisabledIndexes(disabled, false);
    // As at start-up, every setting has re-emitted its value once.
    setup.emitAllPropertySignals();
    QSignalSpy values(&info, &PropertyInfo::valueChanged);
    takeRecords();

    if (step == "next")
        info.next();
    else if (step == "previous")
        info.previous();
    else
        info.next(true);

    QCOMPARE(info.currentIndex(), expected);
    // The presented setup changes only when a record is sent.
    QCOMPARE(setup.Choice(), sent ? expected : start);
    const QStringList sentRecords = takeRecords();
    QCOMPARE(sentRecords.size(), sent);
    QCOMPARE(values.count(), sent);
    if (sent) {
        QCOMPARE(sentRecords.at(0),
            QString("Type_Setup,SingleProperty,PresentedSetup,Choice=%1").arg(expected));
        // The value text is the item letter, 'A' plus the index.
        QCOMPARE(values.at(0).at(0).toString(), QString(QChar('A' + expected)));
    }
}

void TstEnumPropertyInfo::choosingWritesAndSendsOnlyChanges()
{
    DemoPresentedSetup setup;
    EnumPropertyInfo info("name=Choice enumList=A;B;C;D", &setup);
    QPushButton button;
    info.setButton(&button);
    setup.emitAllPropertySignals();
    QSignalSpy values(&info, &PropertyInfo::valueChanged);
    QSignalSpy texts(&info, &PropertyInfo::textChanged);
    takeRecords();

    // Choosing the index already held writes, sends and signals nothing.
    info.setCurrentIndex(0);
    QCOMPARE(values.count(), 0);
    QVERIFY(takeRecords().isEmpty());

    info.setCurrentIndex(2);
    QCOMPARE(setup.Choice(), 2);
    QCOMPARE(takeRecords(), QStringList { "Type_Setup,SingleProperty,PresentedSetup,Choice=2" });
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toString(), QString("C"));
    QCOMPARE(texts.count(), 1);
    // The text is the value followed by a blank, and the button gets the same text.
    QCOMPARE(texts.at(0).at(0).toString(), QString("C "));
    QCOMPARE(button.text(), QString("C "));

    // An index past the last item falls back to 0, and so does a text matching no item; each of
    // the three changes, 2 to 0, 0 to 3 and 3 to 0, is sent.
    info.setCurrentIndex(9);
    QCOMPARE(info.currentIndex(), 0);
    QCOMPARE(setup.Choice(), 0);
    info.setCurrentValue("D");
    QCOMPARE(info.currentIndex(), 3);
    info.setCurrentText("nothing");
    QCOMPARE(info.currentIndex(), 0);
    QCOMPARE(takeRecords().size(), 3);
}

// A local setting is not sent: its choice is saved in its settings file.
void TstEnumPropertyInfo::localChoiceSavesTheSettingsFile()
{
    DemoPresentedLocal local;
    EnumPropertyInfo info("name=Choice enumList=A;B;C isLocal=true", &local);
    takeRecords();
    // next goes from 0 to 1 with no record sent; the settings file then holds "Choice=1".
    info.next();
    QVERIFY(takeRecords().isEmpty());
    QFile file(QDir(local.settingsDirectory()).filePath(local.fileName()));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QVERIFY(QString::fromUtf8(file.readAll()).contains("Choice=1"));
}

void TstEnumPropertyInfo::itemTexts_data()
{
    QTest::addColumn<QString>("lists");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("offered");
    // A single underscore shows as a blank and a double one as one underscore: "Ch__1_Fwd" shows
    // "Ch_1 Fwd".
    QTest::newRow("underscores are blanks")
        << "enumList=Alr_and_Man;Off" << 0 << "Alr and Man" << QStringList { "Alr and Man", "Off" };
    QTest::newRow("double underscore is one")
        << "enumList=Ch__1_Fwd;Ch__2" << 0 << "Ch_1 Fwd" << QStringList { "Ch_1 Fwd", "Ch_2" };
    QTest::newRow("display texts") << "enumList=L;S enumListToDisplay=Very_Large;Small" << 0
                                   << "Very Large" << QStringList { "Very Large", "Small" };
    // A display list shorter than enumList covers only its first items; later ones come from
    // enumList, so index 1 shows "B b".
    QTest::newRow("short display list")
        << "enumList=A;B_b;C enumListToDisplay=X" << 1 << "B b" << QStringList { "X", "B b", "C" };
    QTest::newRow("empty items kept")
        << "enumList=A;;C" << 2 << "C" << QStringList { "A", "", "C" };
    // Without enumList there is one empty item.
    QTest::newRow("no list") << "" << 0 << "" << QStringList { "" };
}

// The item shown, the list offered for a long press, and choosing an item
// back by its shown text.
void TstEnumPropertyInfo::itemTexts()
{
    QFETCH(QString, lists);
    QFETCH(int, index);
    QFETCH(QString, shown);
    QFETCH(QStringList, offered);
    DemoPresentedSetup setup;
    EnumPropertyInfo info("name=Choice " + lists, &setup);
    info.setCurrentIndex(index);
    QCOMPARE(info.valueText(), shown);
    QCOMPARE(info.text(), shown + " ");
    QCOMPARE(info.allowedShownTexts(), offered);
    // With no unit the shown and base shown texts are equal, so both select calls find the same
    // index again.
    QCOMPARE(info.allowedBaseShownTexts(), offered);
    info.setCurrentIndex(0);
    info.selectShownText(shown);
    QCOMPARE(info.currentIndex(), index);
    info.setCurrentIndex(0);
    info.selectShownBaseText(shown);
    QCOMPARE(info.currentIndex(), index);
}

// Indexes arrive from the junction box: one outside the list shows item 0
// and nothing is written back or sent.
void TstEnumPropertyInfo::sourceIndexes_data()
{
    QTest::addColumn<int>("received");
    QTest::addColumn<int>("shownIndex");
    QTest::newRow("-1") << -1 << 0;
    QTest::newRow("4") << 4 << 0;
    QTest::newRow("7") << 7 << 0;
    // -1, the list length 4, 7 and INT_MAX all lie outside the four items.
    QTest::newRow("2147483647") << 2147483647 << 0;
    QTest::newRow("in the list") << 2 << 2;
}

void TstEnumPropertyInfo::sourceIndexes()
{
    QFETCH(int, received);
    QFETCH(int, shownIndex);
    DemoPresentedSetup setup;
    setup.setChoice(received);
    EnumPropertyInfo info("name=Choice enumList=A;B;C;D", &setup);
    // At construction, too, an index outside the list shows item 0.
    QCOMPARE(info.currentIndex(), shownIndex);
    info.setCurrentIndex(1);
    QSignalSpy values(&info, &PropertyInfo::valueChanged);
    takeRecords();

    // The shown index moves from 1, so one valueChanged is sent, while the setup keeps the
    // received number and no record goes out.
    setup.setChoice(received);
    QCOMPARE(info.currentIndex(), shownIndex);
    QCOMPARE(info.valueText(), QString(QChar('A' + shownIndex)));
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toString(), QString(QChar('A' + shownIndex)));
    QCOMPARE(setup.Choice(), received);
    QVERIFY(takeRecords().isEmpty());
}

void TstEnumPropertyInfo::invalidSourceShowsNoValue()
{
    DemoPresentedSetup setup;
    EnumPropertyInfo info("name=Choice enumList=A;B alternativeText=Not_Set", &setup);
    QPushButton button;
    info.setButton(&button);
    setup.setChoice(1);
    QCOMPARE(button.text(), QString("B "));
    QSignalSpy values(&info, &PropertyInfo::valueChanged);
    // With the value marked invalid the next change shows "-/-"; the alternative text, once
    // switched on, is shown as written, underscore included.
    setup.setPropertyValid("Choice", false);
    setup.setChoice(1);
    QCOMPARE(button.text(), QString("-/-"));
    QCOMPARE(values.count(), 1);
    info.setShowAlternativeText(true);
    QCOMPARE(button.text(), QString("Not_Set"));
}

void TstEnumPropertyInfo::narrowing_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("max");
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<bool>("revalidate");
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<int>("maxIndex");
    QTest::addColumn<QStringList>("allowed");
    // Each row gives start, maximum, disabled indexes and whether to revalidate, then the indexes
    // chosen and sent in turn, the resulting maximum and the allowed items; start 3 with max 1
    // chooses 0 and then 1.
    QTest::newRow("maximum below the index")
        << 3 << 1 << QList<int>() << true << QList<int> { 0, 1 } << 1 << QStringList { "A", "B" };
    // A maximum of -1 becomes the last index, 3; with index 1 disabled the walk chooses 0, 2 and
    // 3.
    QTest::newRow("index disabled") << 1 << -1 << QList<int> { 1 } << true << QList<int> { 0, 2, 3 }
                                    << 3 << QStringList { "A", "C", "D" };
    QTest::newRow("index 0 disabled, choosing from 1")
        << 0 << 2 << QList<int> { 0 } << true << QList<int> { 1, 2 } << 2
        << QStringList { "B", "C" };
    QTest::newRow("index still allowed")
        << 1 << 2 << QList<int> { 0 } << true << QList<int>() << 2 << QStringList { "B", "C" };
    // Without revalidation nothing is chosen and the index stays at 3, above the maximum of 1.
    QTest::newRow("without revalidation")
        << 3 << 1 << QList<int>() << false << QList<int>() << 1 << QStringList { "A", "B" };
    // A maximum of 9 is cut to the last index, 3.
    QTest::newRow("maximum above the last index") << 3 << 9 << QList<int>() << true << QList<int>()
                                                  << 3 << QStringList { "A", "B", "C", "D" };
    // With nothing allowed, nothing is chosen and the index stays at 3.
    QTest::newRow("nothing allowed")
        << 3 << 1 << QList<int> { 0, 1 } << true << QList<int>() << 1 << QStringList();
}

// Revalidation chooses every allowed index from 0 in turn, each written and
// sent, and ends on the highest allowed one.
void TstEnumPropertyInfo::narrowing()
{
    QFETCH(int, start);
    QFETCH(int, max);
    QFETCH(QList<int>, disabled);
    QFETCH(bool, revalidate);
    QFETCH(QList<int>, chosen);
    DemoPresentedSetup setup;
    setup.setChoice(start);
    EnumPropertyInfo info("name=Choice enumList=A;B;C;D", &setup);
    takeRecords();

    info.setDisabledIndexes(disabled, false);
    info.setMaxIndex(max, revalidate);

    QStringList expected;
    for (int index : chosen)
        expected.append(QString("Type_Setup,SingleProperty,PresentedSetup,Choice=%1").arg(index));
    QCOMPARE(takeRecords(), expected);
    // With no choice made the index remains the start.
    const int last = chosen.isEmpty() ? start : chosen.last();
    QCOMPARE(info.currentIndex(), last);
    QCOMPARE(setup.Choice(), last);
    QTEST(info.maxIndex(), "maxIndex");
    QTEST(info.allowedValues(), "allowed");
    QTEST(info.allowedTexts(), "allowed");
}

void TstEnumPropertyInfo::enableOnlyIndex()
{
    DemoPresentedSetup setup;
    EnumPropertyInfo info("name=Choice enumList=A;B;C;D", &setup);
    // Enabling only index 2 moves to it; enableIndexes then adds 0 and 3 to the allowed set.
    info.enableOnlyIndex(2);
    QCOMPARE(info.currentIndex(), 2);
    QCOMPARE(info.allowedValues(), QStringList { "C" });
    info.enableIndexes({ 0, 3 });
    QCOMPARE(info.allowedValues(), (QStringList { "A", "C", "D" }));
    // Disabling 0 and 2 with revalidation leaves only D, so the index goes to 3; disabling 3 as
    // well leaves nothing and the index stays.
    info.addDisabledIndexes({ 0, 2 }, true);
    QCOMPARE(info.currentIndex(), 3);
    info.addDisabledIndex(3, true);
    QCOMPARE(info.currentIndex(), 3);
    QCOMPARE(info.allowedValues(), QStringList());
}

// The main and extra buttons press forward (direction 0), reverse buttons
// backward (direction 1); each button is connected once.
void TstEnumPropertyInfo::reverseButtons()
{
    DemoPresentedSetup setup;
    EnumPropertyInfo info("name=Choice enumList=A;B;C", &setup);
    QPushButton main;
    QPushButton extra;
    QPushButton reverse;
    QPushButton single;
    for (QPushButton *button : { &main, &extra, &reverse, &single })
        button->show();
    info.setButton(&main);
    info.addButton(&extra, false);
    info.addReverseButton(&reverse);
    // Adding the same reverse button twice still gives one press per click, as the count of four
    // shows.
    info.addReverseButton(&reverse);
    info.setReverseButton(&single);
    QCOMPARE(info.reverseButton(), &single);
    QSignalSpy pressed(
        propertyInfoSignalEmitter(), &SignalEmitter::signalButtonOfEnumPropertyInfoPressed);
    QSignalSpy released(
        propertyInfoSignalEmitter(), &SignalEmitter::signalButtonOfEnumPropertyInfoReleased);

    for (QPushButton *button : { &main, &extra, &reverse, &single })
        QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(pressed.count(), 4);
    QCOMPARE(released.count(), 4);
    const QList<EnumButtonDir> directions
        = { EnumButtonNext, EnumButtonNext, EnumButtonPrevious, EnumButtonPrevious };
    for (int press = 0; press < 4; ++press) {
        QCOMPARE(pressed.at(press).at(0).value<EnumPropertyInfo *>(), &info);
        // Argument 0 is the information, argument 1 the direction.
        QCOMPARE(pressed.at(press).at(1).value<EnumButtonDir>(), directions.at(press));
        QCOMPARE(released.at(press).at(1).value<EnumButtonDir>(), directions.at(press));
    }

    // Removed or cleared reverse buttons no longer announce presses.
    info.removeReverseButton(&reverse);
    info.setReverseButton(nullptr);
    QTest::mouseClick(&reverse, Qt::LeftButton);
    QTest::mouseClick(&single, Qt::LeftButton);
    QCOMPARE(pressed.count(), 4);
    // Presses only announce: the index is stepped by whoever listens.
    QCOMPARE(info.currentIndex(), 0);
}

void TstEnumPropertyInfo::unitListsFollowTheDisplayUnit_data()
{
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QString>("displayUnit");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    const QString ranges = "name=Choice unit=m measurement=depth changeable=true "
                           "enumList=5;10;20;50 enumListMeters=5;10;20;50 "
                           "enumListFeet=15;30;60;150 enumListFathoms=2;5;10;25";
    // Each row sets a display unit and gives the button text and the value stored in the base
    // unit: in feet index 2 shows "60 ft" and stores 18.3 (60 × 0.3048 = 18.288 m); in fathoms 25
    // stores 45.7 (25 × 1.8288 = 45.72 m).
    QTest::newRow("metres") << ranges << "m" << 2 << "20 m"
                            << "20";
    QTest::newRow("feet, same index") << ranges << "ft" << 2 << "60 ft"
                                      << "18.3";
    QTest::newRow("fathoms converted to metres") << ranges << "fm" << 3 << "25 fm"
                                                 << "45.7";
    // "FT" matches no unit list, so the metre items are shown with that unit text and nothing is
    // converted.
    QTest::newRow("unit compared exactly")
        << "name=Choice unit=m measurement=depth enumList=5;10 enumListMeters=5;10 "
           "enumListFeet=15;30"
        << "FT" << 1 << "10 FT"
        << "10";
    // 23 mi/h is about 19.99 knots and is stored as 20.0, with one decimal.
    QTest::newRow("speed") << "name=Choice unit=kn measurement=speed changeable=true "
                              "enumList=10;20 enumListKn=10;20 enumListMps=5;10 "
                              "enumListMiph=12;23"
                           << "mi/h" << 1 << "23 mi/h"
                           << "20.0";
    // Without changeable=true the feet item is shown but the value stays the base item, 10.
    QTest::newRow("not changeable: items kept")
        << "name=Choice unit=m measurement=depth enumList=5;10 enumListMeters=5;10 "
           "enumListFeet=15;30"
        << "ft" << 1 << "30 ft"
        << "10";
}

void TstEnumPropertyInfo::unitListsFollowTheDisplayUnit()
{
    QFETCH(QString, metadata);
    QFETCH(QString, displayUnit);
    QFETCH(int, index);
    DemoPresentedSetup setup;
    setup.setChoice(index);
    EnumWithDifferentUnitsPropertyInfo info(metadata, &setup);
    QSignalSpy values(&info, &PropertyInfo::valueChanged);
    info.setDisplayUnit(displayUnit);
    takeRecords();
    // updateGUI after the unit change sends one valueChanged, keeps index and setup, and sends no
    // record.
    info.updateGUI();
    QTEST(info.text(), "text");
    QTEST(info.currentValue(), "value");
    QCOMPARE(info.currentIndex(), index);
    QCOMPARE(setup.Choice(), index);
    QCOMPARE(values.count(), 1);
    QVERIFY(takeRecords().isEmpty());
}

void TstEnumPropertyInfo::maximumRangeInFeet()
{
    EsTransducerSetup *transducer = ESDataClass::instance()
                                        ->getSetup()
                                        ->SetupSetup()
                                        ->TransducerSelectSetup()
                                        ->TransducerSetup1();
    transducer->setMaxRange(3);
    EnumWithDifferentUnitsPropertyInfo info(vgrtest::metadata(transducer, "MaxRange"), transducer);
    QPushButton button;
    info.setButton(&button);
    // Index 3 shows "1000 m" from the setting's own metadata, and the setting is protected.
    QCOMPARE(info.text(), QString("1000 m"));
    QVERIFY(info.isProtected());

    info.setDisplayUnit("ft");
    info.updateGUI();
    // In feet the same index shows 3250 ft and stores 991 m (3250 × 0.3048 = 990.6); the setting
    // itself stays 3.
    QCOMPARE(button.text(), QString("3250 ft"));
    QCOMPARE(info.currentIndex(), 3);
    QCOMPARE(transducer->MaxRange(), 3);
    QCOMPARE(info.currentValue(), QString("991"));
    info.setMaxIndex(2, false);
    // With maximum 2 and no revalidation, the offered feet texts stop at the third item.
    QCOMPARE(info.allowedShownTexts(), (QStringList { "650", "1300", "1600" }));
}

// A unit list shorter than the items (which the settings never give)
// converts the items it has and reads no list past its end.
void TstEnumPropertyInfo::shortUnitListConvertsOnlyItsItems()
{
    DemoPresentedSetup setup;
    setup.setChoice(3);
    EnumWithDifferentUnitsPropertyInfo info(
        "name=Choice unit=m measurement=depth changeable=true enumList=10;20;30;40 "
        "enumListMeters=10;20;30;40 enumListFeet=30;60",
        &setup);
    info.setDisplayUnit("ft");
    info.updateGUI();
    // The feet list has two items: items 0 and 1 are converted to metres (30 ft to 9.1, 60 ft to
    // 18.3), 30 and 40 are left as they are, and index 3 has no text.
    QCOMPARE(info.allowedValues(), (QStringList { "9.1", "18.3", "30", "40" }));
    QCOMPARE(info.allowedTexts(), (QStringList { "30", "60" }));
    QCOMPARE(info.valueText(), QString());
    QCOMPARE(info.currentText(), QString());
    info.setDisplayUnit("fm");
    info.updateGUI();
    // With no fathom list at all no text is offered and the value stays the base 40.
    QCOMPARE(info.allowedTexts(), QStringList());
    QCOMPARE(info.currentValue(), QString("40"));
    // next from index 3, the last item, wraps to 0.
    info.next();
    QCOMPARE(info.currentIndex(), 0);
}

VGR_TEST_MAIN(TstEnumPropertyInfo)
#include "tst_enumpropertyinfo.moc"
