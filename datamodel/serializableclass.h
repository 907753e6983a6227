#ifndef SERIALIZABLECLASS_H
#define SERIALIZABLECLASS_H

#include "datamodel/validatedobject.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QMetaProperty;
class SerializableClass;
class SignalEmitter;

// Property names per object that a default or file-reading walk leaves
// alone; an empty list leaves the whole object (and its subtree) alone.
using ExclusionMap = QMap<const SerializableClass *, QStringList>;

// The target of a single-property record (none when refused) and whether
// the value was written.
using SinglePropertyResult = QPair<SerializableClass *, bool>;

// Converts a received or default text to the property's type. Numbers that
// do not fit the property are refused rather than wrapped, and so are "nan"
// and "inf".
bool textToValue(const QMetaProperty &property, const QString &text, QVariant &value);

QString serializeIntList(const QList<int> &list);
QString serializeStringList(const QStringList &list);
QString serializeSerializableClassList(const QList<QObject *> &list);

// A settings or runtime object whose declared properties travel as text:
// complete records with every property and child, single-property records
// addressed by the path of object names, and one settings file per leaf.
// Everything works by reflection: property i + 1 is described by the
// class-info entry i, a metadata text of space-separated key=value tokens.
class SerializableClass : public ValidatedObject
{
    Q_OBJECT

public:
    SerializableClass(QObject *parent, const QString &name, bool unusedFlag = false);

    // The relay on which settings and runtime objects emit records to send.
    static SignalEmitter *signalEmitter();

    int objectNumber() const;
    QString recordType() const;
    QString settingsDirectory() const;
    QString fileName() const;
    bool isRoot() const;
    bool isLeaf() const;

    virtual void onDefaultValuesSet();
    virtual qint64 receivedTimestamp(const QString &name) const;
    virtual void setReceivedTimestamp(const QString &name, qint64 time);
    virtual QString timestampText() const;
    virtual QString serialize() const;
    virtual void writeToFile(const QString &directory) const;
    virtual void readFromFile(const QString &directory, const QStringList &excluded);
    virtual bool deserializeSingleProperty(const QString &record);
    virtual QString serializeSingleProperty(const QString &name, const QVariant &value);
    virtual QString serializeCurrentValue(const QString &name);
    virtual QString serializeForSending(const QStringList &destinationSfis);
    virtual bool deserialize(const QString &record);
    virtual void saveAllChildrenToFiles(const QString &directory) const;
    virtual void readAllChildrenFromFiles(const QString &directory, const ExclusionMap &map);

    bool deserializeText(const QString &record, int depth);
    SinglePropertyResult applySingleProperty(const QString &record);

    void saveToFile() const;
    void readOwnFile(const QStringList &excluded);
    void saveAllToFiles() const;
    void readAllFromFiles(const ExclusionMap &map);
    bool applyFileText(const QString &text, const QStringList &excluded);
    void setDefaultValueFromClassInfo(const QStringList &excluded);
    void setDefaultValuesFromClassInfo_RecursivelyForAllChildren(const ExclusionMap &map);
    void emitAllPropertySignals();

    // The default text that a property's metadata text gives it.
    static QString defaultValueText(const QString &metadata);

protected:
    enum class RecordForm {
        Settings, // doubles through single precision with two decimals
        Runtime // every value with its validity, "=T"/"=F" for tracking
    };

    void setRecordType(const QString &type);
    void setFileName(const QString &name);
    void setObjectNumber(int number);
    QString writeRecord(RecordForm form) const;
    // Emits the record on the relay for every destination and returns it.
    static QString sendRecord(const QString &record);
    static QString sendRecordTo(const QString &record, const QStringList &destinationSfis);
    // Puts "NoAck" in front of the first "," of a record.
    static QString withNoAck(const QString &record);

private:
    using LeafAction = std::function<void(SerializableClass *leaf, const QStringList &)>;

    QString plainPiece(const QMetaProperty &property, RecordForm form) const;
    bool readPieces(const QStringList &pieces, int begin, int end, int depth);
    void applyPiece(const QString &key, const QString &value, const QString &marker);
    bool assignText(int propertyIndex, const QString &value);
    SerializableClass *childByProperty(const QString &name) const;
    SerializableClass *rootObject();
    int level() const;
    // The shape shared by the default walk and the file-reading walk.
    void walkLeaves(const ExclusionMap &map, const LeafAction &action, bool isDefaultWalk);

    QString type;
    QString directory;
    QString file;
    int number = 0;
};

#endif // SERIALIZABLECLASS_H
