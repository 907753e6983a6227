#ifndef ABSTRACTDATAINFOCLASS_H
#define ABSTRACTDATAINFOCLASS_H

#include <QObject>

// The base of a presentation registry: it makes the pointer types of the
// info nodes and of every property information class known to the meta-type
// system, so that a dynamic property (a QVariant) can hold any of them and
// give it back as a QObject pointer.
class AbstractDataInfoClass : public QObject
{
    Q_OBJECT

public:
    explicit AbstractDataInfoClass(QObject *parent = nullptr);

    // Builds the root nodes.
    virtual void createDataInfos() = 0;
};

#endif // ABSTRACTDATAINFOCLASS_H
