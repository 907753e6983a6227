#ifndef VALIDATEDPROPERTY_H
#define VALIDATEDPROPERTY_H

#include <QObject>
#include <QString>
#include <QStringView>
#include <QVariant>

class NmeaFieldLayout;
class QTimer;
class QValidator;

// The value of one sentence field or navigation value: whether it is current,
// how many validity ticks ago it was set, and the rules that turn it into field
// text and check received field text.
//
// Every field value ages on the one process-wide 1000 ms validity timer. A
// message creates a dozen field values, so they do not each hold
// a signal connection to the timer: the timer's one connection walks the list
// of live field values, which each joins and leaves in constant time.
//
// The field values of a sentence message belong to the message without being
// its QObject children (nothing walks a message's children, and the child
// bookkeeping costs more than the parsing); those of a navigation store are
// its children, because the stores are walked.
class ValidatedProperty : public QObject
{
    Q_OBJECT
    // Brings a field value back to what its metadata makes of a new one.
    friend class NmeaFieldLayout;

public:
    // Result codes of fromString.
    enum FieldResult { Stored = 0, EmptyAllowed = 1, InvalidValue = 2, WrongLength = 3 };

    ValidatedProperty(QObject *parent, QValidator *validator, int fixedLength, int maxFieldLength,
        bool canBeNullField, int validityLimit);
    ~ValidatedProperty() override;

    bool isValid() const { return valid; }
    void setValid(bool isValid);
    bool isSafe() const { return safe; }
    void setSafe(bool isSafe) { safe = isSafe; }
    int getFixedLength() const { return fixedLength; }
    void setFixedLength(int length) { fixedLength = length; }
    QString defaultText() const { return defaultValueText; }
    void setDefaultText(const QString &text) { defaultValueText = text; }
    // The text sent for a field without a valid value.
    QString nullText() const;

    // Both take nothing from a field value of another kind.
    virtual void copyFrom(const ValidatedProperty *other);
    virtual void assignFrom(const ValidatedProperty *other);
    virtual QVariant toVariant() const;
    virtual int fromVariant(const QVariant &variant);
    virtual QString toString() const = 0;
    int fromString(const QString &text) { return fromText(text); }
    // The same for a piece of a longer text, as a received sentence hands
    // out its fields: only a field that keeps its text copies it.
    virtual int fromText(QStringView text) = 0;

    // The shared validity timer, or null while no field value exists yet.
    static QTimer *validityTimer();
    // Diagnostics of the ageing: signal connections on the validity timer and
    // field values that age on it.
    static int validityTimerConnectionCount();
    static int ageingFieldCount();

signals:
    void valueChanged();

protected slots:
    void increaseValidityCounter();

protected:
    // Checks field text against the length rules and the validator, converts it
    // and stores it in value. A refused text changes nothing.
    template <typename T> int setValueFromText(QStringView text, T &value);
    bool isSameKind(const ValidatedProperty *other) const;
    // Copies the value of another field value of the same kind.
    virtual void takeValueFrom(const ValidatedProperty *other) = 0;

    QValidator *validator;
    bool valid = false;
    bool safe = true;
    int fixedLength;
    int maxFieldLength;
    bool canBeNullField;
    QString defaultValueText = QStringLiteral("0");
    int validityCounter = 0;
    int validityLimit;

private:
    // The validators whose answers for plain texts are known here, so that
    // such a text needs no QString copy and no locale parsing.
    enum class ValidatorKind { None, Range, Pattern, Real, Other };

    // The validator is shared by every field built from the same metadata; a
    // field that must change it gets one of its own first.
    QValidator *ownValidator();
    void setValidator(QValidator *newValidator);
    bool acceptsText(QStringView text) const;
    void joinAgeing();
    void leaveAgeing();
    static void ageAll();

    ValidatorKind validatorKind = ValidatorKind::None;
    ValidatedProperty *ageingPrevious = nullptr;
    ValidatedProperty *ageingNext = nullptr;
};

#endif // VALIDATEDPROPERTY_H
