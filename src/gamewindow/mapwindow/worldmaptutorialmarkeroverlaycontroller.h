#pragma once

#include "gameactions/gameaction.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

class QQuickItem;

namespace marok::game {
class IGameSession;
}
namespace marok::renderer {
class TWorldMapCamera;
}

namespace marok::worldmap {

class TWorldMapViewport;

// The tutorial's markers on map fields: one item per marker id, kept one field in size over its
// field as the camera moves and zooms. Markers come and go by the tutorial's game actions.
class TWorldMapTutorialMarkerOverlayController : public QObject
{
    Q_OBJECT

public:
    explicit TWorldMapTutorialMarkerOverlayController(QQuickItem* pParentItem);
    ~TWorldMapTutorialMarkerOverlayController() override;

    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);

    const std::map<int, TWorldMapCoordinate>& markers() const { return m_markers; }
    // Null for an id without an item.
    QQuickItem* itemOf(int markerId) const;

public Q_SLOTS:
    // Places every marker; creating a marker's item throws std::runtime_error on a QML error.
    void update();
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void removeAllMarkers();

    QPointer<QQuickItem> m_pParentItem;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::map<int, TWorldMapCoordinate> m_markers;
    std::map<int, QQuickItem*> m_items;
};

}  // namespace marok::worldmap
