#include "dailyreward/dailyrewardgameactionhandler.h"

namespace marok::dailyreward {

TDailyRewardGameActionHandler::TDailyRewardGameActionHandler(
    std::shared_ptr<marok::dailyreward::TDailyRewardProtocolMessageHandler> pDailyRewardProtocolMessageHandler,
    std::shared_ptr<marok::dailyreward::TDailyRewardStorage> pDailyRewardStorage,
    std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData, QObject* pParent)
    : QObject(pParent)
    , m_pDailyRewardProtocolMessageHandler(std::move(pDailyRewardProtocolMessageHandler))
    , m_pDailyRewardStorage(std::move(pDailyRewardStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TDailyRewardGameActionHandler::~TDailyRewardGameActionHandler() = default;

void TDailyRewardGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::dailyreward
