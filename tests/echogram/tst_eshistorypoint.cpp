/*
 * Checks the comma-separated history record. An ESHistoryPoint owns a timestamp part (date and
 * time) and a general-data part (fifteen values), and reads and writes them as seventeen fields in
 * that order. Every value carries a validity flag: reading sets the flag, and writing turns an
 * invalid value into an empty field. deserialize consumes fields from the front of the text it
 * gets and leaves the rest there. EsHistorySerializableClass holds up to 1500 points separated by
 * ';', optionally dropping the oldest when full, and the helpers walk the meta-object so every
 * property is checked without being named.
 */
#include "echogram/eshistorypoint.h"
#include "echogram/eshistoryserializableclass.h"

#include "vgrtestmain.h"

#include <QMetaProperty>

namespace {
// Every field of a read record is valid and differs from the others.
const QString filledRecord = QStringLiteral("01-01-2000,00-00-00-000,1.5,2.5,3.5,10,11,12,13.5,"
                                            "14.5,15,16.5,17.5,18.5,19,20,21");
// One '1' per field, for all seventeen fields.
const QString allValid = QStringLiteral("11111111111111111");

// Timestamp first, then general data, which is the order of the fields in the text.
QList<HistorySerializableClass *> parts(const ESHistoryPoint &point)
{
    return { point.timestamp(), point.generalData() };
}

// The raw content of the seventeen values, valid or not.
QString valuesText(const ESHistoryPoint &point)
{
    QStringList texts;
    for (HistorySerializableClass *part : parts(point)) {
        const QMetaObject *meta = part->metaObject();
        // Starts at 1 because property 0 is QObject's objectName, which is not a record field.
        for (int index = 1; index < meta->propertyCount(); ++index)
            texts.append(meta->property(index).read(part).toString());
    }
    return texts.join(QLatin1Char(','));
}

// One character per value: 1 valid, 0 invalid.
QString validityText(const ESHistoryPoint &point)
{
    QString text;
    for (HistorySerializableClass *part : parts(point)) {
        const QMetaObject *meta = part->metaObject();
        for (int index = 1; index < meta->propertyCount(); ++index)
            text += part->isPropertyValid(QLatin1String(meta->property(index).name()))
                ? QLatin1Char('1')
                : QLatin1Char('0');
    }
    return text;
}

// Gives "1,2,...,count"; since every field differs, the leftover text shows exactly where reading
// stopped.
QString fields(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list.append(QString::number(i));
    return list.join(QLatin1Char(','));
}
} // namespace

// A leaf whose metadata gives a default its property cannot take.
class BadDefaultPoint : public HistorySerializableClass
{
    Q_OBJECT
    Q_CLASSINFO("Count", "type=value name=Count isNumeric=true defaultValue=many")
    Q_PROPERTY(int Count MEMBER count)

public:
    // Starts at 3 so the test can see that a refused default leaves the property as it was.
    int count = 3;
};

class TstEsHistoryPoint : public QObject
{
    Q_OBJECT

private slots:
    void metadataOfTheValues_data();
    void metadataOfTheValues();
    void newPoint();
    void read_data();
    void read();
    void readingAnEmptyTextSetsNoFlagOfThePoint();
    void copiedRecordIsTheReadOne_data();
    void copiedRecordIsTheReadOne();
    void write_data();
    void write();
    void classInfoDefaults();
    void listForm_data();
    void listForm();
    void listHoldsAtMost1500Points();
};

void TstEsHistoryPoint::metadataOfTheValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("metadata");
    // Each row expects "type=value name=<name> " followed by these attributes; only BufferRange
    // adds a defaultValue.
    const QString depth = QStringLiteral("unit=m measurement=depth isNumeric=true changeable=true");
    const QString plain
        = QStringLiteral("unit=_ measurement=other isNumeric=true changeable=false");
    const QString decibel
        = QStringLiteral("unit=dB measurement=other isNumeric=true changeable=false");
    const struct
    {
        const char *name;
        int type;
        QString tail;
    } rows[] = {
        { "DepthBlwTransducer", QMetaType::Double, depth },
        { "DepthBlwKeel", QMetaType::Double, depth },
        { "DepthBlwSurface", QMetaType::Double, depth },
        { "BufferRange", QMetaType::Int, depth + QStringLiteral(" defaultValue=99999999") },
        { "CalculatedNoiseLevel", QMetaType::Int, plain },
        { "TestNoiseLevel", QMetaType::Int, plain },
        { "BestSnr", QMetaType::Double, decibel },
        { "BestRms", QMetaType::Double, plain },
        { "BestIndex", QMetaType::Int, plain },
        { "SnrPowCorrection", QMetaType::Double, decibel },
        { "MinSnr", QMetaType::Double, decibel },
        { "NoiseRmsForSnr", QMetaType::Double, plain },
        { "CalculatedStartingIndex", QMetaType::Int, plain },
        { "BottomIndex", QMetaType::Int, plain },
        { "BottomDetectionWindowWidth", QMetaType::Int, plain },
    };
    for (const auto &row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.type
                                << QStringLiteral("type=value name=") + QLatin1String(row.name)
                + QLatin1Char(' ') + row.tail;
    }
}

// Property k + 1 is described by class-info entry k, in the record's order.
void TstEsHistoryPoint::metadataOfTheValues()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, metadata);
    const QMetaObject &meta = GeneralHistoryDataPoint::staticMetaObject;
    const int row = meta.indexOfClassInfo(qPrintable(name));
    QVERIFY(row >= 0);
    QCOMPARE(QString::fromLatin1(meta.property(row + 1).name()), name);
    QCOMPARE(meta.property(row + 1).userType(), type);
    QCOMPARE(QString::fromLatin1(meta.classInfo(row).value()), metadata);
}

void TstEsHistoryPoint::newPoint()
{
    ESHistoryPoint point;
    QVERIFY(point.timestamp()->parent() == &point);
    QVERIFY(point.generalData()->parent() == &point);
    QVERIFY(point.timestamp()->DateStamp().isNull());
    // Date fields start empty and numbers start at 0, except BufferRange at 99999999, and all
    // seventeen values start invalid.
    QCOMPARE(valuesText(point), QStringLiteral(",,0,0,0,99999999,0,0,0,0,0,0,0,0,0,0,0"));
    QCOMPARE(validityText(point), QStringLiteral("00000000000000000"));
    QVERIFY(!point.isPropertyValid(QStringLiteral("timestamp")));
    QVERIFY(!point.isPropertyValid(QStringLiteral("generalData")));
    // Both part types must be registered with the meta-type system under these names.
    QVERIFY(QMetaType::type("HistoryDatetimePoint*") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("GeneralHistoryDataPoint") != QMetaType::UnknownType);
    // Never written before: every field empty, no trailing separator.
    QCOMPARE(point.serializeWithoutLineBreaks(), QString(16, QLatin1Char(',')));

    // A copy of the family's base takes the object name only.
    point.setObjectName(QStringLiteral("line"));
    const HistorySerializableClass copy(point);
    QCOMPARE(copy.objectName(), QStringLiteral("line"));
    // The copy takes no parent and no validity flags.
    QVERIFY(!copy.parent());
    QVERIFY(!copy.isPropertyValid(QStringLiteral("timestamp")));

    // Fifteen values plus objectName; the timestamp class below has DateStamp, TimeStamp and
    // objectName.
    QCOMPARE(GeneralHistoryDataPoint::staticMetaObject.propertyCount(), 16);
    const QMetaObject &dates = HistoryDatetimePoint::staticMetaObject;
    QCOMPARE(dates.propertyCount(), 3);
    QCOMPARE(QString::fromLatin1(dates.classInfo(0).value()),
        QStringLiteral("type=value name=DateStamp isNumeric=false defaultValue=00-00-0000"));
    QCOMPARE(QString::fromLatin1(dates.classInfo(1).value()),
        QStringLiteral("type=value name=TimeStamp isNumeric=false defaultValue=00-00-00-000"));
}

// Every row starts from filledRecord, whose values all differ, so a value the text does not
// rewrite shows filledRecord's content, and the validity string tells kept values from new ones.
// result is true only when the text reaches past the two timestamp fields, and rest is what
// deserialize leaves behind.
void TstEsHistoryPoint::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("validity");

    const QString kept
        = QStringLiteral("1.5,2.5,3.5,10,11,12,13.5,14.5,15,16.5,17.5,18.5,19,20,21");
    // The empty field keeps 1.5 while the fields after it are still read; "9.0" shows as 9 because
    // valuesText prints the double's own text.
    QTest::newRow("empty depth field")
        << "05-03-2019,12-00-00-000,,8.5,9.0,50,0,0,0,0,0,0,0,0,0,0,0" << true << QString()
        << "05-03-2019,12-00-00-000,1.5,8.5,9,50,0,0,0,0,0,0,0,0,0,0,0"
        << "11011111111111111";
    QTest::newRow("seventeen fields") << "05-03-2019,12-00-00-000,12.35,-3,0,50,1,2,3.25,4,5,6,7,8,"
                                         "9,10,11"
                                      << true << QString()
                                      << "05-03-2019,12-00-00-000,12.35,-3,0,50,1,2,3.25,4,5,6,7,8,"
                                         "9,10,11"
                                      << allValid;
    // Without a value field the read fails, yet the date and time are still taken and marked
    // valid.
    QTest::newRow("date and time only") << "05-03-2019,12-00-00-000" << false << QString()
                                        << "05-03-2019,12-00-00-000," + kept << "11000000000000000";
    QTest::newRow("date, time and three values")
        << "05-03-2019,12-00-00-000,4,5,6" << true << QString()
        << "05-03-2019,12-00-00-000,4,5,6,10,11,12,13.5,14.5,15,16.5,17.5,18.5,19,20,21"
        << "11111000000000000";
    // An empty text or empty fields leave the old date in place but mark it invalid.
    QTest::newRow("empty text") << "" << false << QString() << "01-01-2000,00-00-00-000," + kept
                                << "00000000000000000";
    QTest::newRow("one field") << "05-03-2019" << false << QString()
                               << "05-03-2019,00-00-00-000," + kept << "10000000000000000";
    QTest::newRow("two empty fields")
        << "," << false << QString() << "01-01-2000,00-00-00-000," + kept << "00000000000000000";
    // Sixteen fields reach every value but the last, which keeps 21 and is invalid, and the read
    // still succeeds.
    QTest::newRow("sixteen fields") << fields(16) << true << QString()
                                    << fields(16) + QStringLiteral(",21") << "11111111111111110";
    // Exactly seventeen fields are taken; the remaining text starts after field 17's separator.
    QTest::newRow("twenty fields")
        << fields(20) << true << QStringLiteral("18,19,20") << fields(17) << allValid;
    QTest::newRow("1000 fields") << fields(1000) << true << fields(1000).section(',', 17)
                                 << fields(17) << allValid;
    // Text that is not a number and values that are not finite (nan, inf, -nan, and 1e999, which
    // overflows) are all refused. Among the values, only 2, 3 and the fields from 4 on convert.
    QTest::newRow("letters and nan in numbers")
        << "05-03-2019,12-00-00-000,abc,nan,inf,1e999,x,2,-nan,3,4,5,6,7,8,9,10" << true
        << QString() << "05-03-2019,12-00-00-000,1.5,2.5,3.5,10,11,2,13.5,3,4,5,6,7,8,9,10"
        << "11000001011111111";
    // Integer fields refuse 8.5, values outside the 32-bit int range and the hex form 0x10,
    // keeping 10, 11, 12 and 15. A double field takes 1e308, written back as 1e+308, and " 7"
    // converts despite its leading space. Date and time fields take any text, here "d" and "t".
    QTest::newRow("numbers that do not fit their type")
        << "d,t,1,2,3,8.5,2147483648,-2147483649,1e308,4,0x10,1,1,1, 7,1,1" << true << QString()
        << "d,t,1,2,3,10,11,12,1e+308,4,15,1,1,1,7,1,1"
        << "11111000110111111";
    // A hundred thousand nines overflow a double, so the first value is refused and keeps 1.5,
    // while the next field is still read.
    QTest::newRow("text of 100 kB in one field")
        << "d,t," + QString(100000, QLatin1Char('9')) + ",1" << true << QString()
        << "d,t,1.5,1,3.5,10,11,12,13.5,14.5,15,16.5,17.5,18.5,19,20,21"
        << "11010000000000000";
}

// Fields are taken from the front; an empty field, a field that does not
// convert and a field that the text does not reach leave the value as it
// was and mark it invalid.
void TstEsHistoryPoint::read()
{
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(QString, rest);
    QFETCH(QString, values);
    QFETCH(QString, validity);

    ESHistoryPoint point;
    QString filled = filledRecord;
    // filledRecord makes every value valid and is consumed entirely.
    QVERIFY(point.deserialize(filled));
    QVERIFY(filled.isEmpty());
    QCOMPARE(validityText(point), allValid);

    QCOMPARE(point.deserialize(text), result);
    QCOMPARE(text, rest);
    QCOMPARE(valuesText(point), values);
    QCOMPARE(validityText(point), validity);
    // The part flags set by the first read stay set whatever the second text holds, including an
    // empty one.
    QVERIFY(point.isPropertyValid(QStringLiteral("timestamp")));
    QVERIFY(point.isPropertyValid(QStringLiteral("generalData")));
}

void TstEsHistoryPoint::copiedRecordIsTheReadOne_data()
{
    // Reuses the read rows; only their text column is fetched.
    read_data();
}

// A line read once and copied into the slots of several stores: each slot
// must hold what reading the text into it would have made of it, and a
// value the text leaves invalid keeps the slot's own content, not the one
// of the record it was copied from.
void TstEsHistoryPoint::copiedRecordIsTheReadOne()
{
    QFETCH(QString, text);

    const QString slotBefore
        = QStringLiteral("07-08-2020,01-02-03-004,41.5,42.5,43.5,44,45,46,47.5,48.5,49,50.5,"
                         "51.5,52.5,53,54,55");
    // slotBefore differs from filledRecord in every value, so any value carried over from source
    // instead of kept by the slot shows in the comparison.
    ESHistoryPoint read;
    ESHistoryPoint copied;
    for (ESHistoryPoint *slot : { &read, &copied }) {
        QString before = slotBefore;
        slot->deserialize(before);
    }
    ESHistoryPoint source;
    QString filled = filledRecord;
    source.deserialize(filled);

    QString readText = text;
    read.deserialize(readText);
    QString sourceText = text;
    source.deserialize(sourceText);
    // source was read over filledRecord, so its invalid values hold filledRecord's content, which
    // copied must not take.
    copied.copyRecordFrom(source);

    QCOMPARE(valuesText(copied), valuesText(read));
    QCOMPARE(validityText(copied), validityText(read));
    for (const QString &part : { QStringLiteral("timestamp"), QStringLiteral("generalData") })
        QCOMPARE(copied.isPropertyValid(part), read.isPropertyValid(part));
}

void TstEsHistoryPoint::readingAnEmptyTextSetsNoFlagOfThePoint()
{
    ESHistoryPoint point;
    QString text;
    // A new point has both part flags clear, and reading an empty text leaves them clear.
    QVERIFY(!point.deserialize(text));
    QVERIFY(!point.isPropertyValid(QStringLiteral("timestamp")));
    QVERIFY(!point.isPropertyValid(QStringLiteral("generalData")));

    // Date and time only: the values' part stays as it was.
    text = QStringLiteral("05-03-2019,12-00-00-000");
    QVERIFY(!point.deserialize(text));
    QVERIFY(point.isPropertyValid(QStringLiteral("timestamp")));
    QVERIFY(!point.isPropertyValid(QStringLiteral("generalData")));
    QCOMPARE(validityText(point), QStringLiteral("11000000000000000"));
}

void TstEsHistoryPoint::write_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    // Doubles are written with one decimal, so the 1 and 6 of the input text come out as 1.0 and
    // 6.0; integers are written plainly.
    const QString record
        = QStringLiteral("05-03-2019,12-00-00-000,12.4,10.9,13.1,50,3,0,18.2,7.5,112,1.0,6.0,2.3,"
                         "40,205,12");
    QTest::newRow("as read") << QString() << QVariant() << record;
    // Setting 12.35 leaves the written text at 12.4, so the value is rounded to one decimal when
    // written.
    QTest::newRow("12.35 through single precision")
        << QStringLiteral("DepthBlwTransducer") << QVariant(12.35) << record;
    QString negative = record;
    negative.replace(QStringLiteral("12.4,10.9"), QStringLiteral("12.4,-100.0"));
    QTest::newRow("-100.0") << QStringLiteral("DepthBlwKeel") << QVariant(-100.0) << negative;
    QString invalid = record;
    invalid.replace(QStringLiteral(",10.9,"), QStringLiteral(",,"));
    // An invalid value is written as an empty field with both separators kept, so the record still
    // has seventeen fields.
    QTest::newRow("invalid value between two valid ones")
        << QStringLiteral("DepthBlwKeel") << QVariant() << invalid;
    QString whole = record;
    whole.replace(QStringLiteral(",3,0,"), QStringLiteral(",-7,0,"));
    QTest::newRow("negative integer")
        << QStringLiteral("CalculatedNoiseLevel") << QVariant(-7) << whole;
}

// A parentless point: the record text without a trailing separator, and
// with line breaks the same followed by ";".
void TstEsHistoryPoint::write()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QString, expected);

    ESHistoryPoint point;
    QString text = QStringLiteral(
        "05-03-2019,12-00-00-000,12.4,10.9,13.1,50,3,0,18.2,7.5,112,1,6,2.3,40,205,12");
    QVERIFY(point.deserialize(text));
    // A valid QVariant sets the property, and an empty one with a name clears just that property's
    // flag; the first row changes nothing.
    if (value.isValid())
        QVERIFY(point.generalData()->setProperty(qPrintable(property), value));
    else if (!property.isEmpty())
        point.generalData()->setPropertyValid(property, false);

    QCOMPARE(point.serializeWithoutLineBreaks(), expected);
    QCOMPARE(point.serializeWithLineBreaks(), expected + QLatin1Char(';'));
    // A plain serialize ends with a comma instead.
    QCOMPARE(point.serialize(), expected + QLatin1Char(','));

    // Read back, the text gives the same record.
    ESHistoryPoint copy;
    QString again = expected;
    QVERIFY(copy.deserialize(again));
    QCOMPARE(copy.serializeWithoutLineBreaks(), expected);
}

void TstEsHistoryPoint::classInfoDefaults()
{
    ESHistoryPoint point;
    // Each property takes the defaultValue from its class info: the dates become 00-00-0000 and
    // 00-00-00-000 and BufferRange becomes 99999999, while values without a default show 0.
    point.applyClassInfoDefaults();
    QCOMPARE(valuesText(point),
        QStringLiteral("00-00-0000,00-00-00-000,0,0,0,99999999,0,0,0,0,0,0,"
                       "0,0,0,0,0"));

    BadDefaultPoint bad;
    bool thrown = false;
    // A default that does not convert to the property's type throws a C string, and the property
    // keeps its value.
    try {
        bad.applyClassInfoDefaults();
    } catch (const char *text) {
        thrown = QByteArray(text) == "Incorrect defaultValue for serializable class property";
    }
    QVERIFY(thrown);
    QCOMPARE(bad.count, 3);
}

void TstEsHistoryPoint::listForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("withoutLineBreaks");
    QTest::addColumn<QString>("withLineBreaks");

    const QString first = QStringLiteral("05-03-2019,12-00-00-000,1.0,2.0,3.0,50,0,0,0.0,0.0,0,"
                                         "0.0,0.0,0.0,0,0,0");
    const QString second = QString(first).replace(QStringLiteral("12-00"), QStringLiteral("13-00"));
    const QString nextDay
        = QString(first).replace(QStringLiteral("05-03"), QStringLiteral("06-03"));
    // Each record ends with ';' in both forms. With line breaks, a newline follows the ';', and
    // when the next record has a different date an empty line follows as well, in either
    // direction.
    QTest::newRow("one record") << first << 1 << first + ';' << first + ';';
    QTest::newRow("same day") << first + ';' + second << 2 << first + ';' + second + ';'
                              << first + ";\n" + second + ';';
    QTest::newRow("new day after an empty line")
        << first + ';' + nextDay + ';' + second << 3 << first + ';' + nextDay + ';' + second + ';'
        << first + ";\n\n" + nextDay + ";\n\n" + second + ';';
    // A record of three fields still makes a point, written with its fourteen missing values as
    // empty fields.
    QTest::newRow("short record") << QStringLiteral("05-03-2019,12-00-00-000,1.0") << 1
                                  << QStringLiteral("05-03-2019,12-00-00-000,1.0,,,,,,,,,,,,,,;")
                                  << QStringLiteral("05-03-2019,12-00-00-000,1.0,,,,,,,,,,,,,,;");
}

void TstEsHistoryPoint::listForm()
{
    QFETCH(QString, text);
    QFETCH(int, points);
    QFETCH(QString, withoutLineBreaks);
    QFETCH(QString, withLineBreaks);

    EsHistorySerializableClass list;
    QVERIFY(list.deserialize(text));
    QCOMPARE(list.historyPointsList().size(), points);
    // Every point read is parented to the list.
    for (ESHistoryPoint *point : list.historyPointsList())
        QVERIFY(point->parent() == &list);
    QCOMPARE(list.serializeWithoutLineBreaks(), withoutLineBreaks);
    QCOMPARE(list.serializeWithLineBreaks(), withLineBreaks);
    // A plain serialize keeps the mode last set.
    QCOMPARE(list.serialize(), withLineBreaks + QLatin1Char(','));

    // Reading an empty text succeeds and empties the list.
    QString empty;
    QVERIFY(list.readHistoryPoints(empty));
    QVERIFY(list.historyPointsList().isEmpty());
}

void TstEsHistoryPoint::listHoldsAtMost1500Points()
{
    const QString record = QStringLiteral("05-03-2019,12-00-00-000,1,2,3,50,0,0,0,0,0,0,0,0,0,0,0");
    QStringList records;
    for (int i = 0; i < 1600; ++i)
        records.append(record);
    EsHistorySerializableClass list;
    // 1600 copies of one record, separated by ';'.
    QString text = records.join(QLatin1Char(';'));
    QVERIFY(list.deserialize(text));
    // Reading stops at 1500 points and still reports success.
    QCOMPARE(list.historyPointsList().size(), 1500);
    // The fields of the records beyond the last point stay in the text.
    QCOMPARE(text.count(QLatin1Char(',')), 100 * 17 - 1);

    // Without discarding, a full list takes no new point; the call returns 1500 and the size stays
    // the same.
    QCOMPARE(list.appendHistoryPoint(record), 1500);
    QCOMPARE(list.historyPointsList().size(), 1500);

    ESHistoryPoint *oldest = list.historyPointsList().first();
    list.setDiscardOldestWhenFull(true);
    // With discarding on, the oldest point is dropped and the new one appended, even from a text
    // of only two fields. The call returns 0 here and 1 for the next full record.
    QCOMPARE(list.appendHistoryPoint(QStringLiteral("06-03-2019,12")), 0);
    QCOMPARE(list.historyPointsList().size(), 1500);
    QVERIFY(!list.historyPointsList().contains(oldest));
    QCOMPARE(
        list.historyPointsList().last()->timestamp()->DateStamp(), QStringLiteral("06-03-2019"));
    QCOMPARE(list.appendHistoryPoint(record), 1);

    // clearHistoryPoints empties the list.
    list.clearHistoryPoints();
    QVERIFY(list.historyPointsList().isEmpty());
}

VGR_TEST_MAIN(TstEsHistoryPoint)
#include "tst_eshistorypoint.moc"
