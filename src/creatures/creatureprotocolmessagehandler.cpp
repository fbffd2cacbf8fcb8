/*
 * Turns the server's creature messages into changes to the creature storage, the creatures and the
 * world map. Most handlers hand their creature record to one shared path, which looks up or
 * creates the creature and then applies the fields present in the record. Moves go to the map
 * first and then start the walking movement, while marks, target clearing and the player's id are
 * handled directly. An unknown creature is logged and skipped by updates and marks, but makes a
 * move throw.
 */
#include "creatures/creatureprotocolmessagehandler.h"

#include "protocol/protobufobjectpositionhelper.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "creatures/creatureworldmap.h"
#include "minimap/minimaptilestorage.h"
#include "protobuf/protocol/gameserver_creature_stash.pb.h"
#include "protobuf/protocol/gameserver_creature_updates.pb.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_movement_floors.pb.h"
#include "protobuf/protocol/gameserver_worldmap.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"
#include "shared/clock/clockservice.h"
#include "shared/colors/colorpalette.h"

#include <QLoggingCategory>
#include <QString>

#include <stdexcept>

namespace marok::creatures {

namespace {

Q_LOGGING_CATEGORY(lcCreatureHandler, "marok.creatures.protocol")

using marok::protobuf::protocol::CreatureData;

// A mark colour equal to this removes the frame instead of colouring it.
constexpr quint32 NO_PVP_FRAME = 255;
// A mark type other than these two is ignored without a log line.
constexpr quint32 MARK_TEMPORARY = 1;
constexpr quint32 MARK_PVP_FRAME = 2;

// Clamped because a plain cast would wrap: 256 would become 0, where this gives 255. Values from
// 101 to 255 pass through unchanged, so the result is not limited to 100.
quint8 percent(quint32 value)
{
    return quint8(std::min<quint32>(value, 0xFF));
}

// The client's vocation for a protocol one: 0..4 are the same.
bool clientVocation(int protocolVocation, quint8& vocation)
{
    // On false the output is left untouched, so the caller must not use it; the creature then
    // keeps the vocation it had.
    if (protocolVocation < 0 || protocolVocation > 4)
        return false;
    vocation = quint8(protocolVocation);
    return true;
}

// The client's icon codes are the protocol's values that its enumerations name.
bool clientPlayerIcon(int protocolIcon, quint8& code)
{
    // The generated check accepts just the numbers the enumeration defines, and the output is
    // written only after it passes.
    if (!marok::protobuf::protocol::Playericon_IsValid(protocolIcon))
        return false;
    code = quint8(protocolIcon);
    return true;
}

bool clientCreatureIcon(int protocolIcon, quint8& code)
{
    if (!marok::protobuf::protocol::Creatureicon_IsValid(protocolIcon))
        return false;
    code = quint8(protocolIcon);
    return true;
}

// Logging is all that happens for an unknown value: the caller carries on with the rest of the
// record, so one new enum value does not cost the creature its other updates.
void warnUnhandled(const char* field, quint32 creatureId, int value)
{
    qCWarning(lcCreatureHandler).noquote()
        << QStringLiteral("unhandled enum value %1 in %2 of creature %3").arg(value).arg(field).arg(creatureId);
}

}  // namespace

// The world map and the creature storage must be given, as the handlers use them directly. The
// appearance factory and the clock may be null: outfits and mounts are then not built, and
// temporary marks get the timestamp 0.
TCreatureProtocolMessageHandler::TCreatureProtocolMessageHandler(
    std::shared_ptr<ICreatureWorldMap> pWorldMapStorage, std::shared_ptr<TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TCreatureProtocolMessageHandler::~TCreatureProtocolMessageHandler() = default;

// Until this is called with a storage, moves are still carried out but no minimap field is told of
// them.
void TCreatureProtocolMessageHandler::setMinimapTileStorage(
    std::shared_ptr<marok::minimap::TMinimapTileStorage> pMinimapTileStorage)
{
    m_pMinimapTileStorage = std::move(pMinimapTileStorage);
}

// Applies the fields that are present and leaves the others as they were, so the same code serves
// a full record of a new creature and a small update of a known one. The order matters in two
// places: the creature type is set before the icons, and the direction before the outfit and the
// mount. The pointer must not be null.
void TCreatureProtocolMessageHandler::updateCreatureFromProtobuf(const std::shared_ptr<TCreature>& pCreature,
                                                                 const CreatureData& Data)
{
    TCreature& creature = *pCreature;
    if (Data.has_name())
        creature.setName(QString::fromStdString(Data.name()));
    if (Data.has_health_percent())
        creature.setHealthPercent(percent(Data.health_percent()));
    if (Data.has_mana_percent())
        creature.setManaPercent(percent(Data.mana_percent()));
    if (Data.has_direction())
        creature.setDirection(quint8(Data.direction()));
    if (Data.has_light_intensity() || Data.has_light_color()) {
        // Starts from the present light, so that a record with just an intensity keeps the colour,
        // and the other way round.
        TCreatureLight light = creature.getLight();
        if (Data.has_light_intensity())
            light.intensity = quint8(std::min<quint32>(Data.light_intensity(), 0xFF));
        if (Data.has_light_color())
            light.color = marok::shared::colorFromEightBitCode(quint8(std::min<quint32>(Data.light_color(), 0xFF)));
        creature.setLight(light);
    }
    // Clamped to the 16-bit range: 70000 becomes 65535 rather than wrapping to 4464.
    if (Data.has_speed())
        creature.setSpeed(quint16(std::min<quint32>(Data.speed(), 0xFFFF)));
    if (Data.has_player_killer_flag())
        creature.setPlayerKillerFlag(quint8(Data.player_killer_flag()));
    if (Data.has_party_flag())
        creature.setPartyFlag(quint8(Data.party_flag()));
    if (Data.has_inspection_state())
        creature.setInspectionState(quint8(Data.inspection_state()));
    if (Data.has_guild_flag())
        creature.setGuildFlag(quint8(Data.guild_flag()));
    // Has to come before the icons below, which ask the creature whether it is of a player type.
    if (Data.has_creature_type())
        creature.setCreatureType(quint8(Data.creature_type()));
    if (Data.has_summoner_id())
        creature.setMasterId(Data.summoner_id());
    if (Data.has_npc_speech_flag())
        creature.setSpeechCategory(quint8(Data.npc_speech_flag()));
    if (Data.has_unpassable())
        creature.setUnpassable(Data.unpassable());
    // The comparison uses the full value, before the clamp to a byte for the colour lookup.
    if (Data.has_mark_color()) {
        if (Data.mark_color() == NO_PVP_FRAME)
            creature.clearPvpFrame();
        else
            creature.setPvpFrameColor(
                marok::shared::colorFromEightBitCode(quint8(std::min<quint32>(Data.mark_color(), 0xFF))));
    }
    if (Data.has_in_shared_experience_distance())
        creature.setShowsStatus(Data.in_shared_experience_distance());
    if (Data.has_vocation()) {
        quint8 vocation = 0;
        if (clientVocation(Data.vocation(), vocation))
            creature.setVocation(vocation);
        else
            warnUnhandled("vocation", creature.getId(), Data.vocation());
    }
    // The presence of this field, not the length of the list, decides: present with an empty list
    // it removes all the icons, absent it keeps the old ones. The list replaces the icons and is
    // not added to them.
    if (Data.has_other_icons_included()) {
        creature.clearIcons();
        for (const auto& entry : Data.other_icons()) {
            const quint16 count = quint16(std::min<quint32>(entry.count(), 0xFFFF));
            quint8 code = 0;
            // A creature icon is taken first, but not for a player type; there the entry falls
            // through to its player icon, and without one it adds nothing. A creature icon with an
            // unknown value is logged and not replaced by the entry's player icon.
            if (entry.has_creature_icon() && !creature.isPlayerType()) {
                if (clientCreatureIcon(entry.creature_icon(), code))
                    creature.addIcon({TCreatureOtherIcon::CREATURE_ICON, code, count});
                else
                    warnUnhandled("creature icon", creature.getId(), entry.creature_icon());
            } else if (entry.has_player_icon()) {
                if (clientPlayerIcon(entry.player_icon(), code))
                    creature.addIcon({TCreatureOtherIcon::PLAYER_ICON, code, count});
                else
                    warnUnhandled("player icon", creature.getId(), entry.player_icon());
            }
        }
    }
    // Both build their instances with the creature's current direction, so they run after the
    // record's direction has been applied.
    updateOutfitFromProtobuf(pCreature, Data);
    updateMountFromProtobuf(pCreature, Data);
}

void TCreatureProtocolMessageHandler::updateOutfitFromProtobuf(const std::shared_ptr<TCreature>& pCreature,
                                                               const CreatureData& Data)
{
    if (!Data.has_outfit() || !m_pAppearanceInstanceFactory)
        return;
    // When the factory returns nothing, the creature keeps its previous outfit.
    if (auto pOutfit = m_pAppearanceInstanceFactory->createFromOutfitMessage(Data.outfit(), pCreature->getDirection()))
        pCreature->setOutfitInstance(pOutfit);
}

// Tells three cases apart: no mount field leaves the riding state alone, an outfit id of 0
// dismounts, and another id mounts the creature if an instance can be made.
void TCreatureProtocolMessageHandler::updateMountFromProtobuf(const std::shared_ptr<TCreature>& pCreature,
                                                              const CreatureData& Data)
{
    if (!Data.has_mount_outfit())
        return;
    if (Data.mount_outfit().outfit_id() == 0) {
        pCreature->setMounted(false);
        return;
    }
    // A missing factory yields null and so ends the same way as a mount that cannot be made.
    const auto pMount = m_pAppearanceInstanceFactory
        ? m_pAppearanceInstanceFactory->createFromOutfitMessage(Data.mount_outfit(), pCreature->getDirection())
        : nullptr;
    // A mount the appearances lack leaves the creature as it was: there is nothing to ride.
    if (!pMount)
        return;
    // The instance is set before the flag, so the creature is not marked as mounted while it still
    // holds an earlier mount.
    pCreature->setMountInstance(pMount);
    pCreature->setMounted(true);
}

// The two ids in the record tell an update from a new creature. With id 7 and replaced id 7 the
// stored creature 7 is updated; with id 7 and replaced id 3, creature 3 is removed and creature 7
// is created.
void TCreatureProtocolMessageHandler::updateOrCreateCreatureFromProtobuf(const CreatureData& Data)
{
    const quint32 id = Data.creature_id();
    const quint32 known = Data.replaced_creature_id();
    std::shared_ptr<TCreature> pCreature;
    const bool isNew = id != known;
    if (!isNew) {
        pCreature = m_pCreatureStorage->getCreature(id);
        if (!pCreature) {
            qCWarning(lcCreatureHandler).noquote()
                << QStringLiteral("updateOrCreateCreatureFromProtobuf: no creature with id %1 found").arg(id);
            // The whole record is dropped, as it may hold just a few changed fields and not enough
            // to build a creature from.
            return;
        }
    } else {
        // The replaced creature goes before the new one is created, so the two are not in the
        // storage together.
        m_pCreatureStorage->removeCreature(known);
        pCreature = m_pCreatureStorage->createCreature(id);
    }
    updateCreatureFromProtobuf(pCreature, Data);
    if (!isNew)
        return;
    // Just new creatures get this far. The record has been applied by now, so the player is
    // announced with its data in place.
    pCreature->renewSequenceNumber();
    if (pCreature->isPlayer())
        m_pCreatureStorage->announcePlayer(pCreature);
}

// Handles two forms of move. Without a creature id the thing is found by its field and stack
// position; with one, the creature is looked up by id and its own position serves as the start, so
// the message's start position is not read.
void TCreatureProtocolMessageHandler::handleMoveCreatureMessage(
    const marok::protobuf::protocol::GameserverMessageMoveCreature& Message)
{
    const marok::worldmap::TWorldMapCoordinate to = marok::protocol::coordinateFromProtobuf(Message.to_position());
    if (!Message.has_creature_id()) {
        const marok::worldmap::TWorldMapCoordinate from = marok::protocol::coordinateFromProtobuf(
            Message.from_position());
        // The stack position is clamped to a byte, so a larger number cannot wrap round to a low
        // position and move another thing.
        m_pWorldMapStorage->moveThing(from, quint8(std::min<quint32>(Message.from_stack_position(), 0xFF)), to);
        if (m_pMinimapTileStorage) {
            m_pMinimapTileStorage->onWorldMapFieldChanged(from);
            m_pMinimapTileStorage->onWorldMapFieldChanged(to);
        }
        return;
    }
    const std::shared_ptr<TCreature> pCreature = m_pCreatureStorage->getCreature(Message.creature_id());
    // Unlike the record updates, a move for an unknown creature throws, and it does so before the
    // map is changed.
    if (!pCreature)
        throw std::runtime_error(
            QStringLiteral("no creature with id %1 found").arg(Message.creature_id()).toStdString());
    const auto pPlaceholder = pCreature->getPlaceholderInstance();
    if (!pPlaceholder)
        throw std::runtime_error("creature has no CreaturePlaceholderAppearanceInstance");
    // Copied before the move, because the comparison and the minimap calls below need the field
    // that was left.
    const marok::worldmap::TWorldMapCoordinate from = pCreature->getPosition();
    // The start's elevation is read before the placeholder moves and the destination's after it;
    // swapping these steps would read the fields in a different state.
    const quint8 fromElevation = m_pWorldMapStorage->getElevation(from);
    m_pWorldMapStorage->moveCreaturePlaceholder(pPlaceholder, to);
    const quint8 toElevation = m_pWorldMapStorage->getElevation(to);
    // A move onto the field the creature stands on already confirms the step the client showed
    // before the server (the player's own): the step under way goes on to its end, where a new
    // movement of no direction would end it at once and the world would jump to the field.
    if (from != to)
        m_pWorldMapStorage->startCreatureMovement(*pCreature, from, to, fromElevation, toElevation);
    if (m_pMinimapTileStorage) {
        // Both fields are reported even when the creature stayed where it was; the same field is
        // then reported twice.
        m_pMinimapTileStorage->onWorldMapFieldChanged(from);
        m_pMinimapTileStorage->onWorldMapFieldChanged(to);
    }
}

void TCreatureProtocolMessageHandler::handleLoginSuccessMessage(
    const marok::protobuf::protocol::GameserverMessageLoginSuccess& Message)
{
    m_pCreatureStorage->setPlayerId(Message.player_creature_id());
}

// A session dump names its player as a login does, so both set the same id in the storage.
void TCreatureProtocolMessageHandler::handleSessionDumpStartMessage(
    const marok::protobuf::protocol::GameserverMessageSessionDumpStart& Message)
{
    m_pCreatureStorage->setPlayerId(Message.player_creature_id());
}

// Like the other handlers that carry a creature record, this one follows the replaced id: equal
// ids update a known creature, different ones create a new one.
void TCreatureProtocolMessageHandler::handleCreatureUpdateMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureUpdate& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureOutfitMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureOutfit& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

// The kind of message does not limit what is applied: a speed in this record would be set as well
// as the health.
void TCreatureProtocolMessageHandler::handleCreatureHealthMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureHealth& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureSpeedMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureSpeed& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureSkullMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureSkull& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreaturePartyMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureParty& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleInspectionStateMessage(
    const marok::protobuf::protocol::GameserverMessageInspectionState& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureUnpassMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureUnpass& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

// Names its creature by a plain id and has no replaced id, so it cannot create a creature.
void TCreatureProtocolMessageHandler::handleCreatureMarksMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureMarks& Message)
{
    const std::shared_ptr<TCreature> pCreature = m_pCreatureStorage->getCreature(Message.creature_id());
    if (!pCreature) {
        qCWarning(lcCreatureHandler).noquote()
            << QStringLiteral("handleCreatureMarksMessage: no creature with id %1 found").arg(Message.creature_id());
        return;
    }
    const quint32 code = Message.mark_color();
    // Looked up once for both mark types; when the frame is being cleared the colour goes unused.
    const QColor color = marok::shared::colorFromEightBitCode(quint8(std::min<quint32>(code, 0xFF)));
    if (Message.mark_type() == MARK_PVP_FRAME) {
        if (code == NO_PVP_FRAME)
            pCreature->clearPvpFrame();
        else
            pCreature->setPvpFrameColor(color);
    } else if (Message.mark_type() == MARK_TEMPORARY) {
        // A temporary mark is given the time at which it was shown, while a PvP frame is set
        // without one.
        pCreature->showTemporaryMark(color, m_pClockService ? m_pClockService->currentTimestampMilliseconds() : 0);
    }
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureData& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureLightMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureLight& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

// The id is compared with the current targets, so a message about a creature that is no longer the
// target changes nothing. The attack target is checked first; were the same creature also
// followed, the follow target would stay.
void TCreatureProtocolMessageHandler::handleClearTargetMessage(
    const marok::protobuf::protocol::GameserverMessageClearTarget& Message)
{
    const quint32 id = Message.creature_id();
    if (id == m_pCreatureStorage->getAttackTargetId())
        m_pCreatureStorage->setAttackTarget(0);
    else if (id == m_pCreatureStorage->getFollowTargetId())
        m_pCreatureStorage->setFollowTarget(0);
}

}  // namespace marok::creatures
