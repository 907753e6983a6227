/*
 * Checks the communications settings tree: one root that owns seven read-only port leaves in a
 * fixed order, and a logging root that owns four leaves. Most tests scramble leaf properties
 * through the meta-object, reset them with the recursive class-info defaults call on the root, and
 * read the values back, which proves the defaults reach every child. The metadata tests compare
 * each property's class-info text in property order. The sentence-choice objects for the three
 * serial ports and the network port are checked the same way. The last test saves the port tree to
 * files and reads it into a fresh root.
 */
#include "datamodel/commsloggingsetup.h"
#include "datamodel/escommunicationssetup.h"
#include "datamodel/esport1messagessetup.h"
#include "datamodel/esport2messagessetup.h"
#include "datamodel/esport3messagessetup.h"
#include "datamodel/esportudpmessagessetup.h"

#include "metadatachecks.h"
#include "vgrtestmain.h"

#include <QMetaClassInfo>
#include <QMetaProperty>

#include <memory>

using vgrtest::metadata;
using vgrtest::verifyMetadataOrder;

namespace {
// Writes a value unlike every default into each plain property of a leaf.
void scramble(QObject *leaf)
{
    // Index 0 is QObject's objectName, so the loop starts at 1 and changes only the leaf's own
    // properties. A later check that a value is back at its default then fails if the reset
    // skipped this leaf.
    const QMetaObject *meta = leaf->metaObject();
    for (int index = 1; index < meta->propertyCount(); ++index)
        meta->property(index).write(leaf, 7);
}
} // namespace

class TstCommunicationsSetup : public QObject
{
    Q_OBJECT

private slots:
    void portObjectsInOrder();
    void portDefaults_data();
    void portDefaults();
    void portObjectsAreIndependent();
    void loggingDefaults();
    void metadataTexts();
    void everyMetadataTextInOrder_data();
    void everyMetadataTextInOrder();
    void perPortSentenceChoices_data();
    void perPortSentenceChoices();
    void leavesHaveFilesContainersNone();
};

void TstCommunicationsSetup::portObjectsInOrder()
{
    ESCommunicationsSetup setup;
    QCOMPARE(setup.objectName(), QString("CommunicationsSetup"));
    // One list drives three checks, which must all line up in this single order: the child list,
    // the property names, and the object each property returns.
    const QStringList expected
        = { "NmeaPort1Setup", "NmeaPort2Setup", "NmeaPort3Setup", "UdpPortSetup",
              "AdditionalNmeaPort1Setup", "AdditionalNmeaPort2Setup", "AdditionalNmeaPort3Setup" };
    const QMetaObject *meta = setup.metaObject();
    // The count is one more than the list because property 0 is the inherited objectName. Adding
    // or removing a port property on the root breaks this count.
    QCOMPARE(meta->propertyCount(), expected.size() + 1);
    QStringList children;
    // children() lists objects in the order they were parented, so this check also fixes the order
    // in which the ports are constructed.
    for (QObject *child : setup.children())
        children << child->objectName();
    QCOMPARE(children, expected);
    for (int index = 0; index < expected.size(); ++index) {
        const QMetaProperty property = meta->property(index + 1);
        QCOMPARE(QString(property.name()), expected.at(index));
        // Each port property is read-only and has no notify signal, so any Qt binding treats the
        // port pointer as constant.
        QVERIFY(!property.isWritable());
        QVERIFY(!property.hasNotifySignal());
        // Reading the property through the meta-object must yield an ESPortSetup whose objectName
        // equals the property name.
        QCOMPARE(property.read(&setup).value<ESPortSetup *>()->objectName(), expected.at(index));
    }
    // Only the container is a root, and it is not a leaf. Each port is a leaf.
    QVERIFY(setup.isRoot());
    QVERIFY(!setup.isLeaf());
    QVERIFY(setup.NmeaPort1Setup()->isLeaf());
}

void TstCommunicationsSetup::portDefaults_data()
{
    QTest::addColumn<QString>("port");
    // One row per port, named after it, so a failure reports which port lost its defaults.
    for (const char *port : { "NmeaPort1Setup", "NmeaPort2Setup", "NmeaPort3Setup", "UdpPortSetup",
             "AdditionalNmeaPort1Setup", "AdditionalNmeaPort2Setup", "AdditionalNmeaPort3Setup" })
        QTest::newRow(port) << QString(port);
}

void TstCommunicationsSetup::portDefaults()
{
    QFETCH(QString, port);
    ESCommunicationsSetup setup;
    // Looked up by object name among the root's descendants. A null result means a port was
    // renamed.
    auto *portSetup = setup.findChild<ESPortSetup *>(port);
    QVERIFY(portSetup);
    // Only this port is scrambled, and the reset runs from the root. This proves the recursive
    // call reaches every child, not just the first one.
    scramble(portSetup);
    setup.setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());

    QCOMPARE(portSetup->InputEnabled(), 0);
    QCOMPARE(portSetup->Baud(), 0);
    QCOMPARE(portSetup->DPT(), 0);
    QCOMPARE(portSetup->PZVQDPT1(), 0);
    QCOMPARE(portSetup->PZVQDPT2(), 0);
    // DBS, DBK and DBT come back as 1 because their metadata ends with defaultValue=1. The other
    // fields have no defaultValue and fall back to 0.
    QCOMPARE(portSetup->DBS(), 1);
    QCOMPARE(portSetup->DBK(), 1);
    QCOMPARE(portSetup->DBT(), 1);
    QCOMPARE(portSetup->Alarm(), 0);
}

void TstCommunicationsSetup::portObjectsAreIndependent()
{
    ESCommunicationsSetup setup;
    // Defaults are applied first so every Baud starts at 0, which gives meaning to the later check
    // for 0 on the other ports.
    setup.setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
    QSignalSpy changes(setup.NmeaPort2Setup(), &ESPortSetup::BaudChanged);
    QSignalSpy others(setup.NmeaPort1Setup(), &ESPortSetup::BaudChanged);
    setup.NmeaPort2Setup()->setBaud(2);
    setup.NmeaPort2Setup()->setBaud(2);
    // Every write is announced, also an unchanged value.
    QCOMPARE(changes.count(), 2);
    // at(1) is the second emission, and its first argument is the value that was written.
    QCOMPARE(changes.at(1).first().toInt(), 2);
    QCOMPARE(others.count(), 0);
    // findChildren covers all seven ports. Every port other than port 2 must still hold its
    // default, which shows the ports share no storage.
    for (ESPortSetup *port : setup.findChildren<ESPortSetup *>()) {
        if (port != setup.NmeaPort2Setup())
            QCOMPARE(port->Baud(), 0);
    }
    QCOMPARE(setup.NmeaPort2Setup()->Baud(), 2);
}

void TstCommunicationsSetup::loggingDefaults()
{
    CommsLoggingSetup logging;
    QCOMPARE(logging.objectName(), QString("CommunicationsLoggingSetup"));
    QStringList children;
    for (QObject *child : logging.children())
        children << child->objectName();
    QCOMPARE(children,
        QStringList({ "CommonLoggingSetup", "InputLoggingSetup", "OutputLoggingSetup",
            "ErrorLoggingSetup" }));
    // Every leaf is scrambled before the single reset from the root, the common leaf included.
    for (QObject *child : logging.children())
        scramble(child);
    logging.setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());

    // LogToDevice is the common leaf's only own property, as its metadata row lists a single text.
    QCOMPARE(logging.CommonLoggingSetup()->LogToDevice(), 0);
    for (QObject *leaf : { static_cast<QObject *>(logging.InputLoggingSetup()),
             static_cast<QObject *>(logging.OutputLoggingSetup()),
             static_cast<QObject *>(logging.ErrorLoggingSetup()) }) {
        const QMetaObject *meta = leaf->metaObject();
        // At least four own properties plus objectName, so the loop below cannot pass without
        // checking anything.
        QVERIFY(meta->propertyCount() >= 5);
        // None of these leaves has a defaultValue in its metadata, so every property must read 0,
        // including all six on the error leaf.
        for (int index = 1; index < meta->propertyCount(); ++index)
            QCOMPARE(meta->property(index).read(leaf).toInt(), 0);
    }
}

void TstCommunicationsSetup::metadataTexts()
{
    ESCommunicationsSetup setup;
    CommsLoggingSetup logging;
    // Ordering is checked on leaves taken from both roots.
    for (QObject *leaf : { static_cast<QObject *>(setup.UdpPortSetup()),
             static_cast<QObject *>(logging.CommonLoggingSetup()),
             static_cast<QObject *>(logging.InputLoggingSetup()),
             static_cast<QObject *>(logging.ErrorLoggingSetup()) })
        verifyMetadataOrder(leaf);

    // The network port carries the same Baud choice list and protection flag as the serial ports.
    QCOMPARE(metadata(setup.UdpPortSetup(), "Baud"),
        QString("type=enum name=Baud nameToDisplay=Baud enumList=4800;38400;115200 "
                "isProtected=true"));
    QCOMPARE(metadata(setup.UdpPortSetup(), "DBT"),
        QString("type=enum name=DBT nameToDisplay=DBT enumList=ON;off isProtected=true "
                "defaultValue=1"));
    // Logging texts have no isProtected part, unlike the port texts.
    QCOMPARE(metadata(logging.ErrorLoggingSetup(), "UdpBinaryDatagram"),
        QString("type=enum name=UdpBinaryDatagram nameToDisplay=UDP_Binary_Datagram_Input_Error "
                "enumList=ON;off"));
    QCOMPARE(metadata(logging.OutputLoggingSetup(), "NmeaUdp"),
        QString("type=enum name=NmeaUdp nameToDisplay=NMEA_UDP_Logging enumList=ON;off"));
}

void TstCommunicationsSetup::everyMetadataTextInOrder_data()
{
    QTest::addColumn<QString>("leaf");
    QTest::addColumn<QStringList>("texts");

    // QString::arg replaces every %1, so choice.arg("DPT") fills both name and nameToDisplay with
    // DPT. An appended " defaultValue=1" lands after isProtected, which matches the order of the
    // real texts.
    const QString choice = QStringLiteral("type=enum name=%1 nameToDisplay=%1 enumList=ON;off "
                                          "isProtected=true");
    QTest::newRow("port") << "NmeaPort1Setup"
                          << QStringList {
                                 "type=enum name=InputEnabled nameToDisplay=Input_Enabled "
                                 "enumList=Yes;No isProtected=true",
                                 "type=enum name=Baud nameToDisplay=Baud "
                                 "enumList=4800;38400;115200 isProtected=true",
                                 choice.arg("DPT"), choice.arg("PZVQDPT1"), choice.arg("PZVQDPT2"),
                                 choice.arg("DBS") + " defaultValue=1",
                                 choice.arg("DBK") + " defaultValue=1",
                                 choice.arg("DBT") + " defaultValue=1", choice.arg("Alarm")
                             };
    QTest::newRow("common logging")
        << "CommonLoggingSetup"
        << QStringList { "type=enum name=LogToDevice nameToDisplay=Log_To_Device "
                         "enumList=Internal;USB;SD" };
    // This template has two markers, so the display name can differ from the name. For example,
    // flag.arg("Nmea1", "NMEA_1_Logging") gives name=Nmea1 nameToDisplay=NMEA_1_Logging.
    const QString flag = QStringLiteral("type=enum name=%1 nameToDisplay=%2 enumList=ON;off");
    // Input logging and output logging share the same four texts.
    for (const char *leaf : { "InputLoggingSetup", "OutputLoggingSetup" })
        QTest::newRow(leaf) << leaf
                            << QStringList { flag.arg("Nmea1", "NMEA_1_Logging"),
                                   flag.arg("Nmea2", "NMEA_2_Logging"),
                                   flag.arg("Nmea3", "NMEA_3_Logging"),
                                   flag.arg("NmeaUdp", "NMEA_UDP_Logging") };
    // The error leaf adds two datagram flags after the four port flags, for six texts in all.
    QTest::newRow("error logging")
        << "ErrorLoggingSetup"
        << QStringList { flag.arg("Nmea1", "NMEA_1_Input_Error"),
               flag.arg("Nmea2", "NMEA_2_Input_Error"), flag.arg("Nmea3", "NMEA_3_Input_Error"),
               flag.arg("NmeaUdp", "NMEA_UDP_Input_Error"),
               flag.arg("UdpNmeaDatagram", "UDP_NMEA_Datagram_Input_Error"),
               flag.arg("UdpBinaryDatagram", "UDP_Binary_Datagram_Input_Error") };
}

// The metadata texts of every property, in property order, as the settings
// screens and the defaults read them.
void TstCommunicationsSetup::everyMetadataTextInOrder()
{
    QFETCH(QString, leaf);
    QFETCH(QStringList, texts);

    ESCommunicationsSetup setup;
    CommsLoggingSetup logging;
    // The leaf name is searched in the port tree first, then in the logging tree. Each row's leaf
    // lives in one of the two.
    QObject *object = setup.findChild<QObject *>(leaf);
    if (!object)
        object = logging.findChild<QObject *>(leaf);
    QVERIFY(object);
    verifyMetadataOrder(object);
    const QMetaObject *meta = object->metaObject();
    // Both counts must equal the number of texts: the property count without objectName, and the
    // class-info count. So each own property has exactly one text, the leaf has no other class
    // info, and classInfo(index) is the text of property index + 1.
    QCOMPARE(meta->propertyCount(), texts.size() + 1);
    QCOMPARE(meta->classInfoCount(), texts.size());
    for (int index = 0; index < texts.size(); ++index)
        QCOMPARE(QString::fromLatin1(meta->classInfo(index).value()), texts.at(index));
}

void TstCommunicationsSetup::perPortSentenceChoices_data()
{
    QTest::addColumn<QString>("digit");
    // The shared pointer owns each object, so the object is deleted together with the row's data.
    QTest::addColumn<QSharedPointer<QObject>>("choices");
    QTest::newRow("port 1") << "1"
                            << QSharedPointer<QObject>(new ESPort1MessagesSetup(nullptr, "P1"));
    QTest::newRow("port 2") << "2"
                            << QSharedPointer<QObject>(new ESPort2MessagesSetup(nullptr, "P2"));
    QTest::newRow("port 3") << "3"
                            << QSharedPointer<QObject>(new ESPort3MessagesSetup(nullptr, "P3"));
    // The network sentence object uses the digit 4 in its property names.
    QTest::newRow("network") << "4"
                             << QSharedPointer<QObject>(new ESPortUDPMessagesSetup(nullptr, "P4"));
}

void TstCommunicationsSetup::perPortSentenceChoices()
{
    QFETCH(QString, digit);
    QFETCH(QSharedPointer<QObject>, choices);
    verifyMetadataOrder(choices.data());
    // The same ten sentence types, in this order, for every port.
    const QStringList types
        = { "VBW", "VTG", "GGA", "GLL", "VLW", "GSA", "GSV", "ROT", "THS", "HDT" };
    const QMetaObject *meta = choices->metaObject();
    QCOMPARE(meta->propertyCount(), types.size() + 1);
    for (int index = 0; index < types.size(); ++index) {
        // Property names append the port digit, so "VTG" with digit "2" gives VTG2, while the
        // display name stays VTG.
        const QString name = types.at(index) + digit;
        QCOMPARE(QString(meta->property(index + 1).name()), name);
        QCOMPARE(metadata(choices.data(), name.toLatin1()),
            QStringLiteral("type=enum name=%1 nameToDisplay=%2 enumList=ON;off isProtected=true")
                .arg(name, types.at(index)));
    }
    // No sentence text carries a defaultValue, so after scrambling and resetting, every choice
    // must read 0.
    scramble(choices.data());
    // The cast relies on each of the four classes deriving from SerializableClass, since QObject
    // alone does not offer the reset call.
    static_cast<SerializableClass *>(choices.data())
        ->setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
    for (int index = 1; index < meta->propertyCount(); ++index)
        QCOMPARE(meta->property(index).read(choices.data()).toInt(), 0);
}

void TstCommunicationsSetup::leavesHaveFilesContainersNone()
{
    ESCommunicationsSetup setup;
    // Defaults are applied first so every file is written from known values.
    setup.setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
    // One non-default value is set on the network port, to see it survive the round trip without
    // leaking into a serial port.
    setup.UdpPortSetup()->setDPT(1);
    setup.saveAllToFiles();
    const QDir directory(setup.settingsDirectory());
    QStringList files = directory.entryList(QDir::Files);
    // Seven files, one for each port leaf. The container gets no file of its own.
    QCOMPARE(files.size(), 7);
    QVERIFY(!files.contains("JB_CommunicationsSetup.txt"));

    // A fresh root reads back from the same settings directory.
    ESCommunicationsSetup reread;
    reread.readAllFromFiles(ExclusionMap());
    QCOMPARE(reread.UdpPortSetup()->DPT(), 1);
    // NmeaPort1 still reads its own values, 0 for DPT and 1 for DBT, so the network port's change
    // reached only its own file.
    QCOMPARE(reread.NmeaPort1Setup()->DPT(), 0);
    QCOMPARE(reread.NmeaPort1Setup()->DBT(), 1);
}

VGR_TEST_MAIN(TstCommunicationsSetup)
#include "tst_communicationssetup.moc"
