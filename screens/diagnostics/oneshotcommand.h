#ifndef ONESHOTCOMMAND_H
#define ONESHOTCOMMAND_H

#include <QString>

class SetupSerializableClass;

// A momentary command of a settings object shared with the junction box (an
// enumeration "Ignore;Execute" such as InitCalib): the junction box acts on a
// record carrying 1, while the display's own copy stays 0. The record is
// built with the value 1 and sent once; the stored property is not written,
// so no change or command signal fires and nothing is saved. Main thread
// only, like every settings object.
class OneShotCommand
{
public:
    // Sends "<name>=1" of the object on the serialization relay and returns
    // the record. A name the object does not have is thrown as text.
    static QString send(SetupSerializableClass *settings, const QString &name);
};

#endif // ONESHOTCOMMAND_H
