/*
 * Turns game actions about creatures into client messages, changes to the creature storage and
 * follow-up actions. handleGameAction switches on the action's integer type; simple requests
 * become one message with the creature's id, while stopping, greeting, highlighting and tutorial
 * markers go to private helpers. Attack, follow and highlight state lives in the shared storage,
 * which is updated before the matching signal is emitted. Actions that need more context, such as
 * using an object on the current target, are resolved against the storage and published again as a
 * more specific action.
 */
#include "creatures/creaturesgameactionhandler.h"

#include "appearances/creatureplaceholderappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "creatures/iworldmaphighlight.h"
#include "gameactions/combatactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/messageactions.h"
#include "gameactions/objectactions.h"
#include "gameactions/tutorialactions.h"
#include "protobuf/protocol/gameclient_creatures_party.pb.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "shared/product/marokclipboardhelper.h"

#include <QColor>

#include <cstdlib>

namespace marok::creatures {

namespace {

using namespace marok::protobuf::protocol;

// These numbers are compared with getType(), so they must equal the types the actions carry. Kinds
// whose class is cast to by name in the switch mostly use that class's TYPE_ID instead; two equal
// values among the cases would not compile.
constexpr int USE_ON_TARGET = 6;
constexpr int USE_ON_YOURSELF = 7;
constexpr int LOOK_AT_CREATURE = 10;
constexpr int ATTACK = 33;
constexpr int STOP_ATTACKING = 34;
constexpr int FOLLOW = 35;
constexpr int STOP_FOLLOWING = 36;
constexpr int HIGHLIGHT = 37;
constexpr int COPY_NAME = 38;
constexpr int JOIN_AGGRESSION = 109;
constexpr int INVITE_TO_PARTY = 110;
constexpr int JOIN_PARTY = 111;
constexpr int REVOKE_INVITATION = 112;
constexpr int PASS_LEADERSHIP = 113;
constexpr int LEAVE_PARTY = 114;
constexpr int STOP_PLAYER = 192;
// The greeting reaches NPCs at most this many fields away on the same floor.
constexpr int GREET_RANGE = 3;

// The message type appears only in the return type, so the caller has to name it:
// withCreatureId<GameclientMessageGreet>(npcId).
template <typename TMessage>
TMessage withCreatureId(quint32 id)
{
    TMessage message;
    message.set_creature_id(id);
    return message;
}

// Attack and follow carry the id in both fields. Id 0 in both is what the stop methods send.
template <typename TMessage>
TMessage withBothIds(quint32 id)
{
    TMessage message;
    message.set_creature_id(id);
    message.set_second_creature_id(id);
    return message;
}

// Gives 0 for an action that is not a TGameActionCreature. It runs for every action before the
// switch, so cases that read their data from another class must not rely on it.
quint32 creatureIdOf(const marok::gameactions::IGameAction& action)
{
    const auto* pCreatureAction = dynamic_cast<const marok::gameactions::TGameActionCreature*>(&action);
    return pCreatureAction ? pCreatureAction->getCreatureId() : 0;
}

}  // namespace

// Only the storage is needed for actions to be handled at all. The clipboard, the map highlight
// and the options may be null; each is checked where it is used.
TCreaturesGameActionHandler::TCreaturesGameActionHandler(
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::shared::TMarokClipboardHelper> pMarokClipboardHelper,
    std::shared_ptr<IWorldMapHighlight> pWorldMapHighlight,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, QObject* pParent)
    : QObject(pParent)
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pMarokClipboardHelper(std::move(pMarokClipboardHelper))
    , m_pWorldMapHighlight(std::move(pWorldMapHighlight))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TCreaturesGameActionHandler::~TCreaturesGameActionHandler() = default;

void TCreaturesGameActionHandler::setLocalChatChannelAction(std::shared_ptr<marok::gameactions::IGameAction> pAction)
{
    m_pLocalChatChannelAction = std::move(pAction);
}

// The check for the storage here also covers the private helpers, which use it unchecked and are
// called only from this switch.
void TCreaturesGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction || !m_pCreatureStorage)
        return;
    const int type = pGameAction->getType();
    const quint32 id = creatureIdOf(*pGameAction);
    switch (type) {
    case HIGHLIGHT:
        highlightCreature(id);
        break;
    case FOLLOW:
        // The target is stored first, so a directly connected slot of sendFollow already finds the
        // new one. There is no comparison with the old target: following the same creature twice
        // sends two messages.
        m_pCreatureStorage->setFollowTarget(id);
        Q_EMIT sendFollow(withBothIds<GameclientMessageFollow>(id));
        break;
    case STOP_FOLLOWING:
        stopFollowing();
        break;
    case ATTACK:
        m_pCreatureStorage->setAttackTarget(id);
        Q_EMIT sendAttack(withBothIds<GameclientMessageAttack>(id));
        break;
    case STOP_ATTACKING:
        stopAttacking();
        break;
    case STOP_PLAYER:
        // Sends up to two messages, attack before follow, and none when neither target is set.
        stopAttacking();
        stopFollowing();
        break;
    case COPY_NAME:
        // An id the storage does not know leaves the clipboard as it was.
        if (const auto pCreature = m_pCreatureStorage->getCreature(id); pCreature && m_pMarokClipboardHelper)
            m_pMarokClipboardHelper->setText(pCreature->getName());
        break;
    case LOOK_AT_CREATURE:
        Q_EMIT sendLookAtCreature(withCreatureId<GameclientMessageLookAtCreature>(id));
        break;
    case 13:
    case 14:
    case 15:
    case 16:
    case 17: {
        GameclientMessageInspectPlayer message;
        message.set_player_id(id);
        // Type 16 has no branch of its own and takes the final INSPECT value. A further type added
        // to this group would also become INSPECT unless it gets its own branch.
        const INSPECT_PLAYER_COMMAND command = type == 13 ? INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT
            : type == 14                                  ? INSPECT_PLAYER_COMMAND_ASK_TO_INSPECT
            : type == 15                                  ? INSPECT_PLAYER_COMMAND_ALLOW_TO_INSPECT
            : type == 17                                  ? INSPECT_PLAYER_COMMAND_REVOKE_INVITATION
                                                          : INSPECT_PLAYER_COMMAND_INSPECT;
        message.set_command(command);
        Q_EMIT sendInspectPlayer(message);
        break;
    }
    case USE_ON_TARGET:
        if (const auto pUse = std::dynamic_pointer_cast<marok::gameactions::TGameActionUseOnTarget>(pGameAction)) {
            // With attack target 500 the object is used on creature 500; with 0 the action becomes
            // a plain use-with. The two constructors take location and object in opposite order.
            const quint32 attackTarget = m_pCreatureStorage->getAttackTargetId();
            if (attackTarget != 0)
                Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionUseOnCreature>(
                    pUse->getLocation(), pUse->getObject(), int(attackTarget)));
            else
                Q_EMIT publishGameAction(
                    std::make_shared<marok::gameactions::TGameActionUseWith>(pUse->getObject(), pUse->getLocation()));
        }
        break;
    case USE_ON_YOURSELF:
        // Player id 0 counts as no player, and the action is then dropped without a substitute.
        if (const auto pUse = std::dynamic_pointer_cast<marok::gameactions::TGameActionUseOnYourself>(pGameAction);
            pUse && m_pCreatureStorage->getPlayerId() != 0)
            Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionUseOnCreature>(
                pUse->getLocation(), pUse->getObject(), int(m_pCreatureStorage->getPlayerId())));
        break;
    case INVITE_TO_PARTY:
        Q_EMIT sendInviteToParty(withCreatureId<GameclientMessageInviteToParty>(id));
        break;
    case JOIN_PARTY:
        Q_EMIT sendJoinParty(withCreatureId<GameclientMessageJoinParty>(id));
        break;
    case REVOKE_INVITATION:
        Q_EMIT sendRevokeInvitation(withCreatureId<GameclientMessageRevokeInvitation>(id));
        break;
    case PASS_LEADERSHIP:
        Q_EMIT sendPassLeadership(withCreatureId<GameclientMessagePassLeadership>(id));
        break;
    case LEAVE_PARTY:
        Q_EMIT sendLeaveParty(GameclientMessageLeaveParty());
        break;
    case marok::gameactions::TGameActionSetSharedExperience::TYPE_ID:
        if (const auto pShare = std::dynamic_pointer_cast<marok::gameactions::TGameActionSetSharedExperience>(
                pGameAction)) {
            GameclientMessageShareExperience message;
            message.set_enabled(pShare->getEnabled() != 0);
            Q_EMIT sendShareExperience(message);
        }
        break;
    case marok::gameactions::TGameActionStartTalkingToNPC::TYPE_ID:
        // The id comes from the talk action itself, not from the one read at the top.
        if (const auto pTalk = std::dynamic_pointer_cast<marok::gameactions::TGameActionStartTalkingToNPC>(pGameAction))
            startTalkingToNpc(pTalk->getCreatureId());
        break;
    case JOIN_AGGRESSION:
        Q_EMIT sendJoinAggression(withCreatureId<GameclientMessageJoinAggression>(id));
        break;
    case marok::gameactions::TGameActionAddGUITutorialMarker::TYPE_ID:
        placeTutorialMarkerAtCreature(pGameAction);
        break;
    default:
        break;
    }
}

void TCreaturesGameActionHandler::stopFollowing()
{
    if (m_pCreatureStorage->getFollowTargetId() == 0)
        return;
    // Cleared before the signal, so a slot that calls back into a stop finds no target and sends
    // nothing more.
    m_pCreatureStorage->setFollowTarget(0);
    Q_EMIT sendFollow(withBothIds<GameclientMessageFollow>(0));
}

void TCreaturesGameActionHandler::stopAttacking()
{
    if (m_pCreatureStorage->getAttackTargetId() == 0)
        return;
    m_pCreatureStorage->setAttackTarget(0);
    Q_EMIT sendAttack(withBothIds<GameclientMessageAttack>(0));
}

void TCreaturesGameActionHandler::startTalkingToNpc(quint32 npcId)
{
    const auto pPlayer = m_pCreatureStorage->getPlayer();
    // Without a player the lookup is skipped and the result is null, so one check covers both a
    // missing player and an unknown NPC.
    const auto pNpc = pPlayer ? m_pCreatureStorage->getCreature(npcId) : nullptr;
    if (!pNpc)
        return;
    const auto from = pPlayer->getPosition();
    const auto to = pNpc->getPosition();
    // The range is a square, not a circle. From (100, 100, 7) an NPC at (103, 97, 7) is greeted,
    // while (104, 100, 7) and (100, 100, 6) are too far; then only the status line is published
    // and no greeting is sent.
    if (std::abs(to.x - from.x) > GREET_RANGE || std::abs(to.y - from.y) > GREET_RANGE || to.z != from.z) {
        Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionSetStatusLine>(
            qtTrId("you_are_too_far_away"), QColor(240, 240, 240)));
        return;
    }
    if (m_pLocalChatChannelAction)
        Q_EMIT publishGameAction(m_pLocalChatChannelAction);
    Q_EMIT sendGreet(withCreatureId<GameclientMessageGreet>(npcId));
}

void TCreaturesGameActionHandler::highlightCreature(quint32 id)
{
    // The storage keeps the id even when the option is off or there is no map highlight.
    m_pCreatureStorage->setHighlightedCreature(id);
    if (!m_pWorldMapHighlight)
        return;
    const auto pCreature = m_pCreatureStorage->getCreature(id);
    // The option is read on each highlight action, so a change shows at the next one. An unknown
    // id or a disabled option passes null below, which replaces the previously highlighted
    // instance.
    const bool highlight = pCreature && m_pClientOptions
        && m_pClientOptions->getBoolOption(marok::config::EClientOption::MouseHighlightTarget);
    m_pWorldMapHighlight->setHighlightedInstance(highlight ? pCreature->getPlaceholderInstance() : nullptr);
}

void TCreaturesGameActionHandler::placeTutorialMarkerAtCreature(
    const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction)
{
    using marok::gameactions::IGameActionContext;
    const auto pMarker = std::dynamic_pointer_cast<marok::gameactions::TGameActionAddGUITutorialMarker>(pGameAction);
    // The marker published below has the same TYPE_ID and may come back to this handler. Its
    // location must then report a type other than WorldMap, or it would be published again without
    // end.
    if (!pMarker || !pMarker->getLocation() || pMarker->getLocation()->getType() != IGameActionContext::WorldMap)
        return;
    const auto pObject = std::dynamic_pointer_cast<marok::gameactions::TObjectCreatureGameActionContext>(
        pMarker->getObject());
    // An object that is not a creature context ends up as a null creature, so the next check
    // covers it too. The placeholder is only tested for presence; the marker uses the creature's
    // position.
    const auto pCreature = pObject ? m_pCreatureStorage->getCreature(pObject->creatureId()) : nullptr;
    if (!pCreature || !pCreature->getPlaceholderInstance())
        return;
    // Actions are shared by every handler and never change: the marker with the creature's field
    // is a new action.
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionAddGUITutorialMarker>(
        std::make_shared<marok::gameactions::TLocationWorldMapCoordinateContext>(pCreature->getPosition()), pObject,
        pMarker->getMarkerId()));
}

}  // namespace marok::creatures
