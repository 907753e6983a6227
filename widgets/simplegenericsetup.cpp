/*
 * Builds a settings page as a fixed-size scroll area whose inner widget holds the rows, so setSize
 * must come first: addOption asserts that the inner widget exists. Row sizes come from this
 * class's own fields, which match the builder's defaults. Once rows are added, updateContentSize
 * fits the inner widget to the row count. Buttons are later found by object name under the inner
 * widget.
 */
#include "widgets/simplegenericsetup.h"

#include "widgets/setuprowbuilder.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

// Room taken by the vertical scroll bar when the rows do not fit.
constexpr int scrollBarWidth = 16;

} // namespace

SimpleGenericSetup::SimpleGenericSetup(QWidget *parent) : QWidget(parent) { }

void SimpleGenericSetup::setSize(QSize size)
{
    setBaseSize(size);
    resize(size);
    createScrollArea();
}

void SimpleGenericSetup::createScrollArea()
{
    scrollArea = new QScrollArea(this);
    scrollArea->setBaseSize(baseSize());
    scrollArea->resize(baseSize());
    // The inner widget keeps the size that updateContentSize gives it instead of being stretched
    // to the viewport.
    scrollArea->setWidgetResizable(false);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    scrollArea->setWidget(new QWidget(scrollArea));
    // A page built after it was shown shows its new area too.
    scrollArea->show();
}

QWidget *SimpleGenericSetup::content() const
{
    return scrollArea ? scrollArea->widget() : nullptr;
}

void SimpleGenericSetup::addOption(
    const QString &labelText, const QString &buttonObjectName, int row)
{
    Q_ASSERT(content());
    SetupRowBuilder::Layout layout;
    layout.labelWidth = rowWidth;
    layout.rowHeight = rowHeight;
    layout.labelPointSize = labelPointSize;
    layout.labelIndent = labelIndent;
    layout.buttonLeft = buttonLeft;
    layout.buttonTopOffset = buttonTopOffset;
    layout.buttonSize = QSize(buttonWidth, buttonHeight);
    layout.buttonPointSize = buttonPointSize;
    const SetupRowBuilder::Row built
        = SetupRowBuilder(content(), layout).addRow(QString(), buttonObjectName, row);
    built.label->setText(labelText);
    labels.append(built.label);
    buttons.append(built.button);
    built.label->show();
    built.button->show();
}

QSize SimpleGenericSetup::contentSize(int rows) const
{
    const int height = rows * rowHeight;
    int width = rowWidth;
    // Ten rows of 64 pixels make 640. In a scroll area 600 high they overflow, so the width drops
    // from 291 to 275.
    if (scrollArea && scrollArea->baseSize().height() < height)
        width -= scrollBarWidth;
    return QSize(width, height);
}

void SimpleGenericSetup::updateContentSize()
{
    QWidget *area = content();
    if (!area)
        return;
    const QSize size = contentSize(labels.size());
    area->setBaseSize(size);
    area->resize(size);
}

QSize SimpleGenericSetup::scaledContentSize(int rows) const
{
    const QSize size = contentSize(rows);
    if (labels.isEmpty())
        return size;
    const QLabel *first = labels.first();
    // Each axis scales by the first label's current size over its designed size, so a label
    // stretched to 582 wide doubles the width.
    return QSize(int(size.width() * (double(first->width()) / rowWidth)),
        int(size.height() * (double(first->height()) / rowHeight)));
}

void SimpleGenericSetup::updateScaledContentSize(int rows)
{
    QWidget *area = content();
    if (!area)
        return;
    area->setBaseSize(contentSize(rows));
    // The base size stays unscaled while the real size follows the scaling.
    area->resize(scaledContentSize(rows));
}

int SimpleGenericSetup::optionCount() const
{
    return buttons.size();
}

void SimpleGenericSetup::setOptionsEnabled(const QStringList &options, bool enabled)
{
    for (const QString &option : options) {
        const QString name = buttonObjectName(option);
        QPushButton *button = content() ? content()->findChild<QPushButton *>(name) : nullptr;
        if (!button) {
            qDebug().noquote() << "SimpleGenericSetup::setOptionsEnabled(): Option does not exist: "
                    + option;
            continue;
        }
        button->setEnabled(enabled);
    }
}
