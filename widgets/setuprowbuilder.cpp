/*
 * Creates the label and button widgets of setup rows on one parent, placing them from the Layout
 * values. A row's top is its index times the row height, and its shade alternates with the index.
 * addRow makes the label first and the button after it, so the button, as the later sibling, is
 * drawn over the label.
 */
#include "widgets/setuprowbuilder.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

SetupRowBuilder::SetupRowBuilder(QWidget *parent) : SetupRowBuilder(parent, Layout()) { }

SetupRowBuilder::SetupRowBuilder(QWidget *parent, const Layout &layout)
    : parent(parent), rowLayout(layout)
{
    // Every widget made here is created as a child of this parent, so it must not be null.
    Q_ASSERT(parent);
}

QLabel *SetupRowBuilder::addLabel(const QString &objectName, int rowIndex) const
{
    return addLabelAt(objectName, rowTop(rowIndex), shade(rowIndex));
}

QLabel *SetupRowBuilder::addLabelAt(const QString &objectName, int top, const QColor &shade) const
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    QFont font = label->font();
    font.setPointSize(rowLayout.labelPointSize);
    label->setFont(font);
    label->setIndent(rowLayout.labelIndent);
    label->setBaseSize(rowLayout.labelWidth, rowLayout.rowHeight);
    label->setGeometry(rowLayout.labelLeft, top, rowLayout.labelWidth, rowLayout.rowHeight);
    label->setStyleSheet(shadeStyleSheet(shade));
    return label;
}

QPushButton *SetupRowBuilder::addButton(const QString &objectName, int labelTop) const
{
    auto *button = new QPushButton(parent);
    button->setObjectName(objectName);
    QFont font = button->font();
    font.setPointSize(rowLayout.buttonPointSize);
    button->setFont(font);
    button->setBaseSize(rowLayout.buttonSize);
    button->setGeometry(QRect(
        QPoint(rowLayout.buttonLeft, labelTop + rowLayout.buttonTopOffset), rowLayout.buttonSize));
    button->setStyleSheet(QString());
    return button;
}

SetupRowBuilder::Row SetupRowBuilder::addRow(
    const QString &labelName, const QString &buttonName, int rowIndex) const
{
    Row row;
    row.label = addLabel(labelName, rowIndex);
    // The button takes its top from the label just placed. For row 2 with the defaults, the label
    // sits at y 128 and the button at x 165, y 139.
    row.button = addButton(buttonName, row.label->y());
    return row;
}

int SetupRowBuilder::rowTop(int rowIndex) const
{
    return rowIndex * rowLayout.rowHeight;
}

QColor SetupRowBuilder::shade(int rowIndex) const
{
    // Even indexes, starting with the top row 0, get the first shade and odd ones the second.
    return rowIndex % 2 == 0 ? rowLayout.firstShade : rowLayout.secondShade;
}

QString SetupRowBuilder::shadeStyleSheet(const QColor &shade)
{
    return QStringLiteral("background-color:rgb(%1, %2, %3);")
        .arg(shade.red())
        .arg(shade.green())
        .arg(shade.blue());
}
