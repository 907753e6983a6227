/*
 * Turns a QObject subclass into one comma-separated text and back by walking its meta-properties
 * from index 1, so the property order is the field order. Plain values take one field each and
 * nested serializable objects and record lists write their own fields in place. Int and string
 * lists pack their elements with ';' into a single field. A per-object validity map decides which
 * values are written and is updated by every read, so an object reused for a new record shows only
 * what that record carried. Property tables are built once per class and cached behind a mutex.
 */
#include "echogram/historyserializableclass.h"

#include "datamodel/serializableclass.h"
#include "datamodel/validatedobject.h"
#include "echogram/eshistorypoint.h"

#include <QDebug>
#include <QMetaProperty>
#include <QMutex>
#include <QStringList>
#include <QVector>

#include <unordered_map>

namespace {
// The only field separator in both directions; ';' is used inside list fields and between records.
const QLatin1Char fieldSeparator(',');

// Value covers every type kindOf does not match, so plain types go through text conversion.
enum class PropertyKind { Value, Nested, IntList, StringList, PointList };

// Throws a const char*, not an exception class, so only catch (const char*) or catch (...) stops
// it.
[[noreturn]] void throwUnsupportedProperty()
{
    qDebug().noquote() << "Serialization is not possible at all!";
    qDebug().noquote() << "TODO: write appropriate else if statement to support QList<type>!";
    throw "Serialization is not possible!";
}

[[noreturn]] void throwUnsupportedElement(const char *first)
{
    qDebug().noquote() << first;
    qDebug().noquote() << "TODO: write appropriate else if statement to support list[i] type!";
    throw "Serialization is not possible!";
}

// Checked in this order. A QObject pointer counts as nested only when its class derives from
// HistorySerializableClass; any other pointer falls back to Value.
PropertyKind kindOf(int typeId)
{
    if (typeId == qMetaTypeId<QList<int>>())
        return PropertyKind::IntList;
    if (typeId == QMetaType::QStringList)
        return PropertyKind::StringList;
    if (typeId == qMetaTypeId<QList<ESHistoryPoint *>>())
        return PropertyKind::PointList;
    if (QMetaType::typeFlags(typeId) & QMetaType::PointerToQObject) {
        const QMetaObject *meta = QMetaType::metaObjectForType(typeId);
        if (meta && meta->inherits(&HistorySerializableClass::staticMetaObject))
            return PropertyKind::Nested;
    }
    return PropertyKind::Value;
}
} // namespace

// One property from index 1, as every object of its class has it.
struct HistorySerializableClass::PropertyEntry
{
    QMetaProperty property;
    QString name;
    // Fixed by the property's declared type; it decides which branch serialize, deserialize and
    // copyRecordFrom take.
    PropertyKind kind;
};

// The properties of a class are worked out once: records are read for every
// echo line, and their names and types never change. The table of a class
// stays where it is once made.
const QVector<HistorySerializableClass::PropertyEntry> &HistorySerializableClass::propertyTable(
    const QMetaObject *meta)
{
    // One lock covers both the lookup and the first build. References handed out stay valid after
    // the unlock because unordered_map does not move existing elements on insert.
    static QMutex mutex;
    static std::unordered_map<const QMetaObject *, QVector<PropertyEntry>> tables;
    QMutexLocker locker(&mutex);
    auto found = tables.find(meta);
    if (found == tables.end()) {
        QVector<PropertyEntry> table;
        // Starting at 1 skips objectName, property 0, so it is never a field.
        for (int index = 1; index < meta->propertyCount(); ++index) {
            const QMetaProperty property = meta->property(index);
            table.append(
                { property, QString::fromLatin1(property.name()), kindOf(property.userType()) });
        }
        found = tables.emplace(meta, table).first;
    }
    return found->second;
}

// The reading state of one object: the fields F of the text as it was when
// the object began, and the text T that the object hands on. Values take
// fields from F; T is brought up to date (the rest of F) only when a nested
// object or list needs it, or when the object is done, so that a record is
// read without splitting it into a list of fields.
class HistorySerializableClass::FieldReader
{
public:
    // fields is a separate QString taken at construction, so later writes to text do not disturb
    // the fields being read.
    explicit FieldReader(QString &text) : text(text), fields(text) { }

    bool hasField() const { return fieldsLeft; }

    QStringView takeField()
    {
        Q_ASSERT(fieldsLeft);
        // Reading "1.5,,7" gives "1.5", then an empty field, then "7", after which hasField is
        // false.
        const int comma = fields.indexOf(fieldSeparator, position);
        const int end = comma < 0 ? fields.size() : comma;
        const QStringView field = QStringView(fields).mid(position, end - position);
        // A field with no comma after it is the last one. Empty text therefore still yields
        // exactly one empty field.
        fieldsLeft = comma >= 0;
        position = comma < 0 ? fields.size() : comma + 1;
        textBehind = true;
        return field;
    }

    QString &currentText()
    {
        if (textBehind) {
            // Brings the caller's text up to the part after the last field taken; once the last
            // field is gone it becomes empty.
            text = fieldsLeft ? fields.mid(position) : QString();
            textBehind = false;
        }
        return text;
    }

private:
    QString &text;
    const QString fields;
    int position = 0;
    bool fieldsLeft = true;
    bool textBehind = false;
};

HistorySerializableClass::HistorySerializableClass(QObject *parent) : QObject(parent) { }

// The copy starts without a parent and without validity flags; properties added by subclasses are
// not copied.
HistorySerializableClass::HistorySerializableClass(const HistorySerializableClass &other)
    : QObject(nullptr)
{
    // Copies what the properties of this class itself hold, and that is the
    // object name.
    const QMetaObject &meta = staticMetaObject;
    for (int index = 0; index < meta.propertyCount(); ++index) {
        const QMetaProperty property = meta.property(index);
        if (property.isWritable())
            property.write(this, property.read(&other));
    }
}

QString HistorySerializableClass::serialize() const
{
    QString result;
    // Every property adds its text, or nothing, followed by a comma, so the number of fields never
    // depends on validity.
    for (const PropertyEntry &entry : propertyTable(metaObject())) {
        const QString text = propertyText(entry);
        // An invalid value gives an empty field; texts that are themselves
        // fields of a nested object still pass.
        if (isPropertyValid(entry.name) || text.isEmpty() || text.startsWith(fieldSeparator)
            || (text.size() >= 2 && text.at(text.size() - 2) == fieldSeparator))
            result += text;
        result += fieldSeparator;
    }
    // Removes the last comma. A top-level object gets one back as its terminator, which
    // ESHistoryPoint and the list class later replace or drop.
    result.chop(1);
    if (!qobject_cast<const HistorySerializableClass *>(parent()))
        result += fieldSeparator;
    return result;
}

QString HistorySerializableClass::propertyText(const PropertyEntry &entry) const
{
    const QVariant value = entry.property.read(this);
    // Doubles pass through float and keep one decimal: 12.345 gives "12.3".
    if (value.userType() == QMetaType::Double)
        return QString::number(double(float(value.toDouble())), 'f', 1);
    QString text = value.toString();
    // A non-empty conversion, or any QString even when empty, is the text. Only values QVariant
    // cannot turn into text go on to the branches below.
    if (!text.isEmpty() || qstrcmp(value.typeName(), "QString") == 0)
        return text;
    if (HistorySerializableClass *child = nestedObject(entry)) {
        // The child takes this object's line-break mode before writing, so nested texts follow the
        // same mode.
        child->lineBreaks = lineBreaks;
        return child->serialize();
    }
    switch (entry.kind) {
    case PropertyKind::IntList:
        return serializeIntList(value.value<QList<int>>());
    case PropertyKind::StringList: {
        const QStringList list = value.toStringList();
        for (const QString &element : list) {
            // An empty element of a string list throws instead of being written.
            if (element.isEmpty())
                throwUnsupportedElement("Serialization is not possible!");
        }
        return serializeStringList(list);
    }
    case PropertyKind::PointList:
        text = serializeHistoryPointList(value);
        // Without line breaks the newlines between records are removed, leaving records separated
        // by ';' only.
        if (!lineBreaks)
            text.remove(QLatin1Char('\n'));
        return text;
    default:
        // A Value or Nested entry whose text is empty and that has no nested object to write ends
        // here.
        throwUnsupportedProperty();
    }
}

QString HistorySerializableClass::serializeHistoryPointList(const QVariant &value) const
{
    const QList<ESHistoryPoint *> points = value.value<QList<ESHistoryPoint *>>();
    QString result;
    // The day is the number before the first '-' of the DateStamp, compared with the previous
    // record's.
    int previousDay = 0;
    for (int i = 0; i < points.size(); ++i) {
        ESHistoryPoint *point = points.at(i);
        if (!point)
            throwUnsupportedElement("Serialization is not possible,");
        const int day = point->timestamp()->DateStamp().section(QLatin1Char('-'), 0, 0).toInt();
        const bool dayChanged = i != 0 && day != previousDay;
        previousDay = day;
        const QString text
            = lineBreaks ? point->serializeWithLineBreaks() : point->serializeWithoutLineBreaks();
        // A blank line goes before the first record of each new day, never before the first record
        // of the list.
        if (dayChanged && lineBreaks)
            result += QLatin1Char('\n');
        result += text;
        result += QLatin1String(";\n");
    }
    // Drops the final newline and keeps the last ';'.
    result.chop(1);
    return result;
}

QString HistorySerializableClass::serializeWithLineBreaks()
{
    // The mode is stored on the object and copied to children in propertyText, so nested texts
    // follow it too.
    lineBreaks = true;
    return serialize();
}

QString HistorySerializableClass::serializeWithoutLineBreaks()
{
    lineBreaks = false;
    return serialize();
}

bool HistorySerializableClass::deserialize(QString &text)
{
    // Takes fields front to back. When it returns, text holds what this object left unused, so a
    // parent can hand the same string to its next part.
    FieldReader reader(text);
    const QVector<PropertyEntry> &table = propertyTable(metaObject());
    for (int position = 0; position < table.size(); ++position) {
        const PropertyEntry &entry = table.at(position);
        // Running out of fields empties the text, marks this and every later value invalid, and
        // reports false.
        if (!reader.hasField()) {
            reader.currentText();
            invalidateValuesFrom(position);
            return false;
        }
        switch (entry.kind) {
        case PropertyKind::Nested: {
            // currentText returns the shared text, so consecutive nested parts each continue where
            // the previous one stopped.
            QString &rest = reader.currentText();
            // A nested part with nothing left fails here, before it is marked valid.
            if (rest.isEmpty()) {
                invalidateValuesFrom(position);
                return false;
            }
            // Marks the part and every value below it valid first; the child's own read then sets
            // the flag of each value it reads.
            setEntryValid(entry, true);
            if (HistorySerializableClass *child = nestedObject(entry))
                child->deserialize(rest);
            break;
        }
        case PropertyKind::IntList: {
            // Elements are split on ';' and parsed with toInt, which turns an unparseable part
            // into 0.
            const QList<QStringView> parts = reader.takeField().split(QLatin1Char(';'));
            QList<int> numbers;
            for (const QStringView &part : parts)
                numbers.append(part.toInt());
            entry.property.write(this, QVariant::fromValue(numbers));
            break;
        }
        case PropertyKind::StringList:
            entry.property.write(this, reader.takeField().toString().split(QLatin1Char(';')));
            break;
        case PropertyKind::PointList: {
            const QVariant list = entry.property.read(this);
            const QList<ESHistoryPoint *> points = list.value<QList<ESHistoryPoint *>>();
            // Each point reads from the shared text in turn, and points reached after the text
            // runs out keep their old content.
            for (ESHistoryPoint *point : points) {
                QString &rest = reader.currentText();
                if (!rest.isEmpty())
                    point->deserialize(rest);
            }
            setEntryValid(entry, true);
            entry.property.write(this, list);
            break;
        }
        case PropertyKind::Value: {
            const QStringView field = reader.takeField();
            // An empty field or one that fails to convert marks the value invalid and leaves its
            // old content in place.
            setEntryValid(entry, !field.isEmpty() && readValue(entry, field));
            break;
        }
        }
    }
    // Leaves text holding the unread remainder, so the caller continues after this object's
    // fields.
    reader.currentText();
    return true;
}

// Copies validity as a whole, then copies the values that are valid in the source and recurses
// into parts. Record lists are copied pair by pair up to the shorter length, and both objects must
// be of the same class.
void HistorySerializableClass::copyRecordFrom(const HistorySerializableClass &other)
{
    Q_ASSERT(metaObject() == other.metaObject());
    validity = other.validity;
    for (const PropertyEntry &entry : propertyTable(metaObject())) {
        switch (entry.kind) {
        case PropertyKind::Nested: {
            HistorySerializableClass *child = nestedObject(entry);
            const HistorySerializableClass *source = other.nestedObject(entry);
            if (child && source)
                child->copyRecordFrom(*source);
            break;
        }
        case PropertyKind::PointList: {
            const auto points = entry.property.read(this).value<QList<ESHistoryPoint *>>();
            const auto sources = entry.property.read(&other).value<QList<ESHistoryPoint *>>();
            for (int i = 0; i < qMin(points.size(), sources.size()); ++i)
                points.at(i)->copyRecordFrom(*sources.at(i));
            break;
        }
        case PropertyKind::IntList:
        case PropertyKind::StringList:
            entry.property.write(this, entry.property.read(&other));
            break;
        case PropertyKind::Value:
            // An invalid source value leaves the target's old value, which the copied validity
            // already hides from serialize.
            if (other.validity.value(entry.name, false))
                entry.property.write(this, entry.property.read(&other));
            break;
        }
    }
}

// A field that does not fit the value's type (out of range, "nan", letters)
// leaves the value invalid: records are reused per line slot, and the old
// content must not pass for the new line's.
bool HistorySerializableClass::readValue(const PropertyEntry &entry, QStringView field)
{
    QVariant value;
    // Both the text conversion and the property write must succeed for the value to count as read.
    return textToValue(entry.property, field.toString(), value)
        && entry.property.write(this, value);
}

void HistorySerializableClass::invalidateValuesFrom(int position)
{
    const QVector<PropertyEntry> &table = propertyTable(metaObject());
    // Only Value entries are flagged. List entries keep their flags, and nested parts are cleared
    // from their first property.
    for (; position < table.size(); ++position) {
        const PropertyEntry &entry = table.at(position);
        if (entry.kind == PropertyKind::Value) {
            validity.insert(entry.name, false);
        } else if (entry.kind == PropertyKind::Nested) {
            if (HistorySerializableClass *child = nestedObject(entry))
                child->invalidateValuesFrom(0);
        }
    }
}

HistorySerializableClass *HistorySerializableClass::nestedObject(const PropertyEntry &entry) const
{
    if (entry.kind != PropertyKind::Nested)
        return nullptr;
    // Read straight into a pointer: by way of a QVariant this costs as much
    // as reading a record's value, and it is asked for every line.
    QObject *object = nullptr;
    // arguments[0] receives the property value and arguments[2] a status, following the layout Qt
    // uses for ReadProperty metacalls.
    int status = -1;
    void *arguments[] = { &object, nullptr, &status };
    QMetaObject::metacall(const_cast<HistorySerializableClass *>(this), QMetaObject::ReadProperty,
        entry.property.propertyIndex(), arguments);
    // Null when the property holds no object or the object is not a HistorySerializableClass.
    return qobject_cast<HistorySerializableClass *>(object);
}

bool HistorySerializableClass::isPropertyValid(const QString &name) const
{
    // A name that was never set counts as invalid.
    return validity.value(name, false);
}

void HistorySerializableClass::setPropertyValid(const QString &name, bool valid)
{
    for (const PropertyEntry &entry : propertyTable(metaObject())) {
        if (entry.name == name) {
            setEntryValid(entry, valid);
            return;
        }
    }
    // A name missing from the table is still recorded, without reaching any nested object.
    validity.insert(name, valid);
}

void HistorySerializableClass::setEntryValid(const PropertyEntry &entry, bool valid)
{
    // For a nested entry, the same flag spreads to every value below it.
    validity.insert(entry.name, valid);
    HistorySerializableClass *child = nestedObject(entry);
    if (!child)
        return;
    for (const PropertyEntry &childEntry : propertyTable(child->metaObject()))
        child->setEntryValid(childEntry, valid);
}

void HistorySerializableClass::setAllPropertiesValid(const bool &valid)
{
    // Flags every property of each serializable leaf that ValidatedObject reports below this
    // object.
    const QList<QObject *> leaves = ValidatedObject::leavesOfKind(this, staticMetaObject);
    for (QObject *leaf : leaves) {
        auto *object = static_cast<HistorySerializableClass *>(leaf);
        for (const PropertyEntry &entry : propertyTable(object->metaObject()))
            object->validity.insert(entry.name, valid);
    }
}

bool HistorySerializableClass::areAllPropertiesValid() const
{
    // Nested entries count by their own flag, not by their children's flags.
    for (const PropertyEntry &entry : propertyTable(metaObject())) {
        if (!isPropertyValid(entry.name))
            return false;
    }
    return true;
}

void HistorySerializableClass::applyClassInfoDefaults()
{
    // A container hands the work to its leaves; only a leaf reads its class-info defaults.
    if (ValidatedObject::hasDescendantOfKind(this, staticMetaObject)) {
        const QList<QObject *> leaves = ValidatedObject::leavesOfKind(this, staticMetaObject);
        for (QObject *leaf : leaves)
            static_cast<HistorySerializableClass *>(leaf)->applyClassInfoDefaults();
        return;
    }
    const QMetaObject *meta = metaObject();
    for (int entry = 0; entry < meta->classInfoCount(); ++entry) {
        // Class-info entry i is paired with property i + 1, so the Q_CLASSINFO order must match
        // the property order.
        const QMetaProperty property = meta->property(entry + 1);
        const QString text = SerializableClass::defaultValueText(
            QString::fromUtf8(meta->classInfo(entry).value()));
        // A missing property, or a default the property will not accept, is logged and then throws
        // a const char*.
        if (!property.isValid() || !property.write(this, text)) {
            qDebug().noquote() << "Incorrect defaultValue for property "
                    + QString::fromLatin1(property.name());
            throw "Incorrect defaultValue for serializable class property";
        }
    }
}

bool HistorySerializableClass::isSerializable() const
{
    return serializable;
}

QString HistorySerializableClass::invalidDataText()
{
    return QStringLiteral("Invalid_Data");
}
