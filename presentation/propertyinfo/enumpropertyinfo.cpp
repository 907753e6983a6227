/*
 * An enumeration's state is an index into values. displayValues holds the same items, and a
 * subclass may replace them per unit; shownTexts is the optional display list, and together they
 * give the shown text. The constructor reads the flags and the lists, then setItems takes the
 * stored index from the settings object. Presses go through the signal emitter to the interface,
 * which steps with next or previous. step and setCurrentIndex write the index to the source,
 * serialize it and show it, while readValueFromSourceProperty follows the source without writing
 * back. highestIndex and the disabled list limit which indexes steps and the allowed lists reach.
 */
#include "presentation/propertyinfo/enumpropertyinfo.h"

#include "datamodel/serializableclass.h"
#include "datamodel/signalemitter.h"
#include "presentation/propertyinfo/propertymetadata.h"

#include <QPushButton>
#include <QRegularExpression>

EnumPropertyInfo::EnumPropertyInfo(const QString &metadata, SerializableClass *source)
    : SetupPropertyInfo(metadata, source)
{
    // The order of the keys must match the order of the patterns passed to read, because the
    // callback receives each pattern's position.
    enum Key { EnumList, EnumListToDisplay, Bidirectional, Inverted, OnlyLongPress };
    QString itemList;
    QString displayList;
    // Each flag reacts only to its exact, case-sensitive text, such as
    // "bidirectionalChange=false"; any other value keeps the default.
    PropertyMetadata(metadata).read({ { "enumList=" }, { "enumListToDisplay=" },
                                        { "bidirectionalChange=false", Qt::CaseSensitive },
                                        { "invertedNextAndPrevious=true", Qt::CaseSensitive },
                                        { "onlyLongPress=true", Qt::CaseSensitive } },
        [&](int key, const QString &value) {
            switch (Key(key)) {
            case EnumList:
                itemList = value;
                break;
            case EnumListToDisplay:
                displayList = value;
                break;
            case Bidirectional:
                bidirectionalChange = false;
                break;
            case Inverted:
                invertedNextAndPrevious = true;
                break;
            case OnlyLongPress:
                onlyLongPress = true;
                break;
            }
        });
    // The runtime information choices build their lists themselves.
    static const QRegularExpression runtimeChoices(
        QStringLiteral("(RuntimeInformation)|(BottomBarsInformation)"));
    // Returning here leaves values empty and highestIndex at -1, so steppedIndex returns -1 and no
    // press changes anything until setItems runs.
    if (itemList.contains(runtimeChoices))
        return;

    setItems(itemList, displayList);
}

// A stored index outside the list shows item 0 and is not written back.
void EnumPropertyInfo::setItems(const QString &itemList, const QString &displayList)
{
    // Item values keep their encoded form. Only the display list has its underscores turned into
    // blanks.
    values = PropertyMetadata::items(itemList);
    shownTexts.clear();
    if (!displayList.isEmpty())
        shownTexts = PropertyMetadata::items(PropertyMetadata::blanksForUnderscores(displayList));
    // An empty item list throws a string literal out of the constructor.
    if (values.isEmpty())
        throw "wrong enum property info parameters";
    // The property is read by name. A value that does not convert to an integer gives 0.
    const int stored = source()->property(name().toLatin1().constData()).toInt();
    index = stored < 0 || stored >= values.size() ? 0 : stored;
    // displayValues starts as a copy of the items; applyUnitList may replace it later.
    displayValues = values;
    // For example, three items give highestIndex 2.
    highestIndex = values.size() - 1;
}

QString EnumPropertyInfo::text()
{
    if (showAlternativeText())
        return alternativeText();
    // The alternative text is checked first, so it wins even over an invalid source.
    if (!isSourceValid())
        return QStringLiteral("-/-");
    return valueText() + QLatin1Char(' ') + displayUnit();
}

void EnumPropertyInfo::updateGUI()
{
    // The unit list is applied first, so that valueText reads the list of the current display
    // unit.
    applyUnitList();
    showValue(valueText());
}

void EnumPropertyInfo::applyUnitList() { }

int EnumPropertyInfo::currentIndex() const
{
    return index;
}

QString EnumPropertyInfo::currentValue() const
{
    return values.value(index);
}

QString EnumPropertyInfo::currentText() const
{
    return displayValues.value(index);
}

QString EnumPropertyInfo::valueText()
{
    // This getter also repairs an out-of-range index as a side effect.
    if (index < 0 || index >= values.size())
        index = 0;
    return itemText(index);
}

void EnumPropertyInfo::setCurrentIndex(int newIndex)
{
    // This range check also catches -1 from indexOf, so an unknown value or text chooses item 0.
    if (newIndex < 0 || newIndex >= values.size())
        newIndex = 0;
    if (newIndex == index)
        return;
    index = newIndex;
    // The order is: source first, then serialization, then the display.
    writeIndexToSource();
    serializeValue(index);
    showValue(valueText());
}

void EnumPropertyInfo::setCurrentValue(const QString &value)
{
    setCurrentIndex(values.indexOf(value));
}

void EnumPropertyInfo::setCurrentText(const QString &text)
{
    setCurrentIndex(displayValues.indexOf(text));
}

void EnumPropertyInfo::selectShownText(const QString &text)
{
    // Without a display list, the shown text is the decoded item, so encoding it gives back the
    // display value; for example, "Auto on" becomes "Auto_on". With a display list, the position
    // among the shown texts is used instead.
    if (shownTexts.isEmpty())
        setCurrentText(encodedItem(text));
    else
        setCurrentIndex(shownItems(displayValues).indexOf(text));
}

void EnumPropertyInfo::selectShownBaseText(const QString &text)
{
    if (shownTexts.isEmpty())
        setCurrentValue(encodedItem(text));
    else
        setCurrentIndex(shownItems(values).indexOf(text));
}

void EnumPropertyInfo::next(bool forced)
{
    // When the direction is inverted, next calls previous(true), which is forced and steps back,
    // so the redirection happens at most once.
    if (!forced && invertedNextAndPrevious)
        previous(true);
    else
        step(1);
}

void EnumPropertyInfo::previous(bool forced)
{
    if (!forced && invertedNextAndPrevious)
        next(true);
    else
        step(-1);
}

int EnumPropertyInfo::maxIndex() const
{
    return highestIndex;
}

void EnumPropertyInfo::setMaxIndex(int max, bool revalidate)
{
    // With 5 items, setMaxIndex(7) and setMaxIndex(-1) both give 4, and setMaxIndex(2) gives 2.
    highestIndex = max < 0 || max >= values.size() ? values.size() - 1 : max;
    if (revalidate)
        this->revalidate();
}

QList<int> EnumPropertyInfo::disabledIndexes() const
{
    return disabled;
}

void EnumPropertyInfo::setDisabledIndexes(const QList<int> &indexes, bool revalidate)
{
    disabled = indexes;
    if (revalidate)
        this->revalidate();
}

void EnumPropertyInfo::addDisabledIndex(int disabledIndex, bool revalidate)
{
    // An index that is already disabled is not added a second time.
    if (!disabled.contains(disabledIndex))
        disabled.append(disabledIndex);
    if (revalidate)
        this->revalidate();
}

void EnumPropertyInfo::addDisabledIndexes(const QList<int> &indexes, bool revalidate)
{
    for (int disabledIndex : indexes)
        addDisabledIndex(disabledIndex, false);
    if (revalidate)
        this->revalidate();
}

void EnumPropertyInfo::enableIndex(int enabledIndex)
{
    // Enabling never moves the current index and never revalidates.
    disabled.removeAll(enabledIndex);
}

void EnumPropertyInfo::enableIndexes(const QList<int> &indexes)
{
    for (int enabledIndex : indexes)
        enableIndex(enabledIndex);
}

void EnumPropertyInfo::enableOnlyIndex(int onlyIndex)
{
    disabled.clear();
    // Disables every other index in the list, then chooses onlyIndex through setCurrentIndex,
    // which writes only on a change.
    for (int other = 0; other < values.size(); ++other) {
        if (other != onlyIndex)
            disabled.append(other);
    }
    setCurrentIndex(onlyIndex);
}

QStringList EnumPropertyInfo::allowedItems(const QStringList &list) const
{
    QStringList allowed;
    // The position in the given list is taken as the enumeration index, so the list must run
    // parallel to values.
    for (int item = 0; item < list.size(); ++item) {
        if (isAllowed(item))
            allowed.append(list.at(item));
    }
    return allowed;
}

QStringList EnumPropertyInfo::allowedValues() const
{
    return allowedItems(values);
}

QStringList EnumPropertyInfo::allowedTexts() const
{
    return allowedItems(displayValues);
}

QStringList EnumPropertyInfo::allowedShownTexts() const
{
    return allowedItems(shownItems(displayValues));
}

QStringList EnumPropertyInfo::allowedBaseShownTexts() const
{
    return allowedItems(shownItems(values));
}

bool EnumPropertyInfo::isBidirectionalChange() const
{
    return bidirectionalChange;
}

bool EnumPropertyInfo::isOnlyLongPress() const
{
    return onlyLongPress;
}

void EnumPropertyInfo::addReverseButton(QPushButton *button)
{
    // Entries whose button has already been destroyed are removed before the duplicate check.
    reverseButtons.removeAll(QPointer<QPushButton>());
    if (!button || reverseButtons.contains(button))
        return;
    reverseButtons.append(button);
    connectReverseButton(button);
}

void EnumPropertyInfo::removeReverseButton(QPushButton *button)
{
    // A button that is not in the list is left connected as it was.
    if (reverseButtons.removeOne(button))
        disconnectReverseButton(button);
}

void EnumPropertyInfo::setReverseButton(QPushButton *button)
{
    // The single reverse button is separate from the reverseButtons list; replacing it does not
    // touch that list.
    if (singleReverseButton)
        disconnectReverseButton(singleReverseButton);
    singleReverseButton = button;
    if (button)
        connectReverseButton(button);
}

QPushButton *EnumPropertyInfo::reverseButton() const
{
    return singleReverseButton;
}

void EnumPropertyInfo::writeIndexToSource()
{
    writeToSource(index);
}

QString EnumPropertyInfo::decodedItem(const QString &item)
{
    // As the header says, "_" becomes a blank and then two blanks become "_"; an encoded
    // "Auto__mode_on" comes out as "Auto_mode on".
    return PropertyMetadata::blanksForUnderscores(item).replace(
        QLatin1String("  "), QLatin1String("_"));
}

QString EnumPropertyInfo::encodedItem(const QString &text)
{
    QString item = text;
    // Underscores are doubled first, so the underscores that replace blanks afterwards are not
    // doubled: "Auto_mode on" becomes "Auto__mode on", then "Auto__mode_on".
    return item.replace(QLatin1String("_"), QLatin1String("__"))
        .replace(QLatin1Char(' '), QLatin1Char('_'));
}

void EnumPropertyInfo::buttonPressed()
{
    // The main button always reports EnumButtonNext; the interface decides between a step and the
    // long-press list.
    emit propertyInfoSignalEmitter()->signalButtonOfEnumPropertyInfoPressed(this, EnumButtonNext);
}

void EnumPropertyInfo::buttonReleased()
{
    emit propertyInfoSignalEmitter()->signalButtonOfEnumPropertyInfoReleased(this, EnumButtonNext);
}

void EnumPropertyInfo::reverseButtonPressed()
{
    emit propertyInfoSignalEmitter()->signalButtonOfEnumPropertyInfoPressed(
        this, EnumButtonPrevious);
}

void EnumPropertyInfo::reverseButtonReleased()
{
    emit propertyInfoSignalEmitter()->signalButtonOfEnumPropertyInfoReleased(
        this, EnumButtonPrevious);
}

// The settings object (or the junction box through it) may hold any
// integer; one outside the list shows item 0 and is not written back.
void EnumPropertyInfo::readValueFromSourceProperty(QVariant variant)
{
    const int value = variant.toInt();
    const bool valid = isSourceValid();
    // The raw value is compared before clamping, so an out-of-range value such as 9 against index
    // 0 refreshes the display each time. A change of validity also refreshes it, to switch to or
    // from "-/-".
    if (value != index || valid != lastSourceValid) {
        index = value < 0 || value >= values.size() ? 0 : value;
        showValue(valueText());
    }
    lastSourceValid = valid;
}

// The shown text of an item; a display list shorter than the items leaves
// the decoded item for the items it has no text for.
QString EnumPropertyInfo::itemText(int item) const
{
    // For example, with 3 items and 2 display texts, item 2 falls back to its decoded display
    // value.
    if (item < shownTexts.size())
        return shownTexts.at(item);
    return decodedItem(displayValues.value(item));
}

QStringList EnumPropertyInfo::shownItems(const QStringList &items) const
{
    QStringList texts;
    for (int item = 0; item < items.size(); ++item)
        texts.append(item < shownTexts.size() ? shownTexts.at(item) : decodedItem(items.at(item)));
    return texts;
}

bool EnumPropertyInfo::isAllowed(int candidate) const
{
    // The values.size() check still bounds candidates when highestIndex comes from setItems before
    // any setMaxIndex.
    return candidate >= 0 && candidate <= highestIndex && candidate < values.size()
        && !disabled.contains(candidate);
}

// The next allowed index in the direction of the step, wrapping at the
// maximum index; -1 when every index is disabled.
int EnumPropertyInfo::steppedIndex(int direction) const
{
    if (highestIndex < 0)
        return -1;
    int candidate = index;
    // values.size() + 1 tries reach every index at least once before giving up.
    for (int tries = 0; tries <= values.size(); ++tries) {
        candidate += direction;
        // Moving forward past highestIndex wraps to 0, and moving back below 0 wraps to
        // highestIndex. With highestIndex 3, index 3 plus one step gives 0, and index 0 minus one
        // step gives 3; if 0 is disabled, the forward step goes on to 1.
        if (candidate > highestIndex && direction > 0)
            candidate = 0;
        if (candidate < 0)
            candidate = highestIndex;
        if (isAllowed(candidate))
            return candidate;
    }
    return -1;
}

// A press writes and sends its step even when it comes back to the same
// index; with nothing allowed it changes nothing and sends nothing.
void EnumPropertyInfo::step(int direction)
{
    const int stepped = steppedIndex(direction);
    if (stepped < 0)
        return;
    index = stepped;
    writeIndexToSource();
    serializeValue(index);
    showValue(valueText());
}

// Every allowed index is chosen in turn from 0, so the last one, the
// highest allowed, stays chosen.
void EnumPropertyInfo::revalidate()
{
    // An index that is still allowed stays chosen, and nothing is written.
    if (isAllowed(index))
        return;
    for (int candidate = 0; candidate < values.size() && candidate <= highestIndex; ++candidate) {
        if (!disabled.contains(candidate))
            setCurrentIndex(candidate);
    }
}

void EnumPropertyInfo::connectReverseButton(QPushButton *button)
{
    // Both press and release are connected, so the interface can time the press of the reverse
    // button as well.
    connect(button, &QPushButton::pressed, this, &EnumPropertyInfo::reverseButtonPressed);
    connect(button, &QPushButton::released, this, &EnumPropertyInfo::reverseButtonReleased);
}

void EnumPropertyInfo::disconnectReverseButton(QPushButton *button)
{
    disconnect(button, &QPushButton::pressed, this, &EnumPropertyInfo::reverseButtonPressed);
    disconnect(button, &QPushButton::released, this, &EnumPropertyInfo::reverseButtonReleased);
}
