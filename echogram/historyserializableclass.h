#ifndef HISTORYSERIALIZABLECLASS_H
#define HISTORYSERIALIZABLECLASS_H

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

// The comma-separated text form of echo line records and their lists,
// driven only by the Qt properties of the object (from index 1) and its
// class-info texts (entry k describes property k + 1). A property holding
// another object of this family is written and read in place; a class holds
// either only such objects or only values and lists.
class HistorySerializableClass : public QObject
{
    Q_OBJECT

public:
    explicit HistorySerializableClass(QObject *parent = nullptr);
    // Copies the object name only: this class has no properties of its own.
    HistorySerializableClass(const HistorySerializableClass &other);

    virtual QString serialize() const;
    virtual QString serializeWithLineBreaks();
    virtual QString serializeWithoutLineBreaks();
    // Consumes the text from the front; afterwards it holds what the object
    // did not use.
    virtual bool deserialize(QString &text);
    // Makes this object what reading the text other read would have made
    // it: other's valid values and every validity flag, nested objects
    // alike, while a value other holds as invalid keeps this object's own
    // content. Both are of one class.
    void copyRecordFrom(const HistorySerializableClass &other);

    bool isPropertyValid(const QString &name) const;
    // On a property holding a nested object the flag reaches every property
    // of that object, recursively.
    void setPropertyValid(const QString &name, bool valid);
    // Sets the flags of the innermost objects of the family only.
    void setAllPropertiesValid(const bool &valid);
    bool areAllPropertiesValid() const;
    void applyClassInfoDefaults();
    bool isSerializable() const;
    static QString invalidDataText();

private:
    struct PropertyEntry;
    class FieldReader;

    static const QVector<PropertyEntry> &propertyTable(const QMetaObject *meta);

    QString propertyText(const PropertyEntry &entry) const;
    QString serializeHistoryPointList(const QVariant &value) const;
    void setEntryValid(const PropertyEntry &entry, bool valid);
    // A record that ends early: every value it did not reach, nested ones
    // included, becomes invalid and keeps its content.
    void invalidateValuesFrom(int position);
    bool readValue(const PropertyEntry &entry, QStringView field);
    HistorySerializableClass *nestedObject(const PropertyEntry &entry) const;

    bool lineBreaks = false;
    bool serializable = true;
    QHash<QString, bool> validity;
};

#endif // HISTORYSERIALIZABLECLASS_H
