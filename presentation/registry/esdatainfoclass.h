#ifndef ESDATAINFOCLASS_H
#define ESDATAINFOCLASS_H

#include <QObject>
#include <QString>

class SetupPropertyInfo;

// Stand-in: the presentation registry that holds one property information
// per property of the settings and runtime objects. So far it builds
// nothing and every lookup finds nothing; callers treat a null result as
// "no such setting".
class ESDataInfoClass : public QObject
{
    Q_OBJECT

public:
    static ESDataInfoClass *instance();

    // Kind "ls" looks in the local settings, any other kind in the settings
    // shared with the junction box.
    SetupPropertyInfo *getSetupPropertyInfo(
        const QString &kind, const QString &name, const QString &className) const;

private:
    ESDataInfoClass() = default;
};

#endif // ESDATAINFOCLASS_H
