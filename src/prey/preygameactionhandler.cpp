/*
 * Routes published game actions to the prey protocol handler. The slot picks a case by the
 * action's numeric type, casts the action to the class expected for that type and hands it to one
 * small method, which converts the slot and any value to protocol types and makes the call.
 * Nothing is remembered between actions. Null actions, unknown types and actions of the wrong
 * class are dropped silently, while an extend type out of range is logged.
 */
#include "prey/preygameactionhandler.h"

#include "gameactions/dialogactions.h"
#include "prey/preylogging.h"
#include "prey/preyprotocolmessagehandler.h"
#include "prey/preytypes.h"

namespace marok::prey {

namespace {

// These three requests share the class TGameActionPreySystem, so the number alone tells them
// apart. The other cases take their number from the TYPE_ID of a class of their own.
constexpr int PREY_REQUEST_LIST_REROLL_ACTION = 204;
constexpr int PREY_REQUEST_BONUS_REROLL_ACTION = 206;
constexpr int PREY_FREEZE_AND_SHOW_BESTIARY_ACTION = 208;
// The range check relies on LOCK_PREY being the highest enumerator; a higher one added later would
// be rejected until this bound follows.
constexpr quint32 PREY_HIGHEST_EXTEND_TYPE = static_cast<quint32>(EPreyAutomaticExtendType::LOCK_PREY);

// The list, bestiary and extend actions are passed here as well, through their
// TGameActionPreySystem part, so every request reads its slot in the same way.
TPreyId preyIdOfAction(const marok::gameactions::TGameActionPreySystem& action)
{
    return static_cast<TPreyId>(action.getSlot());
}

// The action as its class, or null when it was published under the id with another class.
template <typename Action>
const Action* preyActionAs(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction)
{
    // The result borrows from the shared pointer. It stays valid during the switch because
    // handleGameAction holds its own copy of that pointer.
    return dynamic_cast<const Action*>(pGameAction.get());
}

}  // namespace

// The protocol handler must not be null, since the request methods call it without a check.
TPreyGameActionHandler::TPreyGameActionHandler(
    std::shared_ptr<marok::prey::TPreyProtocolMessageHandler> pPreyProtocolMessageHandler, QObject* pParent)
    : QObject(pParent)
    , m_pPreyProtocolMessageHandler(std::move(pPreyProtocolMessageHandler))
{
}

TPreyGameActionHandler::~TPreyGameActionHandler() = default;

void TPreyGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    using namespace marok::gameactions;
    // The number selects the case but does not prove the class, so each case calls its method only
    // when the cast succeeds.
    switch (pGameAction->getType()) {
    case PREY_REQUEST_LIST_REROLL_ACTION:
        if (const auto* pAction = preyActionAs<TGameActionPreySystem>(pGameAction))
            handleRequestListRerollGameAction(*pAction);
        break;
    case TGameActionSelectPreyMonsterFromList::TYPE_ID:
        if (const auto* pAction = preyActionAs<TGameActionSelectPreyMonsterFromList>(pGameAction))
            handleSelectMonsterFromListGameAction(*pAction);
        break;
    case PREY_REQUEST_BONUS_REROLL_ACTION:
        if (const auto* pAction = preyActionAs<TGameActionPreySystem>(pGameAction))
            handleRequestBonusRerollGameAction(*pAction);
        break;
    case TGameActionChangeAutoPreyExtendType::TYPE_ID:
        if (const auto* pAction = preyActionAs<TGameActionChangeAutoPreyExtendType>(pGameAction))
            handleRequestChangeAutoPreyExtendTypeGameAction(*pAction);
        break;
    case PREY_FREEZE_AND_SHOW_BESTIARY_ACTION:
        if (const auto* pAction = preyActionAs<TGameActionPreySystem>(pGameAction))
            handleRequestFreezeAndShowBestiaryMonstersGameAction(*pAction);
        break;
    case TGameActionSelectPreyMonsterFromBestiary::TYPE_ID:
        if (const auto* pAction = preyActionAs<TGameActionSelectPreyMonsterFromBestiary>(pGameAction))
            handleSelectPreyMonsterFromBestiaryGameAction(*pAction);
        break;
    default:
        break;
    }
}

void TPreyGameActionHandler::handleRequestListRerollGameAction(const marok::gameactions::TGameActionPreySystem& action)
{
    m_pPreyProtocolMessageHandler->preyListReroll(preyIdOfAction(action));
}

void TPreyGameActionHandler::handleSelectMonsterFromListGameAction(
    const marok::gameactions::TGameActionSelectPreyMonsterFromList& action)
{
    // The action's second value is the chosen entry's position in the slot's list.
    m_pPreyProtocolMessageHandler->preySelectMonsterFromList(preyIdOfAction(action),
                                                             static_cast<quint8>(action.getRaceId()));
}

void TPreyGameActionHandler::handleRequestBonusRerollGameAction(const marok::gameactions::TGameActionPreySystem& action)
{
    m_pPreyProtocolMessageHandler->preyBonusReroll(preyIdOfAction(action));
}

void TPreyGameActionHandler::handleRequestFreezeAndShowBestiaryMonstersGameAction(
    const marok::gameactions::TGameActionPreySystem& action)
{
    m_pPreyProtocolMessageHandler->preyFreezeAndShowBestiary(preyIdOfAction(action));
}

void TPreyGameActionHandler::handleSelectPreyMonsterFromBestiaryGameAction(
    const marok::gameactions::TGameActionSelectPreyMonsterFromBestiary& action)
{
    // Here getRaceId() really is a race id and is sent as one, unlike the choice from the list,
    // where the same getter yields a position.
    m_pPreyProtocolMessageHandler->preySelectBestiaryMonster(preyIdOfAction(action),
                                                             static_cast<TMonsterRaceID>(action.getRaceId()));
}

void TPreyGameActionHandler::handleRequestChangeAutoPreyExtendTypeGameAction(
    const marok::gameactions::TGameActionChangeAutoPreyExtendType& action)
{
    // The raw number is compared before the cast, so a value above LOCK_PREY never becomes an enum
    // value and no message is requested for it.
    if (action.getExtendType() > PREY_HIGHEST_EXTEND_TYPE) {
        qCWarning(lcPreyMessages) << "Ignoring the prey extend type" << action.getExtendType() << "for slot"
                                  << action.getSlot();
        return;
    }
    m_pPreyProtocolMessageHandler->preySetAutoExtendType(preyIdOfAction(action),
                                                         static_cast<EPreyAutomaticExtendType>(action.getExtendType()));
}

}  // namespace marok::prey
