// The login's view of the asset loading, over the asset manager.

#include "client/assetloadingstate.h"

#include "assets/assetmanager.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(AssetLoadingState, FollowsTheAssetManagersStateAndCompletion)
{
    const auto pManager = std::make_shared<marok::assets::TAssetManager>(nullptr);
    marok::client::TAssetLoadingState state(pManager);
    QSignalSpy complete(&state, &marok::authentication::IAssetLoadingState::assetsComplete);

    // The same object answers differently before and after the start, so the state must be read
    // from the manager at each call, not kept from construction.
    EXPECT_EQ(state.loadingState(), marok::assets::INITIAL);
    pManager->start();
    EXPECT_EQ(state.loadingState(), marok::assets::LOADING_CATALOGS);
    EXPECT_EQ(complete.count(), 0);

    // Emitted by hand, so the count going from 0 to 1 tests the relay alone, without loading any
    // assets.
    Q_EMIT pManager->assetsComplete();
    EXPECT_EQ(complete.count(), 1);
}

// A null manager is valid and gives the same answer as one not yet started.
TEST(AssetLoadingState, WithoutAManagerNothingIsLoaded)
{
    const marok::client::TAssetLoadingState state(nullptr);
    EXPECT_EQ(state.loadingState(), marok::assets::INITIAL);
}

TEST(AssetManagerStart, ASecondStartIsRefusedAndTheLoaderCanBeLetGo)
{
    marok::assets::TAssetManager manager(nullptr);
    manager.start();
    try {
        manager.start();
        // FAIL also returns, so the checks below run only after a refusal.
        FAIL() << "a second start was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "m_State != INITIAL");
    }
    // The refused call must leave the first start's state in place.
    EXPECT_EQ(manager.getState(), marok::assets::LOADING_CATALOGS);
    manager.terminateLoader();
    EXPECT_FALSE(manager.hasLoader());
}

}  // namespace
