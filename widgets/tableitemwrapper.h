#ifndef TABLEITEMWRAPPER_H
#define TABLEITEMWRAPPER_H

#include <QColor>
#include <QObject>
#include <QString>

class QTableWidgetItem;

// One cell of an information table: it owns its table item, so a line can
// be taken out by deleting its wrappers, and keeps the item's text in the
// colour of the theme. A value outside its limits gets a background of its
// own.
class TableItemWrapper : public QObject
{
    Q_OBJECT

public:
    TableItemWrapper(const QString &text, QObject *parent);
    // A second wrapper of a copy of the other's item, in the same parent; it
    // does not follow theme changes and marks limits a little stronger.
    TableItemWrapper(const TableItemWrapper &other);
    // Deleting the item also takes it out of its table.
    ~TableItemWrapper() override;

    QTableWidgetItem *item() const { return m_item; }
    QColor limitColor() const { return m_limitColor; }

public slots:
    void setText(QString text);
    void setTextColor(QColor color);
    void setBackgroundColor(QColor color);
    void valueIsInsideLimitsChanged(bool is_inside_limits);

private slots:
    void themeColorChanged();

private:
    QColor m_limitColor;
    QTableWidgetItem *m_item = nullptr;
};

#endif // TABLEITEMWRAPPER_H
