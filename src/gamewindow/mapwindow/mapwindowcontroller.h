#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::game {
class IGameSession;
}
namespace marok::worldmap {
class TWorldMapQuickItem;
}

namespace marok::gamewindow {

// Binds the map window pane ("mapWindowPane") to the primary game session: the world-map item
// ("worldmap") draws the session's render provider through its viewport and camera, and is
// repainted once per frame. The mouse, the overlays and the render options join it later.
class TMapWindowController : public QObject
{
    Q_OBJECT

public:
    // Sets the pane's property "mapWindowController" and finds its items.
    TMapWindowController(QQmlEngine* pEngine, QQuickItem* pPaneItem);
    ~TMapWindowController() override;

    QQuickItem* getPaneItem() const { return m_pPaneItem; }
    worldmap::TWorldMapQuickItem* getWorldMapItem() const { return m_pWorldMapItem; }

    // The session's render provider, viewport and camera go to the world-map item; an empty
    // session blanks the map.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    // Once per frame, after the session's frame and before rendering.
    void updateBeforeRenderFrame();

private:
    QQmlEngine* m_pEngine;
    QPointer<QQuickItem> m_pPaneItem;
    QPointer<worldmap::TWorldMapQuickItem> m_pWorldMapItem;
    std::shared_ptr<game::IGameSession> m_pGameSession;
};

}  // namespace marok::gamewindow
