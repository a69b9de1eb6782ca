/*
 * Paints in three stages: copies the shared view state and marks, builds a scene from them for the
 * item's current size, then draws that scene. The scene is measured with the same fonts it is
 * drawn with.
 */
#include "view/surfaceplot/tablesurfaceplotoverlay.h"

#include "view/surfaceplot/surfaceoverlaypainting.h"
#include "view/surfaceplot/surfaceoverlayscene.h"
#include "view/surfaceplot/surfacerenderstate.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

using namespace vardix::surface;

TableSurfacePlotOverlay::TableSurfacePlotOverlay(std::shared_ptr<SurfacePlotSharedData> shared, QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_shared(std::move(shared))
{
    setFillColor(Qt::transparent);
    setAcceptedMouseButtons(Qt::NoButton);
}

void TableSurfacePlotOverlay::paint(QPainter *painter)
{
    SurfaceRenderState view;
    SurfaceMarks marks;
    {
        // One lock covers both copies, so the marks belong to the view they are drawn over.
        const QMutexLocker lock(&m_shared->mutex);
        view = m_shared->state;
        marks = m_shared->marks;
    }
    const OverlayFonts fonts = overlayFonts(painter->font());
    const SurfaceOverlayScene scene =
        buildOverlayScene(view, marks, size(), QFontMetrics(fonts.tick), QFontMetrics(fonts.caption));
    paintOverlayScene(*painter, scene, fonts);
}
