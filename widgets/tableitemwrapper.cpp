/*
 * Wraps a table item that the wrapper creates and deletes. It keeps the item's foreground in the
 * theme colour and marks out-of-limit values with a translucent out-of-limits background. The
 * first constructor connects to the theme singleton; the copy constructor only applies the colour
 * current at copy time.
 */
#include "widgets/tableitemwrapper.h"

#include "widgets/customcolordefinitions.h"
#include "widgets/themecolorsingleton.h"

#include <QBrush>
#include <QTableWidgetItem>

namespace {

QColor limitColorWithAlpha(int alpha)
{
    QColor color = CustomColorDefinitions::outOfLimitsColor;
    color.setAlpha(alpha);
    return color;
}

} // namespace

TableItemWrapper::TableItemWrapper(const QString &text, QObject *parent)
    : QObject(parent), m_limitColor(limitColorWithAlpha(128)), m_item(new QTableWidgetItem(text))
{
    connect(ThemeColorSingleton::instance(), &ThemeColorSingleton::colorChanged, this,
        &TableItemWrapper::themeColorChanged);
    // Applies the current theme colour now, since the signal reports only later changes.
    themeColorChanged();
}

TableItemWrapper::TableItemWrapper(const TableItemWrapper &other)
    : QObject(other.parent())
    , m_limitColor(limitColorWithAlpha(150))
    , m_item(new QTableWidgetItem(*other.m_item))
{
    themeColorChanged();
}

TableItemWrapper::~TableItemWrapper()
{
    delete m_item;
}

void TableItemWrapper::setText(QString text)
{
    m_item->setText(text);
}

void TableItemWrapper::setTextColor(QColor color)
{
    m_item->setForeground(QBrush(color, Qt::SolidPattern));
}

void TableItemWrapper::setBackgroundColor(QColor color)
{
    m_item->setBackground(QBrush(color, Qt::SolidPattern));
}

void TableItemWrapper::valueIsInsideLimitsChanged(bool is_inside_limits)
{
    // An empty brush leaves the cell to the table's own (transparent) look.
    m_item->setBackground(is_inside_limits ? QBrush() : QBrush(m_limitColor, Qt::SolidPattern));
}

void TableItemWrapper::themeColorChanged()
{
    setTextColor(ThemeColorSingleton::instance()->color());
}
