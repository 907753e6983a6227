/*
 * Sets up the shared canvas images and links the widget to the echo store of the chosen channel
 * and range. checkIfUnitChanged compares the configured depth unit with the one last seen. On a
 * change it clears the three flags, so subclasses know the draft, the offset and the range must
 * arrive again.
 */
#include "echogram/abstractechogramdrawingwidget.h"

#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "echogram/multiplees_transducersbuffer.h"

// Members are built in declaration order, and canvasWidth and canvasHeight are declared before the
// images, so the images take the default 600 × 500 size.
AbstractEchogramDrawingWidget::AbstractEchogramDrawingWidget(int channel, QWidget *parent)
    : QFrame(parent)
    , colorScales(ESDataClass::instance()->getColorScales())
    , displayedImage(canvasWidth, canvasHeight, QImage::Format_RGB32)
    , lineImage(1, canvasHeight, QImage::Format_Indexed8)
    , canvasIndexedImage(canvasWidth, canvasHeight, QImage::Format_Indexed8)
{
    Q_UNUSED(channel)
    // Nothing is shown before the first picture; the canvas starts out dark
    // instead of with whatever the memory held.
    displayedImage.fill(Qt::black);
    // The indexed images get index 0 everywhere; the colour this shows as depends on the colour
    // table they are given later.
    lineImage.fill(0);
    canvasIndexedImage.fill(0);
    setAccessibleDescription(QStringLiteral("ExcludeFromCL"));
    // Qt then skips erasing the background before each paint, so the paint code must cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AbstractEchogramDrawingWidget::selectChannel(int channel)
{
    m_channel = channel;
    // Uses the current rangeName, so after a range name change this must be called again to attach
    // the matching store.
    dataBuffer = ESDataClass::instance()->getTransducersBuffer()->dataBuffer(channel, rangeName);
}

bool AbstractEchogramDrawingWidget::checkIfUnitChanged()
{
    const int unit
        = ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup()->ScalesDepth();
    if (unit == depthUnit)
        return false;
    // Stores the new unit first, so the next call returns false until the unit changes again.
    depthUnit = unit;
    draftReceived = false;
    offsetReceived = false;
    rangeApplied = false;
    return true;
}
