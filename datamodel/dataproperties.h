#ifndef DATAPROPERTIES_H
#define DATAPROPERTIES_H

// The shape every settings and runtime data class gives its properties: a
// plain property is read and written by name and has a change signal named
// after it; the write accessor stores the value and emits the signal every
// time, also for an unchanged value, so listeners can be refreshed by a
// write. Each plain property also needs its metadata text, the class info
// of the same name, declared in the same order.
// clang-format off
#define DATA_PROPERTY(Type, Name)                                                                  \
    DATA_PROPERTY_READ(Type, Name)                                                                 \
    void set##Name(const Type &value)                                                              \
    DATA_PROPERTY_STORE(Name)                                                                      \
    DATA_PROPERTY_SIGNAL(Type, Name)

// A plain property whose setter screens may also call by name.
#define DATA_PROPERTY_INVOKABLE(Type, Name)                                                        \
    DATA_PROPERTY_READ(Type, Name)                                                                 \
    Q_INVOKABLE void set##Name(const Type &value)                                                  \
    DATA_PROPERTY_STORE(Name)                                                                      \
    DATA_PROPERTY_SIGNAL(Type, Name)

// A plain property whose write accessor compares first: writing the stored
// value again stores nothing and emits nothing.
#define DATA_PROPERTY_COMPARED(Type, Name)                                                         \
    DATA_PROPERTY_READ(Type, Name)                                                                 \
    void set##Name(const Type &value)                                                              \
    {                                                                                              \
        if (m_##Name != value)                                                                     \
            DATA_PROPERTY_STORE(Name)                                                              \
    }                                                                                              \
    DATA_PROPERTY_SIGNAL(Type, Name)

// A plain property whose write accessor the class defines itself, for the
// few properties that keep more than their value when written.
#define DATA_PROPERTY_OWN_SETTER(Type, Name)                                                       \
    DATA_PROPERTY_READ(Type, Name)                                                                 \
    void set##Name(const Type &value);                                                             \
    DATA_PROPERTY_SIGNAL(Type, Name)

// The parts every plain property shares: the property, its read accessor,
// its change signal and its stored value.
#define DATA_PROPERTY_READ(Type, Name)                                                             \
    Q_PROPERTY(Type Name READ Name WRITE set##Name NOTIFY Name##Changed)                           \
public:                                                                                            \
    Type Name() const                                                                              \
    {                                                                                              \
        return m_##Name;                                                                           \
    }

#define DATA_PROPERTY_STORE(Name)                                                                  \
    {                                                                                              \
        m_##Name = value;                                                                          \
        emit Name##Changed(m_##Name);                                                              \
    }

#define DATA_PROPERTY_SIGNAL(Type, Name)                                                           \
    Q_SIGNAL void Name##Changed(Type value);                                                       \
                                                                                                   \
private:                                                                                           \
    Type m_##Name {};
// clang-format on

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
