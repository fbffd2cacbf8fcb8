/*
 * Replaces the asset loading state a game client creates with one that reports ALL_ASSETS_LOADED
 * from the start, whatever is installed.
 */
#include "loadedassetsgameclient.h"

#include "authentication/authenticationcollaborators.h"

namespace marok::client::test {

namespace {

class TAllAssetsLoaded : public authentication::IAssetLoadingState
{
public:
    int loadingState() const override { return ALL_ASSETS_LOADED; }
};

}  // namespace

std::unique_ptr<authentication::IAssetLoadingState> TLoadedAssetsGameClient::createAssetLoadingState() const
{
    return std::make_unique<TAllAssetsLoaded>();
}

}  // namespace marok::client::test
