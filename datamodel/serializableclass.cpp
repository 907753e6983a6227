/*
 * Maps the meta-properties of a tree of SerializableClass objects to comma-separated text records
 * and back. writeRecord writes each property from index 1 as a piece and nests each child behind a
 * "SerializableClass<level>=<property>" marker. readPieces finds each child's pieces again by the
 * same levels. Single-property records carry a path of names and an optional "(time)" and go
 * through applySingleProperty, which file loading reuses piece by piece. walkLeaves drives file
 * reading and class-info defaults with per-object exclusion lists, and outgoing records leave
 * through one shared SignalEmitter.
 */
#include "datamodel/serializableclass.h"

#include "core/systeminformation.h"
#include "datamodel/signalemitter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QSaveFile>
#include <QTextStream>

#include <cmath>
#include <limits>

namespace {
// Created before the program entry runs, so any object may connect to it in
// its constructor; never deleted.
SignalEmitter *const serializationSignalEmitter = new SignalEmitter;

// Prefix of a piece that opens a nested child, followed by the child's level digit as in
// "SerializableClass1=Stp". childPiecesEnd treats any piece containing this text as a possible
// boundary.
const QString childMarkerText = QStringLiteral("SerializableClass");
// Prefix of a piece that opens an object list, "SerClassList=<property>". It does not contain the
// child prefix, so it never ends a child's pieces.
const QString objectListMarkerText = QStringLiteral("SerClassList");

// Each id is looked up once, on the first call, and kept in a function-local static.
int intListTypeId()
{
    static const int id = qMetaTypeId<QList<int>>();
    return id;
}

int objectListTypeId()
{
    static const int id = qMetaTypeId<QList<QObject *>>();
    return id;
}
} // namespace

// Converts the text of one piece to the property's type and reports whether it fits. Enumeration
// properties are read as int because records carry their number. For example "3000000000" parses
// as a 64-bit number but exceeds int, so an int property refuses it instead of wrapping.
bool textToValue(const QMetaProperty &property, const QString &text, QVariant &value)
{
    const int typeId = property.isEnumType() ? int(QMetaType::Int) : property.userType();
    bool ok = false;
    switch (typeId) {
    case QMetaType::QString:
        value = text;
        return true;
    case QMetaType::Int: {
        const qlonglong number = text.toLongLong(&ok);
        if (!ok || number < std::numeric_limits<int>::min()
            || number > std::numeric_limits<int>::max())
            return false;
        value = int(number);
        return true;
    }
    case QMetaType::UInt: {
        const qulonglong number = text.toULongLong(&ok);
        if (!ok || number > std::numeric_limits<uint>::max())
            return false;
        value = uint(number);
        return true;
    }
    case QMetaType::Double: {
        // "nan" and "inf" read as numbers, but no depth, speed or setting
        // holds them: they would show and travel on as valid values.
        const double number = text.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            return false;
        value = number;
        return true;
    }
    // Other types, such as QDateTime, rely on QVariant::convert; its result alone decides whether
    // the text is accepted.
    default:
        value = text;
        return value.convert(typeId);
    }
}

namespace {
// The text of a plain value; enumerations travel as their number (a value
// of a registered enumeration type would otherwise read as its key name).
QString valueText(const QVariant &value)
{
    if (QMetaType::typeFlags(value.userType()) & QMetaType::IsEnumeration)
        return QString::number(value.toInt());
    return value.toString();
}

// A property counts as a child only if its type is a pointer to a QObject class that inherits
// SerializableClass; any other pointer property is handled as a plain value.
bool isChildPointerType(int typeId)
{
    if (!(QMetaType::typeFlags(typeId) & QMetaType::PointerToQObject))
        return false;
    // Types registered without a meta-object give null here and are not children.
    const QMetaObject *meta = QMetaType::metaObjectForType(typeId);
    return meta && meta->inherits(&SerializableClass::staticMetaObject);
}

SerializableClass *childObject(const QMetaProperty &property, const QObject *owner)
{
    if (!isChildPointerType(property.userType()))
        return nullptr;
    // Null when the type is not a child type or the property currently holds no SerializableClass.
    return qobject_cast<SerializableClass *>(qvariant_cast<QObject *>(property.read(owner)));
}

// Logs, then throws a string literal, so a caller that must carry on has to catch const char *.
[[noreturn]] void throwUnsupportedType()
{
    qDebug().noquote() << "Serialization is not possible!"
                       << "TODO: write appropriate else if statement to support QList<type>!";
    throw "Serialization is not possible!";
}

// The level digit at the end of a marker's name; anything else counts as 0.
int markerLevel(const QString &piece)
{
    // For "SerializableClass2=Child" the character before '=' is '2', giving level 2; a piece
    // without '=' is read up to its end.
    const int equals = piece.indexOf(QLatin1Char('='));
    const int end = equals < 0 ? piece.size() : equals;
    if (end == 0)
        return 0;
    const QChar last = piece.at(end - 1);
    return last >= QLatin1Char('0') && last <= QLatin1Char('9') ? last.unicode() - '0' : 0;
}

// The end of the pieces that belong to a child opened at the given level:
// the next piece that opens an object of the same or a higher level.
int childPiecesEnd(const QStringList &pieces, int begin, int end, int level)
{
    // Deeper objects have larger level digits, so a grandchild's marker stays inside. Reading
    // "a=1,SerializableClass2=G,b=2,SerializableClass1=N" for a level-1 child, the scan stops at
    // the marker for N.
    for (int index = begin; index < end; ++index) {
        const QString &piece = pieces.at(index);
        if (piece.contains(childMarkerText) && markerLevel(piece) <= level)
            return index;
    }
    return end;
}

// A piece split on "=" with empty parts kept: key, value, and the marker
// when there are exactly three parts.
struct Piece
{
    // 1 when the text has no '=', 2 for key=value, 3 with a marker, and 4 for three or more '='
    // signs, in which case the marker stays empty.
    int partCount = 1;
    QString key;
    QString value;
    QString marker;
};

// "Depth=12.50=T" gives Depth, 12.50, T and 3 parts. "Depth=" gives an empty value and 2 parts.
// "a=b=c=d" gives a, b and 4 parts.
Piece splitPiece(const QString &text)
{
    Piece piece;
    const int first = text.indexOf(QLatin1Char('='));
    if (first < 0) {
        piece.key = text;
        return piece;
    }
    piece.key = text.left(first);
    const int second = text.indexOf(QLatin1Char('='), first + 1);
    if (second < 0) {
        piece.partCount = 2;
        piece.value = text.mid(first + 1);
        return piece;
    }
    piece.value = text.mid(first + 1, second - first - 1);
    const int third = text.indexOf(QLatin1Char('='), second + 1);
    piece.partCount = third < 0 ? 3 : 4;
    if (third < 0)
        piece.marker = text.mid(second + 1);
    return piece;
}
} // namespace

// {3, -1, 7} becomes "3;-1;7". An empty list becomes empty text, which assignText reads back as an
// invalid value, not as an empty list.
QString serializeIntList(const QList<int> &list)
{
    QStringList texts;
    texts.reserve(list.size());
    for (int number : list)
        texts.append(QString::number(number));
    return texts.join(QLatin1Char(';'));
}

// Items are joined without escaping, so an item holding ';' comes back from assignText as two
// items.
QString serializeStringList(const QStringList &list)
{
    return list.join(QLatin1Char(';'));
}

// Each item contributes its own serialize() output, joined with ';'. An item that is not a
// SerializableClass is logged and a string literal is thrown.
QString serializeSerializableClassList(const QList<QObject *> &list)
{
    QStringList texts;
    for (QObject *item : list) {
        const auto *object = qobject_cast<const SerializableClass *>(item);
        if (!object) {
            qDebug().noquote()
                << "Serialization is not possible,"
                << "TODO: write appropriate else if statement to support list[i] type!";
            throw "Serialization is not possible!";
        }
        texts.append(object->serialize());
    }
    return texts.join(QLatin1Char(';'));
}

// Every object builds and creates the settings directory from the product name; mkpath also
// succeeds when the directory exists. The stored path ends in '/' because the file functions
// append the file name directly.
SerializableClass::SerializableClass(QObject *parent, const QString &name, bool unusedFlag)
    : ValidatedObject(parent, name, unusedFlag)
{
    const QString path
        = QStringLiteral("Setup_Files/") + SystemInformation::instance().getProductName();
    QDir().mkpath(path);
    directory = path + QLatin1Char('/');
}

// One emitter for all objects; sendRecord and sendRecordTo emit on it.
SignalEmitter *SerializableClass::signalEmitter()
{
    return serializationSignalEmitter;
}

int SerializableClass::objectNumber() const
{
    return number;
}

QString SerializableClass::recordType() const
{
    return type;
}

QString SerializableClass::settingsDirectory() const
{
    return directory;
}

QString SerializableClass::fileName() const
{
    return file;
}

// An object whose parent is null or not a SerializableClass is a root. Only roots put their record
// type in front of a record.
bool SerializableClass::isRoot() const
{
    return !qobject_cast<const SerializableClass *>(parent());
}

bool SerializableClass::isLeaf() const
{
    return !hasDescendantOfKind(this, staticMetaObject);
}

// Hook for subclasses. In a default walk, walkLeaves calls it on every object it visits after that
// object's children, so children are told first.
void SerializableClass::onDefaultValuesSet() { }

// No timestamps are kept at this level. Returning -1 lets applyPiece accept every value and lets
// applySingleProperty accept any parsed time of -1 or more.
qint64 SerializableClass::receivedTimestamp(const QString &name) const
{
    Q_UNUSED(name)
    return -1;
}

void SerializableClass::setReceivedTimestamp(const QString &name, qint64 time)
{
    Q_UNUSED(name)
    Q_UNUSED(time)
}

// Text placed after the property name in single-property records, which applySingleProperty reads
// back when it has the form "(number)"; empty here.
QString SerializableClass::timestampText() const
{
    return QString();
}

QString SerializableClass::serialize() const
{
    return writeRecord(RecordForm::Settings);
}

// Properties are walked from index 1 because index 0 is QObject's objectName. A root of type
// Type_Runtime with a property Depth and a child Stp gives
// "Type_Runtime,Depth=1.00=T,SerializableClass1=Stp,<Stp's pieces>". The child's own serialize()
// is used, and it adds no type because it is not a root.
QString SerializableClass::writeRecord(RecordForm form) const
{
    QStringList pieces;
    const QMetaObject *meta = metaObject();
    for (int index = 1; index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        if (SerializableClass *child = childObject(property, this)) {
            pieces.append(childMarkerText + QString::number(child->level()) + QLatin1Char('=')
                + QLatin1String(property.name()) + QLatin1Char(',') + child->serialize());
        } else {
            pieces.append(plainPiece(property, form));
        }
    }
    QString record = pieces.join(QLatin1Char(','));
    // A root with no properties still writes its type alone.
    if (isRoot())
        record = record.isEmpty() ? type : type + QLatin1Char(',') + record;
    return record;
}

// The runtime form writes an invalid value as empty text and appends =T or =F for whether validity
// is tracked, as in "Depth=3.14=T" or "Depth==F". The settings form narrows doubles to float
// before two decimals, so 0.1 becomes "0.10". It writes no marker and turns an object list into
// "SerClassList=name,<items>".
QString SerializableClass::plainPiece(const QMetaProperty &property, RecordForm form) const
{
    const QString name = QLatin1String(property.name());
    const QVariant value = property.read(this);
    const int typeId = property.userType();
    if (form == RecordForm::Runtime) {
        QString text;
        if (isPropertyValid(name)) {
            if (typeId == QMetaType::Double)
                text = QString::number(value.toDouble(), 'f', 2);
            else if (typeId == intListTypeId())
                text = serializeIntList(value.value<QList<int>>());
            else if (typeId == QMetaType::QStringList)
                text = serializeStringList(value.toStringList());
            else
                text = valueText(value);
        }
        const QLatin1String marker(isValidityChecked(name) ? "T" : "F");
        return name + QLatin1Char('=') + text + QLatin1Char('=') + marker;
    }
    if (typeId == QMetaType::Double)
        return name + QLatin1Char('=') + QString::number(double(float(value.toDouble())), 'f', 2);
    if (typeId == intListTypeId())
        return name + QLatin1Char('=') + serializeIntList(value.value<QList<int>>());
    if (typeId == QMetaType::QStringList)
        return name + QLatin1Char('=') + serializeStringList(value.toStringList());
    if (typeId == objectListTypeId())
        return objectListMarkerText + QLatin1Char('=') + name + QLatin1Char(',')
            + serializeSerializableClassList(value.value<QList<QObject *>>());
    // A non-string value whose text is empty, such as a null QDateTime, is treated as unsupported
    // and throws.
    const QString text = valueText(value);
    if (text.isEmpty() && typeId != QMetaType::QString)
        throwUnsupportedType();
    return name + QLatin1Char('=') + text;
}

// Counts SerializableClass ancestors, so a root is 0 and its child 1. Child markers carry this
// digit and readPieces expects depth + 1, so a record written from a root lines up with
// deserialize starting at depth 0.
int SerializableClass::level() const
{
    int count = 0;
    for (const QObject *above = parent(); qobject_cast<const SerializableClass *>(above);
         above = above->parent())
        ++count;
    return count;
}

// Climbs while the parent is a SerializableClass; an object without such a parent is its own root.
SerializableClass *SerializableClass::rootObject()
{
    SerializableClass *root = this;
    while (auto *above = qobject_cast<SerializableClass *>(root->parent()))
        root = above;
    return root;
}

// Looks the name up as a property name, not an object name. Unknown names and index 0 (objectName)
// give null.
SerializableClass *SerializableClass::childByProperty(const QString &name) const
{
    const int index = recordPropertyIndex(name);
    return index < 1 ? nullptr : childObject(metaObject()->property(index), this);
}

bool SerializableClass::deserialize(const QString &record)
{
    return deserializeText(record, 0);
}

bool SerializableClass::deserializeText(const QString &record, int depth)
{
    // The split on commas cuts nested children apart as well; readPieces recovers each child's
    // extent from its markers.
    const QStringList pieces = record.split(QLatin1Char(','));
    return readPieces(pieces, 0, pieces.size(), depth);
}

// Reads the pieces in [begin, end) into this object. On a root,
// "Type_A,x=1,SerializableClass1=C,y=2" skips the type and applies x. It then hands "y=2" to child
// C at depth 1 and continues after the child's last piece.
bool SerializableClass::readPieces(const QStringList &pieces, int begin, int end, int depth)
{
    int index = begin;
    if (index < end && pieces.at(index).startsWith(QLatin1String("Type_")))
        ++index;
    const QString ownChildMarker = childMarkerText + QString::number(depth + 1);
    while (index < end) {
        const Piece piece = splitPiece(pieces.at(index++));
        // A piece without '=' ends the read with false; pieces applied before it keep their new
        // values.
        if (piece.partCount < 2)
            return false;
        if (piece.key == ownChildMarker) {
            const int childEnd = childPiecesEnd(pieces, index, end, depth + 1);
            SerializableClass *child = childByProperty(piece.value);
            // A marker that names no known child skips that child's pieces without failing the
            // record.
            if (child && !child->readPieces(pieces, index, childEnd, depth + 1))
                return false;
            index = childEnd;
        } else if (piece.key == objectListMarkerText) {
            // Items of an object list cannot be told apart in this form; their
            // pieces are passed over.
            index = childPiecesEnd(pieces, index, end, depth + 1);
        } else {
            applyPiece(piece.key, piece.value, piece.marker);
        }
    }
    return true;
}

// Applies one piece of a whole record. Unknown names are ignored, and a stored timestamp of 1 or
// more keeps the current value against whole records. Settings pieces carry no marker, so the
// tracked-validity flag stays as it was. The result of assignText is not passed on.
void SerializableClass::applyPiece(const QString &key, const QString &value, const QString &marker)
{
    const int index = recordPropertyIndex(key);
    if (index < 1)
        return;
    const qint64 stored = receivedTimestamp(key);
    if (stored >= 1) {
        qDebug().noquote() << "NOT ACCEPTING new value because of timestamp, PROPERTY: " + key
                + "   TIMESTAMP:" + QString::number(stored);
        return;
    }
    if (!marker.isEmpty())
        setValidityChecked(key, marker == QLatin1String("T"));
    assignText(index, value);
}

// Empty text marks the property invalid and leaves its value to rewriteCurrentValue; read-only
// properties are refused. Int lists convert each part with toInt, so "1;x;3" becomes {1, 0, 3}.
bool SerializableClass::assignText(int propertyIndex, const QString &value)
{
    const QMetaProperty property = metaObject()->property(propertyIndex);
    const QString name = QLatin1String(property.name());
    if (value.isEmpty()) {
        setPropertyValid(name, false);
        return rewriteCurrentValue(propertyIndex);
    }
    QVariant converted;
    const int typeId = property.userType();
    bool ok = property.isWritable();
    if (ok && typeId == intListTypeId()) {
        QList<int> numbers;
        const QStringList parts = value.split(QLatin1Char(';'));
        for (const QString &part : parts)
            numbers.append(part.toInt());
        converted = QVariant::fromValue(numbers);
    } else if (ok && typeId == QMetaType::QStringList) {
        converted = value.split(QLatin1Char(';'));
    } else if (ok) {
        ok = textToValue(property, value, converted);
    }
    // A value that cannot be stored must not make the old value look current.
    if (!ok) {
        qDebug().noquote() << "Value not accepted, PROPERTY: " + name + "   VALUE: " + value;
        return false;
    }
    // Validity is set before the write, so code reacting inside property.write already finds the
    // value valid. A refused write restores the earlier flag.
    const bool wasValid = isPropertyValid(name);
    setPropertyValid(name, true);
    if (!property.write(this, converted)) {
        setPropertyValid(name, wasValid);
        return false;
    }
    return true;
}

// Handles "<type>,SingleProperty,<root>,<child>...,<name>[(<time>)]=<value>", or
// "<type>,<name>=<value>" without a path. For "Type_R,SingleProperty,R,C,Depth(1200)=5" on R,
// dropping two fields leaves R, C and "Depth(1200)=5". R matches, C is found by property name, and
// Depth is written with time 1200.
SinglePropertyResult SerializableClass::applySingleProperty(const QString &record)
{
    const SinglePropertyResult refused(nullptr, false);
    QStringList fields = record.split(QLatin1Char(','));
    fields.removeFirst();
    SerializableClass *target = this;
    if (fields.size() > 1) {
        fields.removeFirst();
        // A record for another tree goes to this object's root; the root itself refuses it, which
        // also stops further forwarding.
        if (fields.first() != objectName()) {
            SerializableClass *root = rootObject();
            return root == this ? refused : root->applySingleProperty(record);
        }
        // Fields between the root name and the last field are child property names, one level
        // each.
        for (int index = 1; index < fields.size() - 1; ++index) {
            target = target->childByProperty(fields.at(index));
            if (!target)
                return refused;
        }
    }
    // A record that held only its type field is empty at this point.
    if (fields.isEmpty())
        return refused;
    const Piece assignment = splitPiece(fields.last());
    if (assignment.partCount < 2)
        return refused;
    QString name = assignment.key;
    qint64 timestamp = -1;
    const bool timestamped = name.contains(QLatin1Char('(')) && name.contains(QLatin1Char(')'));
    if (timestamped) {
        // The last character is dropped as the closing parenthesis, so "Depth(1200)" splits into
        // Depth and 1200.
        const QStringList parts = name.left(name.size() - 1).split(QLatin1Char('('));
        name = parts.first();
        bool isNumber = false;
        timestamp = parts.size() > 1 ? parts.at(1).toLongLong(&isNumber) : 0;
        const qint64 stored = target->receivedTimestamp(name);
        // An equal time is accepted, so a resent update is applied again; a non-numeric time is
        // refused.
        if (!isNumber || timestamp < stored) {
            qDebug().noquote() << name
                    + " Timestamp too old: " + QString::number(isNumber ? timestamp : 0)
                    + "  Current timestamp: " + QString::number(stored);
            return refused;
        }
    }
    const int index = target->recordPropertyIndex(name);
    if (index < 1)
        return refused;
    const bool written = target->assignText(index, assignment.value);
    // A refused value keeps its old time, so a later complete record may
    // still bring the property up to date.
    if (written && timestamped)
        target->setReceivedTimestamp(name, timestamp);
    return SinglePropertyResult(target, written);
}

bool SerializableClass::deserializeSingleProperty(const QString &record)
{
    Q_UNUSED(record)
    return true;
}

// Builds a record from the given value, not the current one. Type Type_Runtime on object C under
// root R, with Depth and 5.25, gives "Type_Runtime,SingleProperty,R,C,Depth=5.25". Doubles keep
// QVariant's full text here, not two decimals. An unknown name is logged and throws.
QString SerializableClass::serializeSingleProperty(const QString &name, const QVariant &value)
{
    if (recordPropertyIndex(name) < 1) {
        qDebug().noquote() << "NO SUCH PROPERTY: SerializableClass::serializeSingleProperty";
        throw "Tried to serialize property that does not exist";
    }
    QString text;
    if (value.userType() == intListTypeId())
        text = serializeIntList(value.value<QList<int>>());
    else if (value.userType() == QMetaType::QStringList)
        text = serializeStringList(value.toStringList());
    else
        text = valueText(value);
    // The path holds object names from the root down, while applySingleProperty resolves the steps
    // below the root by property name, so each child's object name must equal its property name.
    QString path = objectName();
    for (const QObject *above = parent(); qobject_cast<const SerializableClass *>(above);
         above = above->parent())
        path.prepend(above->objectName() + QLatin1Char(','));
    return type + QLatin1String(",SingleProperty,") + path + QLatin1Char(',') + name
        + timestampText() + QLatin1Char('=') + text;
}

// Calls the base version by name, so a subclass override that also sends the record is bypassed
// and the text is only returned; an unknown name still throws there.
QString SerializableClass::serializeCurrentValue(const QString &name)
{
    const int index = recordPropertyIndex(name);
    const QVariant value = index < 1 ? QVariant() : metaObject()->property(index).read(this);
    return SerializableClass::serializeSingleProperty(name, value);
}

QString SerializableClass::serializeForSending(const QStringList &destinationSfis)
{
    Q_UNUSED(destinationSfis)
    return serialize();
}

QString SerializableClass::sendRecord(const QString &record)
{
    // The same text is returned after the emit, so overrides such as RuntimeSerializableClass's
    // can pass it straight back to their callers.
    emit signalEmitter()->signalEmitString(record);
    return record;
}

QString SerializableClass::sendRecordTo(const QString &record, const QStringList &destinationSfis)
{
    emit signalEmitter()->signalSerializedSetupAndDestinationSfis(record, destinationSfis);
    return record;
}

// Inserts NoAck before the first comma, so "Type_Runtime,Depth=5" becomes
// "Type_RuntimeNoAck,Depth=5"; text without a comma gets it at the end. readPieces still skips
// that first piece because it starts with "Type_".
QString SerializableClass::withNoAck(const QString &record)
{
    QString text = record;
    const int comma = text.indexOf(QLatin1Char(','));
    text.insert(comma < 0 ? text.size() : comma, QLatin1String("NoAck"));
    return text;
}

void SerializableClass::setRecordType(const QString &recordType)
{
    type = recordType;
}

void SerializableClass::setFileName(const QString &name)
{
    file = name;
}

void SerializableClass::setObjectNumber(int objectNumber)
{
    number = objectNumber;
}

// Only leaves write, to directoryPath + file with no separator added, so directoryPath must end in
// '/'. QSaveFile writes to a temporary file and commit replaces the target, so a failed write
// keeps the previous contents.
void SerializableClass::writeToFile(const QString &directoryPath) const
{
    if (!isLeaf())
        return;
    const QString path = directoryPath + file;
    QSaveFile saveFile(path);
    if (!saveFile.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << "Problem opening file for writing: " + path;
        return;
    }
    QTextStream stream(&saveFile);
    stream << serialize();
    stream.flush();
    if (!saveFile.commit())
        qDebug().noquote() << "Problem writing file: " + path;
}

void SerializableClass::readFromFile(const QString &directoryPath, const QStringList &excluded)
{
    const QString path = directoryPath + file;
    QFile readFile(path);
    // A missing or unreadable file is logged and leaves every value unchanged.
    if (!readFile.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "Problem opening file for reading: " + path;
        return;
    }
    // Only the first word counts: the file holds one record without spaces.
    QTextStream stream(&readFile);
    QString text;
    stream >> text;
    readFile.close();
    applyFileText(text, excluded);
}

// Each piece is replayed as "<type>,<key>=<value>" through applySingleProperty, so file values
// carry no validity marker or timestamp. The type piece, pieces without '=', excluded keys and
// unknown properties are passed over; for "Type_S,Gain=3,Mode=1" with Mode excluded only Gain is
// set.
bool SerializableClass::applyFileText(const QString &text, const QStringList &excluded)
{
    if (text.isEmpty())
        return true;
    const QStringList pieces = text.split(QLatin1Char(','));
    for (const QString &pieceText : pieces) {
        const Piece piece = splitPiece(pieceText);
        if (piece.partCount < 2 || excluded.contains(piece.key)
            || recordPropertyIndex(piece.key) < 1)
            continue;
        applySingleProperty(type + QLatin1Char(',') + piece.key + QLatin1Char('=') + piece.value);
    }
    return true;
}

void SerializableClass::saveToFile() const
{
    writeToFile(directory);
}

void SerializableClass::readOwnFile(const QStringList &excluded)
{
    readFromFile(directory, excluded);
}

void SerializableClass::saveAllChildrenToFiles(const QString &directoryPath) const
{
    // Leaves are collected from this object down, and each one writes its own file into
    // directoryPath.
    const QList<QObject *> leaves
        = leavesOfKind(const_cast<SerializableClass *>(this), staticMetaObject);
    for (QObject *leaf : leaves)
        static_cast<SerializableClass *>(leaf)->writeToFile(directoryPath);
}

void SerializableClass::saveAllToFiles() const
{
    saveAllChildrenToFiles(directory);
}

void SerializableClass::readAllChildrenFromFiles(
    const QString &directoryPath, const ExclusionMap &map)
{
    // Each leaf reads its own file with the exclusion list the map gives it; walkLeaves decides
    // which objects are read or skipped.
    walkLeaves(
        map,
        [&directoryPath](SerializableClass *leaf, const QStringList &excluded) {
            leaf->readFromFile(directoryPath, excluded);
        },
        false);
}

void SerializableClass::readAllFromFiles(const ExclusionMap &map)
{
    readAllChildrenFromFiles(directory, map);
}

void SerializableClass::setDefaultValuesFromClassInfo_RecursivelyForAllChildren(
    const ExclusionMap &map)
{
    walkLeaves(
        map,
        [](SerializableClass *leaf, const QStringList &excluded) {
            leaf->setDefaultValueFromClassInfo(excluded);
        },
        true);
}

// The map gives excluded names per object. An object missing from it is handled with no
// exclusions. An empty list skips it, and for a child its whole subtree. A non-empty list goes to
// the action when the object has no direct SerializableClass children. On an object with children
// such a list is only logged and the walk descends without it. A default walk then calls
// onDefaultValuesSet.
void SerializableClass::walkLeaves(
    const ExclusionMap &map, const LeafAction &action, bool isDefaultWalk)
{
    const QList<SerializableClass *> children
        = findChildren<SerializableClass *>(QString(), Qt::FindDirectChildrenOnly);
    // This object acts itself only when it has no direct SerializableClass children.
    if (children.isEmpty()) {
        const auto entry = map.constFind(this);
        if (entry == map.constEnd())
            action(this, QStringList());
        else if (!entry->isEmpty())
            action(this, *entry);
    }
    for (SerializableClass *child : children) {
        const auto entry = map.constFind(child);
        if (entry != map.constEnd()) {
            if (entry->isEmpty())
                continue;
            // A list of names cannot apply to an object that only holds
            // children: the whole subtree is handled.
            if (!child->isLeaf() && isDefaultWalk) {
                qDebug().noquote()
                    << "WRONG PARAMETERS GIVEN TO "
                       "***SerializableClass::setDefaultValuesFromClassInfo_"
                       "RecursivelyForAllChildren***, Check implementation of this function!";
                QDebug line = qDebug();
                line.noquote().nospace()
                    << "\n\nSETUP NAME: " << child->objectName() << "\nEXCLUDED PROPERTIES: ";
                line.quote() << *entry;
                line.noquote() << "\n\n";
            } else if (!child->isLeaf()) {
                qDebug().noquote() << "WRONG PARAMETERS GIVEN TO "
                                      "***SerializableClass::readAllChildrenFromFiles***, "
                                      "Check implementation of this function!";
            }
        }
        child->walkLeaves(map, action, isDefaultWalk);
    }
    if (isDefaultWalk)
        onDefaultValuesSet();
}

// Class-info entry n is the default of meta-property n + 1, so the entries must stay in property
// order. A missing, read-only or unconvertible property is logged and throws, with earlier
// properties already set. "type=value name=HdgMin validator=float;0;360" gives the text "0" and
// the value 0.0.
void SerializableClass::setDefaultValueFromClassInfo(const QStringList &excluded)
{
    const QMetaObject *meta = metaObject();
    for (int entry = 0; entry < meta->classInfoCount(); ++entry) {
        const int index = entry + 1;
        const QMetaProperty property
            = index < meta->propertyCount() ? meta->property(index) : QMetaProperty();
        const QString name = QLatin1String(property.name());
        if (property.isValid() && excluded.contains(name))
            continue;
        const QString text = defaultValueText(QString::fromUtf8(meta->classInfo(entry).value()));
        QVariant value;
        if (!property.isValid() || !property.isWritable() || !textToValue(property, text, value)
            || !property.write(this, value)) {
            qDebug().noquote() << "Incorrect defaultValue for property " + name;
            throw "Incorrect defaultValue for serializable class property";
        }
    }
}

// Tokens are split on spaces, and each value is the text between a token's first and second '='.
// An explicit defaultValue wins, even when empty. Otherwise an enum gives "0", a value with
// isNumeric=false gives "-/-", another value gives "0", and a runtime entry gives empty text.
// "type=value isNumeric=false defaultValue=D" yields "D".
QString SerializableClass::defaultValueText(const QString &metadata)
{
    bool hasDefault = false;
    QString defaultText;
    QString kind;
    QString numeric;
    const QStringList tokens = metadata.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        const QString value = token.section(QLatin1Char('='), 1, 1);
        if (token.contains(QLatin1String("defaultValue="), Qt::CaseInsensitive)) {
            hasDefault = true;
            defaultText = value;
        } else if (token.contains(QLatin1String("type="), Qt::CaseInsensitive)) {
            kind = value;
        } else if (token.contains(QLatin1String("isNumeric="), Qt::CaseInsensitive)) {
            numeric = value;
        }
    }
    if (hasDefault)
        return defaultText;
    if (kind.contains(QLatin1String("enum"), Qt::CaseInsensitive))
        return QStringLiteral("0");
    if (kind.contains(QLatin1String("value"), Qt::CaseInsensitive))
        return numeric.contains(QLatin1String("false"), Qt::CaseInsensitive) ? QStringLiteral("-/-")
                                                                             : QStringLiteral("0");
    return QString();
}

// Re-announces each leaf's current values through their notify signals. Only signals with no
// parameter, or with one of the property's own type, qualify, and only QString, int, uint and
// double properties are sent. Invoking the signal runs its emission in this thread, and each
// receiver still gets it by its own connection type.
void SerializableClass::emitAllPropertySignals()
{
    const QList<QObject *> leaves = leavesOfKind(this, staticMetaObject);
    for (QObject *leaf : leaves) {
        const QMetaObject *meta = leaf->metaObject();
        for (int index = 1; index < meta->propertyCount(); ++index) {
            const QMetaProperty property = meta->property(index);
            if (!property.hasNotifySignal())
                continue;
            const QMetaMethod signal = property.notifySignal();
            const int typeId = property.userType();
            // Only a signal that carries the property's own type, or nothing,
            // can take the value.
            if (signal.parameterCount() > 1
                || (signal.parameterCount() == 1 && signal.parameterType(0) != typeId))
                continue;
            const QVariant value = property.read(leaf);
            if (typeId == QMetaType::QString) {
                const QString text = value.toString();
                signal.invoke(leaf, Qt::DirectConnection, Q_ARG(QString, text));
            } else if (typeId == QMetaType::Int) {
                const int number = value.toInt();
                signal.invoke(leaf, Qt::DirectConnection, Q_ARG(int, number));
            } else if (typeId == QMetaType::UInt) {
                const uint number = value.toUInt();
                signal.invoke(leaf, Qt::DirectConnection, Q_ARG(uint, number));
            } else if (typeId == QMetaType::Double) {
                const double number = value.toDouble();
                signal.invoke(leaf, Qt::DirectConnection, Q_ARG(double, number));
            }
        }
    }
}
