/*
 * Packs a QColor, eight bits a channel, into the vertices' colour word; opaque red becomes
 * 0xFF0000FF.
 */
#include "view/plots/plotvertex.h"

#include <QtGui/QColor>

namespace vardix::plot {

quint32 colourWord(const QColor &colour)
{
    if (!colour.isValid())
        return 0x000000FF;
    const QRgb rgba = colour.rgba();
    return quint32(qRed(rgba)) << 24 | quint32(qGreen(rgba)) << 16 | quint32(qBlue(rgba)) << 8 | quint32(qAlpha(rgba));
}

} // namespace vardix::plot
