#ifndef ENUMPROPERTYINFO_H
#define ENUMPROPERTYINFO_H

#include "presentation/propertyinfo/setuppropertyinfo.h"

#include <QList>
#include <QPointer>
#include <QStringList>

// The presentation object of a setting whose value is the index of one item
// of a fixed list: gain steps, ranges, units, on/off switches. Presses step
// the index forward or back with wrap-around, within a maximum index and
// past disabled indexes; every choice is written into the settings object
// and handed to serialization. In an item value a single underscore stands
// for a blank and a double underscore for an underscore.
class EnumPropertyInfo : public SetupPropertyInfo
{
    Q_OBJECT

public:
    EnumPropertyInfo(const QString &metadata, SerializableClass *source);

    QString text() override;
    void updateGUI() override;
    // Replaces the shown item list by the one of the display unit; nothing
    // for a plain enumeration.
    virtual void applyUnitList();

    int currentIndex() const;
    QString currentValue() const;
    QString currentText() const;
    QString valueText();

    // Chooses an item; an index outside the list chooses item 0. Writes and
    // sends only when the index changes.
    void setCurrentIndex(int index);
    void setCurrentValue(const QString &value);
    void setCurrentText(const QString &text);
    void selectShownText(const QString &text);
    void selectShownBaseText(const QString &text);

    // One step; forced steps ignore the inverted direction of the setting.
    void next(bool forced = false);
    void previous(bool forced = false);

    int maxIndex() const;
    // A negative maximum, or one above the last index, means the last index.
    void setMaxIndex(int max, bool revalidate);
    QList<int> disabledIndexes() const;
    void setDisabledIndexes(const QList<int> &indexes, bool revalidate);
    void addDisabledIndex(int index, bool revalidate);
    void addDisabledIndexes(const QList<int> &indexes, bool revalidate);
    void enableIndex(int index);
    void enableIndexes(const QList<int> &indexes);
    void enableOnlyIndex(int index);

    // The items of a list at the indexes that may be chosen, in index order.
    QStringList allowedItems(const QStringList &list) const;
    QStringList allowedValues() const;
    QStringList allowedTexts() const;
    QStringList allowedShownTexts() const;
    QStringList allowedBaseShownTexts() const;

    bool isBidirectionalChange() const;
    bool isOnlyLongPress() const;

    void addReverseButton(QPushButton *button);
    void removeReverseButton(QPushButton *button);
    void setReverseButton(QPushButton *button);
    QPushButton *reverseButton() const;

    void writeIndexToSource();

    // "_" to a blank, then two blanks to "_"; and the way back.
    static QString decodedItem(const QString &item);
    static QString encodedItem(const QString &text);

public slots:
    void buttonPressed() override;
    void buttonReleased() override;
    void reverseButtonPressed();
    void reverseButtonReleased();

protected slots:
    void readValueFromSourceProperty(QVariant variant) override;

protected:
    // Takes the items (";"-separated, as written) and their display texts
    // ("_" for a blank; none when empty) and chooses the stored index.
    void setItems(const QString &itemList, const QString &displayList);

    QStringList values;
    QStringList shownTexts;
    QStringList displayValues;

private:
    QString itemText(int index) const;
    QStringList shownItems(const QStringList &items) const;
    bool isAllowed(int index) const;
    int steppedIndex(int step) const;
    void step(int step);
    void revalidate();
    void connectReverseButton(QPushButton *button);
    void disconnectReverseButton(QPushButton *button);

    int index = 0;
    int highestIndex = -1;
    QList<int> disabled;
    bool bidirectionalChange = true;
    bool invertedNextAndPrevious = false;
    QPointer<QPushButton> singleReverseButton;
    QList<QPointer<QPushButton>> reverseButtons;
    bool onlyLongPress = false;
};

#endif // ENUMPROPERTYINFO_H
