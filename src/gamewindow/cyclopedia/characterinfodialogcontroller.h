#pragma once

#include "gamewindow/cyclopedia/cyclopediadialogtab.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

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

// A character's information pages in the cyclopedia. So far the tab keeps its page's context
// and the premium time storage that its experience-gain tracking will read.
class TCharacterInfoDialogController : public TCyclopediaDialogTabBase<TCharacterInfoCyclopediaContext>
{
    Q_OBJECT

public:
    TCharacterInfoDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                   std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    ~TCharacterInfoDialogController() override;

    void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);
    const std::shared_ptr<marok::game::TPremiumTimeStorage>& premiumTimeStorage() const { return m_pPremiumTimeStorage; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    QQmlEngine* m_pEngine;
    QQuickItem* m_pParentItem;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
};

}  // namespace marok::gamewindow
