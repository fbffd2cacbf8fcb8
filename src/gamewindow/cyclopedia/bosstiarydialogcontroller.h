#pragma once

#include "gamewindow/cyclopedia/cyclopediadialogtab.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// The cyclopedia's bosstiary: the bosses by category and kill stage, filtered and paged. So far
// the tab keeps its page's context and the last game action it heard.
class TBosstiaryDialogController : public TCyclopediaDialogTabBase<TBosstiaryCyclopediaContext>
{
    Q_OBJECT

public:
    TBosstiaryDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TBosstiaryDialogController() override;

    // Another tab's context fails as a variant access does (boost::bad_get).
    void restoreContext(marok::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;

    const std::shared_ptr<marok::gameactions::IGameAction>& lastGameAction() const { return m_pLastGameAction; }

public Q_SLOTS:
    // Every action the frame hears, after the frame's own handling.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    QQmlEngine* m_pEngine;
    QQuickItem* m_pParentItem;
    std::shared_ptr<marok::gameactions::IGameAction> m_pLastGameAction;
};

}  // namespace marok::gamewindow
