#pragma once

#include "gamewindow/sidebarbuttoncontroller.h"
#include "protocol/storeopenparameters.h"

namespace marok::gamewindow {

// The store button at the top of the button bar: it opens the store where the server's last
// deep link for the button points, its main page without one.
class TStoreButtonController : public TSidebarButtonController
{
    Q_OBJECT
    Q_PROPERTY(bool newFlag READ newFlag NOTIFY changed)
    Q_PROPERTY(bool saleFlag READ saleFlag NOTIFY changed)

public:
    TStoreButtonController();
    ~TStoreButtonController() override;

    bool newFlag() const { return false; }
    bool saleFlag() const { return false; }
    const marok::store::TStoreOpenParameters& storeDeeplink() const { return m_storeDeeplink; }

public Q_SLOTS:
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    void onOpenStoreButtonClicked();
    void onStoreDeeplinkChanged(const marok::store::TStoreOpenParameters& StoreDeeplink);

private:
    marok::store::TStoreOpenParameters m_storeDeeplink;
};

}  // namespace marok::gamewindow
