#pragma once

#include "authentication/authenticationcollaborators.h"

#include <memory>

namespace marok::assets {
class TAssetManager;
}

namespace marok::client {

// The login's view of the asset loading: the asset manager's state and its completion.
class TAssetLoadingState : public authentication::IAssetLoadingState
{
    Q_OBJECT

public:
    explicit TAssetLoadingState(std::shared_ptr<assets::TAssetManager> pAssetManager, QObject* pParent = nullptr);
    ~TAssetLoadingState() override;

    int loadingState() const override;

private:
    std::shared_ptr<assets::TAssetManager> m_pAssetManager;
};

}  // namespace marok::client
