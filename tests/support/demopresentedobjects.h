#ifndef DEMOPRESENTEDOBJECTS_H
#define DEMOPRESENTEDOBJECTS_H

#include "demodataobjects.h"

// Settings objects for the presentation tests: one property of each type a
// property information follows (int, unsigned, text, real) and one it does
// not (a flag). Every value starts valid, as the settings do. The tests
// hand each property information its own metadata text.
class DemoPresentedSetup : public SetupSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(int, Choice)
    DEMO_PROPERTY(double, Depth)
    DEMO_PROPERTY(int, Level)
    DEMO_PROPERTY(uint, Count)
    DEMO_PROPERTY(QString, Label)
    DEMO_PROPERTY(bool, Flag)
    Q_CLASSINFO("Choice", "type=enum name=Choice enumList=A;B;C;D defaultValue=0")
    Q_CLASSINFO("Depth", "type=value name=Depth validator=float;0;100 defaultValue=0")
    Q_CLASSINFO("Level", "type=value name=Level validator=int;0;1000 defaultValue=0")
    Q_CLASSINFO("Count", "type=value name=Count validator=uint;0;10 defaultValue=0")
    Q_CLASSINFO("Label", "type=value name=Label isNumeric=false validator=regex;.* defaultValue=_")
    Q_CLASSINFO("Flag", "type=value name=Flag validator=int;0;1 defaultValue=0")

public:
    explicit DemoPresentedSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("PresentedSetup"))
        : SetupSerializableClass(parent, name)
    {
        initValidity(true);
    }
};

// A settings object of this display only.
class DemoPresentedLocal : public LocalSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(int, Choice)
    Q_CLASSINFO("Choice", "type=enum name=Choice enumList=A;B;C defaultValue=0")

public:
    explicit DemoPresentedLocal(
        QObject *parent = nullptr, const QString &name = QStringLiteral("PresentedLocal"))
        : LocalSerializableClass(parent, name)
    {
        initValidity(true);
    }
};

#endif // DEMOPRESENTEDOBJECTS_H
