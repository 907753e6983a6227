/*
 * Inspects an object's meta-object. verifyMetadataOrder pairs class info entry i with property i+1
 * and checks its name, its name= token and its change signal; metadata and propertyNames read
 * single entries and property names.
 */
#include "metadatachecks.h"

#include <QMetaClassInfo>
#include <QMetaProperty>
#include <QtTest>

namespace vgrtest {

void verifyMetadataOrder(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    // Property 0 is QObject's objectName, so the plain properties start at index 1. Only as many
    // pairs are compared as both lists hold: with 8 class info entries and 7 plain properties
    // (propertyCount 8), 7 pairs are checked.
    const int described = qMin(meta->classInfoCount(), meta->propertyCount() - 1);
    for (int entry = 0; entry < described; ++entry) {
        const QMetaProperty property = meta->property(entry + 1);
        const QString name = QString::fromLatin1(meta->classInfo(entry).name());
        QCOMPARE(name, QString::fromLatin1(property.name()));
        const QStringList tokens
            = QString::fromUtf8(meta->classInfo(entry).value()).split(QLatin1Char(' '));
        QVERIFY2(tokens.contains(QStringLiteral("name=") + name), qPrintable(name));
        const QString signal = QString::fromLatin1(property.notifySignal().name());
        QCOMPARE(signal, name + QStringLiteral("Changed"));
    }
}

QString metadata(const QObject *object, const char *name)
{
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfClassInfo(name);
    return index < 0 ? QString() : QString::fromUtf8(meta->classInfo(index).value());
}

QStringList propertyNames(const QObject *object)
{
    QStringList names;
    const QMetaObject *meta = object->metaObject();
    for (int index = 1; index < meta->propertyCount(); ++index)
        names.append(QString::fromLatin1(meta->property(index).name()));
    return names;
}

} // namespace vgrtest
