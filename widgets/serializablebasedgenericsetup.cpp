#include "widgets/serializablebasedgenericsetup.h"

#include "presentation/propertyinfo/propertymetadata.h"

#include <QMetaClassInfo>
#include <QMetaObject>

#include <algorithm>

SerializableBasedGenericSetup::SerializableBasedGenericSetup(QWidget *parent)
    : SimpleGenericSetup(parent)
{ }

void SerializableBasedGenericSetup::createSetup(
    QObject *settings, QSize size, const QStringList &shown, const QStringList &hidden)
{
    setSize(size);
    addOptions(settings, shown, hidden);
}

void SerializableBasedGenericSetup::addOptions(
    QObject *settings, const QStringList &shown, const QStringList &hidden)
{
    namePrefix = settings->inherits("SetupSerializableClass") ? QStringLiteral("es")
                                                              : QStringLiteral("ls");
    namePrefix += QStringLiteral("_st_");
    nameSuffix = QLatin1Char('_') + settings->objectName() + QStringLiteral("_btn");

    // Each entry that gets a row, with the place it asks for: its index in
    // the class, or its position in the shown list. The rows are then
    // numbered in that order, so neither a hidden entry nor a shown name
    // the class lacks leaves a hole or pushes a row out of the column.
    struct Entry
    {
        int place;
        QMetaClassInfo info;
    };
    QList<Entry> entries;
    const QMetaObject *meta = settings->metaObject();
    for (int index = 0; index < meta->classInfoCount(); ++index) {
        const QMetaClassInfo info = meta->classInfo(index);
        const QString name = QString::fromUtf8(info.name());
        const int place = shown.isEmpty() ? index : shown.indexOf(name);
        if (place < 0 || hidden.contains(name))
            continue;
        entries.append({ place, info });
    }
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry &a, const Entry &b) { return a.place < b.place; });
    for (int row = 0; row < entries.size(); ++row) {
        const QMetaClassInfo &info = entries.at(row).info;
        addOption(labelTextOf(info), buttonObjectName(QString::fromUtf8(info.name())), row);
    }
    updateContentSize();
}

QString SerializableBasedGenericSetup::labelTextOf(const QMetaClassInfo &info)
{
    QString text = QString::fromUtf8(info.name());
    const QStringList tokens = QString::fromUtf8(info.value()).split(QLatin1Char(' '));
    for (const QString &token : tokens) {
        const bool label = token.contains(QLatin1String("labelText="));
        if (label || token.contains(QLatin1String("nameToDisplay=")))
            text = token.mid(token.lastIndexOf(QLatin1Char('=')) + 1);
        if (label)
            break;
    }
    return PropertyMetadata::blanksForUnderscores(text);
}

QString SerializableBasedGenericSetup::buttonObjectName(const QString &option) const
{
    return namePrefix + option + nameSuffix;
}
