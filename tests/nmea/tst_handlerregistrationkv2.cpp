// test-constants: PRODUCT=KV2
#include "handlerlistregistry.h"
#include "nmea/nmeahandlercontainer.h"

#include "vgrtestmain.h"

// A display of the KV2 product gets only the handlers every unit has.
class TstHandlerRegistrationKv2 : public QObject
{
    Q_OBJECT

private slots:
    void displayHoldsOnlyTheCommonSet();
};

void TstHandlerRegistrationKv2::displayHoldsOnlyTheCommonSet()
{
    const QStringList keys = vgrtest::listedKeys(*NmeaHandlerContainer::instance());
    QCOMPARE(vgrtest::keySet(keys.mid(0, 2)), (QSet<QString> { "DDC", "SRP" }));
    QCOMPARE(vgrtest::keySet(keys.mid(2)),
        (QSet<QString> { "PZVQPAIR", "PZVQSFIACK", "PZVQSFICHK", "PZVQSFITKN", "PZVQSFICHANGE",
            "PZVQDEVSTART", "PZVQSLP", "PZVQGCF", "PZVQSCF", "PZVQCFGR", "PZVQERRORTABLE",
            "PZVQERRORCODE", "PZVQVMPCGTER", "PZVQMACA", "PZVQREBOOT", "PZVQICM", "PZVQPARA" }));
    QCOMPARE(keys.size(), 19);
    QCOMPARE(NmeaHandlerContainer::instance()->children().size(), 19);
}

VGR_TEST_MAIN(TstHandlerRegistrationKv2)
#include "tst_handlerregistrationkv2.moc"
