#include "view/plots/pixelaxis.h"

#include <algorithm>
#include <cmath>

namespace vardix::plot {

PixelAxis::PixelAxis(double start, double end, int pixels)
    : m_start(start)
    , m_scale(std::max(pixels, 1) / (end - start))
    , m_pixels(std::max(pixels, 1))
{
}

double PixelAxis::row(double position) const
{
    return std::floor(pixel(position));
}

} // namespace vardix::plot
