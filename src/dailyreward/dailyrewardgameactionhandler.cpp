/*
 * Routes game actions to the protocol message handler, which turns them into signals carrying the
 * request. The type number picks the slot, and the slots can also be called directly. Both
 * collecting slots read the shrine flag from the storage, which the protocol message handler fills
 * when the server opens the reward wall, so collecting relies on that message having come first.
 * The message handler and the storage must not be null, while the player data may be.
 */
#include "dailyreward/dailyrewardgameactionhandler.h"

#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "dailyreward/dailyrewardstorage.h"
#include "gameactions/dialogactions.h"
#include "shared/player/playerprogressprovider.h"

namespace marok::dailyreward {

namespace {

constexpr int OPEN_REWARD_WALL_ACTION = 236;
constexpr int REWARD_WALL_BEFORE_MAIN_GAME_ACTION = 239;
constexpr int REQUEST_DAILY_REWARD_HISTORY_ACTION = 241;
constexpr int COLLECT_FIXED_ITEMS_DAILY_REWARD_ACTION = 242;

}  // namespace

TDailyRewardGameActionHandler::TDailyRewardGameActionHandler(
    std::shared_ptr<marok::dailyreward::TDailyRewardProtocolMessageHandler> pDailyRewardProtocolMessageHandler,
    std::shared_ptr<marok::dailyreward::TDailyRewardStorage> pDailyRewardStorage,
    std::shared_ptr<marok::game::IPlayerProgressProvider> pPlayerData, QObject* pParent)
    : QObject(pParent)
    , m_pDailyRewardProtocolMessageHandler(std::move(pDailyRewardProtocolMessageHandler))
    , m_pDailyRewardStorage(std::move(pDailyRewardStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TDailyRewardGameActionHandler::~TDailyRewardGameActionHandler() = default;

void TDailyRewardGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case OPEN_REWARD_WALL_ACTION:
        handleRequestOpenRewardWallGameAction();
        break;
    case REQUEST_DAILY_REWARD_HISTORY_ACTION:
        handleRequestDailyRewardHistoryGameAction();
        break;
    case COLLECT_FIXED_ITEMS_DAILY_REWARD_ACTION:
        handleCollectFixedItemsDailyRewardGameAction();
        break;
    // This action carries the picked items, so a matching number is not enough: if the cast to the
    // concrete type fails, the action is dropped.
    case marok::gameactions::TGameActionCollectPickItemsDailyReward::TYPE_ID:
        if (const auto* pAction = dynamic_cast<const marok::gameactions::TGameActionCollectPickItemsDailyReward*>(
                pGameAction.get()))
            handleCollectPickItemsDailyRewardGameAction(*pAction);
        break;
    default:
        break;
    }
}

void TDailyRewardGameActionHandler::handleRequestOpenRewardWallGameAction()
{
    // Without player data the character counts as not having reached the main game, so no request
    // goes out and the other action is published instead.
    if (m_pPlayerData && m_pPlayerData->hasReachedMain()) {
        m_pDailyRewardProtocolMessageHandler->requestOpenRewardWall();
        return;
    }
    Q_EMIT publishGameAction(
        std::make_shared<marok::gameactions::TGameActionSimple>(REWARD_WALL_BEFORE_MAIN_GAME_ACTION));
}

void TDailyRewardGameActionHandler::handleRequestDailyRewardHistoryGameAction()
{
    m_pDailyRewardProtocolMessageHandler->requestDailyRewardHistory();
}

void TDailyRewardGameActionHandler::handleCollectFixedItemsDailyRewardGameAction()
{
    // The flag is inverted: the storage says whether a shrine is used, the parameter whether an
    // instant reward access is. At a shrine, true becomes false.
    m_pDailyRewardProtocolMessageHandler->collectDailyReward(!m_pDailyRewardStorage->isUsingRewardShrine());
}

void TDailyRewardGameActionHandler::handleCollectPickItemsDailyRewardGameAction(
    const marok::gameactions::TGameActionCollectPickItemsDailyReward& action)
{
    TDailyRewardItemWithCountList items;
    for (const marok::gameactions::TDailyRewardPickedObject& picked : action.getItems()) {
        TDailyRewardItemWithCount item;
        // Type id and count are all that collectDailyReward reads from an item, so the rest of the
        // key keeps its defaults.
        item.Item.typeId = picked.appearanceTypeId;
        item.Count = picked.count;
        items.push_back(item);
    }
    m_pDailyRewardProtocolMessageHandler->collectDailyReward(!m_pDailyRewardStorage->isUsingRewardShrine(), items);
}

}  // namespace marok::dailyreward
