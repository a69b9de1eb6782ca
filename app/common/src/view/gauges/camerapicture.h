#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSize>

// Where a camera gauge draws the camera's picture.
namespace vardix::gauge {

struct CameraPicture {
    QSize gaugeSize; // the gauge's size once an unset width or height is filled in
    QRectF picture;  // the scaled picture inside the gauge, in gauge pixels
};

// A stored width or height of 0 takes the picture's own width or height. The picture is
// then scaled to fit the gauge without distorting it and centred along the axis it does
// not fill. A negative stored size or a picture with no area (no frame yet) shows nothing;
// a negative picture size counts as 0.
CameraPicture cameraPicture(QSize storedSize, QSize pictureSize);

} // namespace vardix::gauge
