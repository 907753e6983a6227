/*
 * Builds and lays out the echogram area of one runtime page. setRuntimeScreenSetup finds the
 * page's setup object on the local setup and creates one echogram per shown channel. It wires font
 * size changes to every echogram and, on page C, the split setting and echogram presses, then
 * creates the grid and calls changeLayout. changeLayout detaches every echogram and re-adds the
 * shown ones according to layoutType. The widget resizes itself to its parent on every paint,
 * every show and every other resize.
 */
#include "screens/runtimewidgetes.h"

#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "datamodel/esruntimescreensetup.h"
#include "echogram/singlees_transducerruntimewidget.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"

#include <QDebug>
#include <QGridLayout>

namespace {

// Used both for the local setup property name and for the property-info page name: page "C" gives
// "RuntimeScreenSetupC".
const QString pageSetupPrefix = QStringLiteral("RuntimeScreenSetup");
const QString noSplit = QStringLiteral("None");
// With this value the echograms go into one row, one column each; with any value other than
// noSplit they stack in rows.
const QString sideBySide = QStringLiteral("Vertical");
// Frame line width of the two echograms of page C, in design pixels.
constexpr int pageCBorderWidth = 4;
constexpr int echogramSpacing = 10;

// The lookup may find no property info; every caller checks for null before connecting.
SetupPropertyInfo *localInfo(const QString &name, const QString &page)
{
    return ESDataInfoClass::instance()->getSetupPropertyInfo(
        QStringLiteral("ls"), name, pageSetupPrefix + page);
}

} // namespace

RuntimeWidgetES::RuntimeWidgetES(QWidget *parent) : QWidget(parent)
{
    // The screen scaling leaves the geometry to the holder's layout.
    setAccessibleDescription(QStringLiteral("ExcludeFromCL_G"));
}

void RuntimeWidgetES::setRuntimeScreenSetup(const QString &page)
{
    ESLocalSetup *local = ESDataClass::instance()->getLocalSetup();
    // qobject_cast gives null when the property is missing or holds another type; getSources then
    // returns 0 for every echogram.
    pageSetup = qobject_cast<ESRuntimeScreenSetup *>(
        local->property((pageSetupPrefix + page).toUtf8().constData()).value<QObject *>());

    const bool pageC = page == QLatin1String("C");
    // Only page C gets two echograms and the side-by-side default; every other page gets one and
    // no split.
    echogramCount = pageC ? 2 : 1;
    layoutType = pageC ? sideBySide : noSplit;

    // pageSetup must already be set here, because getSources reads it to give each echogram its
    // channel setting.
    for (int i = 0; i < echogramCount; ++i)
        echograms.append(new SingleES_TransducerRuntimeWidget(page, getSources(unsigned(i)), this));

    if (SetupPropertyInfo *fontSize = localInfo(QStringLiteral("DigitalFontSize"), page))
        connect(fontSize, &PropertyInfo::valueChanged, this, &RuntimeWidgetES::changeFontSize);

    // Pages A and B show their own connector whatever Echogram1 and
    // Echogram2 hold.
    if (page == QLatin1String("A") || page == QLatin1String("B")) {
        // Page A takes channel 0 and page B takes channel 1; any other page name except "C" keeps
        // the channel from the setup.
        echograms.at(0)->selectChannel(page == QLatin1String("A") ? 0 : 1);
        echograms.at(0)->setFrameShape(QFrame::NoFrame);
    } else if (pageC) {
        if (SetupPropertyInfo *split = localInfo(QStringLiteral("EchogramSplit"), page))
            connect(split, &PropertyInfo::valueChanged, this, &RuntimeWidgetES::setLayout_type);
        ESOtherLocalSettings *other = local->OtherLocalSettings();
        for (int i = 0; i < echograms.size(); ++i) {
            SingleES_TransducerRuntimeWidget *echogram = echograms.at(i);
            echogram->selectChannel(i);
            echogram->setBorderWidth(pageCBorderWidth);
            // Only the echogram whose index equals the stored selected connector gets the box. If
            // the stored value is neither 0 nor 1, neither echogram is framed.
            echogram->setFrameShape(
                i == other->SelectedConnectorOnRuntimeScreen() ? QFrame::Box : QFrame::NoFrame);
            // The lambda carries the echogram's index i alongside the channel the signal reports,
            // so selectEchogram knows which widget to frame.
            connect(echogram, &SingleES_TransducerRuntimeWidget::echogramPressed, this,
                [this, i](int channel) { selectEchogram(i, channel); });
        }
    }

    // changeLayout needs gridLayout, so the grid is created before its first call.
    gridLayout = new QGridLayout(this);
    gridLayout->setSpacing(echogramSpacing);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // No size constraint, so the layout never forces a minimum size; fitToParent alone sets the
    // size.
    gridLayout->setSizeConstraint(QLayout::SetNoConstraint);
    changeLayout();
}

int RuntimeWidgetES::getSources(unsigned index) const
{
    // Without a page setup every echogram gets source 0.
    if (!pageSetup)
        return 0;
    if (index == 0)
        return pageSetup->Echogram1();
    if (index == 1)
        return pageSetup->Echogram2();
    // Any index above 1 logs a debug message and falls back to Echogram1.
    qDebug() << "Bug in RuntimeWidgetES::getSources, needs to be fixed";
    return pageSetup->Echogram1();
}

void RuntimeWidgetES::changeLayout()
{
    // Every echogram is first detached, disabled and hidden, so only the ones re-added below stay
    // visible.
    for (SingleES_TransducerRuntimeWidget *echogram : qAsConst(echograms)) {
        gridLayout->removeWidget(echogram);
        echogram->setEnabled(false);
        echogram->hide();
    }
    // Bounded by both echogramCount and the list size, so a count larger than the list never reads
    // past its end.
    for (int j = 0; j < echogramCount && j < echograms.size(); ++j) {
        SingleES_TransducerRuntimeWidget *echogram = echograms.at(j);
        echogram->setEnabled(true);
        echogram->show();
        // Side by side, j = 0 and 1 go to cells (0,0) and (0,1); otherwise to (0,0) and (1,0).
        if (layoutType == sideBySide)
            gridLayout->addWidget(echogram, 0, j);
        else
            gridLayout->addWidget(echogram, j, 0);
        // With "None" only the first echogram is shown, even on page C.
        if (layoutType == noSplit)
            break;
    }
}

void RuntimeWidgetES::setLayout_type(QString layout_type)
{
    // Any string is accepted; values other than "None" and "Vertical" stack all echograms in rows.
    layoutType = layout_type;
    changeLayout();
}

void RuntimeWidgetES::setEchogramSources(int channel_image_index, QString value)
{
    // The channel is the second space-separated word, counted from 1: a value whose second word is
    // "2" selects channel 1.
    const QStringList parts = value.split(QLatin1Char(' '));
    // An index out of range, or a value with fewer than two words, leaves every echogram unchanged
    // and only logs.
    if (channel_image_index >= 0 && channel_image_index < echograms.size() && parts.size() >= 2)
        echograms.at(channel_image_index)->selectChannel(parts.at(1).toInt() - 1);
    else
        qDebug() << "Bug in RuntimeWidgetES::setEchogramSources, needs to be fixed";
    // The layout is rebuilt in both cases.
    changeLayout();
}

void RuntimeWidgetES::changeFontSize(QString font_size)
{
    for (SingleES_TransducerRuntimeWidget *echogram : qAsConst(echograms))
        echogram->changeFontSize(font_size);
}

void RuntimeWidgetES::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    fitToParent();
}

void RuntimeWidgetES::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitToParent();
}

// Every other resize event is answered with a resize to the holder: the
// event that this resize causes only flips the guard back.
void RuntimeWidgetES::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool answer = resizeGuard;
    resizeGuard = !resizeGuard;
    if (answer)
        fitToParent();
}

void RuntimeWidgetES::fitToParent()
{
    // Without a parent the size stays as it is.
    if (parentWidget())
        resize(parentWidget()->size());
}

// The pressed echogram of page C becomes the selected connector and takes
// the box frame from the other.
void RuntimeWidgetES::selectEchogram(int selected, int channel)
{
    // Stores the channel the pressed echogram reports in the local setting that
    // setRuntimeScreenSetup reads for the initial frame.
    ESDataClass::instance()
        ->getLocalSetup()
        ->OtherLocalSettings()
        ->setSelectedConnectorOnRuntimeScreen(channel);
    // Framing goes by widget index, not by channel, so exactly one echogram carries the box.
    for (int i = 0; i < echograms.size(); ++i)
        echograms.at(i)->setFrameShape(i == selected ? QFrame::Box : QFrame::NoFrame);
}
