/*
 * Turns the draw source's sorted sprite records into a tree of draw commands and decides once per
 * frame whether a new paint is worth asking for. Painting (getScenegraphDrawCommands) and checking
 * (requestPaintIfChanged) both go through placeView, so the view that is compared is the view that
 * is drawn. The two set-up methods swap the sources, work out m_ready again and forget the last
 * request. rootOfKind carries the sprite commands over between a plain group and a camera command
 * when the scale becomes or stops being 1.
 */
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
    // A camera viewport left from setProviders is not looked at here, yet placeView still prefers
    // it.
    m_ready = m_pDrawSource && m_pViewport && m_pSessionCamera;
    m_requested.forget();
    update();
}

void TWorldMapQuickItem::setProviders(std::shared_ptr<marok::renderer::ISortedSpriteRecordsSource> pDrawSource,
                                      std::shared_ptr<marok::renderer::TWorldMapCameraViewport> pCameraViewport)
{
    m_pDrawSource = std::move(pDrawSource);
    m_pCameraViewport = std::move(pCameraViewport);
    m_ready = m_pDrawSource && m_pCameraViewport;
    m_requested.forget();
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
    // No paint is requested here: in the session set-up the own camera's new matrix makes the next
    // requestPaintIfChanged see a changed view.
    Q_EMIT scaleFactorChanged();
}

void TWorldMapQuickItem::setSmoothTextureFiltering(bool smoothTextureFiltering)
{
    if (smoothTextureFiltering == m_smoothTextureFiltering)
        return;
    m_smoothTextureFiltering = smoothTextureFiltering;
    Q_EMIT smoothTextureFilteringChanged();
    // Filtering is neither a record nor part of the view, so requestPaintIfChanged would not
    // notice it; the paint has to be asked for here.
    update();
}

std::unique_ptr<marok::renderer::IScenegraphDrawCommand>& TWorldMapQuickItem::getScenegraphDrawCommands()
{
    // Without its sources the item returns an empty plain group, so sprites of an earlier set-up
    // do not stay on screen.
    if (!m_ready) {
        m_spriteCommands.clear(rootOfKind(false).getChildren());
        return m_pCurrentTree;
    }
    float scale = 1.0f;
    QMatrix4x4 matrix = placeView(scale);
    // Example: a matrix that scales by 2 and maps (0, 0) to (-64, -32) gives the origin (-32, -16)
    // after the division. Translating by (32, 16) under that scale cancels the offset, so the
    // camera command scales and the sprites carry the offset in whole pixels.
    QPoint origin = matrix.map(QPoint(0, 0));
    const bool scaled = scale != 1.0f;
    if (scaled) {
        // The camera command applies only the scale; positions below it are whole unscaled view
        // pixels.
        origin /= double(scale);
        matrix.translate(float(-origin.x()), float(-origin.y()), 0.0f);
    }
    marok::renderer::TScenegraphDrawCommandWithChilds& root = rootOfKind(scaled);
    if (scaled)
        static_cast<marok::renderer::TCameraScenegraphDrawCommand&>(root).setTransform(matrix);
    const auto& pRecords = m_pDrawSource->getSortedSpriteRecords();
    if (pRecords)
        m_spriteCommands.write(root.getChildren(), *pRecords, origin, m_smoothTextureFiltering ? 1 : 0);
    else
        m_spriteCommands.clear(root.getChildren());
    return m_pCurrentTree;
}

QMatrix4x4 TWorldMapQuickItem::placeView(float& scale)
{
    if (m_pCameraViewport) {
        scale = m_pCameraViewport->getZoomFactor();
        return m_pCameraViewport->getViewMatrix();
    }
    const TWorldMapSubfieldCoordinate topLeft = m_pViewport->getTopLeftSubfieldCoordinate();
    // Both cameras follow the viewport, but scale and matrix come from the item's own one, so its
    // zoom leaves the session camera's scale alone.
    m_pSessionCamera->setTopLeftSubfieldCoordinate(topLeft);
    m_pOwnCamera->setTopLeftSubfieldCoordinate(topLeft);
    scale = m_pOwnCamera->getScaleFactor();
    return m_pOwnCamera->getViewMatrix();
}

bool TWorldMapQuickItem::requestPaintIfChanged()
{
    if (!m_ready)
        return false;
    float scale = 1.0f;
    const QMatrix4x4 view = placeView(scale);
    const auto& pRecords = m_pDrawSource->getSortedSpriteRecords();
    // A source without a record list is compared as an empty world.
    static const std::vector<marok::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact> noRecords;
    if (!m_requested.keepIfChanged(pRecords ? *pRecords : noRecords, view))
        return false;
    update();
    return true;
}

marok::renderer::TScenegraphDrawCommandWithChilds& TWorldMapQuickItem::rootOfKind(bool camera)
{
    using namespace marok::renderer;
    const int type = camera ? DRAW_COMMAND_TYPE_CAMERA : DRAW_COMMAND_TYPE_WITH_CHILDS;
    if (!m_pCurrentTree || m_pCurrentTree->getType() != type) {
        std::unique_ptr<IScenegraphDrawCommand> pRoot;
        // Going from scale 1 to 2 and back builds one root of each kind; later changes swap the
        // two.
        if (m_pOtherRoot && m_pOtherRoot->getType() == type)
            pRoot = std::move(m_pOtherRoot);
        else if (camera)
            pRoot = makeCameraDrawCommand(QMatrix4x4());
        else
            pRoot = makeDrawCommandWithChilds();
        // A tree taken from the item leaves none behind: its commands went with it.
        if (m_pCurrentTree) {
            // Swapping the child lists keeps the sprite commands alive, and the parked root is
            // left with the list the new root had.
            static_cast<TScenegraphDrawCommandWithChilds&>(*pRoot).getChildren().swap(
                static_cast<TScenegraphDrawCommandWithChilds&>(*m_pCurrentTree).getChildren());
            m_pOtherRoot = std::move(m_pCurrentTree);
        }
        m_pCurrentTree = std::move(pRoot);
    }
    return static_cast<TScenegraphDrawCommandWithChilds&>(*m_pCurrentTree);
}

}  // namespace marok::worldmap
