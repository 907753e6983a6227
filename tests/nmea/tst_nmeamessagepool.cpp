#include "demohandlerobjects.h"
#include "nmea/msggga.h"
#include "nmea/msgxdr.h"
#include "nmea/nmeafieldlayout.h"
#include "nmea/nmeahandler.h"
#include "nmea/nmeamessage.h"
#include "nmea/nmeamessagepool.h"
#include "nmea/validatedproperty.h"

#include "vgrtestmain.h"

#include <QRegularExpressionValidator>
#include <memory>

namespace {

const QString ggaParameters
    = QStringLiteral("123519.00,5930.1234,N,01045.6789,E,1,08,0.9,12.5,M,18.3,M,2.0,0042");

// Everything a field value shows of itself.
QString describe(const ValidatedProperty *field)
{
    return QStringLiteral("valid %1 safe %2 text \"%3\" length %4 default \"%5\"")
        .arg(field->isValid())
        .arg(field->isSafe())
        .arg(field->toVariant().toString())
        .arg(field->getFixedLength())
        .arg(field->defaultText());
}

// Marks every field of a message the way a handler or a parse could leave it.
void disturb(NmeaMessage *message)
{
    message->deserializeParamaters(QStringLiteral("1,2,3,4,5,6,7,8,9"));
    message->setAllFieldsSafe(false);
    for (ValidatedProperty *field : message->fields()) {
        field->setFixedLength(7);
        field->setDefaultText(QStringLiteral("X"));
        field->setValid(true);
    }
    message->setRawParameters(QStringLiteral("raw"));
    message->setSourcePort(QStringLiteral("Serial_2"));
    message->setSourceSfi(QStringLiteral("II0001"));
    message->setXTag(QStringLiteral("7"));
    message->setZTag(QStringLiteral("Nav"));
}

} // namespace

class TstNmeaMessagePool : public QObject
{
    Q_OBJECT

private slots:
    void reusedMessageIsFresh_data();
    void reusedMessageIsFresh();
    void changedRangeIsUndoneOnReuse();
    void addressOnLeaseGetsMessageOfItsOwn();
    void addressesWithoutClassGiveNothing();
    void hostileAddressesStayBounded();
    void leaseOutlivesPool();
    void xdrGroupsDoNotPileUp();
    void handlerKeepsCopiesOfReusedMessage();
    void fieldOwnership();
};

void TstNmeaMessagePool::reusedMessageIsFresh_data()
{
    QTest::addColumn<QString>("talker");
    QTest::addColumn<QString>("id");
    for (const bool proprietary : { false, true }) {
        const auto &table
            = proprietary ? NmeaMessage::proprietaryFactories() : NmeaMessage::standardFactories();
        const QString talker = proprietary ? NmeaMessage::proprietaryTalker() : "GP";
        for (auto entry = table.cbegin(); entry != table.cend(); ++entry)
            QTest::newRow(qPrintable(talker + entry.key())) << talker << entry.key();
    }
}

// Whatever a sentence and its handling left in the message, the next
// sentence of the address finds what a new message holds.
void TstNmeaMessagePool::reusedMessageIsFresh()
{
    QFETCH(QString, talker);
    QFETCH(QString, id);
    NmeaMessagePool pool;
    NmeaMessage *first = nullptr;
    {
        const NmeaMessagePool::Lease lease = pool.take(talker, id);
        QVERIFY(lease);
        first = lease.get();
        disturb(first);
    }
    const NmeaMessagePool::Lease lease = pool.take(talker, id);
    QCOMPARE(lease.get(), first);
    QCOMPARE(pool.size(), 1);

    const std::unique_ptr<NmeaMessage> fresh(createMessage(talker, id));
    QCOMPARE(lease->metaObject(), fresh->metaObject());
    QCOMPARE(lease->getTalker(), fresh->getTalker());
    QCOMPARE(lease->fields().size(), fresh->fields().size());
    for (int index = 0; index < fresh->fields().size(); ++index)
        QCOMPARE(describe(lease->fields().at(index)), describe(fresh->fields().at(index)));
    QCOMPARE(lease->getParameters(), fresh->getParameters());
    QCOMPARE(lease->buildSentence(), fresh->buildSentence());
    QVERIFY(lease->getSourcePort().isNull());
    QVERIFY(lease->getSourceSfi().isNull());
    QVERIFY(lease->getXTag().isNull());
    QVERIFY(lease->getZTag().isNull());
}

// A handler may give a field a range of its own (copyFrom); the next sentence
// is checked against the range of the metadata again.
void TstNmeaMessagePool::changedRangeIsUndoneOnReuse()
{
    NmeaMessagePool pool;
    const QString gga = "GGA";
    {
        const NmeaMessagePool::Lease lease = pool.take(u"GP", gga);
        auto *message = static_cast<MsgGga *>(lease.get());
        QIntValidator wideRange(0, 9999);
        ValidatedIntProperty wide(nullptr, &wideRange, 0, 0, true, 10);
        wide.setValue(5000);
        message->NumberOfSatellitesInUse()->copyFrom(&wide);
        message->NumberOfSatellitesInUse()->setFixedLength(0);
        QCOMPARE(message->NumberOfSatellitesInUse()->fromString("5000"), 0);
    }
    const NmeaMessagePool::Lease lease = pool.take(u"GP", gga);
    auto *message = static_cast<MsgGga *>(lease.get());
    QVERIFY(!message->NumberOfSatellitesInUse()->isValid());
    QCOMPARE(message->NumberOfSatellitesInUse()->fromString("5000"), 3);
    QCOMPARE(message->NumberOfSatellitesInUse()->fromString("31"), 2);
    QCOMPARE(message->NumberOfSatellitesInUse()->fromString("30"), 0);
}

// A handler whose signals lead to another sentence of the same address
// (a relay looping back) must not see its message change under it.
void TstNmeaMessagePool::addressOnLeaseGetsMessageOfItsOwn()
{
    NmeaMessagePool pool;
    const int fieldsBefore = ValidatedProperty::ageingFieldCount();
    NmeaMessagePool::Lease outer = pool.take(u"GP", u"GGA");
    QCOMPARE(outer->deserializeParamaters(ggaParameters), 0);
    NmeaMessage *kept = outer.get();
    {
        const NmeaMessagePool::Lease inner = pool.take(u"GP", u"GGA");
        QVERIFY(inner);
        QVERIFY(inner.get() != kept);
        QCOMPARE(inner->deserializeParamaters(QStringLiteral("000000.00,0000.0000,S")), 0);
        // Another talker is another address, kept for reuse as well.
        QVERIFY(pool.take(u"GN", u"GGA").get() != kept);
        QCOMPARE(pool.size(), 2);
    }
    QCOMPARE(static_cast<MsgGga *>(kept)->Latitude()->getValue(), 5930.1234);
    QCOMPARE(static_cast<MsgGga *>(kept)->NorthOrSouth()->getValue(), QString("N"));
    QCOMPARE(outer->getParameters(), ggaParameters);
    outer.release();
    QVERIFY(!outer);
    QCOMPARE(pool.take(u"GP", u"GGA").get(), kept);
    // The inner message went with its lease; the kept ones stay.
    const int perMessage = NmeaFieldLayout::of(&MsgGga::staticMetaObject).fieldCount();
    QCOMPARE(ValidatedProperty::ageingFieldCount(), fieldsBefore + 2 * perMessage);
}

void TstNmeaMessagePool::addressesWithoutClassGiveNothing()
{
    NmeaMessagePool pool;
    QVERIFY(!pool.take(u"GP", u"XYZ"));
    QVERIFY(!pool.take(u"PZVQ", u"GGA"));
    QVERIFY(!pool.take(u"GP", u"DPT1"));
    QCOMPARE(pool.size(), 0);
    const NmeaMessagePool::Lease proprietary = pool.take(u"PZVQ", u"DPT1");
    QCOMPARE(proprietary->metaObject()->className(), "MsgPzvqDpt1");
    QCOMPARE(pool.size(), 1);
}

// Talkers come from outside: a stream of ever new addresses must not make
// the pool grow without end, and every sentence still gets its message.
void TstNmeaMessagePool::hostileAddressesStayBounded()
{
    NmeaMessagePool pool;
    const int fieldsBefore = ValidatedProperty::ageingFieldCount();
    NmeaMessage *recent = nullptr;
    for (int index = 0; index < 3 * NmeaMessagePool::capacity; ++index) {
        const QString talker = QString(QChar(0x100 + index)) + QLatin1Char('P');
        const NmeaMessagePool::Lease lease = pool.take(talker, u"DPT");
        QVERIFY(lease);
        QCOMPARE(lease->getTalker(), talker);
        QCOMPARE(lease->deserializeParamaters(QStringLiteral("10.4,0.5,200")), 0);
        QVERIFY(pool.size() <= NmeaMessagePool::capacity);
        recent = lease.get();
    }
    QCOMPARE(pool.size(), NmeaMessagePool::capacity);
    // The address used last is still kept.
    QCOMPARE(
        pool.take(QString(QChar(0x100 + 3 * NmeaMessagePool::capacity - 1)) + 'P', u"DPT").get(),
        recent);
    const int perMessage = NmeaFieldLayout::of(recent->metaObject()).fieldCount();
    QCOMPARE(ValidatedProperty::ageingFieldCount(),
        fieldsBefore + NmeaMessagePool::capacity * perMessage);
}

void TstNmeaMessagePool::leaseOutlivesPool()
{
    const int fieldsBefore = ValidatedProperty::ageingFieldCount();
    NmeaMessagePool::Lease lease;
    {
        NmeaMessagePool pool;
        pool.take(u"GP", u"RMC");
        lease = pool.take(u"GP", u"GGA");
    }
    QCOMPARE(lease->deserializeParamaters(ggaParameters), 0);
    lease.release();
    QCOMPARE(ValidatedProperty::ageingFieldCount(), fieldsBefore);
}

void TstNmeaMessagePool::xdrGroupsDoNotPileUp()
{
    NmeaMessagePool pool;
    for (const char *draft : { "DRAFT1", "DRAFT2" }) {
        const NmeaMessagePool::Lease lease = pool.take(u"II", u"XDR");
        lease->deserializeParamaters(QStringLiteral("D,3.2,M,") + QLatin1String(draft));
        const auto *xdr = static_cast<const MsgXdr *>(lease.get());
        QCOMPARE(xdr->names(), QStringList(QLatin1String(draft)));
        QCOMPARE(xdr->values(), QList<float>({ 3.2f }));
    }
}

// Handlers copy what they keep: the store holds the first sentence's values
// while the message goes on to the next sentence.
void TstNmeaMessagePool::handlerKeepsCopiesOfReusedMessage()
{
    DemoNavigationStore store;
    NmeaHandler handler(&store, "GGA", false);
    NmeaMessagePool pool;
    NmeaMessage *first = nullptr;
    {
        const NmeaMessagePool::Lease lease = pool.take(u"GP", u"GGA");
        QCOMPARE(lease->deserializeParamaters(ggaParameters), 0);
        handler.handle(lease.get());
        first = lease.get();
    }
    const NmeaMessagePool::Lease lease = pool.take(u"GP", u"GGA");
    QCOMPARE(lease.get(), first);
    QCOMPARE(lease->deserializeParamaters(QStringLiteral("000000.00,0000.0000,S,,,1,03")), 0);
    QCOMPARE(store.m_Latitude->getValue(), 5930.1234);
    QCOMPARE(store.m_NorthOrSouth->getValue(), QString("N"));
    QVERIFY(store.m_Longitude->isValid());
    QCOMPARE(store.m_NumberOfSatellitesInUse->getValue(), 8);
}

// Message fields are no QObject children (nothing walks them) and go with
// the message; the fields of a store stay its children for the serializer.
void TstNmeaMessagePool::fieldOwnership()
{
    const int fieldsBefore = ValidatedProperty::ageingFieldCount();
    {
        MsgGga message("GP");
        QVERIFY(message.children().isEmpty());
        for (const ValidatedProperty *field : message.fields())
            QCOMPARE(field->parent(), nullptr);
        DemoNavigationStore store;
        QCOMPARE(store.children().size(), 9);
        QCOMPARE(store.m_Latitude->parent(), &store);
    }
    QCOMPARE(ValidatedProperty::ageingFieldCount(), fieldsBefore);
}

VGR_TEST_MAIN(TstNmeaMessagePool)
#include "tst_nmeamessagepool.moc"
