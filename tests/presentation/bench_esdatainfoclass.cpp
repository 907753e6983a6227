/*
 * Benchmarks the property-information registry: building the setup, local and runtime information
 * trees from the data model, looking up a setting three levels down by name, and carrying a
 * runtime depth change through to the text a screen shows. deleteTree frees each built tree so
 * that repeated builds start from the same state.
 */
#include "presentation/registry/esdatainfoclass.h"

#include "presentation/propertyinfo/propertyinfo.h"
#include "presentation/registry/runtimedatainfo.h"
#include "presentation/registry/setupdatainfo.h"

#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"

#include <QSet>

#include "vgrtestmain.h"

namespace {

// The informations of a node tree have no parent; the benchmark deletes
// them with the nodes, so that building again does not pile them up.
void deleteTree(SerializableClassInfo *root)
{
    // A set, so that an information object found under several property names or nodes is deleted
    // once.
    QSet<QObject *> infos;
    QList<SerializableClassInfo *> nodes = root->childInfos();
    // The root's own properties are searched as well as those of its child nodes.
    nodes.prepend(root);
    for (SerializableClassInfo *node : qAsConst(nodes)) {
        for (const QByteArray &name : node->dynamicPropertyNames()) {
            if (auto *info = qobject_cast<PropertyInfo *>(node->property(name).value<QObject *>()))
                infos.insert(info);
        }
    }
    qDeleteAll(infos);
    // The root is deleted only after the informations found through it.
    delete root;
}

} // namespace

// The start-up cost of the registry and the cost of the lookups and updates
// that screens make afterwards.
class BenchESDataInfoClass : public QObject
{
    Q_OBJECT

private slots:
    void buildNodes();
    void lookUpLeafThreeLevelsDown();
    void depthUpToItsText();
};

void BenchESDataInfoClass::buildNodes()
{
    ESDataClass *hub = ESDataClass::instance();
    int infos = 0;
    QBENCHMARK
    {
        auto *setup = new SetupDataInfo(hub->getSetup(), nullptr);
        auto *local = new SetupDataInfo(hub->getLocalSetup(), nullptr);
        auto *runtime = new RuntimeDataInfo(hub->getRuntime(), setup, local, nullptr);
        infos = 0;
        for (SerializableClassInfo *root : { static_cast<SerializableClassInfo *>(setup),
                 static_cast<SerializableClassInfo *>(local),
                 static_cast<SerializableClassInfo *>(runtime) }) {
            // The count of property entries over all three trees is kept from the last iteration
            // and printed.
            infos += root->dynamicPropertyNames().size();
            const QList<SerializableClassInfo *> nodes = root->childInfos();
            for (SerializableClassInfo *node : nodes)
                infos += node->dynamicPropertyNames().size();
        }
        deleteTree(runtime);
        deleteTree(local);
        deleteTree(setup);
    }
    qInfo("%d entries", infos);
}

void BenchESDataInfoClass::lookUpLeafThreeLevelsDown()
{
    ESDataInfoClass *registry = ESDataInfoClass::instance();
    SetupPropertyInfo *info = nullptr;
    QBENCHMARK
    {
        info = registry->getSetupPropertyInfo(
            QStringLiteral("es"), QStringLiteral("Range"), QStringLiteral("TransducerSetup1"));
    }
    QVERIFY(info);
}

void BenchESDataInfoClass::depthUpToItsText()
{
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    PropertyInfo *depth = ESDataInfoClass::instance()->getRuntimePropertyInfo("DepthSurface");
    QString shown;
    connect(
        depth, &PropertyInfo::textChanged, this, [&shown](const QString &text) { shown = text; });
    // Marked valid so that the information shows a depth rather than an invalid text.
    runtime->setPropertyValid(QStringLiteral("DepthSurface"), true);
    double value = 10.0;
    QBENCHMARK
    {
        value = value > 500.0 ? 10.0 : value + 0.5;
        runtime->setDepthSurface(value);
    }
    QVERIFY(shown.endsWith(" m"));
}

VGR_TEST_MAIN(BenchESDataInfoClass)
#include "bench_esdatainfoclass.moc"
