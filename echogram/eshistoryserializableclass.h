#ifndef ESHISTORYSERIALIZABLECLASS_H
#define ESHISTORYSERIALIZABLECLASS_H

#include "echogram/eshistorypoint.h"
#include "echogram/historyserializableclass.h"

#include <QList>

// A list of echo line records in one text, each record ending in ";"; with
// line breaks each record is on a line of its own and a new day begins
// after an empty line.
class EsHistorySerializableClass : public HistorySerializableClass
{
    Q_OBJECT
    Q_PROPERTY(QList<ESHistoryPoint *> historyPointsList READ historyPointsList)

public:
    static constexpr int maximumPoints = 1500;

    explicit EsHistorySerializableClass(QObject *parent = nullptr);

    QList<ESHistoryPoint *> historyPointsList() const { return points; }
    bool discardOldestWhenFull() const { return discardOldest; }
    void setDiscardOldestWhenFull(bool discard) { discardOldest = discard; }

    void clearHistoryPoints();
    QString serializeWithLineBreaks() override;
    QString serializeWithoutLineBreaks() override;
    bool deserialize(QString &text) override;
    bool readHistoryPoints(QString &text);
    int appendHistoryPoint(QString text);

private:
    Q_DISABLE_COPY(EsHistorySerializableClass)

    bool readList(QString &text, bool emptyTextIsList);

    QList<ESHistoryPoint *> points;
    bool discardOldest = false;
};

#endif // ESHISTORYSERIALIZABLECLASS_H
