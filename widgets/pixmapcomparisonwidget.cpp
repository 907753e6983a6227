/*
 * Forwards pictures and titles to the left and right labels of the form built by setupUi. Nothing
 * is stored here, so each setter replaces what that label shows.
 */
#include "widgets/pixmapcomparisonwidget.h"

#include "ui_pixmapcomparisonwidget.h"

PixmapComparisonWidget::PixmapComparisonWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::PixmapComparisonWidget)
{
    ui->setupUi(this);
}

PixmapComparisonWidget::~PixmapComparisonWidget()
{
    // The form object is owned here and freed with the widget, while setupUi parents its widgets
    // to the widget itself.
    delete ui;
}

void PixmapComparisonWidget::setLeftPixmap(const QPixmap &pixmap)
{
    ui->lbl_pixmap_left->setPixmap(pixmap);
}

void PixmapComparisonWidget::setRightPixmap(const QPixmap &pixmap)
{
    ui->lbl_pixmap_right->setPixmap(pixmap);
}

void PixmapComparisonWidget::setLeftTitle(const QString &title)
{
    ui->lbl_title_left->setText(title);
}

void PixmapComparisonWidget::setRightTitle(const QString &title)
{
    ui->lbl_title_right->setText(title);
}
