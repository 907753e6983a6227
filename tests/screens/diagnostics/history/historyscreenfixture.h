/*
 * Gives tests the history screen's table, its two channel graphs and its graph stack by object
 * name, and builds a shown screen. The lookups all search a given screen, so they need a screen
 * that has already been built, such as the one from shownScreen.
 */
#ifndef HISTORYSCREENFIXTURE_H
#define HISTORYSCREENFIXTURE_H

#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "screens/diagnostics/history/eshistoryscreen.h"

#include "../../../logging/history/historycontainerfixture.h"
#include "historygraphfixture.h"

#include <QStackedWidget>
#include <QTableView>

// History screens over the real logger container of this product.
namespace historyscreen {

// Reads through the data class singleton, so any change made here stays in force for later tests.
inline ESOtherLocalSettings *local()
{
    return ESDataClass::instance()->getLocalSetup()->OtherLocalSettings();
}

template <typename T> T *child(const QWidget &screen, const char *name)
{
    // findChild searches all descendants and yields null when no child has that name and type.
    return screen.findChild<T *>(QLatin1String(name));
}

inline QTableView *table(const ESHistoryScreen &screen)
{
    return child<QTableView>(screen, "tableView");
}

inline ESHistoryWidget *graph(const ESHistoryScreen &screen, int channel)
{
    // Channel 0 maps to the ch1 widget; every other channel value maps to ch2.
    return child<ESHistoryWidget>(screen, channel == 0 ? "graph_widget_ch1" : "graph_widget_ch2");
}

inline QStackedWidget *graphStack(const ESHistoryScreen &screen)
{
    return child<QStackedWidget>(screen, "channels_graph_stack");
}

// A shown screen of design size.
inline std::unique_ptr<ESHistoryScreen> shownScreen()
{
    auto screen = std::make_unique<ESHistoryScreen>();
    screen->resize(800, 448);
    // Shown, so layouts and sizes are real before the caller inspects children.
    screen->show();
    return screen;
}

} // namespace historyscreen

#endif // HISTORYSCREENFIXTURE_H
