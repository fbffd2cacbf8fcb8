#pragma once

#include "gamewindow/cyclopedia/cyclopediadialogtab.h"

#include <QMetaObject>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::game {
class TPremiumTimeStorage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// The cyclopedia's charms: unlock, assign and clear them, and the store button. So far the tab
// keeps its page's context and lets its store-button tooltip follow the premium state.
class TMonsterBonusEffectsDialogController : public TCyclopediaDialogTabBase<TMonsterBonusEffectCyclopediaContext>
{
    Q_OBJECT

public:
    // The engine and the parent item take the tab's own confirmations.
    TMonsterBonusEffectsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TMonsterBonusEffectsDialogController() override;

    // The previous storage no longer reaches the tooltip; the new one does.
    void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);
    const std::shared_ptr<marok::game::TPremiumTimeStorage>& premiumTimeStorage() const { return m_pPremiumTimeStorage; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void qmlStoreButtonTooltipChanged();

private:
    QQmlEngine* m_pEngine;
    QQuickItem* m_pParentItem;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_premiumTimeConnection;
};

}  // namespace marok::gamewindow
