/*
 * Declares the settings object that PlotConfig holds for each of its axes. Views bind to the
 * single properties with their own signals, while the owner listens to updated alone. The member
 * initialisers give a usable axis before anything is set or loaded.
 */
#pragma once

#include <QtCore/QObject>

// One axis of a painted XY plot: its grid divisions and what of it is shown.
class PlotAxisConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint majorDivisions READ majorDivisions WRITE set_majorDivisions NOTIFY majorDivisionsChanged)
    Q_PROPERTY(uint minorDivisions READ minorDivisions WRITE set_minorDivisions NOTIFY minorDivisionsChanged)
    Q_PROPERTY(bool isVisible READ isVisible WRITE set_isVisible NOTIFY isVisibleChanged)
    Q_PROPERTY(bool additionalScaleVisible READ additionalScaleVisible WRITE set_additionalScaleVisible
                   NOTIFY additionalScaleVisibleChanged)

public:
    explicit PlotAxisConfig(QObject *parent = nullptr);

    uint majorDivisions() const { return m_majorDivisions; }
    uint minorDivisions() const { return m_minorDivisions; }
    bool isVisible() const { return m_isVisible; }
    bool additionalScaleVisible() const { return m_additionalScaleVisible; }

public slots:
    // The setters return what updateProperty reports and limit nothing: 0 divisions is passed on
    // like any other count.
    bool set_majorDivisions(uint majorDivisions);
    bool set_minorDivisions(uint minorDivisions);
    bool set_isVisible(bool isVisible);
    bool set_additionalScaleVisible(bool additionalScaleVisible);

signals:
    void majorDivisionsChanged(uint majorDivisions);
    void minorDivisionsChanged(uint minorDivisions);
    void isVisibleChanged(bool isVisible);
    void additionalScaleVisibleChanged(bool additionalScaleVisible);
    // A change that the plot must repaint for (not the additional scale's).
    void updated();

private:
    uint m_majorDivisions = 10;
    uint m_minorDivisions = 5;
    // Hiding the axis emits updated through isVisibleChanged, whereas the flag below has only its
    // own signal.
    bool m_isVisible = true;
    bool m_additionalScaleVisible = true;
};
