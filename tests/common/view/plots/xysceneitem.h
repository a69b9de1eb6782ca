/*
 * The item shows a plot scene that a test hands over whole. setContent() stores it and requests an
 * update; the renderer made by createRenderer() then reads it through content().
 */
#pragma once

#include "view/plots/xyplotdrawing.h"
#include "view/rhiitem/rhiitem.h"

#include <QtGui/QColor>

#include <vector>

// An XY plot scene set directly, without a data source.
struct XySceneContent {
    QColor background;
    vardix::plot::AxisRange horizontal{0, 1};
    vardix::plot::AxisRange values{0, 1};
    quint32 gridColour = 0x000000FF;
    bool connectPoints = false;
    // Time and value alternate, as in each slot's samples; pairs are formed by position.
    std::vector<float> horizontalSamples;
    struct Slot {
        quint32 colour = 0;
        std::vector<float> samples;
    };
    std::vector<Slot> slotTraces;
    // No cursor is drawn while this is empty.
    std::optional<float> cursorX;
};

class XySceneItem : public RhiItem
{
    Q_OBJECT

public:
    using RhiItem::RhiItem;

    const XySceneContent &content() const { return m_content; }
    void setContent(XySceneContent content)
    {
        m_content = std::move(content);
        update();
    }

    RhiItemRenderer *createRenderer() override;

private:
    XySceneContent m_content;
};
