/*
 * Turns a store's ValidatedProperty members into text lines that can be compared, and diffs two
 * such lists position by position.
 */
#include "storesnapshot.h"

#include "nmea/validatedproperty.h"

#include <QMetaProperty>

namespace vgrtest {

QStringList storeSnapshot(const QObject *store)
{
    QStringList texts;
    const QMetaObject *meta = store->metaObject();
    // Index 0 is QObject's objectName, which holds no field value; properties that don't read as a
    // ValidatedProperty are skipped below.
    for (int index = 1; index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        const auto *value
            = qobject_cast<ValidatedProperty *>(qvariant_cast<QObject *>(property.read(store)));
        if (!value)
            continue;
        texts.append(QLatin1String(property.name()) + QLatin1Char('=') + value->toString()
            + (value->isValid() ? QString() : QStringLiteral("!")));
    }
    return texts;
}

QStringList changedFields(const QStringList &before, const QStringList &after)
{
    QStringList names;
    for (int index = 0; index < after.size(); ++index) {
        // Compared by position, so entries missing from after are not reported; "depth=12"
        // followed by "depth=12!" reports "depth".
        if (index >= before.size() || after.at(index) != before.at(index))
            names.append(after.at(index).section(QLatin1Char('='), 0, 0));
    }
    return names;
}

} // namespace vgrtest
