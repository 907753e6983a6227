#ifndef DATAPROCESSING_H
#define DATAPROCESSING_H

#include <QtGlobal>

// Small numerical operations on rows of 8-bit echo samples (amplitudes 0 to
// 127): smoothing, the steepest rise, block sums, extremes and the leading
// edge of the strongest echo. The arrays belong to the caller; nothing is
// kept between calls.
class DataProcessing
{
public:
    virtual ~DataProcessing();

    // One-dimensional Kalman filter in single precision; each output sample
    // is truncated toward zero before it becomes the next estimate.
    static void filterSamples(const qint8 *in, int count, qint8 *out);
    // Start of the largest rise within ten samples (0 when nothing rises or
    // the row has at most ten samples); the earliest of equal rises.
    static int steepestRiseIndex(const qint8 *samples, int count);
    static int scaledSteepestRiseIndex(const qint8 *samples, int count);
    // Sums of consecutive blocks, each sample read as unsigned.
    static void blockSums(const qint8 *samples, int blocks, int blockSize, int *sums);
    // Position of the first occurrence of the largest value above 0; 0 when
    // there is none.
    static int indexOfLargestSum(const int *values, int count);
    static int indexOfLargestSample(const qint8 *samples, int count);
    // Positions of the first largest sample above 0 and the first smallest
    // sample below 255; a position without such a sample is left as it was.
    // Negative samples count as they are.
    static void minMaxPositions(const qint8 *samples, int count, int *minPos, int *maxPos);
    // Searching back from the peak, the first sample below 30 % of the
    // window's span under its maximum; the window's start when none is. A
    // window reaching before the first sample starts at sample 0.
    static int leadingEdge(const qint8 *samples, int peak, int window);
    // The leading edge of the largest sample of a row of a width-wide matrix,
    // searched back over two rows' width.
    static int echoEdgeInRow(const qint8 *samples, int row, int width);
};

#endif // DATAPROCESSING_H
