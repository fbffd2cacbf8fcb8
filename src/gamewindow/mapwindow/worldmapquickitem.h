#pragma once

#include "qmlcomponents/scenegraph/scenegraphdrawcommandsrendererquickitem.h"
#include "renderer/drawnspriterecords.h"
#include "renderer/spriterecordcommands.h"

#include <QMatrix4x4>

#include <memory>

namespace marok::renderer {
class ISortedSpriteRecordsSource;
class TWorldMapCamera;
class TWorldMapCameraViewport;
}  // namespace marok::renderer

namespace marok::worldmap {

class TWorldMapViewport;

// The Qt Quick item that shows the game world (QML "WorldMap"). Once per paint it turns the
// draw source's sorted sprite records into one sprite command each, at whole unscaled view
// pixels below a camera command that applies only the scale. The tree and its commands live from
// paint to paint and are rewritten in place: a paint allocates nothing once the item has drawn
// as many sprites before. Two set-ups: a game session's
// (draw source, viewport, session camera), or a fixed camera (draw source, camera viewport),
// which wins when both are given. It takes no input of its own.
class TWorldMapQuickItem : public marok::qmlcomponents::TScenegraphDrawCommandsRendererQuickItem
{
    Q_OBJECT
    Q_PROPERTY(float renderScaleFactor READ getRenderScaleFactor WRITE setRenderScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(bool smoothTextureFiltering READ getSmoothTextureFiltering WRITE setSmoothTextureFiltering NOTIFY
                   smoothTextureFilteringChanged)

public:
    explicit TWorldMapQuickItem(QQuickItem* pParent = nullptr);
    ~TWorldMapQuickItem() override;

    // Each may be empty; the map is drawn only when all three are set.
    void setGameSession(std::shared_ptr<marok::renderer::ISortedSpriteRecordsSource> pDrawSource,
                        std::shared_ptr<TWorldMapViewport> pViewport,
                        std::shared_ptr<marok::renderer::TWorldMapCamera> pSessionCamera);
    // The fixed-camera set-up; drawn only when both are set.
    void setProviders(std::shared_ptr<marok::renderer::ISortedSpriteRecordsSource> pDrawSource,
                      std::shared_ptr<marok::renderer::TWorldMapCameraViewport> pCameraViewport);

    float getRenderScaleFactor() const { return m_renderScaleFactor; }
    // Zooms the item's own camera about its reference point.
    void setRenderScaleFactor(float renderScaleFactor);
    bool getSmoothTextureFiltering() const { return m_smoothTextureFiltering; }
    void setSmoothTextureFiltering(bool smoothTextureFiltering);
    bool isReady() const { return m_ready; }
    const std::shared_ptr<marok::renderer::TWorldMapCamera>& getOwnCamera() const { return m_pOwnCamera; }

    // Brings the tree up to this paint; it stays the item's and changes with the next call.
    std::unique_ptr<marok::renderer::IScenegraphDrawCommand>& getScenegraphDrawCommands() override;
    // Once per frame: asks for a paint only when the draw source's records or the view differ
    // from what the last request was made for, so that a still world draws no frames. Whether
    // it asked. A paint asked for elsewhere (a new set-up, a sprite still loading) comes anyway.
    bool requestPaintIfChanged();

Q_SIGNALS:
    void scaleFactorChanged();
    void smoothTextureFilteringChanged();

private:
    // The view the sprites are drawn under and its scale; the session's cameras follow the
    // viewport first.
    QMatrix4x4 placeView(float& scale);
    // The current tree's root as a camera command or a plain group, holding the sprite commands
    // the root of the other kind held.
    marok::renderer::TScenegraphDrawCommandWithChilds& rootOfKind(bool camera);

    std::shared_ptr<marok::renderer::ISortedSpriteRecordsSource> m_pDrawSource;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<marok::renderer::TWorldMapCamera> m_pSessionCamera;
    std::shared_ptr<marok::renderer::TWorldMapCameraViewport> m_pCameraViewport;
    bool m_ready = false;
    std::unique_ptr<marok::renderer::IScenegraphDrawCommand> m_pCurrentTree;
    // The root of the other kind, kept for a change of scale.
    std::unique_ptr<marok::renderer::IScenegraphDrawCommand> m_pOtherRoot;
    marok::renderer::TSpriteRecordCommands m_spriteCommands;
    float m_renderScaleFactor = 1.0f;
    bool m_smoothTextureFiltering = false;
    std::shared_ptr<marok::renderer::TWorldMapCamera> m_pOwnCamera;
    marok::renderer::TDrawnSpriteRecords m_requested;
};

}  // namespace marok::worldmap
