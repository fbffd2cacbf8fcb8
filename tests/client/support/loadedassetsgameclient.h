#pragma once

#include "client/gameclient.h"

#include <memory>

namespace marok::client::test {

// The real game client whose game files count as loaded, so that a login goes on to the game
// server without waiting for assets a test does not install.
class TLoadedAssetsGameClient : public TGameClient
{
public:
    using TGameClient::TGameClient;

protected:
    std::unique_ptr<authentication::IAssetLoadingState> createAssetLoadingState() const override;
};

}  // namespace marok::client::test
