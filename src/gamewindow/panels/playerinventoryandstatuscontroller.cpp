/*
 * Mirrors the player's data, the fight modes and the sidebar options into members the view reads,
 * and turns the user's mode changes into a single tactics action. Session and options signals lead
 * to readPlayerData or readTacticsFromOptions, which store the new values, while change signals
 * tell the view to read again. The private setters store a mode, and for combat and chase also
 * persist it; the request methods call them and publish only when the value changed. Connections
 * to session objects are collected in m_SessionConnections and dropped before another session is
 * taken.
 */
#include "gamewindow/panels/playerinventoryandstatuscontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "container/containerslotqmlinformation.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "game/blessingdialogdata.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gameactions/combatactions.h"
#include "gamewindow/panels/playerstateinfo.h"

#include <QQuickItem>
#include <QStringList>

namespace marok::gamewindow {

namespace playerinventoryandstatuscontroller {

// The background picture names of the inventory positions 0..11; position 0 has none.
const char* const INVENTORY_SLOT_IMAGE_NAMES[] = {
    nullptr, "head", "neck", "back", "torso", "right-hand", "left-hand", "legs", "feet", "finger", "hip", "store-inbox",
};

// Position 1 gives "/images/inventory-head.png" and position 0 an empty string. There is no range
// check, so the caller must stay within 0..11; the name table has to grow together with
// INVENTORY_SLOT_COUNT.
QString inventorySlotBackgroundImage(int position)
{
    const char* pName = INVENTORY_SLOT_IMAGE_NAMES[position];
    return pName ? QStringLiteral("/images/inventory-%1.png").arg(QLatin1String(pName)) : QString();
}

// The number looked up in the blessing set by hasAdventurersBlessing.
constexpr int ADVENTURERS_BLESSING = 1;
// These action types are matched by number in handleGameAction. They share a switch with the
// TYPE_ID constants there, so each must differ from those or the switch will not compile.
constexpr int ACTION_TOGGLE_CHASE_MODE = 119;
constexpr int ACTION_TOGGLE_SECURE_MODE = 120;
constexpr int ACTION_WALK_STARTED = 146;
// Only published from here, by onStopButtonClicked; handleGameAction has no case for it.
constexpr int ACTION_STOP = 192;

}  // namespace playerinventoryandstatuscontroller

namespace inventorystatus = playerinventoryandstatuscontroller;

QString blessingsTooltipText(const std::set<int>& blessings)
{
    if (blessings.empty())
        return qtTrId("inventory_blessing_tooltip_empty");
    QStringList names;
    // std::set iterates in ascending order, so the lines keep the same order however the blessings
    // were inserted.
    for (int blessing : blessings)
        names << game::translatedBlessingName(static_cast<game::EBlessing>(blessing));
    return qtTrId("inventory_blessing_tooltip").arg(names.join(QLatin1Char('\n')));
}

// Grey is also the start value of m_blessingButtonColor, so a first read with a state other than 1
// or 2 finds no colour change.
QString blessingButtonColorForState(int blessingState)
{
    if (blessingState == 2)
        return QStringLiteral("green");
    if (blessingState == 1)
        return QStringLiteral("gold");
    return QStringLiteral("grey");
}

// Both arguments may be null. Without options the defaults apply and no option signals are
// connected; without a mapper, clicks on slots do nothing.
TPlayerInventoryAndStatusController::TPlayerInventoryAndStatusController(
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pMouseMapper(std::move(pMouseMapper))
{
}

TPlayerInventoryAndStatusController::~TPlayerInventoryAndStatusController()
{
    // Disconnecting comes first so that no session signal can reach the controller while its slot
    // and state objects are being deleted.
    m_SessionConnections.disconnectAll();
    qDeleteAll(m_playerStateInfos);
    deleteInventorySlots();
}

void TPlayerInventoryAndStatusController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    setGameSession(pGameSession);
}

// Can be called again with another session: everything tied to the previous one is released first,
// then the new session's objects are connected, and finally the current values are read, since the
// signals only report later changes.
void TPlayerInventoryAndStatusController::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    // Cleared before the new options are known, so that a null session leaves no way to write into
    // the previous character's record.
    m_pSidebarOptions.reset();
    TGameActionPanelController::connectToGameSession(pGameSession);

    if (m_pGameSession) {
        // Each of the session's parts is tested on its own, so one that is absent only costs its
        // own updates.
        m_pSidebarOptions = m_pGameSession->getSidebarOptions();
        if (auto pContainers = m_pGameSession->getContainerStorage())
            if (auto pInventory = pContainers->getInventory())
                m_SessionConnections.addConnection(connect(pInventory.get(),
                                                           &container::TInventoryContainer::inventoryChanged, this,
                                                           &TPlayerInventoryAndStatusController::onInventoryChanged));
        if (auto pPlayerData = m_pGameSession->getPlayerData())
            m_SessionConnections.addConnection(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                                       &TPlayerInventoryAndStatusController::onPlayerDataChanged));
        m_SessionConnections.addConnection(connect(m_pGameSession.get(),
                                                   &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                                                   &TPlayerInventoryAndStatusController::onPlayerCreatureAdded));
        if (auto pDailyRewardHandler = m_pGameSession->getDailyRewardProtocolMessageHandler())
            m_SessionConnections.addConnection(connect(
                pDailyRewardHandler.get(), &dailyreward::TDailyRewardProtocolMessageHandler::restingAreaStateChanged,
                this, &TPlayerInventoryAndStatusController::onRestingAreaStateChanged));
        if (m_pSidebarOptions)
            m_SessionConnections.addConnection(
                connect(m_pSidebarOptions.get(), &config::TSidebarOptions::sidebarPanelsOptionsChanged, this,
                        &TPlayerInventoryAndStatusController::applyPlayerTacticsAndInventorySizeFromOptions));
        // The stored modes are loaded before readPlayerData, which then overrides them with the
        // server's values where those are in range. In the other order the stored modes would win.
        readTacticsFromOptions();
        Q_EMIT inventoryMinimizedChanged();
        Q_EMIT combatModeChanged();
        readPlayerData(true);
        onInventoryChanged();
    }
    // Starts from "not in a resting area" until the handler reports otherwise. This also runs for
    // a null session, so the resting icon does not outlive the session.
    onRestingAreaStateChanged(false, false, QString());
}

// Order matters here: the slot objects are created, then get their expiry options, and only then
// go to the view, which therefore never sees them half set up.
void TPlayerInventoryAndStatusController::setPanelQuickItem(QQuickItem* pPanelQuickItem)
{
    TGameActionPanelController::setPanelQuickItem(pPanelQuickItem);
    if (!pPanelQuickItem)
        return;
    createInventorySlots();
    if (m_pClientOptions) {
        m_ConnectionManager.addConnection(
            connect(m_pClientOptions.get(), &config::TClientOptions::containerStorageControllerOptionsChanged, this,
                    &TPlayerInventoryAndStatusController::onInventoryOptionsChanged));
        // The signal reports later changes only, so the current option values are applied once by
        // hand.
        onInventoryOptionsChanged();
    }
    // The variant holds a copy of the pointer list; the slot objects themselves stay owned by this
    // controller.
    pPanelQuickItem->setProperty("inventoryContainerSlotsModel", QVariant::fromValue(m_inventorySlots));
    connectSlotSignals(pPanelQuickItem);
}

void TPlayerInventoryAndStatusController::destroyPanelQuickItem()
{
    TGameActionPanelController::destroyPanelQuickItem();
}

// List index equals inventory position, which onInventoryChanged relies on. Existing slots are
// deleted first, so a repeated call does not pile up objects.
void TPlayerInventoryAndStatusController::createInventorySlots()
{
    deleteInventorySlots();
    for (int position = 0; position < INVENTORY_SLOT_COUNT; ++position) {
        auto* pSlot = new container::TContainerSlotQmlInformation();
        pSlot->setBackgroundImage(inventorystatus::inventorySlotBackgroundImage(position));
        m_inventorySlots.append(pSlot);
    }
}

void TPlayerInventoryAndStatusController::deleteInventorySlots()
{
    qDeleteAll(m_inventorySlots);
    // Clearing matters because qDeleteAll deletes the objects but leaves their dangling pointers
    // in the list.
    m_inventorySlots.clear();
}

// Hands the frame's time to each slot for its remaining time display. The cast to unsigned expects
// a time that is not negative.
void TPlayerInventoryAndStatusController::updateWithTimestamp(qint64 nowMilliseconds)
{
    // The static_cast holds because createInventorySlots is the only place that fills this list,
    // and it adds just this type. std::as_const keeps the loop from detaching the Qt list.
    for (QObject* pSlot : std::as_const(m_inventorySlots))
        static_cast<container::TContainerSlotQmlInformation*>(pSlot)->updateRemainingTime(
            static_cast<quint64>(nowMilliseconds));
}

// Runs on every change of these options and once from setPanelQuickItem, because new slots do not
// know the settings yet.
void TPlayerInventoryAndStatusController::onInventoryOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    const bool showExpiry = m_pClientOptions->getBoolOption(config::EClientOption::ShowExpireInInventory);
    const bool showWhenUnused = m_pClientOptions->getBoolOption(config::EClientOption::ShowExpireWhenUnused);
    for (QObject* pSlot : std::as_const(m_inventorySlots)) {
        auto* pSlotInfo = static_cast<container::TContainerSlotQmlInformation*>(pSlot);
        pSlotInfo->setShowExpiry(showExpiry);
        pSlotInfo->setShowExpiryWhenUnused(showWhenUnused);
    }
}

// The flag is not cached in a member but read from the sidebar options each time; without options
// the inventory counts as not minimized.
bool TPlayerInventoryAndStatusController::isInventoryMinimized() const
{
    return m_pSidebarOptions && m_pSidebarOptions->getSidebarPanelsOptions().minimizeInventory;
}

void TPlayerInventoryAndStatusController::setInventoryMinimized(bool minimized)
{
    if (!m_pSidebarOptions || minimized == isInventoryMinimized())
        return;
    // The record is copied, changed in one field and written back whole, so the other panel
    // options keep their values.
    config::TSidebarPanelsOptions options = m_pSidebarOptions->getSidebarPanelsOptions();
    options.minimizeInventory = minimized;
    m_pSidebarOptions->setSidebarPanelsOptions(options);
    Q_EMIT inventoryMinimizedChanged();
}

bool TPlayerInventoryAndStatusController::hasAdventurersBlessing() const
{
    return m_blessings.count(inventorystatus::ADVENTURERS_BLESSING) > 0;
}

QString TPlayerInventoryAndStatusController::blessingsTooltip() const
{
    return blessingsTooltipText(m_blessings);
}

// Writes both modes together into a copy of the record. The members must already hold the new
// values, because a change signal from the options makes readTacticsFromOptions load them back.
void TPlayerInventoryAndStatusController::persistCombatAndChaseModes()
{
    if (!m_pSidebarOptions)
        return;
    config::TSidebarPanelsOptions options = m_pSidebarOptions->getSidebarPanelsOptions();
    options.combatMode = m_combatMode;
    options.chaseModeEnabled = m_chaseEnabled;
    m_pSidebarOptions->setSidebarPanelsOptions(options);
}

// Stores and persists a new mode without publishing it, which lets readPlayerData use it for
// server values. Returns true only if the mode differed from the current one.
bool TPlayerInventoryAndStatusController::setCombatMode(int mode)
{
    const bool changed = mode != m_combatMode;
    if (changed) {
        m_combatMode = mode;
        persistCombatAndChaseModes();
    }
    // Emitted even for an unchanged mode, so the view reads its three mode properties again after
    // each request.
    Q_EMIT combatModeChanged();
    return changed;
}

// Works like setCombatMode: persists only a real change, signals in either case and leaves
// publishing to the caller.
bool TPlayerInventoryAndStatusController::setChaseEnabled(bool enabled)
{
    const bool changed = enabled != m_chaseEnabled;
    if (changed) {
        m_chaseEnabled = enabled;
        persistCombatAndChaseModes();
    }
    Q_EMIT chaseModeChanged();
    return changed;
}

// Neither persists nor reports a change, so a caller that needs to know must compare before
// calling.
void TPlayerInventoryAndStatusController::setSecureModeEnabled(bool enabled)
{
    m_secureModeEnabled = enabled;
    Q_EMIT secureModeEnabledChanged();
}

// Unlike the combat and chase setters, this one stays silent when nothing changed, and the mode is
// not written to the sidebar options.
bool TPlayerInventoryAndStatusController::setPvpMode(int mode)
{
    if (mode == m_pvpMode)
        return false;
    m_pvpMode = mode;
    Q_EMIT pvpModeChanged();
    return true;
}

// Sends all four modes even if one changed, so the members must be up to date before the call.
// With the members' start values the action carries 2, 0, 1, 0: balanced, no chase, secure on,
// dove.
void TPlayerInventoryAndStatusController::publishTactics()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSetTactics>(
        static_cast<quint32>(m_combatMode), m_chaseEnabled ? 1u : 0u, m_secureModeEnabled ? 1u : 0u,
        static_cast<quint32>(m_pvpMode)));
}

// The path for changes the user asks for. Server values go to setCombatMode directly, otherwise
// each update from the server would be answered with a tactics action.
void TPlayerInventoryAndStatusController::requestCombatMode(int mode)
{
    if (setCombatMode(mode))
        publishTactics();
}

void TPlayerInventoryAndStatusController::requestPvpMode(int mode)
{
    if (setPvpMode(mode))
        publishTactics();
}

void TPlayerInventoryAndStatusController::onCombatModeOffensiveRequested()
{
    requestCombatMode(COMBAT_OFFENSIVE);
}

void TPlayerInventoryAndStatusController::onCombatModeBalancedRequested()
{
    requestCombatMode(COMBAT_BALANCED);
}

void TPlayerInventoryAndStatusController::onCombatModeDefensiveRequested()
{
    requestCombatMode(COMBAT_DEFENSIVE);
}

// Also used by the chase toggle, the chase action and the start of a walk, so asking for the state
// already set publishes nothing.
void TPlayerInventoryAndStatusController::onChaseModeChangeRequested(bool enabled)
{
    if (setChaseEnabled(enabled))
        publishTactics();
}

void TPlayerInventoryAndStatusController::onToggleChaseMode()
{
    onChaseModeChangeRequested(!m_chaseEnabled);
}

void TPlayerInventoryAndStatusController::onSecureModeEnabledRequested(bool enabled)
{
    // Compared before the setter runs, since afterwards the two values are always equal.
    const bool changed = enabled != m_secureModeEnabled;
    setSecureModeEnabled(enabled);
    if (changed)
        publishTactics();
}

void TPlayerInventoryAndStatusController::onPvPModeDoveRequested()
{
    requestPvpMode(PVP_DOVE);
}

void TPlayerInventoryAndStatusController::onPvPModeWhiteHandRequested()
{
    requestPvpMode(PVP_WHITE_HAND);
}

void TPlayerInventoryAndStatusController::onPvPModeYellowHandRequested()
{
    requestPvpMode(PVP_YELLOW_HAND);
}

void TPlayerInventoryAndStatusController::onPvPModeRedFistRequested()
{
    requestPvpMode(PVP_RED_FIST);
}

// Asks the server for the blessings dialog through the session's handler; nothing happens without
// a session or handler.
void TPlayerInventoryAndStatusController::onBlessingsButtonClicked()
{
    if (!m_pGameSession)
        return;
    if (auto pHandler = m_pGameSession->getBlessingsProtocolMessageHandler())
        pHandler->sendBlessingsDialogRequest();
}

void TPlayerInventoryAndStatusController::onStopButtonClicked()
{
    if (!m_pGameSession)
        return;
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(inventorystatus::ACTION_STOP));
}

// Lets actions from elsewhere, not just the panel's own buttons, change the fight modes. The base
// class sees each action first, even when this class then ignores it.
void TPlayerInventoryAndStatusController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    TGameActionPanelController::handleGameAction(pGameAction);
    if (!pGameAction || !m_pGameSession)
        return;
    switch (pGameAction->getType()) {
    case gameactions::TGameActionSetCombatMode::TYPE_ID: {
        // The cast relies on the type number just matched, as there is no runtime check of the
        // class.
        const int mode = static_cast<const gameactions::TGameActionSetCombatMode&>(*pGameAction).getMode();
        // A mode outside 1..3 is dropped, so 4 would leave the current mode in place and publish
        // nothing.
        if (mode >= COMBAT_OFFENSIVE && mode <= COMBAT_DEFENSIVE)
            requestCombatMode(mode);
        break;
    }
    case gameactions::TGameActionSetPvPMode::TYPE_ID: {
        const int mode = static_cast<const gameactions::TGameActionSetPvPMode&>(*pGameAction).getMode();
        if (mode >= PVP_DOVE && mode <= PVP_RED_FIST)
            requestPvpMode(mode);
        break;
    }
    case gameactions::TGameActionSetChaseMode::TYPE_ID:
        onChaseModeChangeRequested(static_cast<const gameactions::TGameActionSetChaseMode&>(*pGameAction).getChase());
        break;
    case inventorystatus::ACTION_TOGGLE_CHASE_MODE:
        onToggleChaseMode();
        break;
    case inventorystatus::ACTION_TOGGLE_SECURE_MODE:
        // A toggle always changes the value, so it is published without a comparison.
        setSecureModeEnabled(!m_secureModeEnabled);
        publishTactics();
        break;
    case gameactions::TGameActionSetSecureMode::TYPE_ID:
        onSecureModeEnabledRequested(
            static_cast<const gameactions::TGameActionSetSecureMode&>(*pGameAction).getSecure());
        break;
    // Walking by hand while attacking ends the chase, unless the auto chase option is on. Missing
    // client options count as the option being off, and a target id of 0 means there is no attack.
    case inventorystatus::ACTION_WALK_STARTED: {
        const bool autoChase = m_pClientOptions
            && m_pClientOptions->getBoolOption(config::EClientOption::AutoChaseEnabled);
        auto pCreatures = m_pGameSession->getCreatureStorage();
        if (!autoChase && pCreatures && pCreatures->getAttackTargetId() != 0)
            onChaseModeChangeRequested(false);
        break;
    }
    default:
        break;
    }
}

// Assigns the members directly rather than through the setters, which would write the values
// straight back into the options they came from.
void TPlayerInventoryAndStatusController::readTacticsFromOptions()
{
    if (!m_pSidebarOptions)
        return;
    const config::TSidebarPanelsOptions& options = m_pSidebarOptions->getSidebarPanelsOptions();
    m_combatMode = options.combatMode;
    m_chaseEnabled = options.chaseModeEnabled;
}

// Runs when the sidebar options change, including changes made elsewhere. It only takes values
// over and publishes nothing.
void TPlayerInventoryAndStatusController::applyPlayerTacticsAndInventorySizeFromOptions()
{
    readTacticsFromOptions();
    Q_EMIT inventoryMinimizedChanged();
    Q_EMIT combatModeChanged();
}

void TPlayerInventoryAndStatusController::onPlayerCreatureAdded(std::weak_ptr<creatures::TCreature> pPlayer)
{
    // Kept weakly, so the panel does not extend the creature's life; readPlayerData locks it for
    // each use.
    m_pPlayerCreature = pPlayer;
    if (auto pCreature = pPlayer.lock()) {
        // The killer mark and guild flag live in the creature, not in the player data, so their
        // signals are led into the same refresh. The connections end with the session.
        m_SessionConnections.addConnection(connect(pCreature.get(), &creatures::TCreature::playerKillerMarkChanged,
                                                   this, &TPlayerInventoryAndStatusController::onPlayerDataChanged));
        m_SessionConnections.addConnection(connect(pCreature.get(), &creatures::TCreature::playerGuildFlagChanged, this,
                                                   &TPlayerInventoryAndStatusController::onPlayerDataChanged));
    }
}

void TPlayerInventoryAndStatusController::onPlayerDataChanged()
{
    readPlayerData(false);
}

// Compares each value with its cached copy and signals the differences, so that one broad "data
// changed" signal does not redraw the whole panel. Stored modes are never published from here.
void TPlayerInventoryAndStatusController::readPlayerData(bool compareBlessings)
{
    static_cast<void>(compareBlessings);
    if (!m_pGameSession)
        return;
    const std::shared_ptr<game::TPlayerData> pPlayerData = m_pGameSession->getPlayerData();
    if (!pPlayerData)
        return;

    if (pPlayerData->getSoulpoints() != m_soulpoints) {
        m_soulpoints = pPlayerData->getSoulpoints();
        Q_EMIT soulpointsChanged();
    }
    const quint32 freeCapacity = pPlayerData->getFreeCapacity();
    // A boost means that the total capacity exceeds the base: base 40000 and total 44000 set it,
    // equal values do not.
    const bool hasBoost = pPlayerData->getBaseCapacity() < pPlayerData->getTotalCapacity();
    if (freeCapacity != m_freeCapacity || hasBoost != m_hasCapacityBoost) {
        m_freeCapacity = freeCapacity;
        m_hasCapacityBoost = hasBoost;
        Q_EMIT capacityChanged();
    }
    bool statesChanged = false;
    const std::vector<int> stateIds = pPlayerData->getPlayerStates();
    // The vectors are compared in order, so the same states in another sequence also cause a
    // rebuild. This rebuild still uses the previous hunger, mark and guild values; changes to
    // those are gathered in statesChanged and handled at the end.
    if (stateIds != m_playerStateIds) {
        m_playerStateIds = stateIds;
        rebuildPlayerStates();
    }
    const std::set<int> blessings = pPlayerData->getBlessings();
    if (blessings != m_blessings) {
        m_blessings = blessings;
        Q_EMIT blessingChanged();
    }
    const QString color = blessingButtonColorForState(pPlayerData->getBlessingCompletion());
    if (color != m_blessingButtonColor) {
        m_blessingButtonColor = color;
        Q_EMIT blessingChanged();
    }
    const int combatMode = pPlayerData->getCombatMode();
    // A value out of range leaves the last valid mode standing, so one of the three combat
    // properties does not lose its highlight to an unknown number.
    if (combatMode >= COMBAT_OFFENSIVE && combatMode <= COMBAT_DEFENSIVE)
        setCombatMode(combatMode);
    setChaseEnabled(pPlayerData->getChaseMode() != 0);
    setSecureModeEnabled(pPlayerData->getSecureMode() != 0);
    const int pvpMode = pPlayerData->getPvpMode();
    if (pvpMode >= PVP_DOVE && pvpMode <= PVP_RED_FIST)
        setPvpMode(pvpMode);
    const bool expertEnabled = pPlayerData->getExpertModeButtonEnabled() != 0;
    if (expertEnabled != m_expertModeButtonEnabled) {
        m_expertModeButtonEnabled = expertEnabled;
        Q_EMIT exportModeButtonEnableChanged();
    }
    // Hunger is derived: no food time left counts as hungry and adds to the state icons.
    const bool hungry = pPlayerData->getFoodTime().count() == 0;
    if (hungry != m_hungry) {
        m_hungry = hungry;
        statesChanged = true;
    }
    // Before the player's creature is known, or after it is gone, the mark and guild flag keep
    // their last values.
    if (auto pCreature = m_pPlayerCreature.lock()) {
        if (pCreature->getPlayerKillerFlag() != m_playerKillerMark) {
            m_playerKillerMark = pCreature->getPlayerKillerFlag();
            statesChanged = true;
        }
        const bool guildFlag = pCreature->getGuildFlag() != 0;
        if (guildFlag != m_guildFlag) {
            m_guildFlag = guildFlag;
            statesChanged = true;
        }
    }
    if (statesChanged)
        rebuildPlayerStates();
}

void TPlayerInventoryAndStatusController::onRestingAreaStateChanged(bool inRestingArea, bool hasBonus,
                                                                    const QString& bonusText)
{
    // Skips the rebuild when nothing differs, which includes the reset in setGameSession if the
    // player was not in a resting area.
    if (inRestingArea == m_inRestingArea && hasBonus == m_hasRestingBonus && bonusText == m_restingBonusText)
        return;
    m_inRestingArea = inRestingArea;
    m_hasRestingBonus = hasBonus;
    m_restingBonusText = bonusText;
    rebuildPlayerStates();
}

// Replaces all icon objects instead of updating them, taking its input from the cached members;
// these must be set before the call.
void TPlayerInventoryAndStatusController::rebuildPlayerStates()
{
    // The old pointers are saved because buildPlayerStateInfos receives the member list and fills
    // it with the new objects.
    const QList<QObject*> oldInfos = m_playerStateInfos;
    buildPlayerStateInfos(m_playerStateIds, m_playerStateInfos, m_inRestingArea, m_hasRestingBonus, m_guildFlag,
                          m_hungry, m_playerKillerMark, m_restingBonusText);
    Q_EMIT playerStatesChanged();
    // The view lets go of the old icons with the signal above.
    for (QObject* pInfo : oldInfos)
        pInfo->deleteLater();
}

}  // namespace marok::gamewindow
