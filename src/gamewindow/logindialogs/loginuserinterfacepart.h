#pragma once

#include "gamewindow/framework/featurepart.h"

#include <memory>

namespace shared {
class IClockService;
class TRandomNumberGenerator;
}  // namespace shared
namespace marok::config {
class TClientOptions;
}

namespace marok::gamewindow {

class TAuthenticationDialogs;
class TCharacterSelectionController;
class TQmlCharacterSelection;

// The login's user interface: the character list and the login dialogs on the game window's
// dialog placeholder, with the adapters the login flow talks to.
class TLoginUserInterfacePart : public IFeaturePart
{
public:
    TLoginUserInterfacePart(const TFeaturePartContext& context, std::shared_ptr<config::TClientOptions> pClientOptions,
                            std::shared_ptr<::shared::IClockService> pClock,
                            std::shared_ptr<::shared::TRandomNumberGenerator> pRandomNumberGenerator);
    ~TLoginUserInterfacePart() override;

    TCharacterSelectionController& characterSelectionController() const { return *m_pController; }
    // Shared with the login, which keeps them as long as it lives.
    const std::shared_ptr<TQmlCharacterSelection>& characterSelection() const { return m_pCharacterSelection; }
    const std::shared_ptr<TAuthenticationDialogs>& dialogs() const { return m_pDialogs; }

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

private:
    std::unique_ptr<TCharacterSelectionController> m_pController;
    std::shared_ptr<TQmlCharacterSelection> m_pCharacterSelection;
    std::shared_ptr<TAuthenticationDialogs> m_pDialogs;
};

}  // namespace marok::gamewindow
