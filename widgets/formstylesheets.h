#ifndef FORMSTYLESHEETS_H
#define FORMSTYLESHEETS_H

#include <QString>

// Style sheets that several page forms share. They keep the hover
// pseudo-state and the colour-theme markers as written; the screen shell
// turns them into rules of the current theme.
namespace FormStyleSheets {

// A page button below a page stack: grey while unchecked, the theme colour
// as background while checked.
QString pageNavigation();

// Setup buttons of row pages, whose own sheets are empty: light against the
// main window's black, the bound values in black.
QString rowButtons();

} // namespace FormStyleSheets

#endif // FORMSTYLESHEETS_H
