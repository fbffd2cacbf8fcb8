/*
 * Exposes the player's state to QML as properties over cached members. Session signals arrive in
 * the slots, the private readers refresh the members, and a NOTIFY signal makes QML call the
 * getters again; several properties can share one signal, as the three capacity ones do. User
 * input takes the opposite way, through invokables and slots to the mode setters and then to
 * published game actions. The definitions are split: session, data and modes in
 * playerinventoryandstatuscontroller.cpp, the handling of slot input in playerinventoryslots.cpp.
 */
#pragma once

#include "gameactions/gameaction.h"
#include "gamewindow/sidebar/gameactionpanelcontroller.h"

#include <QList>
#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace marok::config {
class TClientOptions;
class TSidebarOptions;
}  // namespace marok::config
namespace marok::creatures {
class TCreature;
}
namespace marok::input {
class TMouseInputToGameActionMapper;
}

namespace marok::gamewindow {

// The inventory and status panel: the equipment slots, capacity, soul points, the player's
// states and blessings, and the fight modes. Server values are shown and remembered in the
// character's sidebar record, never sent back; only a change the user asks for publishes the
// tactics.
class TPlayerInventoryAndStatusController : public TGameActionPanelController
{
    Q_OBJECT
    Q_PROPERTY(
        bool inventoryMinimized READ isInventoryMinimized WRITE setInventoryMinimized NOTIFY inventoryMinimizedChanged)
    Q_PROPERTY(int soulpoints READ soulpoints NOTIFY soulpointsChanged)
    Q_PROPERTY(int capacity READ capacity NOTIFY capacityChanged)
    Q_PROPERTY(bool hasZeroCapacity READ hasZeroCapacity NOTIFY capacityChanged)
    Q_PROPERTY(bool hasCapacityBoost READ hasCapacityBoost NOTIFY capacityChanged)
    Q_PROPERTY(QList<QObject*> playerStates READ playerStates NOTIFY playerStatesChanged)
    Q_PROPERTY(bool combatOffensive READ isCombatOffensive NOTIFY combatModeChanged)
    Q_PROPERTY(bool combatBalanced READ isCombatBalanced NOTIFY combatModeChanged)
    Q_PROPERTY(bool combatDefensive READ isCombatDefensive NOTIFY combatModeChanged)
    Q_PROPERTY(bool chaseEnabled READ isChaseEnabled NOTIFY chaseModeChanged)
    Q_PROPERTY(bool secureModeEnabled READ isSecureModeEnabled NOTIFY secureModeEnabledChanged)
    Q_PROPERTY(bool pvpModeDove READ isPvpModeDove NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeWhiteHand READ isPvpModeWhiteHand NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeYellowHand READ isPvpModeYellowHand NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeRedFist READ isPvpModeRedFist NOTIFY pvpModeChanged)
    Q_PROPERTY(bool exportModeButtonEnable READ isExpertModeButtonEnabled NOTIFY exportModeButtonEnableChanged)
    Q_PROPERTY(bool adventurersBlessing READ hasAdventurersBlessing NOTIFY blessingChanged)
    Q_PROPERTY(QString blessingButtonColor READ blessingButtonColor NOTIFY blessingChanged)
    Q_PROPERTY(QString blessings READ blessingsTooltip NOTIFY blessingChanged)

public:
    // The combat range check tests from OFFENSIVE to DEFENSIVE, so these three must stay
    // consecutive with those two at the ends.
    static constexpr int COMBAT_OFFENSIVE = 1;
    static constexpr int COMBAT_BALANCED = 2;
    static constexpr int COMBAT_DEFENSIVE = 3;
    // Checked as a range from DOVE to RED_FIST; 0 is a valid mode here, not a mark for "none".
    static constexpr int PVP_DOVE = 0;
    static constexpr int PVP_WHITE_HAND = 1;
    static constexpr int PVP_YELLOW_HAND = 2;
    static constexpr int PVP_RED_FIST = 3;
    // Positions 0..11. Position 0 has a slot object too, only without a background picture, so
    // that list index and position agree.
    static constexpr int INVENTORY_SLOT_COUNT = 12;

    explicit TPlayerInventoryAndStatusController(
        std::shared_ptr<config::TClientOptions> pClientOptions = {},
        std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper = {});
    ~TPlayerInventoryAndStatusController() override;

    // Forwards to setGameSession, which does the work and may also be called directly.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    // Creates the slot objects and connects the view's signals. A null item is passed to the base
    // class and nothing else happens.
    void setPanelQuickItem(QQuickItem* pPanelQuickItem) override;
    void destroyPanelQuickItem() override;

    // Once per frame: the animated objects in the slots advance.
    void updateWithTimestamp(qint64 nowMilliseconds);

    bool isInventoryMinimized() const;
    void setInventoryMinimized(bool minimized);
    int soulpoints() const { return m_soulpoints; }
    // The raw value is in hundredths and the division cuts off the rest: 12345 is shown as 123.
    int capacity() const { return static_cast<int>(m_freeCapacity / 100); }
    // Tests the raw value, not the shown one: a free capacity of 50 is displayed as 0 but does not
    // count as zero.
    bool hasZeroCapacity() const { return m_freeCapacity == 0; }
    bool hasCapacityBoost() const { return m_hasCapacityBoost; }
    // The objects belong to the controller and are replaced on each rebuild, so callers must fetch
    // the list again after playerStatesChanged.
    QList<QObject*> playerStates() const { return m_playerStateInfos; }
    bool isCombatOffensive() const { return m_combatMode == COMBAT_OFFENSIVE; }
    bool isCombatBalanced() const { return m_combatMode == COMBAT_BALANCED; }
    bool isCombatDefensive() const { return m_combatMode == COMBAT_DEFENSIVE; }
    int combatMode() const { return m_combatMode; }
    bool isChaseEnabled() const { return m_chaseEnabled; }
    bool isSecureModeEnabled() const { return m_secureModeEnabled; }
    bool isPvpModeDove() const { return m_pvpMode == PVP_DOVE; }
    bool isPvpModeWhiteHand() const { return m_pvpMode == PVP_WHITE_HAND; }
    bool isPvpModeYellowHand() const { return m_pvpMode == PVP_YELLOW_HAND; }
    bool isPvpModeRedFist() const { return m_pvpMode == PVP_RED_FIST; }
    int pvpMode() const { return m_pvpMode; }
    bool isExpertModeButtonEnabled() const { return m_expertModeButtonEnabled; }
    bool hasAdventurersBlessing() const;
    QString blessingButtonColor() const { return m_blessingButtonColor; }
    QString blessingsTooltip() const;
    // Indexed by inventory position; empty until a panel item has been set.
    const QList<QObject*>& inventorySlots() const { return m_inventorySlots; }

    Q_INVOKABLE void onCombatModeOffensiveRequested();
    Q_INVOKABLE void onCombatModeBalancedRequested();
    Q_INVOKABLE void onCombatModeDefensiveRequested();
    Q_INVOKABLE void onChaseModeChangeRequested(bool enabled);
    Q_INVOKABLE void onToggleChaseMode();
    Q_INVOKABLE void onSecureModeEnabledRequested(bool enabled);
    Q_INVOKABLE void onPvPModeDoveRequested();
    Q_INVOKABLE void onPvPModeWhiteHandRequested();
    Q_INVOKABLE void onPvPModeYellowHandRequested();
    Q_INVOKABLE void onPvPModeRedFistRequested();
    Q_INVOKABLE void onBlessingsButtonClicked();
    Q_INVOKABLE void onStoreInboxButtonClicked();

Q_SIGNALS:
    void inventoryMinimizedChanged();
    void soulpointsChanged();
    void capacityChanged();
    void playerStatesChanged();
    void blessingChanged();
    void combatModeChanged();
    void chaseModeChanged();
    void secureModeEnabledChanged();
    void pvpModeChanged();
    void exportModeButtonEnableChanged();

public Q_SLOTS:
    // Handles the fight mode actions and the start of a walk; other types are left to the base
    // class.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction) override;
    void applyPlayerTacticsAndInventorySizeFromOptions();
    void onPlayerCreatureAdded(std::weak_ptr<marok::creatures::TCreature> pPlayer);
    void onPlayerDataChanged();
    void updateMouseCursorForCurrentSlot();
    // Copies the session's current inventory into the slot objects; does nothing before both the
    // session and the panel item exist.
    void onInventoryChanged();
    void onSlotClicked(int slot, int mouseButton, int keyboardModifiers);
    void onSlotEntered(int slot);
    void onSlotExited(int slot);
    void onSlotStartDrag(int slot, QObject* pSourceItem);
    void onSlotDragDropped(int slot);
    void onSlotTargetSelected(int slot);
    void onStopButtonClicked();
    void onRestingAreaStateChanged(bool inRestingArea, bool hasBonus, const QString& bonusText);
    void onInventoryOptionsChanged();

private:
    // The setters report whether the value changed; they persist combat and chase modes.
    bool setCombatMode(int mode);
    bool setChaseEnabled(bool enabled);
    void setSecureModeEnabled(bool enabled);
    bool setPvpMode(int mode);
    void persistCombatAndChaseModes();
    // Sends the four current modes in one action, so call it after the members are updated.
    void publishTactics();
    void requestCombatMode(int mode);
    void requestPvpMode(int mode);
    void readTacticsFromOptions();
    void readPlayerData(bool compareBlessings);
    void rebuildPlayerStates();
    void createInventorySlots();
    void deleteInventorySlots();
    void connectSlotSignals(QQuickItem* pPanelQuickItem);
    // What the session offers for the object in that inventory position; empty without one.
    gameactions::TGameActions slotCandidates(int slot) const;
    // Requires m_pMouseMapper to be set, since it is dereferenced without a test; onSlotClicked
    // checks it beforehand.
    void showSlotContextMenu(const gameactions::TGameActions& candidates);

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    // Belongs to the current session and is null without one, in which case modes are not
    // persisted.
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    ::shared::TQtConnectionManager m_SessionConnections;
    // Weak, as the creature's lifetime is not this panel's concern; it may expire at any time.
    std::weak_ptr<creatures::TCreature> m_pPlayerCreature;

    quint8 m_soulpoints = 0;
    // In hundredths of the displayed unit; see capacity().
    quint32 m_freeCapacity = 0;
    bool m_hasCapacityBoost = false;
    // The ids last received, kept to detect changes and to rebuild the icons when only hunger, a
    // mark or the resting area changes.
    std::vector<int> m_playerStateIds;
    quint8 m_playerKillerMark = 0;
    bool m_guildFlag = false;
    std::set<int> m_blessings;
    QString m_blessingButtonColor = QStringLiteral("grey");
    bool m_inRestingArea = false;
    bool m_hasRestingBonus = false;
    QString m_restingBonusText;
    // True when the player data reports no food time left.
    bool m_hungry = false;

    // The modes hold the last value set by the server, the stored options or the user, and are
    // what publishTactics sends.
    int m_combatMode = COMBAT_BALANCED;
    bool m_chaseEnabled = false;
    bool m_secureModeEnabled = true;
    int m_pvpMode = PVP_DOVE;
    bool m_expertModeButtonEnabled = false;

    // Owned here as raw pointers and deleted in deleteInventorySlots; the view only borrows them.
    QList<QObject*> m_inventorySlots;
    // Owned here. Replaced icons are released with deleteLater, the last set is deleted in the
    // destructor.
    QList<QObject*> m_playerStateInfos;
    // Position of the slot under the mouse, or -1 when there is none.
    int m_hoveredSlot = -1;
};

// The blessing button's tooltip: the names of the blessings in the order of their bit values,
// one per line, or the text for none.
QString blessingsTooltipText(const std::set<int>& blessings);
// The blessing button's colour for the server's blessing state: 2 full, 1 partial, else none.
QString blessingButtonColorForState(int blessingState);

}  // namespace marok::gamewindow
