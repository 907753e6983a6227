#include "demohandlerobjects.h"
#include "nmea/nmeahandler.h"
#include "nmea/nmeahandlercontainer.h"
#include "nmea/nmeamessage.h"

#include "vgrtestmain.h"

#include <memory>

namespace {
const QString storedParameters
    = QStringLiteral("123519.00,5930.1234,N,01045.6789,E,1,08,0.9,12.5,M,18.3,M,,");

// A handler for every sentence id that has a message class, and as many
// further ids as asked, so the lookup runs on a registry of any size. The GGA
// handler stores into the given object.
class BenchRegistry : public NmeaHandlerContainer
{
public:
    BenchRegistry(QObject *ggaData, int furtherIds)
        : NmeaHandlerContainer([ggaData, furtherIds](NmeaHandlerContainer *registry) {
            fill(registry, ggaData, furtherIds);
        })
    { }

private:
    // Static: the registration runs inside the base constructor, before this
    // class is constructed, so no member function of it may be called then.
    static void fill(NmeaHandlerContainer *registry, QObject *ggaData, int furtherIds)
    {
        const auto file = &BenchRegistry::registerHandler;
        const QStringList standard = NmeaMessage::standardFactories().keys();
        for (const QString &id : standard) {
            QObject *data = id == QLatin1String("GGA") ? ggaData : nullptr;
            (registry->*file)(new NmeaHandler(data, id, false, registry));
        }
        const QStringList proprietary = NmeaMessage::proprietaryFactories().keys();
        for (const QString &id : proprietary)
            (registry->*file)(new NmeaHandler(nullptr, id, false, registry, true));
        for (int index = 0; index < furtherIds; ++index) {
            const QString id = QStringLiteral("X%1").arg(index, 5, 10, QLatin1Char('0'));
            (registry->*file)(new NmeaHandler(nullptr, id, false, registry, index % 2 == 0));
        }
    }
};
} // namespace

class BenchNmeaHandler : public QObject
{
    Q_OBJECT

private slots:
    void findAndHandle_data();
    void findAndHandle();
};

void BenchNmeaHandler::findAndHandle_data()
{
    QTest::addColumn<int>("furtherIds");
    QTest::addColumn<bool>("intoStore");

    QTest::newRow("66 handlers, navigation store") << 0 << true;
    QTest::newRow("66 handlers, runtime object") << 0 << false;
    QTest::newRow("20066 handlers, navigation store") << 20000 << true;
    QTest::newRow("20066 handlers, runtime object") << 20000 << false;
}

// The receive path's part after parsing: find the handler of a stored GGA
// sentence and let it store the fields.
void BenchNmeaHandler::findAndHandle()
{
    QFETCH(int, furtherIds);
    QFETCH(bool, intoStore);

    DemoNavigationStore store;
    DemoSentenceRuntime runtime;
    QObject *data = intoStore ? static_cast<QObject *>(&store) : &runtime;
    const BenchRegistry registry(data, furtherIds);
    QCOMPARE(registry.handlers().size(), 66 + furtherIds);

    const std::unique_ptr<NmeaMessage> message(createMessage("GP", "GGA"));
    QCOMPARE(message->deserializeParamaters(storedParameters), 0);
    const QString talker = message->getTalker();
    const QString id = message->getSentenceId();

    QBENCHMARK
    {
        NmeaHandler *handler = registry.findHandler(talker, id);
        handler->handle(message.get());
    }
    if (intoStore)
        QCOMPARE(store.m_Latitude->getValue(), 5930.1234);
    else
        QCOMPARE(runtime.property("Latitude").toString(), QString("5930.1"));
}

VGR_TEST_MAIN(BenchNmeaHandler)
#include "bench_nmeahandler.moc"
