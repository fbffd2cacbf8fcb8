#pragma once

#include "game/skillswidgetentrydata.h"
#include "gameactions/gameaction.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
class TPlayerData;
class TStatusbarStorage;
}  // namespace marok::game

namespace marok::gamewindow {

class TPlayerInventoryAndStatusController;

// The status bar at one edge of the game window: hit points, mana and mana shield, the player's
// states, the experience and the chosen skills, and the store's experience-boost button. Where
// it sits, its style and the skills it shows are the character's settings; its context menu
// changes them.
class TStatusBarController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DialogAnchor dialogAnchor READ dialogAnchor NOTIFY dialogAnchorChanged)
    Q_PROPERTY(DialogStyle dialogStyle READ dialogStyle NOTIFY dialogStyleChanged)
    Q_PROPERTY(int maxHitpoints READ maxHitpoints NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int currentHitpoints READ currentHitpoints NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(float hitpointsPercent READ hitpointsPercent NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int maxMana READ maxMana NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int currentMana READ currentMana NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(float manaPercent READ manaPercent NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int manaShield READ manaShield NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int maxManaShield READ maxManaShield NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(float manaShieldPercent READ manaShieldPercent NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(bool showManaShield READ showManaShield NOTIFY showManaShieldChanged)
    Q_PROPERTY(QList<QObject*> playerStates READ playerStates NOTIFY playerStatesChanged)
    Q_PROPERTY(QObject* xpSkill READ xpSkill NOTIFY skillsChanged)
    Q_PROPERTY(QList<QObject*> skillList READ skillList NOTIFY skillsChanged)
    Q_PROPERTY(QObject* remainingSkill READ remainingSkill NOTIFY skillsChanged)
    // The store's experience-boost button shows while the player data's boost byte is set.
    Q_PROPERTY(bool xpBoostButtonVisible READ xpBoostButtonVisible NOTIFY hitpiontManaValuesChanged)

public:
    enum DialogAnchor { Invalid = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };
    Q_ENUM(DialogAnchor)
    enum DialogStyle { Default = 0, Compact = 1, Large = 2, Parallel = 3 };
    Q_ENUM(DialogStyle)

    // Experience and the eight skills, in the order the bar shows them.
    static constexpr int DISPLAY_SLOT_COUNT = 9;

    explicit TStatusBarController(std::shared_ptr<config::TClientOptions> pClientOptions, QObject* pParent = nullptr);
    ~TStatusBarController() override;

    // The primary session, or null between sessions.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);

    DialogAnchor dialogAnchor() const { return m_DialogAnchor; }
    DialogStyle dialogStyle() const { return m_DialogStyle; }
    int maxHitpoints() const;
    int currentHitpoints() const;
    float hitpointsPercent() const;
    int maxMana() const;
    int currentMana() const;
    float manaPercent() const;
    int manaShield() const;
    int maxManaShield() const;
    float manaShieldPercent() const;
    bool showManaShield() const { return m_ShowManaShield; }
    QList<QObject*> playerStates() const;
    QObject* xpSkill();
    QList<QObject*> skillList() const { return m_SkillList; }
    QObject* remainingSkill() const;
    bool xpBoostButtonVisible() const;

    // Whether the slot (0 experience, 1 to 8 the skills) is shown; false without a session.
    bool isSkillShown(int displayIndex) const;
    // The skill kind of the slot; 0 for an index outside 0 to 8.
    static int skillKindForDisplayIndex(int displayIndex);

    Q_INVOKABLE void requestContextMenu();
    Q_INVOKABLE void onClickedOpenStoreXPBoost();

Q_SIGNALS:
    void dialogAnchorChanged();
    void dialogStyleChanged();
    void playerStatesChanged();
    void hitpiontManaValuesChanged();
    void showManaShieldChanged();
    void skillsChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void applyStatusBarConfiguration();
    void handlePlayerDataChanged();
    void rebuildSkillEntries();
    void updateSkillEntryValues();
    void updateExperienceEntry(bool rebuilding);
    void updateSkillEntry(game::TSkillsWidgetEntryData& entry) const;
    // Drops to Invalid first, so that bindings on the anchor see every application.
    void applyAnchorWithReset(DialogAnchor anchor);
    void applyStoredStyle();
    std::shared_ptr<game::TStatusbarStorage> statusbarStorage() const;
    // The player's value; 0 without a session or player data. Read as unsigned 32 bits, written
    // into an int as the view takes it.
    int playerValue(quint32 (game::TPlayerData::*getter)() const) const;

    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    DialogAnchor m_DialogAnchor = Invalid;
    DialogStyle m_DialogStyle = Default;
    std::unique_ptr<TPlayerInventoryAndStatusController> m_pPlayerStatesController;
    game::TSkillsWidgetEntryData m_XpSkill;
    QList<QObject*> m_SkillList;
    game::TSkillsWidgetEntryData* m_pRemainingSkill = nullptr;
    bool m_HasRemainingSkill = false;
    bool m_ShowManaShield = false;
    ::shared::TQtConnectionManager m_ConnectionManager;
};

}  // namespace marok::gamewindow
