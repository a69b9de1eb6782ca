#pragma once

#include <QtCore/QObject>
#include <QtGui/QColor>

// One colour held apart from the bindings around it, so that setting it from outside
// and editing it inside do not break each other's bindings.
class ColorValue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor value READ value WRITE set_value NOTIFY valueChanged)

public:
    using QObject::QObject;

    QColor value() const { return m_value; }

public slots:
    bool set_value(const QColor &value);

signals:
    void valueChanged(const QColor &value);

private:
    QColor m_value;
};
