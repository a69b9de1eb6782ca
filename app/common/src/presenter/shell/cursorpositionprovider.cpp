/*
 * Hands QML the pointer's global position, read afresh at each call.
 */
#include "presenter/shell/cursorpositionprovider.h"

#include <QtGui/QCursor>

CursorPositionProvider::CursorPositionProvider(QObject *parent)
    : QObject(parent)
{
}

QPointF CursorPositionProvider::cursorPos() const
{
    return QCursor::pos();
}
