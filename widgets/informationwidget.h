#ifndef INFORMATIONWIDGET_H
#define INFORMATIONWIDGET_H

#include <QHash>
#include <QString>
#include <QWidget>

class PropertyInfo;
class QLabel;
class QTableWidget;
class TableItemWrapper;

// A list of lines "name  value" on a setup or diagnostics page, one line per
// property information, such as the supply voltages or the system
// information. The value column follows its infos only while the widget is
// visible and catches up when it is shown again; values outside their
// limits are highlighted. The page form sets the base size; fonts, the
// spacer column and the rows scale with the widget.
class InformationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit InformationWidget(QWidget *parent = nullptr);
    ~InformationWidget() override;

    // Adds a line at the end unless a line of the same property name is
    // already shown. The info is not owned and must outlive the widget.
    void addPropertyInfo(PropertyInfo *info);
    void removePropertyInfo(const QString &name);
    void removePropertyInfo(PropertyInfo *info);
    void clear();
    bool containsPropertyInfo(const QString &name) const;

    QTableWidget *tableWidget() const { return table; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setConnected(bool connected);
    void connectLine(PropertyInfo *info, TableItemWrapper *value, bool connected);
    void removeLine(PropertyInfo *info);

    QLabel *label = nullptr;
    QTableWidget *table = nullptr;
    QHash<QString, PropertyInfo *> propertyInfos;
    QHash<PropertyInfo *, TableItemWrapper *> nameItems;
    QHash<PropertyInfo *, TableItemWrapper *> valueItems;
};

#endif // INFORMATIONWIDGET_H
