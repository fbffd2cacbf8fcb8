/*
 * Takes shared ownership of the three storages handed in and keeps them for the accessors. A later
 * connect call replaces all three, and a null argument makes the matching accessor return null.
 */
#include "gamewindow/panels/minimapcontroller.h"

namespace marok::gamewindow {

TMinimapController::TMinimapController() = default;

TMinimapController::~TMinimapController() = default;

void TMinimapController::connectMinimapStorages(
    std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
    std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage,
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage)
{
    m_pTileStorage = std::move(pTileStorage);
    m_pMarkerStorage = std::move(pMarkerStorage);
    m_pStaticDataStorage = std::move(pStaticDataStorage);
}

}  // namespace marok::gamewindow
