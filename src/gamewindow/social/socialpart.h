#pragma once

#include "gamewindow/framework/featurepart.h"
#include "gamewindow/social/socialdialogcontroller.h"

#include <memory>

namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace marok::game {
class TPremiumTimeStorage;
}

namespace marok::gamewindow {

// The social dialog: every primary session reaches it, and with it the client's premium time
// and map data, which outlive the sessions, reach its team-finder pages.
// The dialog is shared with the button bar's social button, which stays dark while it is open.
class TSocialPart : public TControllerPart<TSocialDialogController, std::shared_ptr<TSocialDialogController>>
{
public:
    TSocialPart(std::shared_ptr<TSocialDialogController> pController,
                std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage,
                std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticData);

    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession) override;

private:
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticData;
};

// The social dialog publishes to the client's router and hears every action on it: the social
// button's and the hotkeys' requests open it. The client options reach the character view of its
// account search.
std::unique_ptr<TSocialPart> createSocialPart(
    const TFeaturePartContext& context, std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage = {},
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticData = {});

}  // namespace marok::gamewindow
