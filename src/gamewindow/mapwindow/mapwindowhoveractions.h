#pragma once

#include "gameactions/gameaction.h"
#include "renderer/worldmapgameactionprovider.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QMatrix4x4>
#include <QMetaObject>
#include <QObject>
#include <QPoint>

#include <cstdint>
#include <memory>
#include <optional>

namespace marok::game {
class IGameSession;
}
namespace marok::renderer {
class TWorldMapCamera;
}
namespace marok::worldmap {
class TWorldMapPicker;
class TWorldMapViewport;
}  // namespace marok::worldmap

namespace marok::gamewindow {

// The pixel of the world map under a point of the "mapWindow" item: the point through the
// inverse of the camera's view matrix; none without a camera or with one that cannot be inverted.
std::optional<QPoint> worldMapPointOf(const renderer::TWorldMapCamera* pCamera, const QPoint& mapWindowPoint);

// The game actions at the point of the map window under the pointer and the field there, kept
// from frame to frame: the map window asks for them at every frame, and building them makes some
// seventy objects. They are built again only when their answer may differ: what lies under the
// point changed (the pointer or the camera moved onto another field or another creature's
// picture, a creature walked under the point or away from it, the point's light went out or came
// back), a dialog opened or closed, a field of the stored map changed, the server sent anything
// (creatures, the player's state, his rights), or a game action was handled (an attack or follow
// target, a quick-loot list). A pointer moving within a field keeps them.
class TMapWindowHoverActions : public QObject
{
    Q_OBJECT

public:
    TMapWindowHoverActions();
    ~TMapWindowHoverActions() override;

    // Follows the session's world-map storage and message queue; an empty session answers
    // nothing.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);

    // The actions and field at a point of the "mapWindow" item; with `reachable` false (the
    // pointer beside the map or behind a dialog) none and the zero coordinate. `pictureChanged`
    // says whether the world or its light look different this frame: only then can a creature
    // have walked under a resting point or the point's light have gone out. Whether they were
    // built anew comes from `rebuilt()`.
    void refresh(const QPoint& mapWindowPoint, bool reachable, bool pictureChanged);
    const gameactions::TGameActions& actions() const { return m_actions; }
    const worldmap::TWorldMapCoordinate& field() const { return m_field; }
    // Whether the last refresh built the actions anew.
    bool rebuilt() const { return m_rebuilt; }
    // Whether the last refresh kept everything without looking: the point, the camera, the
    // picture, the map and the session were as at the refresh before, so that nothing found from
    // the actions and the map can differ either.
    bool keptUnlooked() const { return m_keptUnlooked; }
    // How many refreshes built the actions anew.
    std::uint64_t rebuildCount() const { return m_rebuildCount; }

    // The actions are built anew at the next refresh.
    void invalidate();

private:
    void rebuild();

    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<worldmap::TWorldMapPicker> m_pPicker;
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> m_pGameActionProvider;
    QMetaObject::Connection m_fieldConnection;
    QMetaObject::Connection m_volumeConnection;
    QMetaObject::Connection m_messageConnection;

    // What the kept answer was built for.
    bool m_valid = false;
    QPoint m_mapWindowPoint;
    bool m_reachable = false;
    QMatrix4x4 m_viewMatrix;
    worldmap::TWorldMapCoordinate m_centerField;
    std::optional<QPoint> m_worldPoint;
    worldmap::TWorldMapPointContent m_content;

    gameactions::TGameActions m_actions;
    worldmap::TWorldMapCoordinate m_field;
    bool m_rebuilt = false;
    bool m_keptUnlooked = false;
    std::uint64_t m_rebuildCount = 0;
};

}  // namespace marok::gamewindow
