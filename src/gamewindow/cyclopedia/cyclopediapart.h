#pragma once

#include "gamewindow/cyclopedia/cyclopediadialogcontroller.h"
#include "gamewindow/framework/featurepart.h"

#include <memory>

namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace marok::minimap {
class TMinimapMarkerStorage;
}

namespace marok::gamewindow {

// The cyclopedia dialog: every primary session reaches it, and right after it the client's
// premium time storage, which outlives the sessions.
class TCyclopediaPart : public TControllerPart<TCyclopediaDialogController>
{
public:
    TCyclopediaPart(std::unique_ptr<TCyclopediaDialogController> pController,
                    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);

    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession) override;

private:
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
};

// What the cyclopedia is made from, all of it the client's own.
struct TCyclopediaPartServices
{
    std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager;
    std::shared_ptr<marok::config::TClientOptions> pClientOptions;
    std::shared_ptr<marok::input::TMouseInputToGameActionMapper> pMouseMapper;
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage;
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage;
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage;
};

// The dialog publishes to the client's router and hears every action on it; its map tab draws
// from the client's markers and map data.
std::unique_ptr<TCyclopediaPart> createCyclopediaPart(const TFeaturePartContext& context,
                                                      TCyclopediaPartServices services);

}  // namespace marok::gamewindow
