/*
 * Fills a large demo settings tree with distinct values.
 */
#include "demodataobjects.h"

#include <QMetaProperty>

void LargeSetup::fill(int seed)
{
    // findChildren searches recursively by default, so it finds the leaves under every group.
    const QList<LargeLeaf *> leaves = findChildren<LargeLeaf *>();
    int counter = seed;
    for (LargeLeaf *leaf : leaves) {
        const QMetaObject *meta = leaf->metaObject();
        // Starting at propertyOffset skips the inherited properties. The counter rises by one for
        // each value across all leaves, so the first value written gets seed plus one.
        for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index) {
            const QMetaProperty property = meta->property(index);
            ++counter;
            if (property.userType() == QMetaType::Int)
                property.write(leaf, counter);
            else if (property.userType() == QMetaType::Double)
                property.write(leaf, counter + 0.25);
            else
                property.write(leaf, QStringLiteral("text%1").arg(counter));
        }
    }
}
