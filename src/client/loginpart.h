#pragma once

#include "gamewindow/framework/featurepart.h"

#include <QUrl>

#include <memory>

namespace shared {
class IClockService;
}

namespace marok::authentication {
class IAssetLoadingState;
class IAuthenticationDialogs;
class ICharacterSelection;
class TAuthenticationProcessController;
class TLoginRequestUploader;
}  // namespace marok::authentication

namespace marok::config {
class TClientOptions;
}

namespace marok::game {
class TPremiumTimeStorage;
}

namespace marok::news {
class TNewsStorage;
}

namespace marok::client {

// The parts of the login's user interface: the character list and the login dialogs. The user
// interface supplies them; until it does, the client starts no login.
struct TAuthenticationUserInterface
{
    std::shared_ptr<authentication::ICharacterSelection> pCharacterSelection;
    std::shared_ptr<authentication::IAuthenticationDialogs> pDialogs;
};

// The login: the authentication process controller with what it borrows, its request uploader
// and how far the game files are loaded. The storages and the user interface are the game
// client's and outlive this part.
class TLoginPart : public gamewindow::IFeaturePart
{
public:
    TLoginPart(std::unique_ptr<authentication::TLoginRequestUploader> pLoginRequestUploader,
               config::TClientOptions& clientOptions, game::TPremiumTimeStorage& premiumTimeStorage,
               news::TNewsStorage& newsStorage, const TAuthenticationUserInterface& userInterface,
               std::unique_ptr<authentication::IAssetLoadingState> pAssetLoadingState,
               std::shared_ptr<::shared::IClockService> pClock);
    ~TLoginPart() override;

    // Shared: the disconnect reaction's controller takes it as a std::shared_ptr.
    const std::shared_ptr<authentication::TAuthenticationProcessController>& controller() const
    {
        return m_pController;
    }

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

private:
    // The controller goes before its collaborators.
    std::unique_ptr<authentication::TLoginRequestUploader> m_pLoginRequestUploader;
    std::unique_ptr<authentication::IAssetLoadingState> m_pAssetLoadingState;
    std::shared_ptr<authentication::TAuthenticationProcessController> m_pController;
};

}  // namespace marok::client
