#ifndef RUNTIMEWIDGET_H
#define RUNTIMEWIDGET_H

// Stand-in: the runtime preview scale factors, so far without the value
// display widget that shares their file; the runtime widget issue completes
// it.
//
// How far the runtime screens are shrunk while they sit in the preview of the
// runtime setup screen; 1 outside it. Drawing code multiplies the screen
// scale factors by them. GUI thread only.
double getRuntimePreviewScaleX();
double getRuntimePreviewScaleY();
double getRuntimePreviewScaleMin();
void setRuntimePreviewScaleX(double scale);
void setRuntimePreviewScaleY(double scale);
void setRuntimePreviewScaleMin(double scale);

#endif // RUNTIMEWIDGET_H
