#pragma once

#include "presenter/plotdata/dataloggerpresenter.h"
#include "service/channels/vardixid.h"
#include "view/rhiitem/rhiitem.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QColor>

using IdList = QList<VardixId::Raw>;
using ColorList = QList<QColor>;

// What the GPU plots share: the data logger's presenter they draw from and steer,
// their colours, their channel slots (0 marks an empty slot) with the value range
// or the slot that scales it, and the keys and wheel that zoom and pan. The plot
// keeps no view of its own: window, cursor and zoom are the presenter's.
//
// A frame is asked for when the presenter, the slots, the value range or the
// visibility change and on every update the presenter announces; colours alone
// wait for the next such frame.
class GpuPlotItem : public RhiItem
{
    Q_OBJECT
    Q_PROPERTY(DataLoggerPresenter *presenter READ presenter WRITE set_presenter NOTIFY presenterChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE set_backgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor gridlineColor READ gridlineColor WRITE set_gridlineColor NOTIFY gridlineColorChanged)
    Q_PROPERTY(IdList plottedIds READ plottedIds WRITE set_plottedIds NOTIFY plottedIdsChanged)
    Q_PROPERTY(ColorList plottedColors READ plottedColors WRITE set_plottedColors NOTIFY plottedColorsChanged)
    Q_PROPERTY(double valueMin READ valueMin WRITE set_valueMin NOTIFY valueMinChanged)
    Q_PROPERTY(double valueMax READ valueMax WRITE set_valueMax NOTIFY valueMaxChanged)
    Q_PROPERTY(int autoscaleIndex READ autoscaleIndex WRITE set_autoscaleIndex NOTIFY autoscaleIndexChanged)
    Q_PROPERTY(bool disableRendering READ disableRendering WRITE set_disableRendering NOTIFY disableRenderingChanged)

public:
    explicit GpuPlotItem(QQuickItem *parent = nullptr);

    // Null when none was set or the one set is gone.
    DataLoggerPresenter *presenter() const { return m_presenter; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor gridlineColor() const { return m_gridlineColor; }
    IdList plottedIds() const { return m_plottedIds; }
    ColorList plottedColors() const { return m_plottedColors; }
    double valueMin() const { return m_valueMin; }
    double valueMax() const { return m_valueMax; }
    int autoscaleIndex() const { return m_autoscaleIndex; }
    // Stored and announced only; drawing does not look at it.
    bool disableRendering() const { return m_disableRendering; }

public slots:
    bool set_presenter(DataLoggerPresenter *presenter);
    bool set_backgroundColor(const QColor &backgroundColor);
    bool set_gridlineColor(const QColor &gridlineColor);
    bool set_plottedIds(const IdList &plottedIds);
    bool set_plottedColors(const ColorList &plottedColors);
    bool set_valueMin(double valueMin);
    bool set_valueMax(double valueMax);
    bool set_autoscaleIndex(int autoscaleIndex);
    bool set_disableRendering(bool disableRendering);

signals:
    void presenterChanged(DataLoggerPresenter *presenter);
    void backgroundColorChanged(QColor backgroundColor);
    void gridlineColorChanged(QColor gridlineColor);
    void plottedIdsChanged(IdList plottedIds);
    void plottedColorsChanged(ColorList plottedColors);
    void valueMinChanged(double valueMin);
    void valueMaxChanged(double valueMax);
    void autoscaleIndexChanged(int autoscaleIndex);
    void disableRenderingChanged(bool disableRendering);

protected:
    // Up and Down zoom, Left and Right move the cursor (pan with Ctrl), by 10
    // with Shift, else 1; the wheel zooms by 2. The events go on to the base
    // item afterwards: the plot consumes none of them.
    bool event(QEvent *event) override;

private:
    void followPresenter();

    QPointer<DataLoggerPresenter> m_presenter;
    QColor m_backgroundColor;
    QColor m_gridlineColor;
    IdList m_plottedIds;
    ColorList m_plottedColors;
    double m_valueMin = 0;
    double m_valueMax = 0;
    int m_autoscaleIndex = 0;
    bool m_disableRendering = false;
};
