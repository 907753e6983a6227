/*
 * Keeps three process-wide preview scale factors, each starting at 1, behind plain getters and
 * setters. The setters store the value exactly as given, with no range check.
 */
#include "screens/runtimewidget.h"

namespace {

double previewScaleX = 1.0;
double previewScaleY = 1.0;
double previewScaleMin = 1.0;

} // namespace

double getRuntimePreviewScaleX()
{
    return previewScaleX;
}

double getRuntimePreviewScaleY()
{
    return previewScaleY;
}

double getRuntimePreviewScaleMin()
{
    return previewScaleMin;
}

void setRuntimePreviewScaleX(double scale)
{
    previewScaleX = scale;
}

void setRuntimePreviewScaleY(double scale)
{
    previewScaleY = scale;
}

void setRuntimePreviewScaleMin(double scale)
{
    previewScaleMin = scale;
}
