/*
 * Builds the other local settings node by passing parent and name to the base.
 */
#include "datamodel/esotherlocalsettings.h"

ESOtherLocalSettings::ESOtherLocalSettings(QObject *parent, const QString &name)
    : LocalSerializableClass(parent, name)
{ }
