#pragma once

#include "view/rhiitem/rhiitemrenderer.h"
#include "view/surfaceplot/surfacemesh.h"

#include <memory>

// Draws a TableSurfacePlot's table as one coloured triangle strip with depth testing,
// over a dark background, on the render thread. The mesh is rebuilt only when the
// table changed; turning, tilting and zooming change only the camera matrix.
class SurfacePlotRenderer : public RhiItemRenderer
{
public:
    SurfacePlotRenderer() = default;
    ~SurfacePlotRenderer() override;

    void initialize(QRhiCommandBuffer *commandBuffer) override;
    void synchronize(RhiItem *item) override;
    void render(QRhiCommandBuffer *commandBuffer) override;

private:
    void release();
    void createGpuObjects();
    // A vertex buffer of at least `bytes`; false when it cannot be made.
    bool fitVertexBuffer(quint32 bytes);

    vardix::surface::SurfaceFrame m_frame;
    QRhi *m_rhi = nullptr;
    std::unique_ptr<QRhiBuffer> m_vertexBuffer;
    bool m_vertexBufferValid = false;
    std::unique_ptr<QRhiBuffer> m_uniformBuffer;
    std::unique_ptr<QRhiShaderResourceBindings> m_bindings;
    std::unique_ptr<QRhiGraphicsPipeline> m_pipeline;
};

namespace vardix::surface {

// The shader package in a resource; an invalid shader, reported as critical, when the
// resource is missing or holds no package.
QShader loadShader(const QString &path);

} // namespace vardix::surface
