/*
 * Builds the authentication process controller from the collaborators handed in and owns two of
 * them beside it, the request uploader and the asset loading state.
 */
#include "client/loginpart.h"

#include "authentication/authenticationcollaborators.h"
#include "authentication/authenticationprocesscontroller.h"
#include "authentication/loginrequestuploader.h"
#include "game/premiumtimestorage.h"
#include "news/newsstorage.h"

namespace marok::client {

// The two owned pointers are moved into members first and the controller takes its objects from
// there, because the parameters are empty after the move. userInterface must hold both of its
// pointers, since each is dereferenced here.
TLoginPart::TLoginPart(std::unique_ptr<authentication::TLoginRequestUploader> pLoginRequestUploader,
                       config::TClientOptions& clientOptions, game::TPremiumTimeStorage& premiumTimeStorage,
                       news::TNewsStorage& newsStorage, const TAuthenticationUserInterface& userInterface,
                       std::unique_ptr<authentication::IAssetLoadingState> pAssetLoadingState,
                       std::shared_ptr<::shared::IClockService> pClock)
    : m_pLoginRequestUploader(std::move(pLoginRequestUploader))
    , m_pAssetLoadingState(std::move(pAssetLoadingState))
    , m_pController(std::make_shared<authentication::TAuthenticationProcessController>(
          clientOptions, premiumTimeStorage, newsStorage, *userInterface.pCharacterSelection, *m_pLoginRequestUploader,
          *m_pAssetLoadingState, *userInterface.pDialogs, std::move(pClock)))
{
}

// Defined here because the header only forward-declares the owned types, and std::unique_ptr needs
// them complete to delete them.
TLoginPart::~TLoginPart() = default;

void TLoginPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The login hears of the session through the game client, which asks it to stop or return.
    static_cast<void>(pGameSession);
}

}  // namespace marok::client
