/*
 * Small routines over signed 8-bit sample arrays: a scalar Kalman-style smoothing filter, a
 * steepest-rise search, block sums, largest and smallest positions, and a leading-edge search. The
 * leading-edge search walks back from a peak to the first sample below a threshold set 30% of the
 * window's range under its maximum. echoEdgeInRow chains two of these: it finds the largest sample
 * in one row of a width-wide matrix, then the leading edge within the two rows' worth of samples
 * before it. The caller owns every buffer and sizes it.
 */
#include "widgets/dataprocessing.h"

namespace {

constexpr float processNoise = 0.042f;
constexpr float measurementNoise = 9.1f;
// Positions after the start that a rise may reach.
constexpr int riseSpan = 9;
constexpr int steepestRiseScale = 25;
constexpr int edgeThresholdPercent = 30;

template <typename T> int indexOfLargest(const T *values, int count)
{
    // Starting at 0 means that if no value is positive, the result is position 0.
    int largest = 0;
    int position = 0;
    for (int i = 0; i < count; ++i) {
        if (values[i] > largest) {
            largest = values[i];
            position = i;
        }
    }
    return position;
}

// The running extremes of a stretch of samples: the maximum starts at 0, the
// minimum at 255, and a position is taken only by a strictly better sample.
struct Extremes
{
    int largest = 0;
    int smallest = 255;
    // These stay -1 only if no sample beats the start value. Samples top out at 127, so
    // smallestPosition is set for any non-empty stretch; largestPosition stays -1 when all samples
    // are zero or negative.
    int largestPosition = -1;
    int smallestPosition = -1;

    Extremes(const qint8 *samples, int begin, int end)
    {
        for (int i = begin; i < end; ++i) {
            if (samples[i] > largest) {
                largest = samples[i];
                largestPosition = i;
            }
            if (samples[i] < smallest) {
                smallest = samples[i];
                smallestPosition = i;
            }
        }
    }
};

} // namespace

DataProcessing::~DataProcessing() = default;

void DataProcessing::filterSamples(const qint8 *in, int count, qint8 *out)
{
    if (count <= 0)
        return;
    // out[0] always equals in[0]. The gain stays tiny: at i = 1 it is about 0.084 / 9.18 ≈ 0.009.
    // A jump of 100 there adds 0.91, which truncates to 0.
    int estimate = in[0];
    float error = 0.0f;
    for (int i = 0; i < count; ++i) {
        error += processNoise;
        const float gain = error / (error + measurementNoise);
        out[i] = static_cast<qint8>(static_cast<int>(estimate + gain * (in[i] - estimate)));
        error *= 1.0f - gain;
        estimate = out[i];
    }
}

int DataProcessing::steepestRiseIndex(const qint8 *samples, int count)
{
    int largestRise = 0;
    int position = 0;
    // The inner j reaches at most count - 2. With fewer than 11 samples the loop never runs and
    // the result is 0. The strict comparison keeps the earliest start of the largest rise.
    for (int i = 0; i <= count - riseSpan - 2; ++i) {
        for (int j = i; j <= i + riseSpan; ++j) {
            const int rise = samples[j] - samples[i];
            if (rise > largestRise) {
                largestRise = rise;
                position = i;
            }
        }
    }
    return position;
}

int DataProcessing::scaledSteepestRiseIndex(const qint8 *samples, int count)
{
    return steepestRiseIndex(samples, count) * steepestRiseScale;
}

void DataProcessing::blockSums(const qint8 *samples, int blocks, int blockSize, int *sums)
{
    for (int block = 0; block < blocks; ++block) {
        int sum = 0;
        const qint8 *first = samples + block * blockSize;
        for (int i = 0; i < blockSize; ++i)
            sum += static_cast<quint8>(first[i]);
        sums[block] = sum;
    }
}

int DataProcessing::indexOfLargestSum(const int *values, int count)
{
    return indexOfLargest(values, count);
}

int DataProcessing::indexOfLargestSample(const qint8 *samples, int count)
{
    return indexOfLargest(samples, count);
}

void DataProcessing::minMaxPositions(const qint8 *samples, int count, int *minPos, int *maxPos)
{
    const Extremes extremes(samples, 0, count);
    // An output stays as the caller set it when no position was found: maxPos when all samples are
    // zero or less, minPos when count is zero or less.
    if (extremes.largestPosition >= 0)
        *maxPos = extremes.largestPosition;
    if (extremes.smallestPosition >= 0)
        *minPos = extremes.smallestPosition;
}

int DataProcessing::leadingEdge(const qint8 *samples, int peak, int window)
{
    int start = peak - window;
    // With no window, peak - window is returned as is, without clipping.
    if (window <= 0)
        return start;
    if (start < 0) {
        // The first rows of a matrix have fewer rows before them.
        window += start;
        start = 0;
    }
    const Extremes extremes(samples, start, start + window);
    // Largest 100 and smallest 0 give 100 - 100 × 30 / 100 = 70; integer division truncates toward
    // zero.
    const int threshold
        = extremes.largest - (extremes.largest - extremes.smallest) * edgeThresholdPercent / 100;
    // The scan starts at the peak itself and never tests start, which is returned when no sample
    // falls below the threshold.
    for (int position = peak; position > start; --position) {
        if (samples[position] < threshold)
            return position;
    }
    return start;
}

int DataProcessing::echoEdgeInRow(const qint8 *samples, int row, int width)
{
    const int rowStart = row * width;
    const int peak = rowStart + indexOfLargestSample(samples + rowStart, width);
    // The peak is an absolute index, so the window of 2 × width covers up to two rows of samples
    // before it, clipped at the start of the array.
    return leadingEdge(samples, peak, 2 * width);
}
