/*
 * Checks RuntimePropertyInfo and RuntimePropertyWithAngleInfo against a fixture runtime object
 * whose properties carry the same metadata the infos are built from. Values reach an info through
 * receive(), which marks the property valid before writing it. Tests can also mark values invalid
 * or untracked directly. Signal spies count the text, value, integrity and value-ok announcements.
 * Each test builds its own fixture and infos on the stack; the only thing the tests share is the
 * serializable class's signal emitter.
 */
#include "presentation/propertyinfo/runtimepropertyinfo.h"
#include "presentation/propertyinfo/runtimepropertywithangleinfo.h"

#include "datamodel/dataproperties.h"
#include "datamodel/runtimeserializableclass.h"
#include "datamodel/signalemitter.h"

#include <QSignalSpy>

#include "throwntext.h"
#include "vgrtestmain.h"

namespace {

// Runtime values of each shape the runtime information presents: a depth
// that follows the unit scale, a position and a heading (recognised by
// their names), a supply voltage with limits, a time text and values
// without a unit. Every value starts invalid, as the runtime values do.
class FixtureRuntime : public RuntimeSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(double, Depth)
    DATA_PROPERTY(QString, ShipPosition)
    DATA_PROPERTY(double, Heading)
    DATA_PROPERTY(double, Supply)
    DATA_PROPERTY(QString, Time)
    DATA_PROPERTY(int, Count)
    Q_CLASSINFO("Depth", "type=runtime name=Depth unit=m measurement=depth changeable=true")
    Q_CLASSINFO("ShipPosition", "type=runtime name=ShipPosition isNumeric=false")
    Q_CLASSINFO("Heading", "type=runtime name=Heading unit=°")
    Q_CLASSINFO("Supply", "type=runtime name=Supply unit=V validator=float;21.0;28")
    Q_CLASSINFO("Time", "type=runtime name=Time isNumeric=false")
    Q_CLASSINFO("Count", "type=runtime name=Count")

public:
    // The object is registered under the name "FixtureRuntime".
    FixtureRuntime() : RuntimeSerializableClass(nullptr, QStringLiteral("FixtureRuntime"))
    {
        // Every property starts invalid, and validity is tracked for all of them. So a fresh info
        // shows "-/-" and reports no integrity until a value is received.
        initValidity(false);
        setAllValidityChecked(true);
    }

    // A value as the junction box delivers it: valid first, then written.
    void receive(const char *name, const QVariant &value)
    {
        // Validity is set before the write, so the info already sees a valid value when the write
        // notifies it. A write on an invalid property shows "-/-" instead, as
        // invalidValueShowsMissingAndIsAnnounced shows.
        setPropertyValid(QLatin1String(name), true);
        setProperty(name, value);
    }
};

} // namespace

// The presentation of measured values: texts in the user's unit, positions
// and headings, validity, limits and the angle partner.
class TstRuntimePropertyInfo : public QObject
{
    Q_OBJECT

private slots:
    void freshInfoShowsNothingYet();
    void texts_data();
    void texts();
    void displayUnitConvertsWithTheRuleFrom100();
    void invalidValueShowsMissingAndIsAnnounced();
    void valueOkChangesOnlyOnChange();
    void fieldsFromMetadata();
    void valueInBaseUnitsIsSentAsRuntimeRecord();
    void angleVariantNeedsItsPartnerName();
    void anglePartnerIsForwarded();
};

void TstRuntimePropertyInfo::freshInfoShowsNothingYet()
{
    FixtureRuntime runtime;
    // Built on the fixture, but with metadata strings of their own.
    RuntimePropertyInfo depth("name=Depth unit=m measurement=depth changeable=true", &runtime);
    RuntimePropertyInfo supply("name=Supply unit=V validator=float;21.0;28", &runtime);
    QCOMPARE(depth.text(), QString("-/-"));
    QCOMPARE(depth.value(), QString("-/-"));
    QCOMPARE(depth.valueInBaseUnits(), QString("-/-"));
    QVERIFY(!depth.integrity());
    // Depth has no validator, so its value counts as OK even before a value arrives.
    QVERIFY(depth.isValueOk());
    // Supply's validator allows 21.0 to 28, and no value has arrived yet, so it is not OK.
    QVERIFY(!supply.isValueOk());
    // An info built on a runtime object gets no QObject parent from it.
    QVERIFY(!depth.parent());
}

void TstRuntimePropertyInfo::texts_data()
{
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    const QString depth = "name=Depth unit=m measurement=depth changeable=true";
    const QString position = "name=ShipPosition isNumeric=false";
    // One decimal by default: 12.34 m gives "12.3 m".
    QTest::newRow("depth, one decimal") << depth << QVariant(12.34) << "12.3 m";
    QTest::newRow("depth from 100 keeps its decimals unconverted")
        << depth << QVariant(123.44) << "123.4 m";
    QTest::newRow("own decimals") << depth + " numberOfDecimals=2" << QVariant(12.345) << "12.35 m";
    // A position is degrees times 100 plus minutes. "-5130.12" gives 51 degrees and 30.12 minutes,
    // shown as 51°30.1' without the sign.
    QTest::newRow("position south") << position << QVariant("-5130.12") << "51°30.1'";
    // From 100 degrees the minutes lose their decimal: "12345.67" gives 123 degrees and 45.67
    // minutes, rounded to 46'.
    QTest::newRow("position from 100 degrees") << position << QVariant("12345.67") << "123°46'";
    QTest::newRow("position zero") << position << QVariant("0.0") << "0°0.0'";
    QTest::newRow("position empty") << position << QVariant("") << "-/-";
    QTest::newRow("position no number") << position << QVariant("51N") << "-/-";
    QTest::newRow("position nan") << position << QVariant("nan") << "-/-";
    QTest::newRow("position infinite") << position << QVariant("-inf") << "-/-";
    QTest::newRow("position huge")
        << position << QVariant("1e30") << "10000000150474661758962237440°0'";
    // With no decimals, a heading is padded to three digits: 5 gives "005 °".
    QTest::newRow("heading padded")
        << "name=Heading unit=° numberOfDecimals=0" << QVariant(5.0) << "005 °";
    QTest::newRow("heading with a decimal") << "name=Heading unit=°" << QVariant(5.0) << "5.0 °";
    // Without a unit, the text still ends in the blank that separates value and unit.
    QTest::newRow("no unit leaves a blank") << "name=Count" << QVariant(7) << "7.0 ";
    QTest::newRow("unit in the title")
        << "name=Depth unit=m unitInTitle=true" << QVariant(7.0) << "7.0";
    QTest::newRow("time text kept")
        << "name=Time isNumeric=false" << QVariant("2026-12-13 03:04:05") << "2026-12-13 03:04:05 ";
    // Numeric values show nan and inf as they are, while a position that is not a finite number
    // shows "-/-".
    QTest::newRow("depth nan") << depth << QVariant(qQNaN()) << "nan m";
    QTest::newRow("depth infinite") << depth << QVariant(qInf()) << "inf m";
    QTest::newRow("depth huge") << depth << QVariant(1e30) << "1000000000000000019884624838656.0 m";
}

void TstRuntimePropertyInfo::texts()
{
    QFETCH(QString, metadata);
    QFETCH(QVariant, value);
    FixtureRuntime runtime;
    RuntimePropertyInfo info(metadata, &runtime);
    QSignalSpy texts(&info, &PropertyInfo::textChanged);
    // The value is written under the info's own name, so every row reaches the fixture property
    // its metadata names.
    runtime.receive(info.name().toLatin1(), value);
    QTEST(info.text(), "text");
    // A single receive announces the text exactly once, carrying the final text.
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.at(0).at(0).toString(), info.text());
    // A value received as valid, with validity tracked, makes the info trustworthy.
    QVERIFY(info.integrity());
}

// A converted value from 100 upwards loses its decimals; the stored value
// keeps them.
void TstRuntimePropertyInfo::displayUnitConvertsWithTheRuleFrom100()
{
    FixtureRuntime runtime;
    RuntimePropertyInfo info("name=Depth unit=m measurement=depth changeable=true", &runtime);
    runtime.receive("Depth", 40.0);
    QSignalSpy values(&info, &PropertyInfo::valueChanged);
    // 40 m is about 131.23 ft. The converted value is 100 or more, so it is shown as "131".
    info.setDisplayUnit("ft");
    // updateGUI is called after the unit change, and exactly one valueChanged follows, carrying
    // the converted text.
    info.updateGUI();
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toString(), QString("131"));
    QCOMPARE(info.text(), QString("131 ft"));
    // Base units stay metres with one decimal, whatever the display unit.
    QCOMPARE(info.valueInBaseUnits(), QString("40.0"));
    runtime.receive("Depth", 10.0);
    // 10 m is about 32.81 ft, which is below 100, so it keeps one decimal.
    QCOMPARE(info.text(), QString("32.8 ft"));
}

void TstRuntimePropertyInfo::invalidValueShowsMissingAndIsAnnounced()
{
    FixtureRuntime runtime;
    RuntimePropertyInfo info("name=Depth unit=m measurement=depth changeable=true", &runtime);
    QSignalSpy values(&info, &PropertyInfo::valueChanged);
    QSignalSpy integrity(&info, &PropertyInfo::integrityChanged);
    runtime.receive("Depth", 8.0);
    // The same value received twice is announced only once, for both value and integrity.
    runtime.receive("Depth", 8.0);
    QCOMPARE(values.count(), 1);
    QCOMPARE(integrity.count(), 1);

    // Invalid with the same value: announced, shown as missing.
    runtime.setPropertyValid("Depth", false);
    // The value is unchanged but now invalid: valueChanged still fires with "8.0", while the text
    // shows "-/-" and integrity drops.
    runtime.setDepth(8.0);
    QCOMPARE(values.count(), 2);
    QCOMPARE(values.at(1).at(0).toString(), QString("8.0"));
    QCOMPARE(info.text(), QString("-/-"));
    QCOMPARE(integrity.count(), 2);
    QVERIFY(!info.integrity());

    // Valid but no longer tracked: shown, not trustworthy.
    runtime.setValidityChecked("Depth", false);
    // Once validity is no longer tracked, the text shows again, but integrity stays false.
    runtime.receive("Depth", 9.0);
    QCOMPARE(info.text(), QString("9.0 m"));
    QVERIFY(!info.integrity());
}

void TstRuntimePropertyInfo::valueOkChangesOnlyOnChange()
{
    FixtureRuntime runtime;
    RuntimePropertyInfo info("name=Supply unit=V validator=float;21.0;28", &runtime);
    QSignalSpy ok(&info, &PropertyInfo::valueOkChanged);
    // 24 and 24.5 both lie within 21.0 to 28, so only the first value announces OK.
    runtime.receive("Supply", 24.0);
    runtime.receive("Supply", 24.5);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(ok.at(0).at(0).toBool(), true);
    // 20.5 and 19 both lie below the range, so only the first announces not OK. The text still
    // shows the out-of-range value.
    runtime.receive("Supply", 20.5);
    runtime.receive("Supply", 19.0);
    QCOMPARE(ok.count(), 2);
    QCOMPARE(ok.at(1).at(0).toBool(), false);
    QCOMPARE(info.text(), QString("19.0 V"));
}

void TstRuntimePropertyInfo::fieldsFromMetadata()
{
    FixtureRuntime runtime;
    const RuntimePropertyInfo plain("name=Depth unit=m", &runtime);
    // Without metadata for them, the color class defaults to "DEFAULT" and the speed class to
    // "NONE".
    QCOMPARE(plain.colorClass(), QString("DEFAULT"));
    QCOMPARE(plain.speedClass(), QString("NONE"));
    // Without unitInTitle, title(true) adds no unit, leaving only the trailing blank.
    QCOMPARE(plain.title(true), QString("Depth "));
    const RuntimePropertyInfo styled(
        "name=Depth nameToDisplay=Keel_Depth unit=m colorclass=RED speedClass=FAST "
        "speedClass=SLOW unitInTitle=true",
        &runtime);
    QCOMPARE(styled.colorClass(), QString("RED"));
    // The key speedClass appears twice, and the later value, SLOW, is the one kept.
    QCOMPARE(styled.speedClass(), QString("SLOW"));
    // Underscores in nameToDisplay become blanks in the title.
    QCOMPARE(styled.title(false), QString("Keel Depth "));
    // With unitInTitle, title(true) appends the unit after a second blank.
    QCOMPARE(styled.title(true), QString("Keel Depth  m"));
}

// The new value goes to the junction box; the source is not written here.
void TstRuntimePropertyInfo::valueInBaseUnitsIsSentAsRuntimeRecord()
{
    FixtureRuntime runtime;
    RuntimePropertyInfo info("name=Depth unit=m measurement=depth changeable=true", &runtime);
    info.setDisplayUnit("ft");
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    QSignalSpy values(&info, &PropertyInfo::valueChanged);
    // Base value 10 m is shown as 32.8 ft and sent as a record containing "Depth=10", while the
    // fixture's Depth stays at 0.0.
    info.setValueInBaseUnits("10");
    QCOMPARE(info.value(), QString("32.8"));
    QCOMPARE(values.count(), 1);
    QCOMPARE(records.count(), 1);
    QVERIFY2(records.at(0).at(0).toString().contains("Depth=10"),
        qPrintable(records.at(0).at(0).toString()));
    QCOMPARE(runtime.Depth(), 0.0);

    // A display value is converted back before sending: 65.6 ft is 19.99488 m, shown in base units
    // as "20.0".
    info.setValue("65.6");
    QCOMPARE(info.valueInBaseUnits(), QString("20.0"));
    QCOMPARE(records.count(), 2);
}

void TstRuntimePropertyInfo::angleVariantNeedsItsPartnerName()
{
    FixtureRuntime runtime;
    // The debug message must be declared before the construction that logs it.
    QTest::ignoreMessage(QtDebugMsg, "Angle property not defined for property: Depth");
    QCOMPARE(vgrtest::thrownText(
                 [&] { RuntimePropertyWithAngleInfo info("name=Depth angleProperty=", &runtime); }),
        QString("Angle property not defined!"));
    const RuntimePropertyWithAngleInfo named("name=Depth angleProperty=Heading", &runtime);
    QCOMPARE(named.angleProperty(), QString("Heading"));
    // Naming a partner does not bind one; angleInfo stays null until setAngleInfo is called.
    QCOMPARE(named.angleInfo(), nullptr);
}

// The partner's value and integrity are announced by the info too; a new
// partner replaces the old one.
void TstRuntimePropertyInfo::anglePartnerIsForwarded()
{
    FixtureRuntime runtime;
    RuntimePropertyWithAngleInfo info("name=Depth angleProperty=Heading", &runtime);
    RuntimePropertyInfo heading("name=Heading unit=°", &runtime);
    RuntimePropertyInfo count("name=Count", &runtime);
    QSignalSpy values(&info, &PropertyInfo::valueChanged);
    QSignalSpy integrity(&info, &PropertyInfo::integrityChanged);
    info.setAngleInfo(&heading);
    QCOMPARE(info.angleInfo(), &heading);
    // Heading's new value and integrity are announced on the angle info, once each.
    runtime.receive("Heading", 90.0);
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toString(), QString("90.0"));
    QCOMPARE(integrity.count(), 1);

    info.setAngleInfo(&count);
    // After Count replaces Heading, Heading's changes are no longer forwarded, but Count's are.
    runtime.receive("Heading", 91.0);
    QCOMPARE(values.count(), 1);
    runtime.receive("Count", 3);
    QCOMPARE(values.count(), 2);
    // A null partner stops all forwarding.
    info.setAngleInfo(nullptr);
    runtime.receive("Count", 4);
    QCOMPARE(values.count(), 2);
}

VGR_TEST_MAIN(TstRuntimePropertyInfo)
#include "tst_runtimepropertyinfo.moc"
