#include "screens/setup/cur207setup.h"

#include <QStackedWidget>

CuR207Setup::CuR207Setup(QWidget *parent) : QWidget(parent)
{
    resize(800, 447);
    stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("stackedWidget"));
    stack->setGeometry(0, 0, 800, 447);
    auto *navigation = new QWidget(stack);
    navigation->setObjectName(QStringLiteral("page_navigation"));
    stack->addWidget(navigation);
}

QStackedWidget *CuR207Setup::getStackedWidget() const
{
    return stack;
}
