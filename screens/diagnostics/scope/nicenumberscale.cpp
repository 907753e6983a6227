#include "screens/diagnostics/scope/nicenumberscale.h"

#include <cmath>
#include <limits>

namespace {

bool isPositiveFinite(float x)
{
    return x > 0.0f && x <= std::numeric_limits<float>::max();
}

} // namespace

void NiceNumberScale::setMinMax(float min, float max)
{
    m_min = min;
    m_max = max;
    calculate();
}

void NiceNumberScale::setMaxTicks(int maxTicks)
{
    m_maxTicks = maxTicks;
    calculate();
}

void NiceNumberScale::calculate()
{
    m_range = niceNumber(m_max - m_min, false);
    const int intervals = m_maxTicks > 2 ? m_maxTicks - 1 : 1;
    m_tickSpacing = niceNumber(m_range / float(intervals), true);
    m_niceMin = std::floor(m_min / m_tickSpacing) * m_tickSpacing;
    m_niceMax = std::ceil(m_max / m_tickSpacing) * m_tickSpacing;
}

int NiceNumberScale::decimals() const
{
    const float l = std::log10(m_tickSpacing);
    if (l >= 0.0f)
        return 0;
    return int(std::fabs(std::floor(l)));
}

float NiceNumberScale::niceNumber(float x, bool nearest)
{
    // The logarithm needs a positive extent; anything else is scaled as 1.
    if (!isPositiveFinite(x))
        return 1.0f;
    const float exponent = float(std::floor(std::log10(double(x))));
    // In double, so that the power of ten of a subnormal extent stays non-zero.
    const double power = std::pow(10.0, double(exponent));
    const float fraction = float(double(x) / power);
    float factor;
    if (nearest) {
        if (fraction < 1.5f)
            factor = 1.0f;
        else if (fraction < 3.0f)
            factor = 2.0f;
        else if (fraction < 7.0f)
            factor = 5.0f;
        else
            factor = 10.0f;
    } else {
        if (fraction <= 1.0f)
            factor = 1.0f;
        else if (fraction <= 2.0f)
            factor = 2.0f;
        else if (fraction <= 5.0f)
            factor = 5.0f;
        else
            factor = 10.0f;
    }
    const float result = float(double(factor) * power);
    // A result that float cannot hold (below its smallest or above its
    // largest value) would make the spacing 0 or infinite.
    if (result < std::numeric_limits<float>::min())
        return std::numeric_limits<float>::min();
    if (!isPositiveFinite(result))
        return std::numeric_limits<float>::max();
    return result;
}
