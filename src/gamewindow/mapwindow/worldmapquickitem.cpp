#include "gamewindow/mapwindow/worldmapquickitem.h"

#include "renderer/scenegraphdrawcommand.h"
#include "renderer/sortedspriterecordssource.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmapcameraviewport.h"
#include "worldmap/worldmapviewport.h"

namespace marok::worldmap {

TWorldMapQuickItem::TWorldMapQuickItem(QQuickItem* pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
    , m_pOwnCamera(std::make_shared<marok::renderer::TWorldMapCamera>())
{
}

TWorldMapQuickItem::~TWorldMapQuickItem() = default;

void TWorldMapQuickItem::setGameSession(std::shared_ptr<marok::renderer::ISortedSpriteRecordsSource> pDrawSource,
                                        std::shared_ptr<TWorldMapViewport> pViewport,
                                        std::shared_ptr<marok::renderer::TWorldMapCamera> pSessionCamera)
{
    m_pDrawSource = std::move(pDrawSource);
    m_pViewport = std::move(pViewport);
    m_pSessionCamera = std::move(pSessionCamera);
    m_ready = m_pDrawSource && m_pViewport && m_pSessionCamera;
    update();
}

void TWorldMapQuickItem::setProviders(std::shared_ptr<marok::renderer::ISortedSpriteRecordsSource> pDrawSource,
                                      std::shared_ptr<marok::renderer::TWorldMapCameraViewport> pCameraViewport)
{
    m_pDrawSource = std::move(pDrawSource);
    m_pCameraViewport = std::move(pCameraViewport);
    m_ready = m_pDrawSource && m_pCameraViewport;
    update();
}

void TWorldMapQuickItem::setRenderScaleFactor(float renderScaleFactor)
{
    if (renderScaleFactor == m_renderScaleFactor)
        return;
    m_renderScaleFactor = renderScaleFactor;
    // The camera keeps the world under its reference point and ignores a factor it cannot use.
    if (renderScaleFactor != m_pOwnCamera->getScaleFactor())
        m_pOwnCamera->setScaleFactor(renderScaleFactor);
    Q_EMIT scaleFactorChanged();
}

void TWorldMapQuickItem::setSmoothTextureFiltering(bool smoothTextureFiltering)
{
    if (smoothTextureFiltering == m_smoothTextureFiltering)
        return;
    m_smoothTextureFiltering = smoothTextureFiltering;
    Q_EMIT smoothTextureFilteringChanged();
    update();
}

std::unique_ptr<marok::renderer::IScenegraphDrawCommand>& TWorldMapQuickItem::getScenegraphDrawCommands()
{
    std::unique_ptr<marok::renderer::TScenegraphDrawCommandWithChilds> pRoot =
        marok::renderer::makeDrawCommandWithChilds();
    if (m_ready) {
        QMatrix4x4 matrix;
        float scale = 1.0f;
        if (m_pCameraViewport) {
            matrix = m_pCameraViewport->getViewMatrix();
            scale = m_pCameraViewport->getZoomFactor();
        } else {
            const TWorldMapSubfieldCoordinate topLeft = m_pViewport->getTopLeftSubfieldCoordinate();
            m_pSessionCamera->setTopLeftSubfieldCoordinate(topLeft);
            m_pOwnCamera->setTopLeftSubfieldCoordinate(topLeft);
            matrix = m_pOwnCamera->getViewMatrix();
            scale = m_pOwnCamera->getScaleFactor();
        }
        QPoint origin = matrix.map(QPoint(0, 0));
        if (scale != 1.0f) {
            // The camera command applies only the scale; positions below it are whole unscaled
            // view pixels.
            origin /= double(scale);
            matrix.translate(float(-origin.x()), float(-origin.y()), 0.0f);
            pRoot = marok::renderer::makeCameraDrawCommand(matrix);
        }
        appendSpriteCommands(*pRoot, origin);
    }
    m_pCurrentTree = std::move(pRoot);
    return m_pCurrentTree;
}

void TWorldMapQuickItem::appendSpriteCommands(marok::renderer::TScenegraphDrawCommandWithChilds& root,
                                              const QPoint& origin) const
{
    const auto& pRecords = m_pDrawSource->getSortedSpriteRecords();
    if (!pRecords)
        return;
    auto& children = root.getChildren();
    children.reserve(pRecords->size());
    for (const marok::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact& record : *pRecords) {
        if (!record.m_pSpriteInfo)
            continue;
        auto pCommand = std::make_unique<marok::renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>(record);
        pCommand->setTargetRect(pCommand->getTargetRect().translated(origin));
        pCommand->setHighlightMode(record.m_highlightMode);
        pCommand->setSmoothFiltering(m_smoothTextureFiltering ? 1 : 0);
        pCommand->setOpacity(1.0);
        children.push_back(std::move(pCommand));
    }
}

}  // namespace marok::worldmap
