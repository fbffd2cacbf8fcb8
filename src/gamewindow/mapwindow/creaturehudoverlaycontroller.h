#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

class QQmlComponent;
class QQuickItem;

namespace marok::game {
class IGameSession;
}
namespace marok::renderer {
class TWorldMapCamera;
}

namespace marok::worldmap {

class TCreatureHUDController;
class TCreatureHUDRenderProvider;
class TWorldMapViewport;

// The HUDs over the creatures of the map window: one per creature the session's HUD provider
// lists this frame, kept by creature id, placed through the camera, dropped once the creature is
// no longer listed.
class TCreatureHUDOverlayController : public QObject
{
    Q_OBJECT

public:
    explicit TCreatureHUDOverlayController(QQuickItem* pParentItem);
    ~TCreatureHUDOverlayController() override;

    // The first session loads the HUD's QML; a QML error is thrown as std::runtime_error. Without
    // a session every HUD goes.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    // The session's parts that setGameSession takes; all three empty remove every HUD.
    void setSources(std::shared_ptr<TCreatureHUDRenderProvider> pRenderProvider,
                    std::shared_ptr<TWorldMapViewport> pViewport, std::shared_ptr<renderer::TWorldMapCamera> pCamera);

    int count() const { return m_controllers.size(); }
    // Null for a creature without a HUD.
    std::shared_ptr<TCreatureHUDController> controllerOf(quint32 creatureId) const;

public Q_SLOTS:
    void refreshCreatureHUDs();
    void update();

private:
    std::shared_ptr<TCreatureHUDRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    QPointer<QQuickItem> m_pParentItem;
    struct THUD
    {
        std::shared_ptr<TCreatureHUDController> pController;
        quint64 seenInFrame = 0;
    };
    QHash<quint32, THUD> m_controllers;
    quint64 m_frame = 0;
    std::shared_ptr<QQmlComponent> m_pComponent;
};

}  // namespace marok::worldmap
