#pragma once

#include "gamewindow/panels/gameactionpanelcontroller.h"

#include <memory>

namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace marok::minimap {
class TMinimapMarkerStorage;
class TMinimapTileStorage;
}

namespace marok::gamewindow {

// The minimap panel: the map around the character. For now the panel is its view's frame and
// holds the storages the map will be drawn from.
class TMinimapController : public TGameActionPanelController
{
    Q_OBJECT

public:
    TMinimapController();
    ~TMinimapController() override;

    void connectMinimapStorages(std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
                                std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage,
                                std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage);
    const std::shared_ptr<minimap::TMinimapTileStorage>& tileStorage() const { return m_pTileStorage; }
    const std::shared_ptr<minimap::TMinimapMarkerStorage>& markerStorage() const { return m_pMarkerStorage; }
    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& staticDataStorage() const
    {
        return m_pStaticDataStorage;
    }

private:
    std::shared_ptr<minimap::TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticDataStorage;
};

}  // namespace marok::gamewindow
