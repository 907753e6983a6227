#include "screens/setup/essetupscreens.h"

#include <QStackedWidget>

namespace {

// Page keys and titles in page order; a page without a title has none.
const struct
{
    const char *key;
    const char *title;
} pages[] = {
    { "runtime", "ES Runtime Setup" },
    { "alert", "ES Alert Setup" },
    { "diagnostics", "ES Diagnostics Setup" },
    { "es", "ES Setup" },
    { "comms", "ES Communications Setup" },
    { "logging", nullptr },
    { "aux", nullptr },
    { "history", "ES History Screen" },
    { "cx40", "CX40 Setup" },
    { "windowsscreen", "Windows Screen Setup" },
    { "enviromentaltestscreen", nullptr },
    { "print", "Print Setup" },
};

} // namespace

EsSetupScreens::EsSetupScreens(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EsSetupScreens"));
    resize(800, 448);
    stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("stacked_es_setup"));
    stack->setAccessibleName(QStringLiteral("ES System Setup"));
    stack->setGeometry(0, 0, 801, 448);
    stack->setMinimumSize(800, 440);
    for (const auto &page : pages) {
        auto *widget = new QWidget(stack);
        widget->setObjectName(
            QStringLiteral("page_es_") + QLatin1String(page.key) + QStringLiteral("_setup"));
        if (page.title)
            widget->setAccessibleName(QLatin1String(page.title));
        stack->addWidget(widget);
    }
    stack->setCurrentIndex(stack->count() - 1);
}

void EsSetupScreens::initialize()
{
    initialized = true;
}

void EsSetupScreens::setCustomDialog(CustomDialog *dialog)
{
    this->dialog = dialog;
}

QStackedWidget *EsSetupScreens::getStackedWidget() const
{
    return stack;
}
