// test-constants: HW=JB SW=JB PRODUCT=KV2
#include "handlerlistregistry.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeahandler.h"
#include "nmea/nmeahandlercontainer.h"

#include "vgrtestmain.h"

// A junction box of the KV2 product: the KV2 set with its counter commands,
// and the handlers every unit has.
class TstHandlerRegistrationKv2Jb : public QObject
{
    Q_OBJECT

private slots:
    void junctionBoxHoldsKv2AndCommonSets();
};

void TstHandlerRegistrationKv2Jb::junctionBoxHoldsKv2AndCommonSets()
{
    const NmeaHandlerContainer *registry = NmeaHandlerContainer::instance();
    const QStringList keys = vgrtest::listedKeys(*registry);
    QCOMPARE(keys.size(), 35);
    QCOMPARE(vgrtest::keySet(keys.mid(0, 15)),
        (QSet<QString> { "ACK", "ACN", "DAT", "DPT", "HBT", "HDT", "THS", "VBW", "ROT", "VLW",
            "MTW", "VHW", "CUR", "DDC", "SRP" }));
    const QSet<QString> proprietary = vgrtest::keySet(keys.mid(15));
    QCOMPARE(proprietary.size(), 20);
    QVERIFY(proprietary.contains("PZVQRSTT"));
    QVERIFY(proprietary.contains("PZVQRSTO"));
    QVERIFY(proprietary.contains("PZVQSTL"));
    QVERIFY(!proprietary.contains("PZVQSYC"));

    // Here THS keeps its arguments: periodic, into the navigation data.
    const NmeaHandler *ths = registry->findHandler("SD", "THS");
    QVERIFY(ths->isPeriodic());
    QCOMPARE(ths->getDataObject(), NmeaData::instance());
}

VGR_TEST_MAIN(TstHandlerRegistrationKv2Jb)
#include "tst_handlerregistrationkv2jb.moc"
