/*
 * Passes the asset manager's state and its completion signal on to the login; without a manager it
 * reports the initial state and never signals completion.
 */
#include "client/assetloadingstate.h"

#include "assets/assetmanager.h"

namespace marok::client {

TAssetLoadingState::TAssetLoadingState(std::shared_ptr<assets::TAssetManager> pAssetManager, QObject* pParent)
    : IAssetLoadingState(pParent)
    , m_pAssetManager(std::move(pAssetManager))
{
    if (m_pAssetManager)
        connect(m_pAssetManager.get(), &assets::TAssetManager::assetsComplete, this,
                &IAssetLoadingState::assetsComplete);
}

TAssetLoadingState::~TAssetLoadingState() = default;

int TAssetLoadingState::loadingState() const
{
    return m_pAssetManager ? m_pAssetManager->getState() : assets::INITIAL;
}

}  // namespace marok::client
