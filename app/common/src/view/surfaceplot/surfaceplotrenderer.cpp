/*
 * Keeps the GPU objects for one surface and draws it in a single strip per frame. State crosses
 * from the item in synchronize(), under the shared mutex, into m_frame; render() then works from
 * m_frame alone and needs no lock. The pipeline is made last, so a non-null m_pipeline tells
 * render() that the uniform buffer and the bindings exist as well. The vertex buffer has its own
 * validity flag, since it can be remade between initialisations when the mesh outgrows it.
 */
#include "view/surfaceplot/surfaceplotrenderer.h"

#include "view/plots/plotgpu.h"
#include "view/surfaceplot/surfacecamera.h"
#include "view/surfaceplot/tablesurfaceplot.h"

#include <QtCore/QFile>

using namespace vardix::surface;

namespace {

constexpr quint32 vertexBytes = SurfaceVertexFloats * sizeof(float);
// Room for 8192 vertices to start with; fitVertexBuffer() enlarges it on demand.
constexpr quint32 initialVertexBufferBytes = 8192 * vertexBytes;
constexpr quint32 matrixBytes = 16 * sizeof(float);
const QColor background(8, 8, 8);

// Position (x, y, height) at location 0, colour at location 1.
QRhiVertexInputLayout vertexLayout()
{
    QRhiVertexInputLayout layout;
    // One interleaved buffer: the stride is a whole vertex, and the colour starts after the three
    // position floats, at byte 12. This must match what the mesh builder writes and what the
    // vertex shader declares.
    layout.setBindings({{vertexBytes}});
    layout.setAttributes({{0, 0, QRhiVertexInputAttribute::Float3, 0},
                          {0, 1, QRhiVertexInputAttribute::Float4, 3 * sizeof(float)}});
    return layout;
}

// Reports the object that could not be made; true when it was.
bool created(bool success, const char *failure)
{
    if (!success)
        qCritical("%s", failure);
    return success;
}

} // namespace

QShader vardix::surface::loadShader(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and one that does not deserialise both end as an invalid
    // shader, so one check covers them.
    const QShader shader = file.open(QIODevice::ReadOnly) ? QShader::fromSerialized(file.readAll()) : QShader();
    if (!shader.isValid())
        qCritical().noquote() << "TableSurfacePlot: failed to load shader" << path;
    return shader;
}

SurfacePlotRenderer::~SurfacePlotRenderer()
{
    release();
}

void SurfacePlotRenderer::release()
{
    m_pipeline.reset();
    m_vertexBuffer.reset();
    // Cleared together with the buffer, so that fitVertexBuffer() never asks a released buffer for
    // its size.
    m_vertexBufferValid = false;
    m_uniformBuffer.reset();
    m_bindings.reset();
}

void SurfacePlotRenderer::initialize(QRhiCommandBuffer *)
{
    // GPU objects belong to the QRhi that made them, so a different one means starting over. With
    // the same QRhi and a live pipeline nothing is remade.
    if (rhi() != m_rhi) {
        release();
        m_rhi = rhi();
    }
    if (!m_pipeline)
        createGpuObjects();
}

// A frame draws only with every object made; one that failed is tried again at the
// next initialisation (a new size or QRhi).
void SurfacePlotRenderer::createGpuObjects()
{
    // Drops whatever an earlier, partly failed attempt left behind.
    release();
    m_uniformBuffer.reset(m_rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, matrixBytes));
    if (!created(m_uniformBuffer->create(), "TableSurfacePlot: failed to create the uniform buffer"))
        return;
    m_vertexBuffer.reset(m_rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::VertexBuffer, initialVertexBufferBytes));
    // A failure here does not stop the set-up: fitVertexBuffer() sees the flag and tries again on
    // the next frame that has something to draw.
    m_vertexBufferValid =
        created(m_vertexBuffer->create(), "TableSurfacePlot: failed to create the vertex buffer");
    m_bindings.reset(m_rhi->newShaderResourceBindings());
    m_bindings->setBindings({QRhiShaderResourceBinding::uniformBuffer(0, QRhiShaderResourceBinding::VertexStage,
                                                                      m_uniformBuffer.get())});
    if (!created(m_bindings->create(), "TableSurfacePlot: failed to create the shader resource bindings"))
        return;
    m_pipeline.reset(m_rhi->newGraphicsPipeline());
    m_pipeline->setTopology(QRhiGraphicsPipeline::TriangleStrip);
    m_pipeline->setShaderStages(
        {{QRhiShaderStage::Vertex, loadShader(QStringLiteral(":/shaders/surfaceplot.vert.qsb"))},
         {QRhiShaderStage::Fragment, loadShader(QStringLiteral(":/shaders/surfaceplot.frag.qsb"))}});
    m_pipeline->setVertexInputLayout(vertexLayout());
    m_pipeline->setShaderResourceBindings(m_bindings.get());
    // Ties the pipeline to the format of the current target; it can only be used in passes on
    // compatible targets.
    m_pipeline->setRenderPassDescriptor(renderTarget()->renderPassDescriptor());
    m_pipeline->setTargetBlends({vardix::plot::plotBlend()});
    m_pipeline->setDepthTest(true);
    m_pipeline->setDepthWrite(true);
    // A pipeline that failed must not stay, because render() takes a non-null pointer as
    // permission to draw.
    if (!created(m_pipeline->create(), "TableSurfacePlot: failed to create the pipeline"))
        m_pipeline.reset();
}

void SurfacePlotRenderer::synchronize(RhiItem *item)
{
    SurfacePlotSharedData &shared = *static_cast<TableSurfacePlot *>(item)->sharedData();
    // The item changes the state from the GUI thread under this mutex, so it is held for the whole
    // transfer.
    const QMutexLocker lock(&shared.mutex);
    m_frame.take(shared.state);
}

bool SurfacePlotRenderer::fitVertexBuffer(quint32 bytes)
{
    if (m_vertexBufferValid && quint32(m_vertexBuffer->size()) >= bytes)
        return true;
    m_vertexBuffer->destroy();
    // Twice the need, so that a growing table does not force a new buffer at each step: a mesh of
    // 10000 vertices gets room for 20000. The size only takes effect with create(), after the old
    // storage is destroyed.
    m_vertexBuffer->setSize(bytes * 2);
    m_vertexBufferValid = created(m_vertexBuffer->create(), "TableSurfacePlot: failed to grow the vertex buffer");
    return m_vertexBufferValid;
}

// Every frame clears the target, so a table that went away leaves no old surface behind.
void SurfacePlotRenderer::render(QRhiCommandBuffer *commandBuffer)
{
    const SurfaceRenderState &state = m_frame.state();
    const std::vector<float> &mesh = m_frame.mesh();
    const quint32 bytes = quint32(mesh.size() * sizeof(float));
    // The order matters: fitVertexBuffer() dereferences the vertex buffer, which is known to exist
    // only once m_pipeline has been found non-null, and it may reallocate, so it runs last and
    // only for a mesh that is not empty.
    const bool draws = state.grid.valid && m_pipeline && bytes > 0 && fitVertexBuffer(bytes);
    const QSize size = renderTarget()->pixelSize();

    QRhiResourceUpdateBatch *updates = nullptr;
    if (draws) {
        // Guards the division for a target without height.
        const float aspect = size.height() >= 1 ? float(size.width()) / float(size.height()) : 1.0f;
        // The camera speaks OpenGL's clip space; other backends get it corrected.
        const QMatrix4x4 mvp = m_rhi->clipSpaceCorrMatrix()
                               * surfaceCameraMatrix(state.zoom, state.tilt, state.rotation, aspect);
        // Stays null when nothing is drawn; beginPass() accepts that and then only clears.
        // Otherwise the uploads are handed to beginPass(), since they have to be recorded before
        // the pass starts drawing.
        updates = m_rhi->nextResourceUpdateBatch();
        updates->updateDynamicBuffer(m_uniformBuffer.get(), 0, matrixBytes, mvp.constData());
        updates->updateDynamicBuffer(m_vertexBuffer.get(), 0, bytes, mesh.data());
    }
    // Depth is cleared to 1, the far end, so the first fragment at a pixel can pass the depth
    // test.
    commandBuffer->beginPass(renderTarget(), background, {1.0f, 0}, updates);
    if (draws) {
        commandBuffer->setGraphicsPipeline(m_pipeline.get());
        commandBuffer->setViewport({0, 0, float(size.width()), float(size.height())});
        commandBuffer->setShaderResources();
        const QRhiCommandBuffer::VertexInput input(m_vertexBuffer.get(), 0);
        commandBuffer->setVertexInput(0, 1, &input);
        commandBuffer->draw(quint32(mesh.size() / SurfaceVertexFloats));
    }
    commandBuffer->endPass();
}
