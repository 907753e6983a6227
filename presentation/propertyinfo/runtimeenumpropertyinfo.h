#ifndef RUNTIMEENUMPROPERTYINFO_H
#define RUNTIMEENUMPROPERTYINFO_H

#include "presentation/propertyinfo/enumpropertyinfo.h"

#include <QStringList>

struct QMetaObject;

// The choice of what one information button or bottom bar of a runtime
// page shows. Its items are not in its own metadata: they are assembled,
// per page, from the class-level entries of the runtime values and of the
// bottom-bar description, and for every item it keeps the object name of
// the data object that holds the chosen property (one per channel where an
// item names both transducers), so that the button can find that
// property's information in the registry.
class RuntimeEnumPropertyInfo : public EnumPropertyInfo
{
    Q_OBJECT

public:
    // Throws on metadata that names no list, a source that is no runtime
    // page, or lists that do not fit together.
    RuntimeEnumPropertyInfo(const QString &metadata, SerializableClass *source);

    // The data object of the current item: the first channel's for "1",
    // the second channel's for any other text.
    QString sourceClassOfCurrentItem(const QString &channel) const;

private:
    // The items of one page from the class-level entries of a data class:
    // first the class's own values (each named by its entry), then the
    // "property,object" pairs of the page's entry.
    void buildLists(const QMetaObject &dataClass, const QString &itemKey, const QString &displayKey,
        bool skipHiddenValues, const QString &ownObjectName);
    void setSourceClasses(const QString &sources);

    QStringList firstSourceClasses;
    QStringList secondSourceClasses;
};

#endif // RUNTIMEENUMPROPERTYINFO_H
