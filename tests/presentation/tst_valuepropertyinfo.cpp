/*
 * Checks how property-info objects built from a metadata text ("name=... unit=... validator=...")
 * bind to a settings object. Entries typed in the display unit are converted to the base unit,
 * rounded by the validator's kind, written into the settings object and sent as one
 * single-property record. Changes made in the settings object flow back as display text and send
 * nothing. Records are caught by one RecordSpy that is shared by all tests and created in
 * initTestCase. Each test calls takeRecords to drop what earlier steps sent before it counts the
 * records of the step under test. Further tests cover construction errors, button presses routed
 * to the global signal emitter, and a value that follows a partner range choice, including its
 * change of unit.
 */
#include "presentation/propertyinfo/enumwithdifferentunitspropertyinfo.h"
#include "presentation/propertyinfo/valuefromenumpropertyinfo.h"
#include "presentation/propertyinfo/valuepropertyinfo.h"

#include "datamodel/esalertsetup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "datamodel/floatvalidator.h"
#include "datamodel/signalemitter.h"

#include <QPushButton>
#include <QSignalSpy>

#include "demopresentedobjects.h"
#include "metadatachecks.h"
#include "recordspy.h"
#include "throwntext.h"
#include "vgrtestmain.h"

// Typed-in settings: entry in the display unit, storing in the base unit,
// following the settings object, and values that follow a partner
// enumeration.
class TstValuePropertyInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shallowAlarmEnteredInFeet();
    void entering_data();
    void entering();
    void enteringFromTheBaseUnit();
    void readingFromTheSource_data();
    void readingFromTheSource();
    void constructionErrors_data();
    void constructionErrors();
    void pressesReachTheRelay();
    void valueFollowsItsPartner();

private:
    // Each call returns the records gathered since the previous call, which is why tests call it
    // just to discard them.
    QStringList takeRecords() { return records->take(); }
    // Single-property records on the serialization relay.
    vgrtest::RecordSpy *records = nullptr;
};

void TstValuePropertyInfo::initTestCase()
{
    // Registered so QSignalSpy can store the ValuePropertyInfo pointer carried by the release
    // signal and hand it back through value<>.
    qRegisterMetaType<ValuePropertyInfo *>();
    // Created once for the whole run; every test shares it through takeRecords.
    records = new vgrtest::RecordSpy;
}

void TstValuePropertyInfo::shallowAlarmEnteredInFeet()
{
    // This is the application's own alert setup from the ESDataClass singleton, so the value
    // written here stays there after the test.
    ESAlertSetup *alerts = ESDataClass::instance()->getSetup()->AlertSetup();
    ValuePropertyInfo info(vgrtest::metadata(alerts, "AlarmShallow"), alerts);
    alerts->setAlarmShallow(10.0);
    QPushButton button;
    info.setButton(&button);
    info.setDisplayUnit("ft");
    info.updateGUI();
    // 10 m is 10 / 0.3048 = 32.81 ft, shown with one decimal.
    QCOMPARE(button.text(), QString("32.8 ft"));
    // The keyboard checks entries against the limits in feet.
    auto *limits = dynamic_cast<FloatValidator *>(info.validator());
    QVERIFY(limits);
    // The limits are converted to feet: the maximum lies between 328 and 329 ft.
    QVERIFY(limits->validate("328"));
    QVERIFY(!limits->validate("329"));
    QVERIFY(limits->validate("0"));
    takeRecords();

    // 10 ft is 3.048 m, stored with one decimal as 3.0.
    info.setValue("10");
    QCOMPARE(alerts->AlarmShallow(), 3.0);
    QCOMPARE(info.baseValue(), QString("3.0"));
    const QStringList sent = takeRecords();
    QCOMPARE(sent.size(), 1);
    // Only the start and end of the record are fixed; the field between them is not checked.
    QVERIFY2(sent.at(0).startsWith("Type_Setup,SingleProperty,"), qPrintable(sent.at(0)));
    QVERIFY2(sent.at(0).endsWith(",AlertSetup,AlarmShallow=3.0"), qPrintable(sent.at(0)));
}

void TstValuePropertyInfo::entering_data()
{
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QString>("displayUnit");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    // An int depth in metres; entered in feet, its base value keeps only the integer part.
    const QString depthInt = "name=Level unit=m measurement=depth changeable=true "
                             "validator=int;0;1000";
    // 33 ft is 33 * 0.3048 = 10.06 m, stored as 10, while the entry itself is shown unchanged.
    QTest::newRow("integer keeps its integer part") << depthInt << "ft"
                                                    << "33"
                                                    << "33"
                                                    << "10"
                                                    << "33 ft";
    QTest::newRow("integer in its own unit") << depthInt << "m"
                                             << "42"
                                             << "42"
                                             << "42"
                                             << "42 m";
    QTest::newRow("real with fixed decimals") << "name=Depth unit=m validator=float;0;100"
                                              << "m"
                                              << "12.345"
                                              << "12.3"
                                              << "12.3"
                                              << "12.3 m";
    // A non-numeric entry stores 0.0; with no unit the text is the value, a blank and an empty
    // unit.
    QTest::newRow("not a number writes 0") << "name=Depth validator=float;0;100"
                                           << ""
                                           << "abc"
                                           << "0.0"
                                           << "0.0"
                                           << "0.0 ";
    QTest::newRow("unsigned") << "name=Count unit=% validator=uint;0;10"
                              << "%"
                              << "7"
                              << "7"
                              << "7"
                              << "7 %";
    // The stored text keeps its underscores, and only the shown text turns them into blanks.
    QTest::newRow("text with underscores") << "name=Label isNumeric=false validator=regex;.*"
                                           << ""
                                           << "Aft_Mast"
                                           << "Aft_Mast"
                                           << "Aft_Mast"
                                           << "Aft Mast ";
}

// The entry is written into the settings object and sent once, even when
// unchanged.
void TstValuePropertyInfo::entering()
{
    QFETCH(QString, metadata);
    QFETCH(QString, displayUnit);
    QFETCH(QString, entered);
    QFETCH(QString, stored);
    DemoPresentedSetup setup;
    ValuePropertyInfo info(metadata, &setup);
    info.setDisplayUnit(displayUnit);
    // As at start-up, every setting has re-emitted its value once.
    setup.emitAllPropertySignals();
    QSignalSpy values(&info, &PropertyInfo::valueChanged);
    takeRecords();

    // The same entry is made twice; the second, unchanged entry must still write and send exactly
    // one record.
    for (int entry = 0; entry < 2; ++entry) {
        info.setValue(entered);
        QTEST(info.value(), "shown");
        QCOMPARE(info.baseValue(), stored);
        QTEST(info.text(), "text");
        const QVariant written = setup.property(info.name().toLatin1());
        // The written property has its own type (int for Level, double for Depth), so the expected
        // text is converted to that type before comparing.
        QVariant expected(stored);
        QVERIFY(expected.convert(written.userType()));
        QCOMPARE(written, expected);
        const QStringList sent = takeRecords();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0),
            QString("Type_Setup,SingleProperty,PresentedSetup,%1=%2").arg(info.name(), stored));
    }
    // Each entry emits valueChanged at least once; the exact count is left open.
    QVERIFY(values.count() >= 2);
}

void TstValuePropertyInfo::enteringFromTheBaseUnit()
{
    DemoPresentedSetup setup;
    ValuePropertyInfo real(
        "name=Depth unit=m measurement=depth changeable=true validator=float;0;100", &setup);
    ValuePropertyInfo integer(
        "name=Level unit=m measurement=depth changeable=true validator=int;0;1000", &setup);
    setup.emitAllPropertySignals();
    takeRecords();
    real.setDisplayUnit("ft");
    // 3.048 m is stored as 3.0, and the display is computed from that rounded value: 3.0 / 0.3048
    // = 9.84, shown as 9.8 ft rather than 10.
    real.setBaseValue("3.048");
    QCOMPARE(real.baseValue(), QString("3.0"));
    QCOMPARE(real.value(), QString("9.8"));
    QCOMPARE(setup.Depth(), 3.0);

    integer.setDisplayUnit("ft");
    // 10 m is 32.8 ft; the int property cuts it to 32.
    integer.setBaseValue("10");
    QCOMPARE(integer.value(), QString("32"));
    QCOMPARE(setup.Level(), 10);
    // One record for each setBaseValue call.
    QCOMPARE(takeRecords().size(), 2);
}

void TstValuePropertyInfo::readingFromTheSource_data()
{
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QString>("displayUnit");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer with its unit") << "name=Level unit=% validator=int;0;100"
                                           << "%" << QVariant(5) << true << "5 %";
    QTest::newRow("real in feet")
        << "name=Depth unit=m measurement=depth changeable=true validator=float;0;100"
        << "ft" << QVariant(10.0) << true << "32.8 ft";
    // 10 m is 32.8 ft, cut to 32 for an int property.
    QTest::newRow("integer in feet is cut")
        << "name=Level unit=m measurement=depth changeable=true validator=int;0;1000"
        << "ft" << QVariant(10) << true << "32 ft";
    QTest::newRow("text shows blanks") << "name=Label isNumeric=false validator=regex;.*"
                                       << "" << QVariant("Fwd_Mast") << true << "Fwd Mast ";
    // An invalid source is shown as "-/-" whatever value it holds.
    QTest::newRow("invalid source") << "name=Depth unit=m validator=float;0;100"
                                    << "m" << QVariant(4.0) << false << "-/-";
    // With alternative text turned on, it replaces the value and is shown with its underscores.
    QTest::newRow("alternative text keeps underscores")
        << "name=Label isNumeric=false validator=regex;.* alternativeText=Not_Set"
        << "" << QVariant("Fwd_Mast") << true << "Not_Set";
}

// The settings object's change is shown in the display unit; nothing is
// written back or sent.
void TstValuePropertyInfo::readingFromTheSource()
{
    QFETCH(QString, metadata);
    QFETCH(QString, displayUnit);
    QFETCH(QVariant, written);
    QFETCH(bool, valid);
    DemoPresentedSetup setup;
    ValuePropertyInfo info(metadata, &setup);
    info.setDisplayUnit(displayUnit);
    // Alternative text is turned on only for the row whose metadata defines it.
    info.setShowAlternativeText(metadata.contains("alternativeText"));
    QPushButton button;
    info.setButton(&button);
    QSignalSpy values(&info, &PropertyInfo::valueChanged);
    // The validity change and the value write together must produce exactly one valueChanged.
    setup.setPropertyValid(info.name(), valid);
    takeRecords();

    setup.setProperty(info.name().toLatin1(), written);
    QTEST(button.text(), "text");
    QTEST(info.text(), "text");
    QCOMPARE(values.count(), 1);
    // Reading from the settings object never sends a record.
    QVERIFY(takeRecords().isEmpty());
    // The same value and validity again change nothing.
    setup.setProperty(info.name().toLatin1(), written);
    QCOMPARE(values.count(), 1);
}

void TstValuePropertyInfo::constructionErrors_data()
{
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QString>("error");
    // A missing validator and an unknown validator kind give the same generic error.
    QTest::newRow("no validator") << "name=Depth unit=m"
                                  << "wrong value property info parameters";
    QTest::newRow("unknown validator kind") << "name=Depth validator=bool;0;1"
                                            << "wrong value property info parameters";
    // isNumeric must be a boolean word; the "fine" row shows that "TRUE" is accepted regardless of
    // case.
    QTest::newRow("isNumeric neither") << "name=Depth isNumeric=yes validator=float;0;1"
                                       << "wrong isNumeric parameter";
    // An empty expected error means construction must not throw.
    QTest::newRow("fine") << "name=Depth isNumeric=TRUE isIp=true validator=ip"
                          << "";
}

void TstValuePropertyInfo::constructionErrors()
{
    QFETCH(QString, metadata);
    DemoPresentedSetup setup;
    // The info is built and destroyed inside the lambda, and the thrown text is compared with the
    // row's error.
    QTEST(vgrtest::thrownText([&] { ValuePropertyInfo info(metadata, &setup); }), "error");
}

void TstValuePropertyInfo::pressesReachTheRelay()
{
    DemoPresentedSetup setup;
    ValuePropertyInfo info("name=Depth validator=float;0;100", &setup);
    QPushButton button;
    button.show();
    info.setButton(&button);
    // Presses and releases are reported through the global signal emitter, not through the info
    // itself.
    QSignalSpy pressed(
        propertyInfoSignalEmitter(), &SignalEmitter::signalButtonOfValuePropertyInfoPressed);
    QSignalSpy released(
        propertyInfoSignalEmitter(), &SignalEmitter::signalButtonOfValuePropertyInfoReleased);
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 0);
    QTest::mouseRelease(&button, Qt::LeftButton);
    QCOMPARE(released.count(), 1);
    // The release carries the info that owns the button; this needs the registration made in
    // initTestCase.
    QCOMPARE(released.at(0).at(0).value<ValuePropertyInfo *>(), &info);
}

// A value paired with a range choice takes each item the choice shows,
// converted to the base unit, unless it is within 0.1 of the value shown.
void TstValuePropertyInfo::valueFollowsItsPartner()
{
    DemoPresentedSetup setup;
    // The three items stand at the same index in metres and in feet, so index 1 is 20 m or 60 ft.
    EnumWithDifferentUnitsPropertyInfo range(
        "name=Choice unit=m measurement=depth changeable=true enumList=10;20;50 "
        "enumListMeters=10;20;50 enumListFeet=30;60;150",
        &setup);
    ValueFromEnumPropertyInfo value(
        "name=Depth unit=m measurement=depth changeable=true validator=float;0;6000", &setup);
    // The partner must be set before the choice changes so that the value can follow it.
    value.setEnumPartner(&range);
    QCOMPARE(value.enumPartner(), &range);
    setup.emitAllPropertySignals();
    QSignalSpy values(&value, &PropertyInfo::valueChanged);
    takeRecords();

    // The item is written and sent in the settings object's own form; the
    // echo of that write leaves the chosen item shown.
    range.setCurrentIndex(1);
    QCOMPARE(value.value(), QString("20"));
    QCOMPARE(setup.Depth(), 20.0);
    QStringList sent = takeRecords();
    // The choice's own record comes first, then the dependent value's record.
    QCOMPARE(sent,
        (QStringList { "Type_Setup,SingleProperty,PresentedSetup,Choice=1",
            "Type_Setup,SingleProperty,PresentedSetup,Depth=20.0" }));

    // The same item again lies within 0.1 of "20": nothing written or sent.
    const int shownBefore = values.count();
    // Refreshing the partner shows "20" again, which lies within 0.1 of the value already shown.
    range.updateGUI();
    QVERIFY(takeRecords().isEmpty());
    QCOMPARE(values.count(), shownBefore);

    // Its own refresh does nothing; a change of unit arrives through the
    // partner, which shows the foot item at the same index.
    value.updateGUI();
    QCOMPARE(values.count(), shownBefore);
    range.setDisplayUnit("ft");
    range.updateGUI();
    QCOMPARE(value.displayUnit(), QString("ft"));
    // Index 1 in feet is 60 ft; 60 * 0.3048 = 18.288 m, stored as 18.3.
    QCOMPARE(value.value(), QString("60"));
    QCOMPARE(value.baseValue(), QString("18.3"));
    QCOMPARE(setup.Depth(), 18.3);
    sent = takeRecords();
    // The index did not change, so only the value's record is sent and no Choice record.
    QCOMPARE(sent, QStringList { "Type_Setup,SingleProperty,PresentedSetup,Depth=18.3" });
}

VGR_TEST_MAIN(TstValuePropertyInfo)
#include "tst_valuepropertyinfo.moc"
