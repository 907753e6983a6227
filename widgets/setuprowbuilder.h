#ifndef SETUPROWBUILDER_H
#define SETUPROWBUILDER_H

#include <QColor>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The rows of a setup list: a label band across the list in one of two
// alternating greys and the row's setup button in its right part, lying
// above the label. The forms and the generic setup pages build their rows
// here; offsets, sizes and shades are parameters with the usual layout as
// defaults. Texts are left to the caller.
class SetupRowBuilder
{
public:
    struct Layout
    {
        int labelLeft = 0;
        int labelWidth = 291;
        int rowHeight = 64;
        int labelPointSize = 14;
        int labelIndent = 10;
        int buttonLeft = 165;
        // From the top of the row's label.
        int buttonTopOffset = 11;
        QSize buttonSize = QSize(100, 40);
        int buttonPointSize = 11;
        // The shade of the first row from the top, then the second, and so on.
        QColor firstShade = QColor(149, 149, 149);
        QColor secondShade = QColor(206, 206, 206);
    };

    struct Row
    {
        QLabel *label = nullptr;
        QPushButton *button = nullptr;
    };

    // The usual layout.
    explicit SetupRowBuilder(QWidget *parent);
    SetupRowBuilder(QWidget *parent, const Layout &layout);

    // The label of the row at that index from the top, in its shade.
    QLabel *addLabel(const QString &objectName, int rowIndex) const;
    QLabel *addLabelAt(const QString &objectName, int top, const QColor &shade) const;
    // The button of a row whose label's top is given, with an empty style
    // sheet; made after the label, so it lies above it.
    QPushButton *addButton(const QString &objectName, int labelTop) const;
    Row addRow(const QString &labelName, const QString &buttonName, int rowIndex) const;

    int rowTop(int rowIndex) const;
    QColor shade(int rowIndex) const;
    static QString shadeStyleSheet(const QColor &shade);

    const Layout &layout() const { return rowLayout; }

private:
    QWidget *const parent;
    const Layout rowLayout;
};

#endif // SETUPROWBUILDER_H
