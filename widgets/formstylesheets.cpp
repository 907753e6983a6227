#include "widgets/formstylesheets.h"

namespace FormStyleSheets {

QString pageNavigation()
{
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

} // namespace FormStyleSheets
