/*
 * Translates between the server's daily reward messages and the reward storage. An incoming
 * message reaches a slot that checks its optional fields, narrows its numbers and writes the
 * storage or emits a signal; some slots also publish a game action by number. The reward row
 * passes through addReward, which asks rewardObjectKey how to identify the offered objects. In the
 * other direction, the request methods fill a protobuf message and emit it without touching the
 * storage. The storage must not be null, whereas the appearance factory and the object info
 * storage may be.
 */
#include "dailyreward/dailyrewardprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancetype.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "dailyreward/dailyrewardstorage.h"
#include "gameactions/messageactions.h"
#include "protobuf/protocol/gameclient_prey_rewards_forge.pb.h"
#include "protobuf/protocol/gameserver_daily_reward.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"
#include "protobuf/protocol/gameserver_resource_type.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/shared_rewards.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"

#include <QLoggingCategory>

namespace marok::dailyreward {

Q_LOGGING_CATEGORY(lcDailyRewardMessages, "marok.dailyreward.protocol")

namespace protocol = marok::protobuf::protocol;

namespace {

constexpr int REWARD_WALL_OPENED_ACTION = 237;
constexpr int REWARD_WALL_CLOSED_ACTION = 238;
constexpr int DAILY_REWARDS_DISABLED_ACTION = 240;
constexpr int DAILY_REWARD_READY_ACTION = 244;
constexpr int DAILY_REWARD_NOT_READY_ACTION = 245;

// Presence is passed separately because the getter of an absent half still returns a default
// reward. The type must be set as well, since type() would otherwise yield a default that
// addReward takes for a real kind.
bool isCompleteDailyReward(bool present, const protocol::DailyReward& reward)
{
    return present && reward.has_type();
}

// Every set has both halves with a known reward type.
bool isCompleteRewardRow(const protocol::GameserverMessageDailyRewardBasic& message)
{
    for (const auto& set : message.daily_reward_sets()) {
        if (!isCompleteDailyReward(set.has_free_reward(), set.free_reward())
            || !isCompleteDailyReward(set.has_premium_reward(), set.premium_reward()))
            return false;
    }
    // A message without sets passes too, and its handler then leaves the reward row cleared.
    return true;
}

// The streak values that belong together for one state. The end time is nonzero only for a running
// streak, and the jokers only for a running or expired one, so numbers that a message carries
// without meaning for its state do not reach the storage.
struct TDailyRewardStreak
{
    int state;
    qint64 endTime;
    quint16 jokersNeeded;
};

// An absent or unknown streak state counts as frozen.
TDailyRewardStreak dailyRewardStreakOf(const protocol::GameserverMessageOpenRewardWall& message)
{
    const auto jokers = static_cast<quint16>(message.jokers_needed());
    if (!message.has_streak_state())
        return {TDailyRewardStorage::INITIAL_STREAK_STATE, 0, 0};
    switch (message.streak_state()) {
    case protocol::DAILY_REWARD_STREAK_ALREADY_COLLECTED:
        return {protocol::DAILY_REWARD_STREAK_ALREADY_COLLECTED, 0, 0};
    case protocol::DAILY_REWARD_STREAK_EXPIRED:
        return {protocol::DAILY_REWARD_STREAK_EXPIRED, 0, jokers};
    // With an expiry time of 5000 and 2 jokers needed, a running streak gives 5000 and 2, an
    // expired one 0 and 2, and one already collected 0 and 0.
    case protocol::DAILY_REWARD_STREAK_RUNNING:
        return {protocol::DAILY_REWARD_STREAK_RUNNING, static_cast<qint64>(message.streak_expiry_time()), jokers};
    case protocol::DAILY_REWARD_STREAK_NEVER_COLLECTED:
        return {protocol::DAILY_REWARD_STREAK_NEVER_COLLECTED, 0, 0};
    default:
        return {TDailyRewardStorage::INITIAL_STREAK_STATE, 0, 0};
    }
}

}  // namespace

TDailyRewardProtocolMessageHandler::TDailyRewardProtocolMessageHandler(
    std::shared_ptr<TDailyRewardStorage> pDailyRewardStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
    QObject* pParent)
    : QObject(pParent)
    , m_pDailyRewardStorage(std::move(pDailyRewardStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pObjectAppearanceInstanceInfoStorage(std::move(pObjectAppearanceInstanceInfoStorage))
{
}

TDailyRewardProtocolMessageHandler::~TDailyRewardProtocolMessageHandler() = default;

void TDailyRewardProtocolMessageHandler::publishSimpleGameAction(int typeId)
{
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(typeId));
}

void TDailyRewardProtocolMessageHandler::requestOpenRewardWall()
{
    Q_EMIT sendOpenRewardWall(protocol::GameclientMessageOpenRewardWall());
}

void TDailyRewardProtocolMessageHandler::requestDailyRewardHistory()
{
    Q_EMIT sendDailyRewardHistory(protocol::GameclientMessageDailyRewardHistory());
}

// Used for fixed rewards, where the player chooses nothing: the empty list leaves the message
// without chosen objects.
void TDailyRewardProtocolMessageHandler::collectDailyReward(bool useInstantRewardAccess)
{
    collectDailyReward(useInstantRewardAccess, {});
}

void TDailyRewardProtocolMessageHandler::collectDailyReward(bool useInstantRewardAccess,
                                                            const TDailyRewardItemWithCountList& items)
{
    protocol::GameclientMessageCollectDailyReward message;
    // The field keeps its schema name; it carries whether the reward is collected away from a shrine.
    message.set_using_reward_shrine(useInstantRewardAccess);
    for (const TDailyRewardItemWithCount& item : items) {
        protocol::DailyRewardObjectInfo* pObject = message.add_chosen_objects();
        pObject->mutable_object()->set_type_id(item.Item.typeId);
        // The count is sent as 8 bits, so 255 is the largest that can go out.
        pObject->set_count(static_cast<quint8>(item.Count));
    }
    Q_EMIT sendCollectDailyReward(message);
}

void TDailyRewardProtocolMessageHandler::handleRestingAreaStateMessage(
    const protocol::GameserverMessageRestingAreaState& Message)
{
    // The resting area state is only passed on by signal; nothing is stored here, so a receiver
    // that connects later does not learn the last state from this class.
    Q_EMIT restingAreaStateChanged(Message.in_resting_area(), Message.has_bonus(),
                                   QString::fromStdString(Message.bonus_text()));
}

void TDailyRewardProtocolMessageHandler::handleOpenRewardWallMessage(
    const protocol::GameserverMessageOpenRewardWall& Message)
{
    // Leaving before the first setter keeps the stored values of the previous message and
    // publishes no opened action.
    if (!Message.has_collectable_state()) {
        qCWarning(lcDailyRewardMessages) << "Reward wall without a valid collectable state left unopened";
        return;
    }
    m_pDailyRewardStorage->setNextDailyRewardPosition(static_cast<quint8>(Message.next_reward_position()));
    m_pDailyRewardStorage->setNextRewardUnlockTime(static_cast<qint64>(Message.next_reward_unlock_time()));
    m_pDailyRewardStorage->setUsingRewardShrine(Message.using_reward_shrine());
    m_pDailyRewardStorage->setCollectableState(Message.collectable_state(),
                                               QString::fromStdString(Message.collectable_state_text()));
    // The three streak values are derived together and written together, so an end time or joker
    // count from an earlier state cannot linger beside the new state.
    const TDailyRewardStreak streak = dailyRewardStreakOf(Message);
    m_pDailyRewardStorage->setDailyRewardStreakState(streak.state);
    m_pDailyRewardStorage->setRewardStreakEndTime(streak.endTime);
    m_pDailyRewardStorage->setJokersNeededForCollecting(streak.jokersNeeded);
    m_pDailyRewardStorage->setRewardStreakLength(static_cast<quint16>(Message.streak_length()));
    // Published last, so that a receiver reading the storage in response finds the values of this
    // message, not those of the previous one.
    publishSimpleGameAction(REWARD_WALL_OPENED_ACTION);
}

void TDailyRewardProtocolMessageHandler::handleCloseRewardWallMessage(const protocol::GameserverMessageCloseRewardWall&)
{
    publishSimpleGameAction(REWARD_WALL_CLOSED_ACTION);
}

void TDailyRewardProtocolMessageHandler::handleResourceBalanceMessage(
    const protocol::GameserverMessageResourceBalance& Message)
{
    // An unset type would read as the enum's default and could be mistaken for a real resource.
    if (!Message.has_resource_type())
        return;
    // Balances of other resources are ignored here. The instant reward accesses keep the low 32
    // bits of the balance, the jokers the low 16.
    if (Message.resource_type() == protocol::RESOURCE_INSTANT_REWARD_ACCESS)
        m_pDailyRewardStorage->setInstantRewardAccessAmount(static_cast<int>(static_cast<quint32>(Message.balance())));
    else if (Message.resource_type() == protocol::RESOURCE_DAILY_REWARD_JOKERS)
        m_pDailyRewardStorage->setDailyRewardJokerAmount(static_cast<quint16>(Message.balance()));
}

std::optional<TObjectAppearanceInstanceTypeID> TDailyRewardProtocolMessageHandler::rewardObjectKey(quint16 typeId)
{
    TObjectAppearanceInstanceTypeID key;
    key.typeId = typeId;
    // A missing factory is treated like an unknown type: the object is still offered, under a key
    // holding just the type id. This test must come before getAppearanceType, which is called on
    // the factory for a known type.
    if (!m_pAppearanceInstanceFactory
        || !m_pAppearanceInstanceFactory->hasAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS, typeId)) {
        // insert reports true only for an id not yet in the set, so a type that returns in later
        // messages is not logged again.
        if (m_loggedUnknownObjectTypes.insert(typeId).second)
            qCWarning(lcDailyRewardMessages) << "Daily reward object type" << typeId << "is unknown; shown as plain";
        return key;
    }
    const auto& type = m_pAppearanceInstanceFactory->getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                                       typeId);
    // Nothing is returned for a liquid pool or container, and addReward then leaves the object out
    // of the reward.
    if (type.m_liquidPool || type.m_liquidContainer)
        return std::nullopt;
    // The key of a stackable object has the fixed count 1, not the offered amount, so the name and
    // weight are filed under the same key whatever the amount. The amount travels separately in
    // addReward's counts.
    if (type.m_cumulative) {
        key.kind = TObjectAppearanceInstanceTypeID::Cumulative;
        key.count = 1;
    }
    return key;
}

// Collects the keys, and for fixed rewards the counts, then hands them to the storage in one call.
// Any type other than pick-items is stored as a fixed reward. The caller must have checked that
// the type is set.
void TDailyRewardProtocolMessageHandler::addReward(const protocol::DailyReward& reward, bool premium)
{
    const bool pickItems = reward.type() == protocol::DAILY_REWARD_PICK_ITEMS;
    std::vector<TObjectAppearanceInstanceTypeID> items;
    std::vector<quint8> counts;
    for (const auto& object : reward.objects()) {
        const std::optional<TObjectAppearanceInstanceTypeID> key = rewardObjectKey(
            static_cast<quint16>(object.object().type_id()));
        // Skipping before either list grows keeps key and count at the same index. Of three fixed
        // objects whose second is a liquid, the first and third remain, with two keys and two
        // counts.
        if (!key)
            continue;
        items.push_back(*key);
        // Names and weights go to the info storage, not into the reward. Without that storage the
        // reward is still added, but neither is recorded.
        if (m_pObjectAppearanceInstanceInfoStorage) {
            m_pObjectAppearanceInstanceInfoStorage->setName(*key, QString::fromStdString(object.name()));
            if (pickItems)
                m_pObjectAppearanceInstanceInfoStorage->setValue(*key, static_cast<qint32>(object.weight()));
        }
        // A pick-items reward has no counts per object, since the player decides the amounts;
        // pick_count is passed to the storage instead.
        if (!pickItems)
            counts.push_back(static_cast<quint8>(object.count()));
    }
    if (pickItems)
        m_pDailyRewardStorage->addPickItemsReward(premium, static_cast<quint8>(reward.pick_count()), items);
    else
        m_pDailyRewardStorage->addFixedItemsReward(premium, static_cast<int>(reward.prey_wildcards()),
                                                   static_cast<int>(reward.xp_boost()), items, counts);
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardBasicMessage(
    const protocol::GameserverMessageDailyRewardBasic& Message)
{
    // Checked whole first: a row that stopped half-way would offer the wrong day's rewards.
    if (!isCompleteRewardRow(Message)) {
        qCWarning(lcDailyRewardMessages) << "Daily reward row with a set lacking a valid reward changes nothing";
        return;
    }
    // Old bonuses are cleared first, because the loop only adds: without this, a second message
    // would append its bonuses to those of the first.
    m_pDailyRewardStorage->clearRestingAreaBonuses();
    for (const auto& bonus : Message.resting_area_bonus_entries())
        m_pDailyRewardStorage->addRestingAreaBonus(static_cast<quint16>(bonus.needed_reward_streak_length()),
                                                   QString::fromStdString(bonus.bonus_name()));
    m_pDailyRewardStorage->setPremiumBonusThreshold(static_cast<quint16>(Message.resting_area_bonus_day_limit()));
    m_pDailyRewardStorage->clearDailyRewards();
    for (const auto& set : Message.daily_reward_sets()) {
        // Each set is built as a pending reward: discard any remainder, add the free half, add the
        // premium half, then finish. The order matters, as finishing earlier would close the set
        // before both halves are in. Sets are added in the order of the message.
        m_pDailyRewardStorage->discardPendingReward();
        addReward(set.free_reward(), false);
        addReward(set.premium_reward(), true);
        m_pDailyRewardStorage->finishAddReward();
    }
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardHistoryMessage(
    const protocol::GameserverMessageDailyRewardHistory& Message)
{
    // Entries are gathered in a local list, so the early return on a bad entry leaves the stored
    // history as it was, even if earlier entries were valid.
    std::vector<TDailyRewardHistoryEntry> history;
    history.reserve(static_cast<std::size_t>(Message.daily_reward_history_entries_size()));
    for (const auto& entry : Message.daily_reward_history_entries()) {
        if (!entry.has_type()) {
            qCWarning(lcDailyRewardMessages) << "Daily reward history with an entry of no valid type changes nothing";
            return;
        }
        history.push_back({static_cast<qint64>(entry.timestamp()), entry.type(),
                           QString::fromStdString(entry.description()),
                           static_cast<quint16>(entry.new_reward_streak_length())});
    }
    // Replaces the history as a whole; a message without entries passes an empty list.
    m_pDailyRewardStorage->setHistory(history);
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardCollectionStateMessage(
    const protocol::GameserverMessageDailyRewardCollectionState& Message)
{
    // Readiness is told by which of the two actions is published, and the same flag goes to the
    // storage afterwards. A directly connected receiver therefore runs before the setter and can
    // rely on the action's number.
    const bool ready = Message.daily_reward_ready_to_pick_up();
    publishSimpleGameAction(ready ? DAILY_REWARD_READY_ACTION : DAILY_REWARD_NOT_READY_ACTION);
    m_pDailyRewardStorage->setDailyRewardReadyToPickUp(ready);
}

void TDailyRewardProtocolMessageHandler::handleShowMessageDialogMessage(
    const protocol::GameserverMessageShowMessageDialog& Message)
{
    // Other dialog types are ignored here. The presence test keeps a message without a type from
    // matching through the enum's default.
    if (Message.has_dialog_type() && Message.dialog_type() == protocol::MESSAGE_DAILY_REWARDS_DISABLED)
        Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionShowMessageDialog>(
            DAILY_REWARDS_DISABLED_ACTION, QString::fromStdString(Message.message())));
}

}  // namespace marok::dailyreward
