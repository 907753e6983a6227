/*
 * Checks the four word lists of the alert vocabulary in both directions: each word must map to its
 * position and back, any other word must map to the list's word count, and any number outside the
 * list must map to an empty string. The helper wordList turns a list name into the pair of
 * conversion functions plus the expected words in numeric order, and each data-driven test fetches
 * a list name from its rows and runs the conversions through that helper.
 */
#include "alerts/alertvocabulary.h"

#include "vgrtestmain.h"

#include <functional>

namespace {
// Binds one list's two conversion functions to its words in numeric order, so a word's index in
// words is the number both functions must agree on.
struct WordList
{
    std::function<int(const QString &)> fromString;
    std::function<QString(int)> toString;
    QStringList words;
};

// Any name other than priority, category or state falls through to the escalation list, so the
// escalation rows depend on this last return.
WordList wordList(const QString &name)
{
    if (name == QLatin1String("priority"))
        return { alertPriorityFromString, alertPriorityToString,
            { "Alarm", "Warning", "Caution", "EmergencyAlarm" } };
    if (name == QLatin1String("category"))
        return { alertCategoryFromString, alertCategoryToString, { "CatA", "CatB", "CatC" } };
    if (name == QLatin1String("state"))
        return { alertStateFromString, alertStateToString,
            { "ActiveUnacknowledged", "ActiveSilenced", "RectifiedUnacknowledged",
                "ActiveAcknowledged", "ActiveResponsibilityTransferred", "Normal" } };
    return { alertEscalationFromString, alertEscalationToString,
        { "None", "WarningToWarning", "WarningToAlarm", "AlarmToAlarm" } };
}
} // namespace

class TstAlertVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void everyWordBothWays_data();
    void everyWordBothWays();
    void wordToNumber_data();
    void wordToNumber();
    void numberOutsideTheListHasNoWord_data();
    void numberOutsideTheListHasNoWord();
};

void TstAlertVocabulary::everyWordBothWays_data()
{
    QTest::addColumn<QString>("list");
    QTest::newRow("priority") << "priority";
    QTest::newRow("category") << "category";
    QTest::newRow("state") << "state";
    QTest::newRow("escalation") << "escalation";
}

// Walks every index of the list: toString(index) must give the word at that index, and fromString
// of that word must give the index back, e.g. state 5 is Normal.
void TstAlertVocabulary::everyWordBothWays()
{
    QFETCH(QString, list);
    const WordList words = wordList(list);
    for (int number = 0; number < words.words.size(); ++number) {
        QCOMPARE(words.toString(number), words.words.at(number));
        QCOMPARE(words.fromString(words.words.at(number)), number);
    }
}

// Exact matches give the word's position; every other input gives one past the last position, the
// word count. Priority has four words, so lower case, a leading or trailing blank and the empty
// string all give 4, while state's six words make "Silenced" give 6.
void TstAlertVocabulary::wordToNumber_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("number");
    QTest::newRow("Alarm") << "priority"
                           << "Alarm" << 0;
    QTest::newRow("EmergencyAlarm comes last") << "priority"
                                               << "EmergencyAlarm" << 3;
    QTest::newRow("CatC") << "category"
                          << "CatC" << 2;
    QTest::newRow("Normal") << "state"
                            << "Normal" << 5;
    QTest::newRow("None") << "escalation"
                          << "None" << 0;
    QTest::newRow("AlarmToAlarm") << "escalation"
                                  << "AlarmToAlarm" << 3;
    QTest::newRow("lower case") << "priority"
                                << "alarm" << 4;
    QTest::newRow("leading blank") << "priority"
                                   << " Alarm" << 4;
    QTest::newRow("trailing blank") << "priority"
                                    << "Alarm " << 4;
    QTest::newRow("empty") << "priority" << QString() << 4;
    QTest::newRow("other category letter") << "category"
                                           << "CatD" << 3;
    QTest::newRow("half a state word") << "state"
                                       << "Silenced" << 6;
    QTest::newRow("none in lower case") << "escalation"
                                        << "none" << 4;
    // Warning is a priority word, yet escalation still answers 4: each list matches only its own
    // words.
    QTest::newRow("word of another list") << "escalation"
                                          << "Warning" << 4;
}

void TstAlertVocabulary::wordToNumber()
{
    QFETCH(QString, list);
    QFETCH(QString, word);
    QFETCH(int, number);
    QCOMPARE(wordList(list).fromString(word), number);
}

// Below zero and past the last index, including both ends of the int range, toString must give an
// empty string.
void TstAlertVocabulary::numberOutsideTheListHasNoWord_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("number");
    QTest::newRow("priority 4") << "priority" << 4;
    QTest::newRow("category -1") << "category" << -1;
    QTest::newRow("state 6") << "state" << 6;
    QTest::newRow("escalation INT_MIN") << "escalation" << std::numeric_limits<int>::min();
    QTest::newRow("state INT_MAX") << "state" << std::numeric_limits<int>::max();
}

void TstAlertVocabulary::numberOutsideTheListHasNoWord()
{
    QFETCH(QString, list);
    QFETCH(int, number);
    QCOMPARE(wordList(list).toString(number), QString());
}

VGR_TEST_MAIN(TstAlertVocabulary)
#include "tst_alertvocabulary.moc"
