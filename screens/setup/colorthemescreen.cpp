#include "screens/setup/colorthemescreen.h"

#include "screens/customlayout.h"
#include "screens/screenresources.h"
#include "ui_colorthemescreen.h"
#include "widgets/dialogs/frameflash.h"

#include <QEvent>
#include <QTimer>

namespace {

constexpr int flashStepMs = 100;
constexpr int flashesPerPress = 2;
constexpr int designRowHeight = 55;

} // namespace

ColorThemeScreen::ColorThemeScreen(QWidget *parent) : QWidget(parent), ui(new Ui::ColorThemeScreen)
{
    initScreenResources();
    ui->setupUi(this);
    designListHeight = ui->theme_list->height();
    ui->theme_list->setMaximumHeight(designListHeight);
    hide();
    installEventFilter(this);
    ui->color_theme_widget->installEventFilter(this);
}

ColorThemeScreen::~ColorThemeScreen()
{
    delete ui;
}

void ColorThemeScreen::on_cancel_btn_2_clicked()
{
    hide();
}

// Applying the chosen entry is left open: no theme of the palette answers to
// the entries' names, so "Ok" closes like "Cancel" and keeps the choice.
void ColorThemeScreen::on_ok_btn_clicked()
{
    setEnabled(false);
    hide();
    setEnabled(true);
}

bool ColorThemeScreen::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    if (obj == this) {
        flashFrame();
        return false;
    }
    return obj == ui->color_theme_widget;
}

// Green for one step, grey for the next, twice; a press during a running
// flash adds a second chain that shares the count, and the frame always ends
// grey.
void ColorThemeScreen::flashFrame()
{
    if (stepFrameFlash(ui->color_theme_widget, flashCount, flashesPerPress))
        QTimer::singleShot(flashStepMs, this, &ColorThemeScreen::flashFrame);
}

void ColorThemeScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const double s = CustomLayout::getScaleY();
    QListWidget *list = ui->theme_list;
    const int rows = list->count();
    for (int row = 0; row < rows; ++row) {
        QListWidgetItem *item = list->item(row);
        const QVariant hint = item->data(Qt::SizeHintRole);
        const int width = hint.isValid() ? hint.toSize().width() : -1;
        // Through the data role: setSizeHint drops a size without a width.
        item->setData(Qt::SizeHintRole, QSize(width, int(designRowHeight * s)));
    }
    const int total = int(int(designRowHeight * rows * s) + (2 * rows + 2) * s + 6);
    // Scaling the current maximum again at every showing would let it drift
    // at any factor but 1; the cap is always taken from the design height.
    list->setMaximumHeight(int(designListHeight * s));
    list->resize(list->width(), qMin(total, list->maximumHeight()));
}
