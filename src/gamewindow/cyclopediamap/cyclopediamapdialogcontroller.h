#pragma once

#include "cyclopedia/cyclopediamapstorage.h"
#include "gamewindow/cyclopedia/cyclopediadialogtab.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <limits>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace marok::gameactions {
class IGameAction;
}
namespace marok::input {
class TMouseInputToGameActionMapper;
}
namespace marok::minimap {
class TMinimapMarkerStorage;
}

namespace marok::gamewindow {

// The cyclopedia's world map with its areas, raids, passages and markers. So far the tab keeps
// its page's context, the client's storages it will draw from, where it was told to centre and
// the last game action it heard.
class TCyclopediaMapDialogController : public TCyclopediaDialogTabBase<TMapInfoCyclopediaContext>
{
    Q_OBJECT

public:
    // Not a number: keep the zoom.
    static constexpr float KEEP_SCALE_FACTOR = std::numeric_limits<float>::quiet_NaN();

    TCyclopediaMapDialogController(std::shared_ptr<marok::input::TMouseInputToGameActionMapper> pMouseMapper,
                                   QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TCyclopediaMapDialogController() override;

    // The client's own, which outlive the sessions.
    void setMinimapMarkerStorage(std::shared_ptr<marok::minimap::TMinimapMarkerStorage> pMarkerStorage);
    void setCyclopediaMapStaticDataStorage(
        std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage);
    const std::shared_ptr<marok::minimap::TMinimapMarkerStorage>& minimapMarkerStorage() const
    {
        return m_pMarkerStorage;
    }
    const std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage>& cyclopediaMapStaticDataStorage() const
    {
        return m_pStaticDataStorage;
    }

    // Centres the map on the field, at the scale unless it is not a number.
    void centerAtWorldMapCoordinate(const marok::worldmap::TWorldMapCoordinate& WorldMapCoordinate,
                                    marok::cyclopedia::TMapScaleFactor ScaleFactor = {KEEP_SCALE_FACTOR});
    const marok::worldmap::TWorldMapCoordinate& centre() const { return m_centre; }
    const std::shared_ptr<marok::gameactions::IGameAction>& lastGameAction() const { return m_pLastGameAction; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    // Every action the frame hears, after the frame's own handling.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::input::TMouseInputToGameActionMapper> m_pMouseMapper;
    QQmlEngine* m_pEngine;
    QQuickItem* m_pParentItem;
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticDataStorage;
    marok::worldmap::TWorldMapCoordinate m_centre;
    std::shared_ptr<marok::gameactions::IGameAction> m_pLastGameAction;
};

}  // namespace marok::gamewindow
