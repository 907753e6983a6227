#include "screens/runtimescreens.h"

#include <QStackedWidget>

RuntimeScreens::RuntimeScreens(QWidget *parent)
    : QWidget(parent), systemsStack(new QStackedWidget(this)), pagesStack(new QStackedWidget)
{
    systemsStack->setObjectName(QStringLiteral("runtime_systems_stack"));
    systemsStack->addWidget(new QWidget);
    pagesStack->setObjectName(QStringLiteral("runtime_pages_stack"));
    for (int page = 0; page < 3; ++page)
        pagesStack->addWidget(new QWidget);
    systemsStack->widget(0)->setObjectName(QStringLiteral("es_runtime_system"));
    pagesStack->setParent(systemsStack->widget(0));
}

void RuntimeScreens::initialize()
{
    ++initializeCalls;
}

void RuntimeScreens::showSideInfo()
{
    sideInfoShown = true;
}

void RuntimeScreens::hideSideInfo()
{
    sideInfoShown = false;
}

int RuntimeScreens::getCurrentPageIndex() const
{
    return pagesStack->currentIndex();
}

void RuntimeScreens::navigateRightManually()
{
    pagesStack->setCurrentIndex((pagesStack->currentIndex() + 1) % pagesStack->count());
}

void RuntimeScreens::navigateLeftManually()
{
    const int count = pagesStack->count();
    pagesStack->setCurrentIndex((pagesStack->currentIndex() + count - 1) % count);
}
