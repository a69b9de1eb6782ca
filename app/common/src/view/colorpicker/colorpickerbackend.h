#pragma once

#include <QtCore/QObject>
#include <QtGui/QColor>

// The colour a colour picker is editing; every part of the picker edits this one.
class ColorPickerBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor currentColor READ currentColor WRITE set_currentColor NOTIFY colorChanged)

public:
    using QObject::QObject;

    QColor currentColor() const { return m_currentColor; }
    bool set_currentColor(const QColor &currentColor);

signals:
    void colorChanged();

private:
    QColor m_currentColor = Qt::white;
};
