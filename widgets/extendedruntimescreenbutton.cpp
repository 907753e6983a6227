/*
 * Binds a runtime button to one property. setPropertyInfo unregisters the previous property's
 * buttons and label connections, then registers the new property's buttons and, as requested,
 * shows and tracks its name and value. An enumeration that changes in both directions gets the up
 * and down halves; any other property gets the single button. The constructor scales every child
 * from the design size to the requested size, and setValueFrozen stops and resumes value updates.
 */
#include "widgets/extendedruntimescreenbutton.h"

#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "ui_runtimescreenbutton.h"

namespace {

EnumPropertyInfo *steppedInTwoHalves(SetupPropertyInfo *info)
{
    auto *enumInfo = qobject_cast<EnumPropertyInfo *>(info);
    return enumInfo && enumInfo->isBidirectionalChange() ? enumInfo : nullptr;
}

} // namespace

ExtendedRuntimeScreenButton::ExtendedRuntimeScreenButton(QSize size, QWidget *parent)
    : RuntimeScreenButton(parent)
{
    // The design size of single_btn becomes the base that scaleToSize divides by.
    setBaseSize(ui->single_btn->size());
    scaleToSize(size);
}

void ExtendedRuntimeScreenButton::setPropertyInfo(
    SetupPropertyInfo *info, bool showName, bool showValue)
{
    if (boundInfo) {
        disconnect(
            boundInfo, &PropertyInfo::displayedNameChanged, ui->text_label, &QLabel::setText);
        disconnect(boundInfo, &PropertyInfo::textChanged, ui->value_label, &QLabel::setText);
        // Release uses the old property's own kind, so the buttons it registered are the ones
        // removed.
        releaseButtons(boundInfo);
    }
    boundInfo = info;
    // A null property leaves the button unbound, and both labels keep their last texts.
    if (!info)
        return;
    registerButtons(info);
    // When showName is false the label keeps its current text, and no update connection is made.
    if (showName) {
        ui->text_label->setText(info->displayedName());
        connect(info, &PropertyInfo::displayedNameChanged, ui->text_label, &QLabel::setText,
            Qt::UniqueConnection);
    }
    if (showValue) {
        ui->value_label->setText(info->text());
        connect(info, &PropertyInfo::textChanged, ui->value_label, &QLabel::setText,
            Qt::UniqueConnection);
    }
}

void ExtendedRuntimeScreenButton::releaseButtons(SetupPropertyInfo *info)
{
    if (EnumPropertyInfo *enumInfo = steppedInTwoHalves(info)) {
        enumInfo->removeButton(ui->up_btn);
        enumInfo->removeReverseButton(ui->down_btn);
    } else {
        info->removeButton(ui->single_btn);
    }
}

void ExtendedRuntimeScreenButton::registerButtons(SetupPropertyInfo *info)
{
    if (EnumPropertyInfo *enumInfo = steppedInTwoHalves(info)) {
        enumInfo->addButton(ui->up_btn, false);
        enumInfo->addReverseButton(ui->down_btn);
    } else {
        info->addButton(ui->single_btn, false);
    }
}

void ExtendedRuntimeScreenButton::scaleToSize(QSize size)
{
    // Only an exactly empty size keeps the design size; a size with one zero dimension still
    // scales that dimension.
    if (size.width() == 0 && size.height() == 0)
        return;
    // A base of 200x100 and a size of 300x150 give factors 1.5 and 1.5.
    scaleChildren(float(size.width()) / float(baseSize().width()),
        float(size.height()) / float(baseSize().height()));
}

void ExtendedRuntimeScreenButton::scaleChildren(float sx, float sy)
{
    // Fonts use the smaller factor so text fits both ways: with sx 2 and sy 1.5, a 10 pt font
    // becomes 15 pt.
    const float fontScale = qMin(sx, sy);
    // findChildren searches recursively. Each geometry is relative to its parent, so one factor
    // scales nested children consistently; each coordinate is truncated by int().
    for (QWidget *child : findChildren<QWidget *>()) {
        const QRect geometry = child->geometry();
        child->setGeometry(int(float(geometry.x()) * sx), int(float(geometry.y()) * sy),
            int(float(geometry.width()) * sx), int(float(geometry.height()) * sy));
        QFont font = child->font();
        // Fonts set in pixels report a point size of -1 and are left unchanged.
        if (font.pointSize() > 0) {
            font.setPointSize(int(float(font.pointSize()) * fontScale));
            child->setFont(font);
        }
        // Records the scaled size as the child's new base size.
        child->setBaseSize(child->size());
    }
}

QFont ExtendedRuntimeScreenButton::nameFont() const
{
    return ui->text_label->font();
}

QFont ExtendedRuntimeScreenButton::valueFont() const
{
    return ui->value_label->font();
}

void ExtendedRuntimeScreenButton::setNameFont(const QFont &font)
{
    ui->text_label->setFont(font);
}

void ExtendedRuntimeScreenButton::setValueFont(const QFont &font)
{
    ui->value_label->setFont(font);
}

void ExtendedRuntimeScreenButton::setValueFrozen(bool frozen)
{
    if (!boundInfo)
        return;
    if (frozen) {
        // While frozen the label keeps the last shown value.
        disconnect(boundInfo, &PropertyInfo::textChanged, ui->value_label, &QLabel::setText);
        return;
    }
    // Changes made while frozen were not received, so the current text is shown before updates
    // resume.
    ui->value_label->setText(boundInfo->text());
    connect(boundInfo, &PropertyInfo::textChanged, ui->value_label, &QLabel::setText,
        Qt::UniqueConnection);
}
