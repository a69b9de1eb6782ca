/*
 * Derives pixels per unit and its inverse from a range, counting at least one pixel.
 */
#include "view/plots/pixelaxis.h"

#include <algorithm>
#include <cmath>

namespace vardix::plot {

// Start and end must differ, as their difference is a divisor. From 0 to 10 over 200 pixels the
// scale is 20 and a pixel spans 0.05.
PixelAxis::PixelAxis(double start, double end, int pixels)
    : m_start(start)
    , m_scale(std::max(pixels, 1) / (end - start))
    , m_pixelSize(1 / m_scale)
    , m_pixels(std::max(pixels, 1))
{
}

} // namespace vardix::plot
