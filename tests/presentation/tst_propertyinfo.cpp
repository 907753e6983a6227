/*
 * Tests the property-information classes that turn a space-separated key=value metadata string
 * into a presented setting. They run against demo sources from demopresentedobjects.h and against
 * the live setup tree held by the ESDataClass singleton. Each test builds an info over a source,
 * drives it through its setters, the source's properties or clicked buttons, and reads the results
 * back directly or through QSignalSpy. Some tests change shared state, such as the OptionsSetup
 * auto-functions value, the class-wide decimal defaults and the relay returned by
 * propertyInfoSignalEmitter(), so later tests start from what earlier ones left.
 */
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/enumwithdifferentunitspropertyinfo.h"
#include "presentation/propertyinfo/valuefromenumpropertyinfo.h"
#include "presentation/propertyinfo/valuepropertyinfo.h"

#include "datamodel/esalertsetup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/floatvalidator.h"
#include "datamodel/intvalidator.h"
#include "datamodel/signalemitter.h"

#include <QPushButton>
#include <QSignalSpy>

#include "demopresentedobjects.h"
#include "metadatachecks.h"
#include "throwntext.h"
#include "vgrtestmain.h"

// The metadata grammar and the common behaviour of every property
// information (title, units, validator, source binding), and the settings
// part: access flags and button bindings.
class TstPropertyInfo : public QObject
{
    Q_OBJECT

private slots:
    // Registers the pointer types so QSignalSpy arguments can be read back with
    // value<EnumPropertyInfo *>() and value<ValuePropertyInfo *>().
    void initTestCase();
    void metadataKeys_data();
    void metadataKeys();
    void validatorFromMetadata();
    void constructionErrors_data();
    void constructionErrors();
    void autoMarkerFollowsTheAutoFunctions();
    void unitConversion_data();
    void unitConversion();
    void classWideDecimals();
    void sourceBindingByType_data();
    void sourceBindingByType();
    void integrityAndValueOk();
    void accessFlags_data();
    void accessFlags();
    void localSourceMakesTheSettingLocal();
    void buttonPressesReachTheRelay();
    void extraButtons();
    void everySettingHasItsInfo();

private:
    ESOptionsSetup *options() const;
    ESAlertSetup *alertSetup() const;
};

void TstPropertyInfo::initTestCase()
{
    qRegisterMetaType<EnumPropertyInfo *>();
    qRegisterMetaType<ValuePropertyInfo *>();
}

// The options object inside the shared setup tree; its auto-functions value drives the "(A)" title
// marker.
ESOptionsSetup *TstPropertyInfo::options() const
{
    return ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
}

// The shared alert setup, whose AlarmShallow metadata serves as a real-world sample of the
// grammar.
ESAlertSetup *TstPropertyInfo::alertSetup() const
{
    return ESDataClass::instance()->getSetup()->AlertSetup();
}

// Each row is a metadata string and the values the info must expose for it. The row names state
// the parsing rules: a key is found when its "key=" text is contained in a token, keys ignore
// case, a second "=" ends the value, the later of two tokens wins, and tokens that are empty or
// have no "=" are skipped.
void TstPropertyInfo::metadataKeys_data()
{
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("longPress");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("measurement");
    QTest::addColumn<QString>("changeable");
    QTest::addColumn<QString>("alternativeText");
    QTest::addColumn<bool>("autoMode");

    // Reads the metadata attached to the AlarmShallow property of the real alert setup, not a
    // hand-written string.
    const QString shallow = vgrtest::metadata(alertSetup(), "AlarmShallow");
    QTest::newRow("shallow alarm") << shallow << "AlarmShallow"
                                   << "Alarm Shallow (Keel) "
                                   << "Change;Default:10"
                                   << "m"
                                   << "depth"
                                   << "true"
                                   << "off" << false;
    // With only a name and a validator, the title is the name plus a trailing space, the
    // measurement falls back to "other" and changeable falls back to "false".
    QTest::newRow("defaults") << "name=Depth validator=float;0;1"
                              << "Depth"
                              << "Depth "
                              << ""
                              << ""
                              << "other"
                              << "false"
                              << "" << false;
    // "surname=Depth" still yields the name because the token contains "name=".
    QTest::newRow("key found by containment") << "surname=Depth validator=float;0;1"
                                              << "Depth"
                                              << "Depth "
                                              << ""
                                              << ""
                                              << "other"
                                              << "false"
                                              << "" << false;
    // "name=Depth=x" gives "Depth" and "unit=ft=m" gives "ft": the value stops at the next "=".
    QTest::newRow("second = ends the value") << "name=Depth=x unit=ft=m validator=float;0;1"
                                             << "Depth"
                                             << "Depth "
                                             << ""
                                             << "ft"
                                             << "other"
                                             << "false"
                                             << "" << false;
    QTest::newRow("case ignored") << "NAME=Depth UNIT=kn Measurement=speed validator=float;0;1"
                                  << "Depth"
                                  << "Depth "
                                  << ""
                                  << "kn"
                                  << "speed"
                                  << "false"
                                  << "" << false;
    // Both the name and the unit come from the last token that carries them.
    QTest::newRow("later token wins") << "name=Label name=Depth unit=m unit=fm validator=float;0;1"
                                      << "Depth"
                                      << "Depth "
                                      << ""
                                      << "fm"
                                      << "other"
                                      << "false"
                                      << "" << false;
    // nameToDisplay overrides the title, and its underscores become spaces, so "Keel_Depth" shows
    // as "Keel Depth ". The double space and the bare "alone" token are skipped without error.
    QTest::newRow("empty token and token without =")
        << "name=Depth  alone nameToDisplay=Keel_Depth validator=float;0;1 autoMode=true"
        << "Depth"
        << "Keel Depth "
        << ""
        << ""
        << "other"
        << "false"
        << "" << true;
    // Unlike nameToDisplay, alternativeText keeps its underscores, and changeable is passed
    // through verbatim even when it is not true or false.
    QTest::newRow("alternative text keeps underscores")
        << "name=Depth alternativeText=Not_Set changeable=maybe validator=float;0;1"
        << "Depth"
        << "Depth "
        << ""
        << ""
        << "other"
        << "maybe"
        << "Not_Set" << false;
}

// Every column is compared against a fresh info. The display unit starts equal to the base unit.
void TstPropertyInfo::metadataKeys()
{
    QFETCH(QString, metadata);
    DemoPresentedSetup setup;
    ValuePropertyInfo info(metadata, &setup);
    QTEST(info.name(), "name");
    QTEST(info.displayedName(), "title");
    QTEST(info.longPress(), "longPress");
    QTEST(info.unit(), "unit");
    QTEST(info.displayUnit(), "unit");
    QTEST(info.measurement(), "measurement");
    QTEST(info.changeable(), "changeable");
    QTEST(info.alternativeText(), "alternativeText");
    QTEST(info.hasAutoMode(), "autoMode");
    // The info keeps the given object as its source but does not take it as its QObject parent.
    QCOMPARE(info.source(), &setup);
    QVERIFY(!info.parent());
}

// The validator comes from the one factory; an unknown kind builds none.
void TstPropertyInfo::validatorFromMetadata()
{
    // The float validator string reads kind;minimum;maximum;message;special value. Here the
    // message is empty and the special value is 0.
    DemoPresentedSetup setup;
    const EnumPropertyInfo shallow(
        "name=Choice enumList=A;B validator=float;1.0;100.0;;0.0", &setup);
    auto *limits = dynamic_cast<FloatValidator *>(shallow.validator());
    QVERIFY(limits);
    QVERIFY(limits->hasSpecialValue());
    QCOMPARE(limits->specialValue(), 0.0f);
    QCOMPARE(limits->minimum(), 1.0f);
    QCOMPARE(limits->maximum(), 100.0f);
    // The message given is empty; the validator shows its own text then.
    QCOMPARE(limits->errorMessage(), QString("value must be a real number between 1 and 100!"));
    // "0" is accepted although it is below the minimum of 1, because it equals the special value.
    QVERIFY(limits->validate("0"));

    const EnumPropertyInfo counted("name=Choice enumList=A;B validator=int;0;9", &setup);
    QVERIFY(dynamic_cast<IntValidator *>(counted.validator()));
    // An unknown validator kind yields a null validator instead of throwing.
    const EnumPropertyInfo unknown("name=Choice enumList=A;B validator=bool;0;1", &setup);
    QVERIFY(!unknown.validator());
    const EnumPropertyInfo none("name=Choice enumList=A;B", &setup);
    QVERIFY(!none.validator());
}

// Each row pairs metadata the constructor rejects with the exact text it throws.
void TstPropertyInfo::constructionErrors_data()
{
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QString>("error");
    // The int validator string carries four parameters after its kind, and the constructor refuses
    // it as a whole.
    QTest::newRow("int validator, four parameters") << "name=Choice validator=int;1;2;m;x"
                                                    << "wrong int validator parameters";
    // Both limits are invalid, yet only the minimum is reported, so the minimum is checked first.
    QTest::newRow("minimum tested first") << "name=Choice validator=int;a;b"
                                          << "wrong min parameter";
    // An empty name and a missing name raise the same error.
    QTest::newRow("empty name") << "name= enumList=A;B"
                                << "wrong property info parameters";
    QTest::newRow("no name") << "enumList=A;B"
                             << "wrong property info parameters";
    // "yes" contains neither "true" nor "false", so it is rejected. The accessFlags rows show that
    // containing either word is enough to pass.
    QTest::newRow("isLocal neither") << "name=Choice enumList=A isLocal=yes"
                                     << "wrong isLocal parameter";
    QTest::newRow("isProtected neither") << "name=Choice enumList=A isProtected=1"
                                         << "wrong isProtected parameter";
}

void TstPropertyInfo::constructionErrors()
{
    QFETCH(QString, metadata);
    DemoPresentedSetup setup;
    // thrownText runs the constructor and returns the text of whatever it throws, for comparison
    // with the row.
    QTEST(vgrtest::thrownText([&] { EnumPropertyInfo info(metadata, &setup); }), "error");
}

// An auto-mode info appends " (A)" to its title while the auto-functions value is 0, and drops it
// at 1. A plain info with the same metadata never changes title. The test leaves the
// auto-functions value at 1.
void TstPropertyInfo::autoMarkerFollowsTheAutoFunctions()
{
    ESAlertSetup *alerts = alertSetup();
    const QString metadata = vgrtest::metadata(alerts, "AlarmShallow");
    ValuePropertyInfo plain(metadata, alerts);
    ValuePropertyInfo automatic(metadata + " autoMode=true", alerts);
    QSignalSpy plainTitles(&plain, &PropertyInfo::displayedNameChanged);
    QSignalSpy titles(&automatic, &PropertyInfo::displayedNameChanged);

    // The title "Alarm Shallow (Keel) " already ends in a space, so the marker adds a second one:
    // "Alarm Shallow (Keel)  (A)".
    options()->setAutoFunctions(0);
    QCOMPARE(automatic.displayedName(), QString("Alarm Shallow (Keel)  (A)"));
    QCOMPARE(titles.takeFirst().at(0).toString(), QString("Alarm Shallow (Keel)  (A)"));
    // The suffix goes between the title and the marker, and setting it emits a new title.
    automatic.setNameSuffix("Ch1");
    QCOMPARE(titles.takeFirst().at(0).toString(), QString("Alarm Shallow (Keel) Ch1 (A)"));
    options()->setAutoFunctions(1);
    QCOMPARE(automatic.displayedName(), QString("Alarm Shallow (Keel) Ch1"));
    QCOMPARE(plain.displayedName(), QString("Alarm Shallow (Keel) "));
    QCOMPARE(plainTitles.count(), 0);
}

// Each row converts a base value to the display unit and the shown text back to base. Values below
// 100 get one decimal and values from 100 up get none, unless numberOfDecimals says otherwise.
void TstPropertyInfo::unitConversion_data()
{
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QString>("displayUnit");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("backToBase");
    const QString depth = "name=Depth unit=m measurement=depth changeable=true validator=float;0;1";
    const QString speed
        = "name=Depth unit=kn measurement=speed changeable=true validator=float;0;1";
    // 10 m is 32.8 ft (one decimal, below 100). Converting back, 32.8 ft gives 10.0 m.
    QTest::newRow("below 100: one decimal") << depth << "ft"
                                            << "10"
                                            << "32.8"
                                            << "10.0";
    // 40 m is 131.2 ft, which is shown whole as 131 because it is at least 100. Converting 131 ft
    // back gives 39.9 m, so the round trip loses the rounding.
    QTest::newRow("from 100: whole") << depth << "ft"
                                     << "40"
                                     << "131"
                                     << "39.9";
    QTest::newRow("fathoms") << depth << "fm"
                             << "18.288"
                             << "10.0"
                             << "18.3";
    // 10 kn is 5.1 m/s, and 5.1 m/s back is 9.9 kn.
    QTest::newRow("speed") << speed << "m/s"
                           << "10"
                           << "5.1"
                           << "9.9";
    QTest::newRow("same unit untouched") << depth << "m"
                                         << "10.25"
                                         << "10.25"
                                         << "10.25";
    // Text that is not a number passes through both directions unchanged.
    QTest::newRow("not a number untouched") << depth << "ft"
                                            << "abc"
                                            << "abc"
                                            << "abc";
    QTest::newRow("own decimals") << depth + " numberOfDecimals=2"
                                  << "ft"
                                  << "10"
                                  << "32.81"
                                  << "10.00";
    // A numberOfDecimals value that is not a number gives zero decimals here: 32.8 ft is shown as
    // 33, and 33 ft converts back to 10.
    QTest::newRow("decimals not a number") << depth + " numberOfDecimals=x"
                                           << "ft"
                                           << "10"
                                           << "33"
                                           << "10";
    // With changeable=false, the display unit is set but no conversion is done.
    QTest::newRow("not changeable")
        << "name=Depth unit=m measurement=depth changeable=false validator=float;0;1"
        << "ft"
        << "10"
        << "10"
        << "10";
    // A distance measurement is never converted, even when the display unit differs.
    QTest::newRow("distance never converted")
        << "name=Depth unit=NM measurement=distance changeable=true validator=float;0;1"
        << "km"
        << "10"
        << "10"
        << "10";
}

// The display unit is set before converting. The backToBase result is always checked against the
// shown column.
void TstPropertyInfo::unitConversion()
{
    QFETCH(QString, metadata);
    QFETCH(QString, displayUnit);
    QFETCH(QString, base);
    QFETCH(QString, shown);
    DemoPresentedSetup setup;
    ValuePropertyInfo info(metadata, &setup);
    info.setDisplayUnit(displayUnit);
    QCOMPARE(info.toDisplayUnit(base), shown);
    QTEST(info.toBaseUnit(shown), "backToBase");
}

// Class-wide defaults apply to every info that has not set its own value. The per-info
// wholeFrom100 wins over the class default.
void TstPropertyInfo::classWideDecimals()
{
    DemoPresentedSetup setup;
    ValuePropertyInfo info("name=Depth validator=float;0;1", &setup);
    QCOMPARE(info.decimalsFor(99.9), 1);
    QCOMPARE(info.decimalsFor(100.0), 0);
    // With two default decimals and no whole-number rule, 100.0 gets two decimals.
    PropertyInfo::setDefaultNumberOfDecimals(2);
    PropertyInfo::setDefaultWholeFrom100(false);
    QCOMPARE(info.decimalsFor(100.0), 2);
    info.setWholeFrom100(true);
    QCOMPARE(info.decimalsFor(100.0), 0);
    // The check expects 3 not to be kept, with the default reading back as 1. The whole-from-100
    // default is then restored for later tests.
    PropertyInfo::setDefaultNumberOfDecimals(3);
    QCOMPARE(PropertyInfo::defaultNumberOfDecimals(), 1);
    PropertyInfo::setDefaultWholeFrom100(true);
}

// The change signal reaches readFromProperty of the property's type; a flag
// has no such slot and is never followed.
void TstPropertyInfo::sourceBindingByType_data()
{
    // Each row names the property written on the demo setup and the text valueChanged must carry.
    // An empty text means no signal at all.
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("shown");
    QTest::newRow("int") << "name=Level validator=int;0;1000"
                         << "Level"
                         << "42";
    QTest::newRow("unsigned") << "name=Count validator=uint;0;10"
                              << "Count"
                              << "42";
    // A real number shows 42 with the one-decimal rule for values below 100, giving "42.0".
    QTest::newRow("real") << "name=Depth validator=float;0;100"
                          << "Depth"
                          << "42.0";
    QTest::newRow("text") << "name=Label isNumeric=false validator=regex;.*"
                          << "Label"
                          << "42";
    QTest::newRow("flag") << "name=Flag validator=int;0;1"
                          << "Flag"
                          << "";
}

void TstPropertyInfo::sourceBindingByType()
{
    QFETCH(QString, metadata);
    QFETCH(QString, write);
    QFETCH(QString, shown);
    DemoPresentedSetup setup;
    ValuePropertyInfo info(metadata, &setup);
    QSignalSpy values(&info, &PropertyInfo::valueChanged);
    // Flag is given a bool, and every other property is given the int 42, which the source stores
    // in its own type.
    setup.setProperty(write.toLatin1(), write == "Flag" ? QVariant(true) : QVariant(42));
    if (shown.isEmpty()) {
        QCOMPARE(values.count(), 0);
        return;
    }
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toString(), shown);
}

// Source validity and integrity come from the demo setup's per-property flags. Integrity also
// needs the validity check to be switched on.
void TstPropertyInfo::integrityAndValueOk()
{
    DemoPresentedSetup setup;
    ValuePropertyInfo info("name=Depth validator=float;0;100", &setup);
    QVERIFY(info.isSourceValid());
    QVERIFY(info.sourceIntegrity());
    // Turning the validity check off breaks integrity even though the property itself is still
    // valid.
    setup.setValidityChecked("Depth", false);
    QVERIFY(!info.sourceIntegrity());
    setup.setValidityChecked("Depth", true);
    setup.setPropertyValid("Depth", false);
    QVERIFY(!info.isSourceValid());
    QVERIFY(!info.sourceIntegrity());

    QSignalSpy integrity(&info, &PropertyInfo::integrityChanged);
    QSignalSpy valueOk(&info, &PropertyInfo::valueOkChanged);
    // Integrity starts true: setting true emits nothing, the first false emits once, and a
    // repeated false emits nothing.
    info.setIntegrity(true);
    info.setIntegrity(false);
    info.setIntegrity(false);
    // Unlike integrity, valueOkChanged is emitted on both calls, even though the second does not
    // change the value.
    info.setValueOk(true);
    info.setValueOk(true);
    QCOMPARE(integrity.count(), 1);
    QCOMPARE(integrity.at(0).at(0).toBool(), false);
    QCOMPARE(valueOk.count(), 2);
}

// The flags are matched by containment and ignore case. "isLocal=falsetrue" counts as true, and
// the later of two tokens wins.
void TstPropertyInfo::accessFlags_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("protectedSetting");
    QTest::newRow("none") << "" << false << false;
    QTest::newRow("local only") << "isLocal=true isProtected=false" << true << false;
    QTest::newRow("protected, other case") << "isProtected=TRUE" << false << true;
    QTest::newRow("both words count as true") << "isLocal=falsetrue" << true << false;
    QTest::newRow("later token wins") << "isProtected=true isProtected=false" << false << false;
}

void TstPropertyInfo::accessFlags()
{
    QFETCH(QString, flags);
    DemoPresentedSetup setup;
    const EnumPropertyInfo info("name=Choice enumList=A;B " + flags, &setup);
    QTEST(info.isLocal(), "local");
    QTEST(info.isProtected(), "protectedSetting");
}

// A new source is followed instead of the old one; a local source makes the
// setting local and a shared one never clears that.
void TstPropertyInfo::localSourceMakesTheSettingLocal()
{
    DemoPresentedSetup shared;
    DemoPresentedLocal local;
    EnumPropertyInfo info("name=Choice enumList=A;B;C", &shared);
    QVERIFY(!info.isLocal());
    // Switching to a local demo source makes the setting local at once.
    info.setSource(&local);
    QVERIFY(info.isLocal());
    QSignalSpy values(&info, &PropertyInfo::valueChanged);
    // The old source is disconnected, so its change no longer reaches the info.
    shared.setChoice(1);
    QCOMPARE(values.count(), 0);
    local.setChoice(2);
    QCOMPARE(values.count(), 1);
    // Returning to a shared source keeps isLocal true, while source() follows the new object.
    info.setSource(&shared);
    QVERIFY(info.isLocal());
    QCOMPARE(info.source(), &shared);
}

// A bound button takes its text from the current choice. Its clicks go to the global relay as a
// press and a release that carry the info and a direction.
void TstPropertyInfo::buttonPressesReachTheRelay()
{
    DemoPresentedSetup setup;
    // Choice 1 picks "B_b", which the button shows as "B b " with underscores replaced and a
    // trailing space.
    setup.setChoice(1);
    EnumPropertyInfo info("name=Choice enumList=A;B_b;C", &setup);
    QPushButton first;
    QPushButton second;
    first.show();
    second.show();
    QSignalSpy pressed(
        propertyInfoSignalEmitter(), &SignalEmitter::signalButtonOfEnumPropertyInfoPressed);
    QSignalSpy released(
        propertyInfoSignalEmitter(), &SignalEmitter::signalButtonOfEnumPropertyInfoReleased);

    info.setButton(&first);
    QCOMPARE(info.button(), &first);
    QCOMPARE(first.text(), QString("B b "));
    QTest::mouseClick(&first, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<EnumPropertyInfo *>(), &info);
    // A main-button click is relayed as a step to the next choice.
    QCOMPARE(pressed.at(0).at(1).value<EnumButtonDir>(), EnumButtonNext);

    // A new main button releases the old one.
    info.setButton(&second);
    // The old button is disconnected, so its click is not relayed and it keeps its last text when
    // the choice changes.
    QTest::mouseClick(&first, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QTest::mouseClick(&second, Qt::LeftButton);
    QCOMPARE(pressed.count(), 2);
    setup.setChoice(2);
    QCOMPARE(second.text(), QString("C "));
    QCOMPARE(first.text(), QString("B b "));

    // Passing null unbinds the button, and clicks on the former button are no longer relayed.
    info.setButton(nullptr);
    QTest::mouseClick(&second, Qt::LeftButton);
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(info.button(), nullptr);

    // A screen may delete a bound button; the setting forgets it.
    auto *gone = new QPushButton;
    info.setButton(gone);
    delete gone;
    // After the bound button is deleted, button() reports null. A later value change still works,
    // and valueText() gives "A" without the trailing space of button texts.
    QCOMPARE(info.button(), nullptr);
    setup.setChoice(0);
    QCOMPARE(info.valueText(), QString("A"));
}

// Extra buttons relay presses like the main one. Only those added with true also receive the value
// text.
void TstPropertyInfo::extraButtons()
{
    DemoPresentedSetup setup;
    ValuePropertyInfo info("name=Label isNumeric=false validator=regex;.*", &setup);
    QPushButton extra;
    QPushButton quiet;
    extra.show();
    quiet.show();
    QSignalSpy pressed(
        propertyInfoSignalEmitter(), &SignalEmitter::signalButtonOfValuePropertyInfoPressed);
    QSignalSpy released(
        propertyInfoSignalEmitter(), &SignalEmitter::signalButtonOfValuePropertyInfoReleased);

    // Adding the same button twice still relays one press per click.
    info.addButton(&extra, true);
    info.addButton(&extra, true);
    info.addButton(&quiet, false);
    QTest::mouseClick(&extra, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<ValuePropertyInfo *>(), &info);
    QTest::mouseClick(&quiet, Qt::LeftButton);
    QCOMPARE(pressed.count(), 2);

    // Only the button added with true shows the new value, with underscores turned into spaces.
    info.setValue("Aft_Mast");
    QCOMPARE(extra.text(), QString("Aft Mast "));
    QCOMPARE(quiet.text(), QString());

    // A second removal of the same button is harmless. After removal the button relays nothing and
    // keeps its last text.
    info.removeButton(&extra);
    info.removeButton(&extra);
    QTest::mouseClick(&extra, Qt::LeftButton);
    QCOMPARE(pressed.count(), 2);
    info.setValue("Bow");
    QCOMPARE(extra.text(), QString("Aft Mast "));
}

// The metadata of every shared and local setting builds the presentation
// object of its type, named after its property.
void TstPropertyInfo::everySettingHasItsInfo()
{
    // Walks every SerializableClass leaf of the shared and the local setup trees and builds the
    // info type named in each property's metadata. Each failure to build, or a mismatch between
    // the built info's name and the property name, is added to the list of refusals.
    ESDataClass *hub = ESDataClass::instance();
    QStringList refused;
    int built = 0;
    for (SerializableClass *root : { static_cast<SerializableClass *>(hub->getSetup()),
             static_cast<SerializableClass *>(hub->getLocalSetup()) }) {
        for (QObject *leaf :
            ValidatedObject::leavesOfKind(root, SerializableClass::staticMetaObject)) {
            auto *source = static_cast<SerializableClass *>(leaf);
            for (const QString &name : vgrtest::propertyNames(leaf)) {
                const QString text = vgrtest::metadata(leaf, name.toLatin1());
                // The type is the word after "type=", up to the next space. For "name=X type=value
                // unit=m" this gives "value". Metadata without "type=" gives an empty type, which
                // is refused.
                const QString type = text.section("type=", 1).section(' ', 0, 0);
                const QString where = leaf->objectName() + "." + name + ": ";
                try {
                    std::unique_ptr<SetupPropertyInfo> info;
                    // The two exact names are tested before the "enum" containment check, because
                    // both contain "enum" and would otherwise build a plain EnumPropertyInfo.
                    if (type == "valueFromEnum")
                        info = std::make_unique<ValueFromEnumPropertyInfo>(text, source);
                    else if (type == "enumWithDifferentUnits")
                        info = std::make_unique<EnumWithDifferentUnitsPropertyInfo>(text, source);
                    else if (type == "value")
                        info = std::make_unique<ValuePropertyInfo>(text, source);
                    else if (type.contains("enum", Qt::CaseInsensitive))
                        info = std::make_unique<EnumPropertyInfo>(text, source);
                    else
                        refused.append(where + "type " + type);
                    if (info && info->name() != name)
                        refused.append(where + "named " + info->name());
                    built += info ? 1 : 0;
                } catch (const char *error) {
                    // Constructors throw C strings, as the constructionErrors rows show. Each one
                    // is recorded with the object and property it came from.
                    refused.append(where + error);
                }
            }
        }
    }
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
    // Guards against the walk silently finding too few settings.
    QVERIFY(built > 300);
}

VGR_TEST_MAIN(TstPropertyInfo)
#include "tst_propertyinfo.moc"
