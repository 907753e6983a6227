/*
 * Builds the bottom-bar description object, passing true to its base class.
 */
#include "datamodel/esbottombars.h"

ESBottomBars::ESBottomBars(QObject *parent, const QString &name)
    : RuntimeSerializableClass(parent, name, true)
{ }
