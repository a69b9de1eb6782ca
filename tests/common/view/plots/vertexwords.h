#pragma once

#include "view/plots/plotranges.h"
#include "view/plots/plotvertex.h"

#include <QtCore/QMetaType>
#include <QtTest/QTest>

#include <vector>

// Vertices compared word for word in test tables, and printed when they differ;
// ranges likewise.
Q_DECLARE_METATYPE(vardix::plot::AxisRange)
Q_DECLARE_METATYPE(vardix::plot::PlotVertex)
Q_DECLARE_METATYPE(std::vector<vardix::plot::PlotVertex>)
Q_DECLARE_METATYPE(std::vector<float>)

QT_BEGIN_NAMESPACE
namespace QTest {
template<>
inline char *toString(const vardix::plot::PlotVertex &vertex)
{
    return qstrdup(QByteArray::number(vertex.x) + ", " + QByteArray::number(vertex.y) + ", 0x"
                   + QByteArray::number(vertex.colour, 16));
}
template<>
inline char *toString(const vardix::plot::AxisRange &range)
{
    return qstrdup(QByteArray::number(range.low) + " .. " + QByteArray::number(range.high));
}
} // namespace QTest
QT_END_NAMESPACE
