#pragma once

#include "view/plots/timeplotdrawing.h"
#include "view/rhiitem/rhiitem.h"
#include "view/rhiitem/rhiitemrenderer.h"

#include <QtGui/QColor>

#include <atomic>
#include <memory>
#include <vector>

// A time plot scene set directly, without a data source: what the time plot's
// drawing puts on the screen for given traces, grid and cursor.
struct SceneContent {
    QColor background;
    float windowMs = 10000;
    double timePerDivisionMs = 0;
    vardix::plot::AxisRange values{0, 1};
    quint32 gridColour = 0x000000FF;
    std::optional<float> cursorX;
    struct Trace {
        quint32 colour = 0;
        std::vector<float> pairs;
    };
    std::vector<Trace> traces;
    vardix::plot::Decimation decimation = vardix::plot::Decimation::PerPixelColumn;
};

class SceneItem : public RhiItem
{
    Q_OBJECT

public:
    using RhiItem::RhiItem;

    const SceneContent &content() const { return m_content; }
    void setContent(SceneContent content)
    {
        m_content = std::move(content);
        update();
    }

    // Bytes the last frame uploaded, written on the render thread.
    quint32 lastUploadBytes() const { return *m_lastUploadBytes; }

    RhiItemRenderer *createRenderer() override;

private:
    SceneContent m_content;
    const std::shared_ptr<std::atomic<quint32>> m_lastUploadBytes = std::make_shared<std::atomic<quint32>>(0);
};
