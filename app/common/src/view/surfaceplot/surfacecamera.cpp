#include "view/surfaceplot/surfacecamera.h"

#include <QtCore/QSizeF>
#include <QtGui/QVector4D>

#include <cmath>

namespace vardix::surface {

// Each call multiplies on the right, so a grid point meets them last to first: the
// y flip puts row 0 at the top, the box is centred, turned, tilted and scaled.
QMatrix4x4 surfaceCameraMatrix(double zoom, double tilt, double rotation, float aspect)
{
    QMatrix4x4 projection;
    projection.perspective(45.0f, aspect, 0.001f, 10.0f);
    QMatrix4x4 view;
    view.lookAt(QVector3D(0, 0, 2), QVector3D(0, 0, 0), QVector3D(0, 1, 0));
    QMatrix4x4 model;
    model.scale(float(zoom), float(zoom), float(zoom));
    model.rotate(float(tilt), 1, 0, 0);
    model.rotate(float(rotation), 0, 0, 1);
    model.translate(-0.5f, -0.5f, -0.5f);
    model.scale(1, -1, 1);
    model.translate(0, -1, 0);
    return projection * view * model;
}

float surfaceAspect(const QSizeF &size)
{
    return size.height() > 0 ? float(size.width() / size.height()) : 1.0f;
}

// A point in the camera's plane (w about 0) keeps its undivided coordinates.
ScreenPoint projectToScreen(const QMatrix4x4 &mvp, float x, float y, float z, float width, float height)
{
    QVector4D clip = mvp * QVector4D(x, y, z, 1.0f);
    if (std::abs(clip.w()) > 1e-5f)
        clip = QVector4D(clip.x() / clip.w(), clip.y() / clip.w(), clip.z() / clip.w(), clip.w());
    return {(clip.x() + 1.0f) * 0.5f * width, (1.0f - clip.y()) * 0.5f * height, clip.z()};
}

} // namespace vardix::surface
