#ifndef SIMPLEGENERICSETUP_H
#define SIMPLEGENERICSETUP_H

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

// A settings page built at run time: a scrollable column of rows, each a
// label band in alternating greys with a button in its right part. The
// page never touches a value; the settings screens bind each button by its
// object name to the property it shows. Subclasses choose where the rows
// come from and how an option becomes a button name.
class SimpleGenericSetup : public QWidget
{
    Q_OBJECT

public:
    explicit SimpleGenericSetup(QWidget *parent = nullptr);

    // Sets the page's base size and size, then builds the scroll area.
    // Meant to be called once: every call makes a new scroll area.
    void setSize(QSize size);
    void createScrollArea();
    void addOption(const QString &labelText, const QString &buttonObjectName, int row);

    // The content of that many rows; narrower by the width of the vertical
    // scroll bar when they do not fit into the scroll area.
    QSize contentSize(int rows) const;
    void updateContentSize();
    // contentSize scaled like the first row's label was; the unscaled size
    // while there are no rows.
    QSize scaledContentSize(int rows) const;
    void updateScaledContentSize(int rows);

    int optionCount() const;
    void setOptionsEnabled(const QStringList &options, bool enabled);

    virtual QString buttonObjectName(const QString &option) const = 0;

    QScrollArea *scrollAreaWidget() const { return scrollArea; }
    QList<QLabel *> rowLabels() const { return labels; }
    QList<QPushButton *> rowButtons() const { return buttons; }

private:
    QWidget *content() const;

    int rowWidth = 291;
    int rowHeight = 64;
    int buttonWidth = 100;
    int buttonHeight = 40;
    int buttonLeft = 165;
    int buttonTopOffset = 11;
    int labelPointSize = 14;
    int buttonPointSize = 11;
    int labelIndent = 10;
    QScrollArea *scrollArea = nullptr;
    QList<QLabel *> labels;
    QList<QPushButton *> buttons;
};

#endif // SIMPLEGENERICSETUP_H
