#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>

// Where the mouse pointer is on the desktop, for the frameless title bar's dragging.
class CursorPositionProvider : public QObject
{
    Q_OBJECT

public:
    explicit CursorPositionProvider(QObject *parent = nullptr);

    // In desktop coordinates, whole numbers.
    Q_INVOKABLE QPointF cursorPos() const;
};
