#include "creatures/battlelistgameactionhandler.h"

namespace marok::creatures {

TBattleListGameActionHandler::TBattleListGameActionHandler(
    std::shared_ptr<marok::config::TSidebarOptions> pSidebarOptions,
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::creatures::TBattleListRenderProvider> pBattleListRenderProvider, QObject* pParent)
    : QObject(pParent)
    , m_pSidebarOptions(std::move(pSidebarOptions))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pBattleListRenderProvider(std::move(pBattleListRenderProvider))
{
}

TBattleListGameActionHandler::~TBattleListGameActionHandler() = default;

void TBattleListGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::creatures
