#ifndef NMEAFIELDLAYOUT_H
#define NMEAFIELDLAYOUT_H

#include <QString>
#include <QVector>

class QMetaObject;
class QObject;
class QValidator;
class ValidatedProperty;

// The field rules of one class of sentence message or navigation store, read
// once from its class infos. Every object of the class then builds its field
// values from these rules and shares their validators, so a received sentence
// costs no metadata parsing and no validator construction.
class NmeaFieldLayout
{
public:
    // The layout of a class, read on first use. Throws the metadata error
    // text when the class infos are faulty; nothing is kept then.
    static const NmeaFieldLayout &of(const QMetaObject *metaObject);

    // Creates the field values of the object, stores each in its property and
    // returns them in field order. They are the object's QObject children when
    // parented is true; otherwise the caller deletes them.
    QVector<ValidatedProperty *> createFields(QObject *object, bool parented) const;
    // Brings field values made by createFields for this class back to what
    // createFields makes: value, validity, safe flag, validity counter, the
    // length and digit rules and the shared validator. Emits nothing.
    void resetFields(const QVector<ValidatedProperty *> &values) const;
    int fieldCount() const { return fields.size(); }

private:
    enum class Kind { Int, Float, String };

    struct Field
    {
        int propertyIndex = 0;
        Kind kind = Kind::String;
        int fixedLength = 0;
        int maxFieldLength = 0;
        int fixedDigitsBeforePoint = 0;
        int leastDecimalsReceived = 0;
        int sendDecimals = 1;
        int validityLimit = 10;
        bool canBeNullField = true;
        QString defaultValue;
        // The default value as each kind holds it.
        double defaultReal = 0.0;
        int defaultInt = 0;
        // Shared by all field values built from this rule; never freed.
        QValidator *validator = nullptr;
    };

    explicit NmeaFieldLayout(const QMetaObject *metaObject);
    static Field readField(const QMetaObject *metaObject, int propertyIndex);
    static ValidatedProperty *createField(const Field &field, QObject *parent);
    static void resetField(const Field &field, ValidatedProperty *value);

    QVector<Field> fields;
};

#endif // NMEAFIELDLAYOUT_H
