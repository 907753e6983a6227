/*
 * Returns the shared style sheets as fixed strings built on each call; nothing is cached, and each
 * caller applies its own copy.
 */
#include "widgets/formstylesheets.h"

namespace FormStyleSheets {

QString pageNavigation()
{
    // The trailing markers are style sheet comments, which Qt's parser skips, so they add no rule
    // until the shell turns them into one.
    return QStringLiteral("QPushButton {\n"
                          "    border: 2px solid rgb(140, 140, 140);\n"
                          "    border-radius: 7px;\n"
                          "}\n"
                          "QPushButton:!checked {\n"
                          "    background-color: rgb(195, 195, 195);\n"
                          "}\n"
                          "QPushButton:WindowsHover {\n"
                          "    color: rgb(250, 250, 250);\n"
                          "}\n"
                          "/*selector=*=s*//*theme1:background-color*/");
}

QString rowButtons()
{
    // The pressed and disabled rules override only the background or the text colour; the border
    // and radius of the base rule still apply in those states.
    return QStringLiteral("QPushButton{\nbackground-color: rgb(240, 240, 240);\n"
                          "color: rgb(0, 0, 0);\nborder: 1px solid rgb(120, 120, 120);\n"
                          "border-radius: 3px;\n}\n"
                          "QPushButton:pressed{\nbackground-color: rgb(190, 190, 190);\n}\n"
                          "QPushButton:disabled{\ncolor: rgb(150, 150, 150);\n}\n");
}

} // namespace FormStyleSheets
