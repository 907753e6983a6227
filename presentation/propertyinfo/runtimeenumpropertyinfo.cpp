/*
 * Builds the item list of a runtime page's choice from the class-level info entries of a data
 * class instead of from the property's own metadata. The constructor reads the enumList kind,
 * takes the page letter from the source's object name, and picks the data class and entry keys.
 * buildLists gathers items, display texts and owning object names as parallel ";" lists and hands
 * them to the base class and to setSourceClasses. setSourceClasses splits each owner into a first-
 * and second-channel name, which sourceClassOfCurrentItem looks up at the base class's current
 * index.
 */
#include "presentation/propertyinfo/runtimeenumpropertyinfo.h"

#include "datamodel/esbottombars.h"
#include "datamodel/esruntime.h"

#include <QDebug>
#include <QMetaClassInfo>
#include <QRegularExpression>

namespace {

const char *const constructorException = "RuntimeEnumPropertyInfo::RuntimeEnumPropertyInfo "
                                         "constructor exception";

[[noreturn]] void fail(const char *debugLine, const char *thrown)
{
    qDebug().noquote() << debugLine;
    // A plain C string pointer is thrown, so callers must catch const char *.
    throw thrown;
}

// The text after "=" of the first token that contains the key.
QString valueOfFirstToken(
    const QStringList &tokens, const QString &key, Qt::CaseSensitivity sensitivity)
{
    for (const QString &token : tokens) {
        // The key may sit anywhere in the token, and the returned value keeps all text after the
        // first "=", later "=" signs included, unlike PropertyMetadata::read.
        if (token.contains(key, sensitivity))
            return token.section(QLatin1Char('='), 1);
    }
    return QString();
}

} // namespace

RuntimeEnumPropertyInfo::RuntimeEnumPropertyInfo(const QString &metadata, SerializableClass *source)
    : EnumPropertyInfo(metadata, source)
{
    const QString listKind = valueOfFirstToken(
        metadata.split(QLatin1Char(' ')), QStringLiteral("enumList"), Qt::CaseSensitive);
    // The enumList key is matched case-sensitively; without it, or with an empty value,
    // construction throws.
    if (listKind.isEmpty())
        fail("RuntimeEnumPropertyInfo::RuntimeEnumPropertyInfo constructor mistake",
            constructorException);

    // One capital letter after the prefix is captured, e.g. an object named "RuntimeScreenSetupB"
    // gives "B"; the match is not anchored, so text around it is allowed.
    static const QRegularExpression pageName(QStringLiteral("RuntimeScreenSetup([A-Z]){1,1}"));
    const QRegularExpressionMatch page = pageName.match(source->objectName());
    if (!page.hasMatch())
        fail("RuntimeEnumPropertyInfo::RuntimeEnumPropertyInfo - Wrong source class",
            constructorException);
    const QString letter = page.captured(1);

    if (listKind.contains(QLatin1String("RuntimeInformation"))) {
        buildLists(ESRuntime::staticMetaObject, QStringLiteral("SetupInformation") + letter,
            QStringLiteral("SetupInformationToDisplay") + letter, true,
            QStringLiteral("ESRuntime"));
    } else if (listKind.contains(QLatin1String("BottomBarsInformation"))) {
        QString itemKey;
        QString displayKey;
        // Only these two exact kinds set the keys; any other text containing
        // "BottomBarsInformation" leaves both empty, so buildLists then adds only ESBottomBars'
        // own values.
        if (listKind == QLatin1String("BottomBarsInformation")) {
            itemKey = QStringLiteral("SetupInformation") + letter;
            displayKey = QStringLiteral("SetupInformationToDisplay") + letter;
        } else if (listKind == QLatin1String("RangeBottomBarsInformation")) {
            itemKey = QStringLiteral("RangeSetupInformation") + letter;
            displayKey = QStringLiteral("RangeSetupInformationToDisplay") + letter;
        }
        buildLists(ESBottomBars::staticMetaObject, itemKey, displayKey, false,
            QStringLiteral("ESBottomBars"));
    } else if (listKind.contains(QLatin1String("RuntimeDataInformation"))) {
        // The data-information kind always throws, with the same text logged and thrown.
        fail("RuntimeEnumPropertyInfo::constructRuntimeWidgetsDataInformationLists() ERROR!",
            "RuntimeEnumPropertyInfo::constructRuntimeWidgetsDataInformationLists() ERROR!");
    }

    // values belongs to the base class and comes from setItems; tying its size to the owner list
    // keeps an owner for every index that sourceClassOfCurrentItem can ask for.
    if (values.isEmpty() || values.size() != firstSourceClasses.size())
        fail("wrong enum property info parameters!", "wrong enum property info parameters");
}

QString RuntimeEnumPropertyInfo::sourceClassOfCurrentItem(const QString &channel) const
{
    const QStringList &classes
        = channel == QLatin1String("1") ? firstSourceClasses : secondSourceClasses;
    // QStringList::value gives an empty string for an index outside the list.
    return classes.value(currentIndex());
}

void RuntimeEnumPropertyInfo::buildLists(const QMetaObject &dataClass, const QString &itemKey,
    const QString &displayKey, bool skipHiddenValues, const QString &ownObjectName)
{
    QString items;
    QString displays;
    QString sources;
    // Entries are visited in index order, so the items keep the order of the class's info entries.
    for (int entry = 0; entry < dataClass.classInfoCount(); ++entry) {
        const QMetaClassInfo info = dataClass.classInfo(entry);
        const QString key = QString::fromUtf8(info.name());
        const QString value = QString::fromUtf8(info.value());
        if (!itemKey.isEmpty() && key == itemKey) {
            const QStringList pairs = value.split(QLatin1Char(';'));
            for (const QString &pair : pairs) {
                // Each "property,object" pair splits at the comma: e.g.
                // "Depth,TransducerSetup1_|_TransducerSetup2" adds item "Depth" with that owner
                // text.
                items += pair.section(QLatin1Char(','), 0, 0) + QLatin1Char(';');
                sources += pair.section(QLatin1Char(','), 1, 1) + QLatin1Char(';');
            }
        } else if (!displayKey.isEmpty() && key == displayKey) {
            // The display entry is appended whole, so its own ";" separators become item
            // boundaries in the joined list.
            displays += value + QLatin1Char(';');
        } else if (!key.contains(QLatin1String("SetupInformation"))) {
            // The metadata of one value of the data class.
            const QStringList tokens = value.split(QLatin1Char(' '));
            // Only the exact token "shownOnSideInfo=false" hides a value; other spellings keep it.
            if (skipHiddenValues && tokens.contains(QLatin1String("shownOnSideInfo=false")))
                continue;
            QString display
                = valueOfFirstToken(tokens, QStringLiteral("nameToDisplay"), Qt::CaseInsensitive);
            if (display.isEmpty())
                display = key;
            displays += display + QLatin1Char(';');
            items += key + QLatin1Char(';');
            sources += ownObjectName + QLatin1Char(';');
        }
    }
    // Drops the trailing ";" of each list, so the last item is not followed by an empty one.
    items.chop(1);
    displays.chop(1);
    sources.chop(1);
    setItems(items, displays);
    setSourceClasses(sources);
}

// "TransducerSetup1_|_TransducerSetup2" names the object of each channel;
// a single name serves both.
void RuntimeEnumPropertyInfo::setSourceClasses(const QString &sources)
{
    const QStringList parts = sources.split(QLatin1Char(';'));
    for (const QString &part : parts) {
        const QStringList channels = part.split(QLatin1String("_|_"));
        // A part without exactly one "_|_" serves both channels whole.
        firstSourceClasses.append(channels.size() == 2 ? channels.at(0) : part);
        secondSourceClasses.append(channels.size() == 2 ? channels.at(1) : part);
    }
}
