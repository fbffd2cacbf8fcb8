#pragma once

#include "appearances/appearancetypeid.h"
#include "gamewindow/cyclopedia/cyclopediadialogtab.h"

#include <memory>

namespace marok::appearances {
class TAppearancesManager;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class TPremiumTimeStorage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// The cyclopedia's item information: the player picks an object type and reads what the client
// knows of it. So far the tab keeps its page's context and the object it was told to show.
class TItemInfoDialogController : public TCyclopediaDialogTabBase<TItemInfoCyclopediaContext>
{
    Q_OBJECT

public:
    TItemInfoDialogController(std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
                              std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    ~TItemInfoDialogController() override;

    void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);
    const std::shared_ptr<marok::game::TPremiumTimeStorage>& premiumTimeStorage() const { return m_pPremiumTimeStorage; }

    // Shows only this object type, selected.
    void selectSingleAppearanceType(marok::appearances::TAppearanceTypeID AppearanceTypeID);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
};

}  // namespace marok::gamewindow
