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

// A momentary command property: it always reads 0 and stores nothing, so the
// same command can be given again at once. Writing 1 emits the command signal
// and then the change signal with 1; any other non-zero value only emits the
// change signal with it; writing 0 does nothing.
#define DATA_COMMAND_PROPERTY(Name)                                                                \
    Q_PROPERTY(int Name READ Name WRITE set##Name NOTIFY Name##Changed)                            \
public:                                                                                            \
    int Name() const                                                                               \
    {                                                                                              \
        return 0;                                                                                  \
    }                                                                                              \
    void set##Name(const int &value)                                                               \
    {                                                                                              \
        if (value == 0)                                                                            \
            return;                                                                                \
        if (value == 1)                                                                            \
            emit Name##Command();                                                                  \
        emit Name##Changed(value);                                                                 \
    }                                                                                              \
    Q_SIGNAL void Name##Command();                                                                 \
    Q_SIGNAL void Name##Changed(int value);                                                        \
                                                                                                   \
private:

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

// Stores a new value and keeps the one it replaces, for the few settings
// whose listeners need the old value (an SFI announcement names the old SFI);
// false, with nothing changed, when the value is the same.
template <typename Type>
bool replaceKeepingPrevious(Type &stored, Type &previous, const Type &value)
{
    if (stored == value)
        return false;
    previous = stored;
    stored = value;
    return true;
}

#endif // DATAPROPERTIES_H
