/*
 * Translates between the server's prey messages and the prey storage. A player's choice becomes an
 * action message emitted through sendPreyAction and changes nothing locally; the slot moves when
 * prey data arrives. handlePreyDataMessage first lets missingPreyDataField judge whether the
 * message is complete, then applyPreyData puts the slot into its new state, and in either case the
 * prey and hunting-task storages exchange their race sets. Prices, balances and dialog texts take
 * shorter paths to a storage or a signal. The handlers use both storages unconditionally, so these
 * must exist when the handler is constructed.
 */
#include "prey/preyprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/outfitappearanceinstance.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preylogging.h"
#include "prey/preystorage.h"
#include "protobuf/protocol/gameclient_prey_rewards_forge.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/gameserver_resource_type.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"
#include "protocol/protocolenumconversions.h"
#include "shared/text/wordtext.h"

#include <stdexcept>

namespace marok::prey {

Q_LOGGING_CATEGORY(lcPreyMessages, "marok.prey.protocol")

namespace protocol = marok::protobuf::protocol;

namespace {

// Creatures of the prey dialog face the viewer.
constexpr quint8 PREY_MONSTER_DIRECTION_SOUTH = 2;

// Meant for messages whose bonus type is present, which missingPreyDataField ensures for the
// states that call this.
EPreyBonusType preyBonusTypeFrom(const protocol::GameserverMessagePreyData& message)
{
    return static_cast<EPreyBonusType>(marok::protocol::convertPreyBonusType(message.bonus_type()));
}

// These are the states whose branch in applyPreyData reads the bonus type. A new state that reads
// it belongs here too, or a message lacking the type would pass the check and be applied with the
// enum's default.
bool preyStateCarriesBonus(protocol::PreyState state)
{
    return state == protocol::PREY_STATE_ACTIVE || state == protocol::PREY_STATE_GRID_SELECTION_CHANGE_MONSTER
        || state == protocol::PREY_STATE_BESTIARY_SELECTION_CHANGE_MONSTER;
}

// The field the translator dropped although the message's state needs it, or null.
const char* missingPreyDataField(const protocol::GameserverMessagePreyData& message)
{
    // The state is checked first because the later checks read it, and an unset protobuf enum
    // reads as its default value instead of failing.
    if (!message.has_state())
        return "state";
    if (!message.has_auto_extend_type())
        return "automatic extend type";
    // The unlock option is demanded in this one state: an inactive slot without it is complete, a
    // locked one is not.
    if (message.state() == protocol::PREY_STATE_LOCKED && !message.has_unlock_option())
        return "unlock option";
    // An active slot without a bonus type yields "bonus type" here, while a plain grid selection
    // without one gets through to null.
    if (preyStateCarriesBonus(message.state()) && !message.has_bonus_type())
        return "bonus type";
    return nullptr;
}

// Keeps the order of the message. Without ids the list is empty, and the bestiary setters of
// TPreyStorage turn that into an inactive slot.
std::vector<TMonsterRaceID> preyRaceIdsFrom(const protocol::GameserverMessagePreyData& message)
{
    std::vector<TMonsterRaceID> raceIds;
    raceIds.reserve(static_cast<std::size_t>(message.race_ids_size()));
    for (const quint32 raceId : message.race_ids())
        raceIds.push_back(static_cast<TMonsterRaceID>(raceId));
    return raceIds;
}

protocol::PreyAutoExtendType preyAutoExtendTypeToProtocol(EPreyAutomaticExtendType type)
{
    // Without a default label, a compiler that checks switches can point out a new enumerator. A
    // number cast to the enum from outside its values matches no case and reaches the throw.
    switch (type) {
    case EPreyAutomaticExtendType::NOT_EXTENDING:
        return protocol::PREY_NOT_EXTENDING;
    case EPreyAutomaticExtendType::BONUS_REROLL:
        return protocol::PREY_AUTO_BONUS_REROLL;
    case EPreyAutomaticExtendType::LOCK_PREY:
        return protocol::PREY_LOCK_PREY;
    }
    throw std::invalid_argument("Invalid enum value");
}

// Sets the two fields common to the prey requests; callers whose action needs a list index, race
// or extend type add it to the returned message.
protocol::GameclientMessagePreyAction preyActionMessage(TPreyId preyId, protocol::PreyActionType action)
{
    protocol::GameclientMessagePreyAction message;
    message.set_slot(preyId);
    message.set_action(action);
    return message;
}

}  // namespace

// Takes a share in both storages, so they live at least as long as this handler even if their
// creator replaces its own pointers.
TPreyProtocolMessageHandler::TPreyProtocolMessageHandler(
    std::shared_ptr<TPreyStorage> pPreyStorage, std::shared_ptr<TPreyHuntingTaskStorage> pPreyHuntingTaskStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    TPreyMonsterLookup monsterLookup, QObject* pParent)
    : QObject(pParent)
    , m_pPreyStorage(std::move(pPreyStorage))
    , m_pPreyHuntingTaskStorage(std::move(pPreyHuntingTaskStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_monsterLookup(std::move(monsterLookup))
{
}

TPreyProtocolMessageHandler::~TPreyProtocolMessageHandler() = default;

void TPreyProtocolMessageHandler::preyBonusReroll(TPreyId preyId)
{
    Q_EMIT sendPreyAction(preyActionMessage(preyId, protocol::PREY_BONUS_REROLL));
}

void TPreyProtocolMessageHandler::preyListReroll(TPreyId preyId)
{
    Q_EMIT sendPreyAction(preyActionMessage(preyId, protocol::PREY_LIST_REROLL));
}

// The index is sent as given, without consulting the slot's stored list.
void TPreyProtocolMessageHandler::preySelectMonsterFromList(TPreyId preyId, quint8 index)
{
    auto message = preyActionMessage(preyId, protocol::PREY_SELECT_MONSTER_FROM_LIST);
    message.set_list_index(index);
    Q_EMIT sendPreyAction(message);
}

void TPreyProtocolMessageHandler::preyFreezeAndShowBestiary(TPreyId preyId)
{
    Q_EMIT sendPreyAction(preyActionMessage(preyId, protocol::PREY_FREEZE_AND_SHOW_BESTIARY_MONSTER));
}

// Names the creature by its race id, where the choice from the grid names it by position.
void TPreyProtocolMessageHandler::preySelectBestiaryMonster(TPreyId preyId, TMonsterRaceID raceId)
{
    auto message = preyActionMessage(preyId, protocol::PREY_SELECT_BESTIARY_MONSTER);
    message.set_race_id(raceId);
    Q_EMIT sendPreyAction(message);
}

void TPreyProtocolMessageHandler::preySetAutoExtendType(TPreyId preyId, const EPreyAutomaticExtendType& type)
{
    auto message = preyActionMessage(preyId, protocol::PREY_SET_AUTO_PREY_EXTEND_TYPE);
    // Converting before the emit is what keeps an invalid type from being sent: the exception
    // leaves the method first.
    message.set_extend_type(preyAutoExtendTypeToProtocol(type));
    Q_EMIT sendPreyAction(message);
}

TPreyMonsterInfo TPreyProtocolMessageHandler::toPreyMonsterInfo(const protocol::NameAndOutfit& entry) const
{
    TPreyMonsterInfo information;
    // TPreyStorage::getActivePreyRaceIds looks the race up by the name stored with the slot, so a
    // change to this capitalisation also changes what that lookup is given.
    information.Name = marok::uihelpers::capitalizeWords(QString::fromStdString(entry.name()));
    // The factory may be null; the creature then keeps its name and a default-constructed outfit.
    if (m_pAppearanceInstanceFactory)
        information.Outfit = m_pAppearanceInstanceFactory->createFromOutfitMessage(entry.outfit(),
                                                                                   PREY_MONSTER_DIRECTION_SOUTH);
    return information;
}

// Keeps the message's order, which matters because preySelectMonsterFromList identifies a creature
// by its index alone.
std::vector<TPreyMonsterInfo> TPreyProtocolMessageHandler::toPreyMonsterInfos(
    const protocol::GameserverMessagePreyData& Message) const
{
    std::vector<TPreyMonsterInfo> monsters;
    monsters.reserve(static_cast<std::size_t>(Message.name_and_outfits_size()));
    for (const auto& entry : Message.name_and_outfits())
        monsters.push_back(toPreyMonsterInfo(entry));
    return monsters;
}

// The remaining time does not alter which races are active prey, so no cross-update follows.
void TPreyProtocolMessageHandler::handlePreyTimeLeftMessage(const protocol::GameserverMessagePreyTimeLeft& Message)
{
    m_pPreyStorage->setTimeLeft(static_cast<TPreyId>(Message.prey_id()), Message.time_left());
}

void TPreyProtocolMessageHandler::handlePreyDataMessage(const protocol::GameserverMessagePreyData& Message)
{
    // The returned text serves as both verdict and log detail: null means complete, anything else
    // names the field.
    if (const char* pMissing = missingPreyDataField(Message)) {
        qCWarning(lcPreyMessages).noquote()
            << "Prey data for slot" << Message.prey_id() << "without a valid" << pMissing << "changes no slot";
    } else {
        applyPreyData(Message);
    }
    crossUpdatePreyAndHuntingTasks();
}

void TPreyProtocolMessageHandler::applyPreyData(const protocol::GameserverMessagePreyData& Message)
{
    const auto preyId = static_cast<TPreyId>(Message.prey_id());
    // Converted by number, so both enums must give the same meaning the same value; the outgoing
    // direction maps by name in preyAutoExtendTypeToProtocol. The unlock option below relies on
    // matching numbers as well.
    const auto extendType = static_cast<EPreyAutomaticExtendType>(Message.auto_extend_type());
    const auto bonusValue = static_cast<quint16>(Message.bonus_value());
    const auto bonusGrade = static_cast<quint8>(Message.bonus_grade());
    switch (Message.state()) {
    case protocol::PREY_STATE_LOCKED:
        m_pPreyStorage->setLocked(preyId, static_cast<EPreyUnlockOption>(Message.unlock_option()));
        break;
    case protocol::PREY_STATE_INACTIVE:
        m_pPreyStorage->setInactive(preyId);
        break;
    case protocol::PREY_STATE_ACTIVE: {
        // A message without its creature shows an empty one rather than reading past the list.
        const TPreyMonsterInfo monster = Message.name_and_outfits_size() > 0
            ? toPreyMonsterInfo(Message.name_and_outfits(0))
            : TPreyMonsterInfo();
        m_pPreyStorage->setActive(preyId, preyBonusTypeFrom(Message), bonusValue, bonusGrade, monster);
        // Follows setActive because that call resets the slot before filling it.
        m_pPreyStorage->setTimeLeft(preyId, Message.time_left());
        break;
    }
    case protocol::PREY_STATE_GRID_SELECTION:
        // An empty creature list does not produce an empty grid: the storage makes the slot
        // inactive instead.
        m_pPreyStorage->setGridSelection(preyId, toPreyMonsterInfos(Message));
        break;
    case protocol::PREY_STATE_GRID_SELECTION_CHANGE_MONSTER:
        m_pPreyStorage->setGridSelectionChangeMonster(preyId, preyBonusTypeFrom(Message), bonusValue, bonusGrade,
                                                      toPreyMonsterInfos(Message));
        break;
    case protocol::PREY_STATE_BESTIARY_SELECTION:
        m_pPreyStorage->setBestiarySelection(preyId, preyRaceIdsFrom(Message));
        break;
    case protocol::PREY_STATE_BESTIARY_SELECTION_CHANGE_MONSTER:
        m_pPreyStorage->setBestiarySelectionChangeMonster(preyId, preyBonusTypeFrom(Message), bonusValue, bonusGrade,
                                                          preyRaceIdsFrom(Message));
        break;
    }
    // These two apply to every state and come after the switch, since each state setter begins by
    // resetting the slot.
    m_pPreyStorage->setTimeUntilFreeListReroll(preyId, Message.time_until_free_list_reroll());
    m_pPreyStorage->setAutomaticExtendType(preyId, extendType);
}

void TPreyProtocolMessageHandler::handlePreyPricesMessage(const protocol::GameserverMessagePreyPrices& Message)
{
    // The storage setters compare with the value they hold, so repeating the same prey prices
    // emits no change signals there.
    m_pPreyStorage->setListRerollPrice(static_cast<int>(Message.list_reroll_price()));
    m_pPreyStorage->setBonusRerollPrice(static_cast<int>(Message.bonus_reroll_price()));
    m_pPreyStorage->setChoosePreyPrice(static_cast<int>(Message.choose_prey_price()));
    m_pPreyHuntingTaskStorage->setPrices(static_cast<int>(Message.hunting_task_gold_reroll_price()),
                                         static_cast<int>(Message.hunting_task_race_selection_price()),
                                         static_cast<int>(Message.hunting_task_cancel_price()),
                                         static_cast<int>(Message.hunting_task_reward_reroll_price()));
}

void TPreyProtocolMessageHandler::handleResourceBalanceMessage(
    const protocol::GameserverMessageResourceBalance& Message)
{
    // An absent type would read as the enum's default and could pass for a real resource, so the
    // balance is dropped.
    if (!Message.has_resource_type())
        return;
    // Keeps the low 32 bits of the balance in an int. A balance of 3000000000 becomes -1294967296,
    // which the wildcard comparison in TPreyStorage converts back to 3000000000.
    const auto lowBits = static_cast<int>(static_cast<quint32>(Message.balance()));
    switch (Message.resource_type()) {
    case protocol::RESOURCE_PREY_WILDCARDS:
        m_pPreyStorage->setPreyWildcardAmount(lowBits);
        break;
    case protocol::RESOURCE_PREY_HUNTING_TASK_TOKENS:
        m_pPreyHuntingTaskStorage->setTokenAmount(lowBits);
        break;
    // Balances of other resources arrive through the same message and do not concern the prey.
    default:
        break;
    }
}

void TPreyProtocolMessageHandler::handleShowMessageDialogMessage(
    const protocol::GameserverMessageShowMessageDialog& Message)
{
    if (!Message.has_dialog_type())
        return;
    // The message also carries dialogs of other kinds; these pass without a signal.
    if (Message.dialog_type() == protocol::MESSAGE_PREY_MESSAGE
        || Message.dialog_type() == protocol::MESSAGE_PREY_ERROR)
        Q_EMIT requestShowMessageDialog(QString::fromStdString(Message.message()));
}

void TPreyProtocolMessageHandler::crossUpdatePreyAndHuntingTasks()
{
    // Each storage receives a set read from the other at this moment, so neither has to know the
    // other or be told what changed.
    m_pPreyStorage->setHuntingTaskRaces(m_pPreyHuntingTaskStorage->getRunningTaskRaceIds());
    m_pPreyHuntingTaskStorage->markActivePreyRaces(m_pPreyStorage->getActivePreyRaceIds());
}

}  // namespace marok::prey
