#include "navigationregistry.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeamessage.h"
#include "nmea/nmeaoutputdata.h"
#include "sentencefeed.h"

#include "vgrtestmain.h"

// The receive path of the position sentences, from the received text through
// the handler into the stores, and the cost of ageing every store value.
class BenchPositionHandlers : public QObject
{
    Q_OBJECT

private slots:
    void receive_data();
    void receive();
    void validityTick();
};

void BenchPositionHandlers::receive_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("port");

    QTest::newRow("GGA") << "$GPGGA,123519.00,5930.1234,N,01045.6789,E,1,08,0.9,12.5,M,18.3,M,,"
                            "*57\r\n"
                         << "Serial_1";
    QTest::newRow("RMC") << QLatin1Char('$')
            + appendChecksum(
                "GPRMC,123519.00,A,4807.0380,N,01131.0000,E,22.4,84.4,230394,3.1,W,A,S")
                         << "Serial_2";
}

void BenchPositionHandlers::receive()
{
    QFETCH(QString, text);
    QFETCH(QString, port);

    NavigationRegistry registry;
    QVERIFY(vgrtest::feedSentence(registry, text, port).messageValid);
    QBENCHMARK
    {
        vgrtest::feedSentence(registry, text, port);
    }
}

void BenchPositionHandlers::validityTick()
{
    // Every store alive, with the handlers of the position sentences.
    NmeaData::instance();
    NmeaOutputData::instance();
    NavigationRegistry registry;
    QBENCHMARK
    {
        vgrtest::validityTicks(1);
    }
}

VGR_TEST_MAIN(BenchPositionHandlers)
#include "bench_positionhandlers.moc"
