/*
 * Tests a registry that files NMEA handlers by sentence id in a standard table and a proprietary
 * table, and finds them again by talker and id. TestRegistry hands the base constructor a callback
 * that creates and registers its handlers. The callback stores each pointer in the
 * RegisteredHandlers base, so the tests can compare lookup results against the exact objects
 * filed. The tests check lookups, the handler list and its order, replacement of a duplicate id,
 * QObject ownership, an empty registry and the shared instance.
 */
#include "nmea/nmeahandler.h"
#include "nmea/nmeahandlercontainer.h"

#include "vgrtestmain.h"

namespace {
// The handlers a test registry filed; constructed before the registry runs
// its registration.
struct RegisteredHandlers
{
    NmeaHandler *gga = nullptr;
    // The SRP handler filed first; a later SRP handler under the same id takes its place in the
    // lookup.
    NmeaHandler *firstSrp = nullptr;
    NmeaHandler *srp = nullptr;
    NmeaHandler *pair = nullptr;
    NmeaHandler *standardDat = nullptr;
    NmeaHandler *proprietaryDat = nullptr;
};

// A registry filled with plain handlers, one of them filed twice under one
// id and one id in both tables.
class TestRegistry : public RegisteredHandlers, public NmeaHandlerContainer
{
public:
    // The lambda writes into RegisteredHandlers members while the base constructor is still
    // running; this is sound only because RegisteredHandlers is listed first among the bases and
    // so is already constructed. The order of the calls matters: SRP is filed twice so the later
    // one wins, and DAT is filed once in each table.
    TestRegistry()
        : NmeaHandlerContainer([this](NmeaHandlerContainer *registry) {
            gga = add(registry, "GGA", false);
            firstSrp = add(registry, "SRP", false);
            pair = add(registry, "PAIR", true);
            standardDat = add(registry, "DAT", false);
            proprietaryDat = add(registry, "DAT", true);
            srp = add(registry, "SRP", false);
        })
    { }

private:
    // Static: the registration runs inside the base constructor, before this
    // class is constructed, so no member function of it may be called then.
    static NmeaHandler *add(NmeaHandlerContainer *registry, const QString &id, bool proprietary)
    {
        // The registry is passed to the handler, and handlerList expects it to become the
        // handler's QObject parent.
        auto *handler = new NmeaHandler(nullptr, id, false, registry, proprietary);
        // Naming registerHandler through TestRegistry yields a member pointer that can be applied
        // to the plain NmeaHandlerContainer pointer the callback receives.
        const auto file = &TestRegistry::registerHandler;
        (registry->*file)(handler);
        return handler;
    }
};

// Its registration callback files nothing, so both tables stay empty.
class EmptyRegistry : public NmeaHandlerContainer
{
public:
    EmptyRegistry() : NmeaHandlerContainer([](NmeaHandlerContainer *) {}) { }
};
} // namespace

class TstNmeaHandlerContainer : public QObject
{
    Q_OBJECT

private slots:
    void findHandler_data();
    void findHandler();
    void handlerList();
    void emptyRegistry();
    void oneInstance();
};

// The found column is the talker plus id the handler reports, and an empty value means no handler
// is expected. A standard id matches under any two-letter talker and under an empty one. The exact
// talker PZVQ selects the proprietary table only, and matching is case-sensitive and needs the
// exact length.
void TstNmeaHandlerContainer::findHandler_data()
{
    QTest::addColumn<QString>("talker");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("found");

    QTest::newRow("GGA from SD") << "SD"
                                 << "GGA"
                                 << "GGA";
    QTest::newRow("GGA from GP") << "GP"
                                 << "GGA"
                                 << "GGA";
    QTest::newRow("GGA without talker") << ""
                                        << "GGA"
                                        << "GGA";
    QTest::newRow("GGA from II") << "II"
                                 << "GGA"
                                 << "GGA";
    QTest::newRow("GGA as proprietary") << "PZVQ"
                                        << "GGA"
                                        << "";
    QTest::newRow("PAIR") << "PZVQ"
                          << "PAIR"
                          << "PZVQPAIR";
    QTest::newRow("PAIR from SD") << "SD"
                                  << "PAIR"
                                  << "";
    QTest::newRow("PAIR lower-case talker") << "pzvq"
                                            << "PAIR"
                                            << "";
    QTest::newRow("PAIR longer talker") << "PZVQX"
                                        << "PAIR"
                                        << "";
    QTest::newRow("standard DAT") << "SD"
                                  << "DAT"
                                  << "SDDAT";
    QTest::newRow("proprietary DAT") << "PZVQ"
                                     << "DAT"
                                     << "PZVQDAT";
    QTest::newRow("unknown id") << "SD"
                                << "XYZ"
                                << "";
    QTest::newRow("empty id") << "SD"
                              << ""
                              << "";
    QTest::newRow("id in other case") << "SD"
                                      << "gga"
                                      << "";
}

void TstNmeaHandlerContainer::findHandler()
{
    QFETCH(QString, talker);
    QFETCH(QString, id);
    QFETCH(QString, found);

    // A fresh registry for each row, so replacement and ownership state never carry over between
    // rows.
    const TestRegistry registry;
    NmeaHandler *handler = registry.findHandler(talker, id);
    if (found.isEmpty()) {
        QCOMPARE(handler, nullptr);
        return;
    }
    QVERIFY(handler);
    // Standard handlers report talker SD whatever talker found them: row "GGA from GP" expects
    // "SD" + "GGA" = "SDGGA". Proprietary results such as "PZVQPAIR" are compared whole.
    QCOMPARE(handler->getTalker() + handler->getSentenceId(),
        found.startsWith("PZVQ") ? found : "SD" + found.right(3));
    // DAT is filed in both tables, so the exact object is checked to show that the talker picked
    // the right table.
    if (found == "SDDAT")
        QCOMPARE(handler, registry.standardDat);
    if (found == "PZVQDAT")
        QCOMPARE(handler, registry.proprietaryDat);
}

void TstNmeaHandlerContainer::handlerList()
{
    const TestRegistry registry;
    const QList<NmeaHandler *> handlers = registry.handlers();
    // Six handlers were filed, but the second SRP replaced the first. That leaves GGA, SRP and DAT
    // as standard handlers at indexes 0 to 2, and PAIR and DAT as proprietary handlers at indexes
    // 3 and 4.
    QCOMPARE(handlers.size(), 5);
    // Standard handlers come first.
    for (int index = 0; index < handlers.size(); ++index)
        QCOMPARE(handlers.at(index)->isProprietary(), index >= 3);
    QVERIFY(handlers.contains(registry.gga));
    QVERIFY(handlers.contains(registry.srp));
    QVERIFY(handlers.contains(registry.pair));

    // The SRP handler filed last replaces the first one, which stays owned.
    QCOMPARE(registry.findHandler("SD", "SRP"), registry.srp);
    QVERIFY(!handlers.contains(registry.firstSrp));
    // The replaced handler keeps the registry as its parent, so Qt still deletes it together with
    // the registry.
    QCOMPARE(registry.firstSrp->parent(), &registry);
    for (NmeaHandler *handler : handlers)
        QCOMPARE(handler->parent(), &registry);
}

void TstNmeaHandlerContainer::emptyRegistry()
{
    const EmptyRegistry registry;
    QVERIFY(registry.handlers().isEmpty());
    QCOMPARE(registry.findHandler("SD", "GGA"), nullptr);
    QCOMPARE(registry.findHandler("PZVQ", "PAIR"), nullptr);
}

// Repeated calls to instance() give the same parentless object, and its handler list does not
// change between reads.
void TstNmeaHandlerContainer::oneInstance()
{
    NmeaHandlerContainer *registry = NmeaHandlerContainer::instance();
    QVERIFY(registry);
    QCOMPARE(NmeaHandlerContainer::instance(), registry);
    QCOMPARE(registry->parent(), nullptr);
    QCOMPARE(NmeaHandlerContainer::instance()->handlers(), registry->handlers());
}

VGR_TEST_MAIN(TstNmeaHandlerContainer)
#include "tst_nmeahandlercontainer.moc"
