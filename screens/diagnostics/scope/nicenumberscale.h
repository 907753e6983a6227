#ifndef NICENUMBERSCALE_H
#define NICENUMBERSCALE_H

// Axis bounds and a tick spacing of 1, 2 or 5 times a power of ten for a data
// interval, in single precision: a loose nice number for the extent and the
// nearest nice number for the spacing. Degenerate inputs still give a finite
// scale with a positive spacing: an empty or inverted interval has the
// extent 1, a non-positive or non-finite argument of niceNumber gives 1, and
// fewer than two ticks count as two.
class NiceNumberScale
{
public:
    NiceNumberScale() = default;

    void setMinMax(float min, float max);
    void setMaxTicks(int maxTicks);
    void calculate();

    float tickSpacing() const { return m_tickSpacing; }
    float niceMin() const { return m_niceMin; }
    float niceMax() const { return m_niceMax; }
    // Decimals that the tick labels need for the spacing.
    int decimals() const;

    static float niceNumber(float x, bool nearest);

private:
    float m_min = 0.0f;
    float m_max = 0.0f;
    int m_maxTicks = 10;
    float m_tickSpacing = 1.0f;
    float m_range = 1.0f;
    float m_niceMin = 0.0f;
    float m_niceMax = 0.0f;
};

#endif // NICENUMBERSCALE_H
