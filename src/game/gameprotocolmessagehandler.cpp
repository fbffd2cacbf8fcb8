/*
 * Translates server messages about the session into the client's own enums and data structures and
 * announces them through signals, so listeners need not know the protocol types. The conversion
 * functions at the top reject values they have no case for, and the handlers below call them while
 * emitting or collecting. The flag m_autoEnterWorld ties three methods together: a death clears
 * it, a pending state reads it, and sending the enter-world message sets it again. Timing values
 * and spell modifications go directly to the speed calculator and the spell storage instead of
 * through signals.
 */
#include "game/gameprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/outfitappearanceinstance.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "game/inspectobjectdatafromprotocol.h"
#include "game/spellinfostorage.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_teamfinder_skillgrid.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protocol/gameactioncontexthelper.h"

#include <stdexcept>

namespace marok::game {

using namespace marok::protobuf::protocol;

namespace {

// Bound between a regular and an unfair death: a factor of 100 gives a regular death, 99 an unfair
// one that carries 99 along.
constexpr quint32 FAIR_FIGHT = 100;

// A value without a case leaves the switch and reaches the throw. This one throws
// std::invalid_argument, a logic_error, so a handler that catches std::runtime_error for the other
// conversions does not catch it.
EWorldType convertWorldType(PVP_TYPE worldType)
{
    switch (worldType) {
    case OPEN_PVP:
        return WorldTypeOpenPvP;
    case OPTIONAL_PVP:
        return WorldTypeOptionalPvp;
    case HARDCORE_PVP:
        return WorldTypeHardcorePvP;
    case RETRO_OPEN_PVP:
        return WorldTypeRetroOpenPvP;
    case RETRO_HARDCORE_PVP:
        return WorldTypeRetroHardcorePvP;
    }
    throw std::invalid_argument("invalid protocol world type enum value");
}

// The exception text carries the raw number, so an unknown value can be identified from the
// message alone.
EWorldTournamentType convertWorldTournamentType(WorldTournamentType tournamentType)
{
    switch (tournamentType) {
    case NO_TOURNAMENT_WORLD:
        return WorldTournamentTypeNone;
    case TOURNAMENT_REGULAR:
        return WorldTournamentTypeRegular;
    case TOURNAMENT_RESTRICTED_STORE:
        return WorldTournamentTypeRestrictedStore;
    }
    throw std::runtime_error(
        QStringLiteral("EWorldTournamentType %1 couldn't be converted").arg(int(tournamentType)).toStdString());
}

ESessionEndInformation convertSessionEndInformation(SessionEndInformation reason)
{
    switch (reason) {
    case SESSION_END_INFORMATION_CONFIRM_QUIT_GAME:
        return SessionEndInformationConfirmQuitGame;
    case SESSION_END_INFORMATION_OFFLINE_TRAINING:
        return SessionEndInformationOfflineTraining;
    case SESSION_END_INFORMATION_TAKEOVER:
        return SessionEndInformationTakeover;
    case SESSION_END_INFORMATION_CHARACTER_DEAD_TIMEOUT:
        return SessionEndInformationCharacterDeadTimeout;
    case SESSION_END_INFORMATION_CHARACTER_TRADE:
        return SessionEndInformationCharacterTrade;
    case SESSION_END_INFORMATION_OTHER:
        return SessionEndInformationOther;
    case SESSION_END_INFORMATION_REJECTQUITGAME:
        return SessionEndInformationRejectQuitGame;
    }
    throw std::runtime_error("unhandled enum value");
}

// Runs while the modifications are still being collected, so a throw here leaves the spell storage
// untouched.
ESpellModification convertSpellModification(SPELL_MODIFICATION kind)
{
    switch (kind) {
    case SPELL_MODIFICATION_MANA:
        return ESpellModification::ManaCost;
    case SPELL_MODIFICATION_COOLDOWN_MILLISECONDS:
        return ESpellModification::CooldownMilliseconds;
    case SPELL_MODIFICATION_SECONDARY_GROUP_COOLDOWN_MILLISECONDS:
        return ESpellModification::SecondaryGroupCooldownMilliseconds;
    }
    throw std::runtime_error("unhandled enum value");
}

}  // namespace

// The spell info storage is a plain pointer that this class does not own; it must outlive the
// handler or be null, which is checked before use.
TGameProtocolMessageHandler::TGameProtocolMessageHandler(
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> pCreatureMovementSpeedCalculator,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, TSpellInfoStorage* pSpellInfoStorage, QObject* pParent)
    : QObject(pParent)
    , m_pCreatureMovementSpeedCalculator(std::move(pCreatureMovementSpeedCalculator))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pGameActionContextHelper(std::make_unique<marok::protocol::TGameActionContextHelper>())
{
    // The signals' own types, so that queued connections and spies can carry them.
    qRegisterMetaType<EWorldType>();
    qRegisterMetaType<EWorldTournamentType>();
    qRegisterMetaType<ESessionEndInformation>();
    qRegisterMetaType<EDeathType>();
    // The factor is an alias of quint8, so it is registered under the name the signal's signature
    // spells; a lookup of that name would otherwise not find the type.
    qRegisterMetaType<TFairFightFactor>("marok::game::TFairFightFactor");
    qRegisterMetaType<EInspectionListWindow>();
    qRegisterMetaType<std::vector<marok::gamewindow::TInspectObjectData>>();
    qRegisterMetaType<marok::game::TOutfitMemorialData>();
}

// Defined here because the header only forward-declares TGameActionContextHelper, and the
// unique_ptr needs the complete type to delete it.
TGameProtocolMessageHandler::~TGameProtocolMessageHandler() = default;

// The speed values are set before any signal goes out, so directly connected slots already find
// the new formula. With an unknown world type, the two settings signals have been emitted but
// neither tournament type nor loginSuccess follows.
void TGameProtocolMessageHandler::handleLoginSuccessMessage(const GameserverMessageLoginSuccess& Message)
{
    if (m_pCreatureMovementSpeedCalculator) {
        m_pCreatureMovementSpeedCalculator->setSpeedFormula(Message.speed_formula_a(), Message.speed_formula_b(),
                                                            Message.speed_formula_c());
        m_pCreatureMovementSpeedCalculator->setBeatDuration(static_cast<quint16>(Message.beat_duration()));
    }
    Q_EMIT settingHintsFromServer(Message.can_change_pvp_frame_setting());
    Q_EMIT canReportBugsSettingReceived(Message.can_report_bugs());
    Q_EMIT worldTypeReceived(convertWorldType(Message.world_type()));
    Q_EMIT worldTournamentTypeRecieved(convertWorldTournamentType(Message.world_tournament_type()));
    // Comes last, so direct listeners to loginSuccess run after the world's rules have been
    // announced.
    Q_EMIT loginSuccess();
}

void TGameProtocolMessageHandler::handleSessionEndInformationMessage(
    const GameserverMessageSessionEndInformation& Message)
{
    Q_EMIT sessionEndInformation(convertSessionEndInformation(Message.reason()));
}

// Takes over the same speed formula and beat duration as a login, but emits no signals. Without a
// calculator there is nothing to do.
void TGameProtocolMessageHandler::handleSessionDumpStartMessage(const GameserverMessageSessionDumpStart& Message)
{
    if (!m_pCreatureMovementSpeedCalculator)
        return;
    m_pCreatureMovementSpeedCalculator->setSpeedFormula(Message.speed_formula_a(), Message.speed_formula_b(),
                                                        Message.speed_formula_c());
    m_pCreatureMovementSpeedCalculator->setBeatDuration(static_cast<quint16>(Message.beat_duration()));
}

void TGameProtocolMessageHandler::handlePendingStateEnteredMessage(const GameserverMessagePendingStateEntered&)
{
    if (m_autoEnterWorld)
        emitSendEnterWorldMessage();
}

void TGameProtocolMessageHandler::handleDeadMessage(const GameserverMessageDead& Message)
{
    // Cleared before the signals go out: a slot that answers the death at once through
    // emitSendEnterWorldMessage sets the flag to true, and clearing it afterwards would undo that.
    m_autoEnterWorld = false;
    EDeathType deathType = DeathTypeRegular;
    TFairFightFactor fairFightFactor = 0;
    // The order of the branches sets the priority. A blessed PvP death with a factor of 40 is
    // still reported as blessed with factor 0, because the factor is looked at only when neither
    // special death type applies. A missing factor means a regular death.
    if (Message.death_type() == PVP_WITH_BLESSING) {
        deathType = DeathTypePvpWithBlessing;
    } else if (Message.death_type() == NO_PENALTY_ZONE) {
        deathType = DeathTypeNoPenaltyZone;
    } else if (Message.has_fair_fight_factor() && Message.fair_fight_factor() < FAIR_FIGHT) {
        deathType = DeathTypeUnfairFight;
        // The check against 100 guarantees that the value fits the 8 bits of TFairFightFactor.
        fairFightFactor = static_cast<TFairFightFactor>(Message.fair_fight_factor());
    }
    Q_EMIT deadMessage();
    Q_EMIT requestOpenDeathDialog(deathType, fairFightFactor, Message.applicable_for_subsequent_blessing());
}

void TGameProtocolMessageHandler::handleInspectionListMessage(const GameserverMessageInspectionList& Message)
{
    std::vector<marok::gamewindow::TInspectObjectData> list;
    list.reserve(static_cast<std::size_t>(Message.objects_size()));
    for (const InspectObjectInformation& entry : Message.objects())
        list.push_back(inspectObjectDataFromProtocol(m_pAppearanceInstanceFactory.get(), entry));
    // An empty list is dropped, so neither signal below ever carries zero objects.
    if (list.empty())
        return;
    // The number is cast without a table, unlike the enums above. An object inspection passes it
    // on as it is, while a player inspection continues only for the inspect window.
    const auto window = static_cast<EInspectionListWindow>(Message.window());
    if (Message.inspected_kind() == INSPECT_OBJECT) {
        Q_EMIT inspectObjectDataReceived(list, window);
        return;
    }
    if (window != InspectionListWindowInspect)
        return;
    // A missing id becomes -1, which is why the signal carries a signed 64-bit number.
    const qint64 playerId = Message.has_inspected_player_id() ? qint64(Message.inspected_player_id()) : -1;
    Q_EMIT requestOpenInspectPlayerDialog(list, playerId);
}

void TGameProtocolMessageHandler::handleOutfitMemorialMessage(const GameserverMessageOutfitMemorial& Message)
{
    Q_EMIT requestOpenOutfitMemorialDialog(outfitMemorialDataFromMessage(Message));
}

void TGameProtocolMessageHandler::handleSpellDataModificationMessage(
    const GameserverMessageSpellDataModification& Message)
{
    // Grouped by spell, in message order: two entries for spell 5, mana and cooldown, end up as
    // one key with two pairs. A message without entries hands over an empty set.
    TSpellDataModifications modifications;
    for (const SpellDataModification& modification : Message.modifications()) {
        modifications[static_cast<ESpell>(modification.spell_id())].emplace_back(
            convertSpellModification(modification.kind()), modification.value());
    }
    if (m_pSpellInfoStorage)
        m_pSpellInfoStorage->setSpellDataModifications(std::move(modifications));
}

void TGameProtocolMessageHandler::emitSendEnterWorldMessage()
{
    // Set before the signal, so the flag already holds when a slot runs. This applies to the
    // automatic entry as well, where it was true anyway.
    m_autoEnterWorld = true;
    Q_EMIT sendEnterWorldMessage(GameclientMessageEnterWorld());
}

void TGameProtocolMessageHandler::requestInspectObject(
    const std::shared_ptr<marok::gameactions::IGameActionContext>& pContext)
{
    GameclientMessageInspectObject message;
    message.set_location_type(LOCATION_IDENTIFIER_POSITION);
    // mutable_object_position creates the nested message inside the request, and the helper fills
    // it in place from the context.
    m_pGameActionContextHelper->fillObjectPosition(pContext, *message.mutable_object_position());
    Q_EMIT sendInspectObject(message);
}

}  // namespace marok::game
