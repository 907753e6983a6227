#ifndef ABSTRACTDATACLASS_H
#define ABSTRACTDATACLASS_H

#include <QObject>
#include <QString>
#include <QStringList>

class SerializableClass;

// The outlet of outgoing records: every record that a data object emits on
// the serialization relay leaves here, with the proprietary formatter, for
// the sentence controller to cut into sentences and send.
class AbstractDataClass : public QObject
{
    Q_OBJECT

public:
    explicit AbstractDataClass(QObject *parent = nullptr);

    virtual void createChildren() = 0;
    virtual SerializableClass *setupObject() const = 0;
    virtual SerializableClass *runtimeObject() const = 0;
    virtual SerializableClass *localSetupObject() const = 0;

signals:
    void parseData(QString string, QString formatter, QStringList destination_sfis);

private slots:
    void testSlot(QString string, QStringList destination_sfis);
    void testSlot(QString string);
};

#endif // ABSTRACTDATACLASS_H
