#ifndef DATAINFOSINGLETON_H
#define DATAINFOSINGLETON_H

#include <QObject>

class ESDataInfoClass;

// Hands out the presentation registry of the current system type; the
// model interfaces, the button infos and the option menu take the registry
// from here. The echo sounder's registry is the only one.
class DataInfoSingleton : public QObject
{
    Q_OBJECT

public:
    static DataInfoSingleton *instance();

    ESDataInfoClass *dataInfoClass() const;
    // A system name containing "es" (in any case) selects the echo
    // sounder's registry; any other name changes nothing.
    void setSystemType(const QString &system);

private:
    DataInfoSingleton();

    ESDataInfoClass *registry = nullptr;
};

#endif // DATAINFOSINGLETON_H
