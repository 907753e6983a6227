/*
 * Tests the validated field values of NMEA messages: the text each field sends, how received text
 * is accepted or refused, how validity runs out on a shared one-second timer, and how fields copy
 * and assign each other. FieldSet pairs each Q_PROPERTY pointer with a Q_CLASSINFO metadata string
 * under the same name. Its constructor passes itself to NmeaMessage::initializeProperties, and the
 * tests then reach the fields through the members or by name through field(). QtTest runs the
 * private slots in declared order, and noTimerBeforeTheFirstField depends on running first, before
 * any field value exists in the process.
 */
#include "nmea/msgddc.h"
#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

#include "vgrtestmain.h"

#include <QIntValidator>
#include <QTimer>

// Field values described by metadata, one per rule under test.
class FieldSet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *IntFixed2 MEMBER intFixed2)
    Q_PROPERTY(ValidatedIntProperty *IntFixed2Range MEMBER intFixed2Range)
    Q_PROPERTY(ValidatedIntProperty *IntFixed4 MEMBER intFixed4)
    Q_PROPERTY(ValidatedIntProperty *IntMax3 MEMBER intMax3)
    Q_PROPERTY(ValidatedIntProperty *IntMax7 MEMBER intMax7)
    Q_PROPERTY(ValidatedIntProperty *IntRange MEMBER intRange)
    Q_PROPERTY(ValidatedIntProperty *IntPlain MEMBER intPlain)
    Q_PROPERTY(ValidatedIntProperty *IntNotNull MEMBER intNotNull)
    Q_PROPERTY(ValidatedFloatProperty *Real6 MEMBER real6)
    Q_PROPERTY(ValidatedFloatProperty *Real4 MEMBER real4)
    Q_PROPERTY(ValidatedFloatProperty *RealFixed5 MEMBER realFixed5)
    Q_PROPERTY(ValidatedFloatProperty *RealNoDecimals MEMBER realNoDecimals)
    Q_PROPERTY(ValidatedFloatProperty *RealDigits MEMBER realDigits)
    Q_PROPERTY(ValidatedFloatProperty *RealRange MEMBER realRange)
    Q_PROPERTY(ValidatedStringProperty *Letter MEMBER letter)
    Q_PROPERTY(ValidatedStringProperty *LetterDefault MEMBER letterDefault)
    Q_PROPERTY(ValidatedStringProperty *Text MEMBER text)
    Q_CLASSINFO("IntFixed2", "type=int fixedLength=2")
    Q_CLASSINFO("IntFixed2Range", "type=int fixedLength=2 validator=0;8")
    Q_CLASSINFO("IntFixed4", "type=int fixedLength=4")
    Q_CLASSINFO("IntMax3", "type=int maxFieldLength=3")
    Q_CLASSINFO("IntMax7", "type=int maxFieldLength=7")
    Q_CLASSINFO("IntRange", "type=int validator=10;99")
    Q_CLASSINFO("IntPlain", "type=int")
    Q_CLASSINFO("IntNotNull", "type=int canBeNullField=false")
    Q_CLASSINFO("Real6", "type=float fixedDigitsBeforePoint=6")
    Q_CLASSINFO("Real4", "type=float fixedDigitsBeforePoint=4")
    Q_CLASSINFO("RealFixed5", "type=float fixedLength=5")
    Q_CLASSINFO("RealNoDecimals", "type=float sendDecimals=0")
    Q_CLASSINFO("RealDigits", "type=float fixedDigitsBeforePoint=2 leastDecimalsReceived=1")
    Q_CLASSINFO("RealRange", "type=float validator=0;1000")
    Q_CLASSINFO("Letter", "type=string validator=[NS]{1,1} fixedLength=1")
    Q_CLASSINFO("LetterDefault",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("Text", "type=string")

public:
    // The member pointers stay null until this call builds them from the class info; the ageing
    // count later grows by 17 for each FieldSet, one per declared property.
    FieldSet() { NmeaMessage::initializeProperties(this); }

    ValidatedProperty *field(const char *name) const
    {
        // The property holds the derived pointer type and value<ValidatedProperty *>() gives the
        // common base; a name with no property gives an invalid variant and so a null pointer.
        return property(name).value<ValidatedProperty *>();
    }

    // Each member is named as MEMBER by the Q_PROPERTY whose name keys its Q_CLASSINFO metadata.
    ValidatedIntProperty *intFixed2 = nullptr;
    ValidatedIntProperty *intFixed2Range = nullptr;
    ValidatedIntProperty *intFixed4 = nullptr;
    ValidatedIntProperty *intMax3 = nullptr;
    ValidatedIntProperty *intMax7 = nullptr;
    ValidatedIntProperty *intRange = nullptr;
    ValidatedIntProperty *intPlain = nullptr;
    ValidatedIntProperty *intNotNull = nullptr;
    ValidatedFloatProperty *real6 = nullptr;
    ValidatedFloatProperty *real4 = nullptr;
    ValidatedFloatProperty *realFixed5 = nullptr;
    ValidatedFloatProperty *realNoDecimals = nullptr;
    ValidatedFloatProperty *realDigits = nullptr;
    ValidatedFloatProperty *realRange = nullptr;
    ValidatedStringProperty *letter = nullptr;
    ValidatedStringProperty *letterDefault = nullptr;
    ValidatedStringProperty *text = nullptr;
};

class TstValidatedProperty : public QObject
{
    Q_OBJECT

private slots:
    void noTimerBeforeTheFirstField();
    void textForSending_data();
    void textForSending();
    void receivedText_data();
    void receivedText();
    void ageing_data();
    void ageing();
    void ageingOnTheSharedTimer();
    void tickInsideAReceiverAgesEveryField();
    void setValidRestartsTheAge();
    void assignFromInvalidSource();
    void copyFromTakesOverTheRange();
    void fieldsComeAndGoWithoutTrace();
};

void TstValidatedProperty::noTimerBeforeTheFirstField()
{
    // Holds only while no field value has been made earlier in the process: the shared timer comes
    // with the first one, runs at 1000 ms and has no parent, so it is not deleted with any field
    // or owner.
    QVERIFY(!ValidatedProperty::validityTimer());
    FieldSet fields;
    QTimer *timer = ValidatedProperty::validityTimer();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!timer->parent());
}

void TstValidatedProperty::textForSending_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    // Fixed length pads with zeros after the sign but does not cut an integer: 7 gives "07", -7
    // gives "-07", 123 stays "123" and INT_MIN keeps all ten digits.
    QTest::newRow("int padded") << "IntFixed2" << QVariant(7) << "07";
    QTest::newRow("int negative padded") << "IntFixed2" << QVariant(-7) << "-07";
    QTest::newRow("int longer not cut") << "IntFixed2" << QVariant(123) << "123";
    QTest::newRow("int plain negative") << "IntPlain" << QVariant(-7) << "-7";
    QTest::newRow("int smallest") << "IntFixed2" << QVariant(INT_MIN) << "-2147483648";
    // These float fields send one rounded decimal: 5.27 with six digits before the point gives
    // "000005.3", and -12.46 with four gives "-0012.5", the sign ahead of the zeros.
    QTest::newRow("real six digits") << "Real6" << QVariant(5.27) << "000005.3";
    QTest::newRow("real four digits") << "Real4" << QVariant(5930.46) << "5930.5";
    QTest::newRow("real four digits negative") << "Real4" << QVariant(-12.46) << "-0012.5";
    QTest::newRow("real fixed length") << "RealFixed5" << QVariant(123.46) << "123.5";
    QTest::newRow("real fixed length negative") << "RealFixed5" << QVariant(-123.46) << "-123.5";
    // With fixedLength=5 the decimals give way to fit: 12345.6 already has five digits and is sent
    // as "12345", while 123.46 keeps one decimal as "123.5".
    QTest::newRow("real fixed length cut") << "RealFixed5" << QVariant(12345.6) << "12345";
    QTest::newRow("real no decimals") << "RealNoDecimals" << QVariant(12.4) << "12";
    QTest::newRow("text") << "Letter" << QVariant("N") << "N";
    // Invalid values: a nullable field sends nothing, one with a default sends "V", and one with
    // canBeNullField=false sends "0".
    QTest::newRow("invalid nullable") << "IntFixed2" << QVariant() << "";
    QTest::newRow("invalid with default") << "LetterDefault" << QVariant() << "V";
    QTest::newRow("invalid not nullable") << "IntNotNull" << QVariant() << "0";
}

void TstValidatedProperty::textForSending()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    FieldSet fields;
    ValidatedProperty *target = fields.field(qPrintable(field));
    // A row without a value tests the invalid field instead of setting one.
    if (value.isValid()) {
        // qobject_cast picks the setter of the field's kind; the string cast comes last and takes
        // every other row as a string field.
        if (auto *integer = qobject_cast<ValidatedIntProperty *>(target))
            integer->setValue(value.toInt());
        else if (auto *real = qobject_cast<ValidatedFloatProperty *>(target))
            real->setValue(value.toDouble());
        else
            qobject_cast<ValidatedStringProperty *>(target)->setValue(value.toString());
    } else {
        target->setValid(false);
    }
    QCOMPARE(target->toString(), text);
    // toVariant carries the same text as a QString, so both ways of sending agree.
    QCOMPARE(target->toVariant(), QVariant(text));
}

// In these rows fromString returns 0 when the text is stored, 1 for empty text on a nullable
// field, 2 when the validator or the number conversion refuses it, and 3 when a length rule fails.
void TstValidatedProperty::receivedText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    // The field text after a stored value; empty when nothing may change.
    QTest::addColumn<QString>("stored");
    QTest::newRow("in range") << "IntFixed2Range"
                              << "07" << 0 << "07";
    QTest::newRow("too short") << "IntFixed2"
                               << "7" << 3 << "";
    QTest::newRow("eight digits") << "IntMax7"
                                  << "12345678" << 3 << "";
    QTest::newRow("fixed four") << "IntFixed4"
                                << "1234" << 0 << "1234";
    // Length rules do not count a minus sign: "-1234" passes fixedLength=4 and "-999" passes
    // maxFieldLength=3.
    QTest::newRow("fixed four negative") << "IntFixed4"
                                         << "-1234" << 0 << "-1234";
    QTest::newRow("fixed four short") << "IntFixed4"
                                      << "123" << 3 << "";
    // A plus sign is counted, so "+1234" has five characters and fails fixedLength=4.
    QTest::newRow("plus sign counts") << "IntFixed4"
                                      << "+1234" << 3 << "";
    QTest::newRow("max three") << "IntMax3"
                               << "999" << 0 << "999";
    QTest::newRow("max three negative") << "IntMax3"
                                        << "-999" << 0 << "-999";
    QTest::newRow("max three long") << "IntMax3"
                                    << "1000" << 3 << "";
    QTest::newRow("max three long negative") << "IntMax3"
                                             << "-1000" << 3 << "";
    // validator=10;99 refuses "1", which could only begin a number in range, and "100" above it,
    // both with 2.
    QTest::newRow("intermediate") << "IntRange"
                                  << "1" << 2 << "";
    QTest::newRow("above range") << "IntRange"
                                 << "100" << 2 << "";
    QTest::newRow("real digits") << "Real4"
                                 << "5930.1" << 0 << "5930.1";
    // fixedDigitsBeforePoint=4 also binds received text: "530.1" has three digits and is refused.
    QTest::newRow("real digits short") << "Real4"
                                       << "530.1" << 3 << "";
    QTest::newRow("real decimals") << "RealDigits"
                                   << "12.5" << 0 << "12.5";
    QTest::newRow("real decimals negative") << "RealDigits"
                                            << "-12.5" << 0 << "-12.5";
    // With two digits before the point and leastDecimalsReceived=1, "2.5", "12" and "12." are each
    // refused with 3.
    QTest::newRow("real one digit") << "RealDigits"
                                    << "2.5" << 3 << "";
    QTest::newRow("real no point") << "RealDigits"
                                   << "12" << 3 << "";
    QTest::newRow("real point alone") << "RealDigits"
                                      << "12." << 3 << "";
    // Received text is read as a number and sent again with one decimal, so "999.25" reads back as
    // "999.3".
    QTest::newRow("real in range") << "RealRange"
                                   << "999.25" << 0 << "999.3";
    QTest::newRow("real below range") << "RealRange"
                                      << "-1" << 2 << "";
    // "1e2" is refused with 2 although 100 lies inside 0;1000.
    QTest::newRow("real exponent") << "RealRange"
                                   << "1e2" << 2 << "";
    QTest::newRow("letter") << "Letter"
                            << "N" << 0 << "N";
    QTest::newRow("wrong letter") << "Letter"
                                  << "X" << 2 << "";
    // String fields keep their text as received, leading and trailing blanks included.
    QTest::newRow("text kept as is") << "Text"
                                     << " a b " << 0 << " a b ";
    QTest::newRow("empty allowed") << "IntPlain"
                                   << "" << 1 << "";
    QTest::newRow("empty not allowed") << "IntNotNull"
                                       << "" << 2 << "";
    // A number field without validator refuses text that is no number
    // instead of storing 0 as a valid value.
    QTest::newRow("not a number") << "IntPlain"
                                  << "abc" << 2 << "";
    // 2147483648 is one past INT_MAX and refused; INT_MAX itself is accepted.
    QTest::newRow("beyond int") << "IntPlain"
                                << "2147483648" << 2 << "";
    QTest::newRow("largest int") << "IntPlain"
                                 << "2147483647" << 0 << "2147483647";
    QTest::newRow("real not a number") << "RealNoDecimals"
                                       << "x1" << 2 << "";
    QTest::newRow("real minus alone") << "RealNoDecimals"
                                      << "-" << 2 << "";
    // Converts, but is no value a field can carry.
    QTest::newRow("real nan") << "RealNoDecimals"
                              << "nan" << 2 << "";
    QTest::newRow("real infinite") << "RealNoDecimals"
                                   << "inf" << 2 << "";
    QTest::newRow("real negative infinite") << "RealNoDecimals"
                                            << "-inf" << 2 << "";
}

void TstValidatedProperty::receivedText()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, result);
    QFETCH(QString, stored);
    FieldSet fields;
    ValidatedProperty *target = fields.field(qPrintable(field));
    QSignalSpy changed(target, &ValidatedProperty::valueChanged);
    QCOMPARE(target->fromString(text), result);
    QCOMPARE(target->isValid(), result == 0);
    // One signal on acceptance and none on refusal, so receivers see no change for refused text.
    QCOMPARE(changed.count(), result == 0 ? 1 : 0);
    if (result == 0)
        QCOMPARE(target->toString(), stored);

    // A refused text leaves an earlier value and its validity alone.
    if (result != 0) {
        // fromVariant must give the same code for the same text.
        QVERIFY(target->fromVariant(QVariant(text)) == result);
        if (auto *integer = qobject_cast<ValidatedIntProperty *>(target)) {
            // Giving the field a valid 42 first shows that refused text leaves both the earlier
            // value and its validity.
            integer->setValue(42);
            QCOMPARE(integer->fromString(text), result);
            QCOMPARE(integer->getValue(), 42);
            QVERIFY(integer->isValid());
        }
    }
}

void TstValidatedProperty::ageing_data()
{
    // limit is how many ticks a value stays valid and lastValidTick the last tick it is valid at:
    // with 10 it is valid through tick 10 and invalid from 11, with 0 the first tick ends it, and
    // -1 never runs out, so it lasts all 30 ticks.
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("lastValidTick");
    QTest::newRow("default ten") << 10 << 10;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("never") << -1 << 30;
}

void TstValidatedProperty::ageing()
{
    QFETCH(int, limit);
    QFETCH(int, lastValidTick);
    QObject owner;
    // The last constructor argument is the tick limit; there is no validator here.
    ValidatedIntProperty value(&owner, nullptr, 0, 0, true, limit);
    value.setValue(5);
    QSignalSpy changed(&value, &ValidatedProperty::valueChanged);
    for (int tick = 1; tick <= 30; ++tick) {
        // Calling the counter slot by name ages this one value without going through the shared
        // timer.
        QMetaObject::invokeMethod(&value, "increaseValidityCounter");
        QCOMPARE(value.isValid(), tick <= lastValidTick);
        // One signal when the value runs out, none while it stays invalid.
        QCOMPARE(changed.count(), tick <= lastValidTick ? 0 : 1);
    }
    // Running out clears only validity; the stored 5 remains.
    QCOMPARE(value.getValue(), 5);
}

void TstValidatedProperty::ageingOnTheSharedTimer()
{
    MsgDdc lasting(QStringLiteral("II"));
    FieldSet fields;
    fields.intPlain->setValue(1);
    // 0 means every field of the sentence was accepted, so the message holds values before the
    // ticks start.
    QCOMPARE(lasting.deserializeParamaters("N,20,N,C"), 0);
    QTimer *timer = ValidatedProperty::validityTimer();
    // intPlain has the default limit of ten: valid before each of the eleven ticks and invalid
    // after the eleventh.
    for (int tick = 1; tick <= 11; ++tick) {
        QVERIFY(fields.intPlain->isValid());
        // Invoking timeout by name emits the timer's signal at once, ageing every connected field
        // without waiting for the interval.
        QMetaObject::invokeMethod(timer, "timeout");
    }
    QVERIFY(!fields.intPlain->isValid());
    // The dimming fields never run out.
    QVERIFY(lasting.BrightnessPercentage()->isValid());
}

// A receiver of valueChanged may run a nested event loop in which the timer
// ticks again; that tick ages every field value like any other.
void TstValidatedProperty::tickInsideAReceiverAgesEveryField()
{
    QObject owner;
    // With limit 1 steady runs out on its second tick; expiring, with limit 0, on its first.
    ValidatedIntProperty steady(&owner, nullptr, 0, 0, true, 1);
    ValidatedIntProperty expiring(&owner, nullptr, 0, 0, true, 0);
    steady.setValue(1);
    expiring.setValue(1);
    QTimer *timer = ValidatedProperty::validityTimer();
    int nested = 0;
    // The receiver runs one nested tick from inside valueChanged; the counter keeps it from
    // starting another.
    connect(&expiring, &ValidatedProperty::valueChanged, this, [&] {
        if (nested++ == 0)
            QMetaObject::invokeMethod(timer, "timeout");
    });
    // This outer tick ends expiring, whose signal runs the nested tick, so steady is aged twice in
    // all.
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(nested, 1);
    QVERIFY(!expiring.isValid());
    // Two ticks have passed for the steady value too.
    QVERIFY(!steady.isValid());
}

void TstValidatedProperty::setValidRestartsTheAge()
{
    FieldSet fields;
    ValidatedIntProperty *value = fields.intPlain;
    // After these ten ticks the value is at the end of its default limit but still valid.
    value->setValue(3);
    for (int tick = 0; tick < 10; ++tick)
        QMetaObject::invokeMethod(value, "increaseValidityCounter");
    QSignalSpy changed(value, &ValidatedProperty::valueChanged);
    value->setValid(true);
    value->setValue(3);
    // setValid(true) and setValue of the same 3 each send valueChanged, and the count starts
    // again: ten more ticks leave the value valid, where twenty in a row would not.
    QCOMPARE(changed.count(), 2);
    for (int tick = 0; tick < 10; ++tick)
        QMetaObject::invokeMethod(value, "increaseValidityCounter");
    QVERIFY(value->isValid());
}

void TstValidatedProperty::assignFromInvalidSource()
{
    FieldSet source;
    FieldSet target;
    target.real4->setValue(12.5);
    source.real4->setValid(false);
    source.real4->setSafe(false);
    QSignalSpy changed(target.real4, &ValidatedProperty::valueChanged);
    // An invalid, unsafe source passes its validity and safety to the target but not its value:
    // 12.5 stays, and one valueChanged is sent.
    target.real4->assignFrom(source.real4);
    QCOMPARE(target.real4->getValue(), 12.5);
    QVERIFY(!target.real4->isValid());
    QVERIFY(!target.real4->isSafe());
    QCOMPARE(changed.count(), 1);

    source.real4->setValue(7.0);
    // Once the source is valid its value 7.0 is taken too.
    target.real4->assignFrom(source.real4);
    QCOMPARE(target.real4->getValue(), 7.0);
    QVERIFY(target.real4->isValid());
    // Nothing is taken from another kind.
    target.real4->assignFrom(source.intPlain);
    QCOMPARE(target.real4->getValue(), 7.0);
}

void TstValidatedProperty::copyFromTakesOverTheRange()
{
    FieldSet first;
    FieldSet second;
    QObject owner;
    auto *wide = new QIntValidator(0, 500, &owner);
    // copyFrom gives first.intRange the value 250, the fixed length 3 and the wider 0..500 range,
    // so "400" is accepted there.
    ValidatedIntProperty source(&owner, wide, 3, 0, false, 10);
    source.setValue(250);
    first.intRange->copyFrom(&source);
    QCOMPARE(first.intRange->getValue(), 250);
    QCOMPARE(first.intRange->getFixedLength(), 3);
    QCOMPARE(first.intRange->toString(), QStringLiteral("250"));
    QCOMPARE(first.intRange->fromString("400"), 0);
    // The other field values of the class keep the range of their metadata.
    QCOMPARE(second.intRange->fromString("400"), 2);
    // A FieldSet built afterwards still gets the 10;99 range, so the copy left the metadata that
    // initializeProperties uses unchanged.
    QCOMPARE(FieldSet().intRange->fromString("400"), 2);

    FieldSet third;
    third.real6->setValue(1.0);
    third.real6->setSendDecimals(3);
    // Copying a float field also takes its six digits before the point and its three send
    // decimals: 1.0 is sent as "000001.000" from first.real4.
    first.real4->copyFrom(third.real6);
    QCOMPARE(first.real4->toString(), QStringLiteral("000001.000"));
}

void TstValidatedProperty::fieldsComeAndGoWithoutTrace()
{
    // The shared timer and its one connection come with the first field value.
    const FieldSet first;
    // Counts taken once the first field exists, so everything made below must bring them back to
    // these numbers.
    const int fieldsBefore = ValidatedProperty::ageingFieldCount();
    const int connectionsBefore = ValidatedProperty::validityTimerConnectionCount();
    {
        QList<QObject *> objects;
        for (int index = 0; index < 100; ++index)
            objects << new FieldSet << createMessage("SD", "GGA");
        // Each FieldSet adds 17 ageing fields and each GGA message 14, so 100 of each add 3100.
        QCOMPARE(ValidatedProperty::ageingFieldCount(), fieldsBefore + 100 * (17 + 14));
        // A field value deleted during a tick leaves the walk intact.
        auto *doomed = qobject_cast<FieldSet *>(objects.at(2));
        // doomed and survivor are set together, so both run out on the eleventh tick.
        doomed->intPlain->setValue(1);
        ValidatedIntProperty *survivor = qobject_cast<FieldSet *>(objects.at(0))->intPlain;
        survivor->setValue(1);
        connect(doomed->intPlain, &ValidatedProperty::valueChanged, this, [&] {
            // The receiver deletes its own FieldSet and, with the second takeAt(2), the message
            // that moved down into its place, in the middle of the timer's walk.
            delete objects.takeAt(2);
            delete objects.takeAt(2);
        });
        for (int tick = 0; tick < 11; ++tick)
            QMetaObject::invokeMethod(ValidatedProperty::validityTimer(), "timeout");
        // survivor is still aged on that tick although fields beside it were deleted.
        QVERIFY(!survivor->isValid());
        qDeleteAll(objects);
    }
    // Deleting every object removes their registrations and leaves the timer with the one
    // connection it had before.
    QCOMPARE(ValidatedProperty::ageingFieldCount(), fieldsBefore);
    QCOMPARE(ValidatedProperty::validityTimerConnectionCount(), connectionsBefore);
}

VGR_TEST_MAIN(TstValidatedProperty)
#include "tst_validatedproperty.moc"
