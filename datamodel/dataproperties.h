#ifndef DATAPROPERTIES_H
#define DATAPROPERTIES_H

// The shape every settings and runtime data class gives its properties: a
// plain property is read and written by name and has a change signal named
// after it; the write accessor stores the value and emits the signal every
// time, also for an unchanged value, so listeners can be refreshed by a
// write. Each plain property also needs its metadata text, the class info
// of the same name, declared in the same order.
#define DATA_PROPERTY(Type, Name)                                                                  \
    Q_PROPERTY(Type Name READ Name WRITE set##Name NOTIFY Name##Changed)                           \
public:                                                                                            \
    Type Name() const                                                                              \
    {                                                                                              \
        return m_##Name;                                                                           \
    }                                                                                              \
    void set##Name(const Type &value)                                                              \
    {                                                                                              \
        m_##Name = value;                                                                          \
        emit Name##Changed(m_##Name);                                                              \
    }                                                                                              \
    Q_SIGNAL void Name##Changed(Type value);                                                       \
                                                                                                   \
private:                                                                                           \
    Type m_##Name {};

// A child data object: a read-only property named like the child's object
// name. Children are created in the order they are declared, as the parent's
// QObject children, and live as long as the parent.
#define DATA_CHILD(Type, Name)                                                                     \
    Q_PROPERTY(Type *Name READ Name CONSTANT)                                                      \
public:                                                                                            \
    Type *Name() const                                                                             \
    {                                                                                              \
        return m_##Name;                                                                           \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    Type *m_##Name = new Type(this, QStringLiteral(#Name));

#endif // DATAPROPERTIES_H
