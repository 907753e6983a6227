// test-constants: HW=JB SW=JB PRODUCT=VOR_NIX2000
#include "handlerlistregistry.h"
#include "nmea/handlerdtm.h"
#include "nmea/nmeahandler.h"
#include "nmea/nmeahandlercontainer.h"

#include "vgrtestmain.h"

// A junction box of a speed log: the speed-log set, DTM filed twice, and the
// handlers every unit has.
class TstHandlerRegistrationSpeedLogJb : public QObject
{
    Q_OBJECT

private slots:
    void junctionBoxHoldsSpeedLogAndCommonSets();
};

void TstHandlerRegistrationSpeedLogJb::junctionBoxHoldsSpeedLogAndCommonSets()
{
    NmeaHandlerContainer *registry = NmeaHandlerContainer::instance();
    const QStringList keys = vgrtest::listedKeys(*registry);
    QCOMPARE(keys.size(), 43);
    QCOMPARE(vgrtest::keySet(keys.mid(0, 23)),
        (QSet<QString> { "ACK", "ACN", "DAT", "DPT", "GGA", "GLL", "HBT", "HDT", "THS", "VBW",
            "VTG", "ZDA", "DTM", "RMC", "ROT", "VHW", "VLW", "GSA", "GST", "GSV", "IIVBW", "DDC",
            "SRP" }));
    QCOMPARE(keys.mid(23).size(), 20);

    const QList<HandlerDtm *> dtms
        = registry->findChildren<HandlerDtm *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(dtms.size(), 2);
    QCOMPARE(registry->findHandler("SD", "DTM"), dtms.last());

    const NmeaHandler *iivbw = registry->findHandler("", "IIVBW");
    QVERIFY(iivbw);
    QCOMPARE(iivbw->getTalker(), QString());
    QVERIFY(registry->findHandler("SD", "GSV")->isMultiSentence());
}

VGR_TEST_MAIN(TstHandlerRegistrationSpeedLogJb)
#include "tst_handlerregistrationspeedlogjb.moc"
