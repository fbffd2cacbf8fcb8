/*
 * Turns game actions into client protocol messages and hands them on through Qt signals. Control
 * enters at handleGameAction, which switches on the action's type id, casts the action to its
 * class and calls the matching method; that method fills one local message and emits it. The mount
 * toggle differs: it publishes a mount or unmount action, and a message follows when that action
 * is passed to handleGameAction. The handler keeps no state beyond its two shared pointers, and
 * setTactics is the one method here that writes to the player data.
 */
#include "game/playergameactionhandler.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "game/playerprotocolconversions.h"
#include "gameactions/combatactions.h"
#include "gameactions/movementactions.h"
#include "gameactions/outfitactions.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameclient_creatures_party.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"

#include <stdexcept>

namespace pb = marok::protobuf::protocol;

namespace marok::game {

namespace {

// Both ids are compared with getType() in handleGameAction. TPlayerProtocolMessageHandler defines
// the same two numbers when it publishes the setting on world entry, so a change here has to be
// made there too. They must also differ from the TYPE_ID values in the switch, because equal case
// labels do not compile.
constexpr int ALLOW_INSPECTION_BY_ALL = 18;
constexpr int DISALLOW_INSPECTION_BY_ALL = 19;

// Four palette colours packed in 32 bits, head in the low byte.
void unpackColours(quint32 packed, pb::OutfitColor& colours)
{
    // Each shift brings one byte down and the mask drops the rest, so 0x04030201 gives head 1,
    // torso 2, legs 3 and detail 4.
    colours.set_head(packed & 0xFF);
    colours.set_torso((packed >> 8) & 0xFF);
    colours.set_legs((packed >> 16) & 0xFF);
    colours.set_detail((packed >> 24) & 0xFF);
}

// Shared by the player, hireling and show-off socket messages. Calling mutable_colors() creates
// the colour part, so it is present in the message even when all four colours are 0.
void fillOutfit(quint32 lookType, quint32 packedColours, quint32 addons, pb::Outfit& outfit)
{
    outfit.set_outfit_id(lookType);
    unpackColours(packedColours, *outfit.mutable_colors());
    outfit.set_addons(addons);
}

void fillCoordinate(const marok::worldmap::TWorldMapCoordinate& coordinate, pb::Coordinate& target)
{
    // The casts change signedness only; socketOf in the protocol message handler applies the
    // reverse cast to coordinates coming from the server.
    target.set_x(static_cast<quint32>(coordinate.x));
    target.set_y(static_cast<quint32>(coordinate.y));
    target.set_z(static_cast<quint32>(coordinate.z));
}

// The protocol's look directions are 0 north .. 3 west; anything else is no direction.
pb::CREATURE_DIRECTION lookDirectionOf(quint32 direction)
{
    // Tested before the cast, so that no number outside the enum gets into a message. The throw
    // also leaves the calling method ahead of its Q_EMIT, so the half-filled message is dropped
    // and nothing is sent.
    if (!pb::CREATURE_DIRECTION_IsValid(static_cast<int>(direction)))
        throw std::runtime_error("unhandled enum value");
    return static_cast<pb::CREATURE_DIRECTION>(direction);
}

// Gives null when the object is not a TAction, even if its type id said so. The result does not
// own the action: it is valid only while the shared pointer held by handleGameAction lives, so the
// called methods must not keep it.
template <typename TAction>
const TAction* castAction(const std::shared_ptr<marok::gameactions::IGameAction>& pAction)
{
    return dynamic_cast<const TAction*>(pAction.get());
}

}  // namespace

// Either storage may be null; toggleMounted and setTactics test their pointer before using it, and
// the other methods need neither.
TPlayerGameActionHandler::TPlayerGameActionHandler(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                                                   std::shared_ptr<marok::game::TPlayerData> pPlayerData,
                                                   QObject* pParent)
    : QObject(pParent)
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TPlayerGameActionHandler::~TPlayerGameActionHandler() = default;

// Only requests the change; the creature's own mounted state is not touched here. The action's
// content is not read, which is why the parameter has no name and may be null.
void TPlayerGameActionHandler::mountPlayer(const marok::gameactions::TGameActionMountPlayer*)
{
    pb::GameclientMessageMount message;
    message.set_mounted(true);
    Q_EMIT sendMount(message);
}

// Uses the same message and signal as mountPlayer; the flag alone tells the two requests apart.
void TPlayerGameActionHandler::unmountPlayer(const marok::gameactions::TGameActionUnmountPlayer*)
{
    pb::GameclientMessageMount message;
    message.set_mounted(false);
    Q_EMIT sendMount(message);
}

void TPlayerGameActionHandler::toggleMounted(const marok::gameactions::TGameActionToggleMounted*)
{
    // A missing storage and a missing player creature both end up as a null pointer, so the single
    // test below covers them.
    const std::shared_ptr<marok::creatures::TCreature> pPlayer = m_pCreatureStorage ? m_pCreatureStorage->getPlayer()
                                                                                    : nullptr;
    if (!pPlayer)
        return;
    // The choice depends on the creature's state at this moment. Two toggles that arrive before
    // that state changes therefore publish the same action twice, not a mount followed by an
    // unmount.
    if (pPlayer->isMounted())
        Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionUnmountPlayer>());
    else
        Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionMountPlayer>());
}

void TPlayerGameActionHandler::requestOutfits(const marok::gameactions::TGameActionRequestOutfitsFromServer* pAction)
{
    // The generated check accepts whatever the enum defines; the second test narrows that to 0..3,
    // so a further enum value would still be refused here.
    if (!pb::GETOUTFIT_IsValid(static_cast<int>(pAction->getPurpose())) || pAction->getPurpose() > 3)
        throw std::runtime_error("unhandled enum value");
    pb::GameclientMessageGetOutfit message;
    message.set_request_type(static_cast<pb::GETOUTFIT>(pAction->getPurpose()));
    // Cut to 16 bits, while the second value is passed on as it is. Both are copied for every
    // purpose.
    message.set_try_on_id(static_cast<quint16>(pAction->getFirstValue()));
    message.set_hireling_id(pAction->getSecondValue());
    Q_EMIT sendGetOutfit(message);
}

void TPlayerGameActionHandler::setPlayerOutfit(const marok::gameactions::TGameActionSetPlayerOutfit* pAction)
{
    const marok::gameactions::TPlayerOutfit outfit = pAction->getOutfit();
    pb::GameclientMessageSetOutfit message;
    // One message type serves three targets: player, hireling and show-off socket. This field is
    // what distinguishes them, so each method that sends a set-outfit message has to set it.
    message.set_outfit_target(pb::SETOUTFIT_PLAYER);
    fillOutfit(outfit.lookType, outfit.lookColours, outfit.addons, *message.mutable_outfit());
    // The reference points into the message, so filling it needs no copy back. Mount and summon
    // are written even when their look types are 0.
    pb::MountAndSummonOutfitData& mount = *message.mutable_mount_data();
    mount.set_mount_id(outfit.mountLookType);
    unpackColours(outfit.mountColours, *mount.mutable_mount_colors());
    mount.set_summon_id(outfit.familiarLookType);
    mount.set_random_mount(outfit.randomMount);
    Q_EMIT sendSetOutfit(message);
}

void TPlayerGameActionHandler::setHirelingOutfit(const marok::gameactions::TGameActionSetHirelingOutfit* pAction)
{
    pb::GameclientMessageSetOutfit message;
    message.set_outfit_target(pb::SETOUTFIT_HIRELING);
    // Builds the addon bits: first only gives 1, second only 2, both 3, none 0.
    const quint32 addons = (pAction->hasFirstAddon() ? 1u : 0u) + 2u * (pAction->hasSecondAddon() ? 1u : 0u);
    fillOutfit(pAction->getLookType(), pAction->getLookColours(), addons, *message.mutable_outfit());
    message.set_hireling_id(pAction->getHirelingId());
    Q_EMIT sendSetOutfit(message);
}

void TPlayerGameActionHandler::setBossConfiguration(const marok::gameactions::TGameActionSetBossConfiguration* pAction)
{
    const marok::gameactions::TBossConfiguration configuration = pAction->getConfiguration();
    pb::GameclientMessageSetBossConfiguration message;
    message.set_boss_race_id(configuration.bossId);
    // The podium, its target and the coordinate are nested parts of the one message; the
    // references write straight into it.
    pb::ShowOffSocketConfiguration& podium = *message.mutable_podium_configuration();
    pb::ShowOffSocketTarget& target = *podium.mutable_target();
    fillCoordinate(configuration.coordinate, *target.mutable_coordinate());
    target.set_stack_position(configuration.stackPosition);
    target.set_type_id(configuration.objectTypeId);
    // Can throw for an unknown direction, which is harmless to the receiver because the message is
    // emitted only at the end.
    podium.set_direction(lookDirectionOf(configuration.lookDirection));
    podium.set_show_socket(configuration.showSocket);
    podium.set_show_outfit(configuration.showOutfit);
    Q_EMIT sendSetBossConfiguration(message);
}

void TPlayerGameActionHandler::setHirelingName(const marok::gameactions::TGameActionSetHirelingName* pAction)
{
    pb::GameclientMessageSetHirelingName message;
    // toStdString() yields UTF-8, the encoding protobuf string fields expect. An empty name is
    // passed on unchanged.
    message.set_name(pAction->getName().toStdString());
    message.set_hireling_id(pAction->getHirelingId());
    message.set_object_id(pAction->getObjectId());
    Q_EMIT sendSetHirelingName(message);
}

// Travels as a set-outfit message, unlike the boss podium, which has a message type of its own.
// The mount goes into the socket data here, not into the mount data that setPlayerOutfit fills.
void TPlayerGameActionHandler::setShowOffSocketConfiguration(
    const marok::gameactions::TGameActionSetShowOffSocketConfiguration* pAction)
{
    pb::GameclientMessageSetOutfit message;
    message.set_outfit_target(pb::SETOUTFIT_SHOW_OFF_SOCKET);
    fillOutfit(pAction->getLookType(), pAction->getLookColours(), pAction->getLookAddons(), *message.mutable_outfit());
    pb::ShowOffSocketData& socket = *message.mutable_show_off_socket_data();
    pb::ShowOffSocketTarget& target = *socket.mutable_target();
    fillCoordinate(pAction->getCoordinate(), *target.mutable_coordinate());
    target.set_type_id(pAction->getObjectTypeId());
    target.set_stack_position(pAction->getObjectData());
    socket.set_mount_id(pAction->getMountLookType());
    unpackColours(pAction->getMountColours(), *socket.mutable_mount_colors());
    socket.set_direction(lookDirectionOf(pAction->getDirection()));
    // The action holds a number where the message holds a flag; anything but 0 counts as shown.
    socket.set_show_socket(pAction->getShowPlatform() != 0);
    Q_EMIT sendSetOutfit(message);
}

void TPlayerGameActionHandler::setTactics(const marok::gameactions::TGameActionSetTactics* pAction)
{
    // Maps everything above 3 to -1, which both range checks refuse. For example 4 becomes -1 and
    // throws, while 0 stays 0 and is refused as an attack mode but accepted as a PvP mode.
    const auto asInt = [](quint32 value) { return value > 3 ? -1 : static_cast<int>(value); };
    const int attackMode = attackModeFromProtocol(asInt(pAction->getAttackMode()));
    const int pvpMode = pvpModeFromProtocol(asInt(pAction->getPvpMode()));
    // Chase and secure mode are not range checked. The player data receives the number itself and
    // the message only whether it is nonzero, so a chase mode of 2 is stored as 2 and sent as
    // true.
    const auto chaseMode = static_cast<quint8>(pAction->getChaseMode());
    const auto secureMode = static_cast<quint8>(pAction->getSecureMode());
    // The local copy is written before the signal, so a directly connected slot already reads the
    // new modes. Without player data the message is still sent.
    if (m_pPlayerData) {
        m_pPlayerData->setCombatMode(attackMode);
        m_pPlayerData->setChaseMode(chaseMode);
        m_pPlayerData->setSecureMode(secureMode);
        m_pPlayerData->setPvpMode(pvpMode);
    }
    pb::GameclientMessageSetTactics message;
    message.set_combat_mode(static_cast<pb::AttackMode>(attackMode));
    message.set_chase_mode(chaseMode != 0);
    message.set_secure_mode_enabled(secureMode != 0);
    message.set_pvp_mode(static_cast<pb::TacticsPvpMode>(pvpMode));
    Q_EMIT sendSetTactics(message);
}

// The setting is not remembered here; it exists only as the command in the message.
void TPlayerGameActionHandler::allowInspectionByAll()
{
    pb::GameclientMessageInspectPlayer message;
    message.set_command(pb::INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL);
    Q_EMIT sendInspectPlayer(message);
}

// The reverse of allowInspectionByAll is a command of its own, not a flag on the same command.
void TPlayerGameActionHandler::disallowInspectionByAll()
{
    pb::GameclientMessageInspectPlayer message;
    message.set_command(pb::INSPECT_PLAYER_COMMAND_UNSET_ALLOW_ALL);
    Q_EMIT sendInspectPlayer(message);
}

// Taking the shared pointer by value keeps the action alive until the called method returns, also
// when a slot drops its own reference meanwhile. Exceptions thrown for unknown enum values are not
// caught here.
void TPlayerGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    using namespace marok::gameactions;
    switch (pGameAction->getType()) {
    // These two kinds need nothing but their id, so there is no cast and no payload to check.
    case ALLOW_INSPECTION_BY_ALL:
        allowInspectionByAll();
        break;
    case DISALLOW_INSPECTION_BY_ALL:
        disallowInspectionByAll();
        break;
    // The three mount cases pass the cast result on without a test because the methods here ignore
    // it. An override that reads the action has to allow for null.
    case TGameActionMountPlayer::TYPE_ID:
        mountPlayer(castAction<TGameActionMountPlayer>(pGameAction));
        break;
    case TGameActionUnmountPlayer::TYPE_ID:
        unmountPlayer(castAction<TGameActionUnmountPlayer>(pGameAction));
        break;
    case TGameActionToggleMounted::TYPE_ID:
        toggleMounted(castAction<TGameActionToggleMounted>(pGameAction));
        break;
    case TGameActionRequestOutfitsFromServer::TYPE_ID:
        // From here on the methods dereference the action, so the cast is tested first; an object
        // whose class does not fit its type id is dropped without a message.
        if (const auto* pAction = castAction<TGameActionRequestOutfitsFromServer>(pGameAction))
            requestOutfits(pAction);
        break;
    case TGameActionSetPlayerOutfit::TYPE_ID:
        if (const auto* pAction = castAction<TGameActionSetPlayerOutfit>(pGameAction))
            setPlayerOutfit(pAction);
        break;
    case TGameActionSetHirelingOutfit::TYPE_ID:
        if (const auto* pAction = castAction<TGameActionSetHirelingOutfit>(pGameAction))
            setHirelingOutfit(pAction);
        break;
    case TGameActionSetHirelingName::TYPE_ID:
        if (const auto* pAction = castAction<TGameActionSetHirelingName>(pGameAction))
            setHirelingName(pAction);
        break;
    case TGameActionSetShowOffSocketConfiguration::TYPE_ID:
        if (const auto* pAction = castAction<TGameActionSetShowOffSocketConfiguration>(pGameAction))
            setShowOffSocketConfiguration(pAction);
        break;
    case TGameActionSetTactics::TYPE_ID:
        if (const auto* pAction = castAction<TGameActionSetTactics>(pGameAction))
            setTactics(pAction);
        break;
    case TGameActionSetBossConfiguration::TYPE_ID:
        if (const auto* pAction = castAction<TGameActionSetBossConfiguration>(pGameAction))
            setBossConfiguration(pAction);
        break;
    default:
        break;
    }
}

}  // namespace marok::game
