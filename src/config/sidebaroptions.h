#pragma once

#include "config/characterconfigurationbase.h"
#include "config/sidebarwidgetoptions.h"

#include <functional>
#include <memory>
#include <vector>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::config {

// The sidebar layout and the settings of every kind of sidebar widget of one character; a
// per-character section. Controllers read a record, change a copy and hand it back through the
// setter, which announces a real change through the record's signal and marks the character's
// configuration as changed.
class TSidebarOptions : public ICharacterConfigurationBase
{
    Q_OBJECT

public:
    // Builds the tactics action from the panel options (the action lives in a higher layer).
    using TTacticsActionFactory =
        std::function<std::shared_ptr<marok::gameactions::IGameAction>(const TSidebarPanelsOptions&)>;

    explicit TSidebarOptions(QObject* pParent = nullptr);
    ~TSidebarOptions() override;

    void setTacticsActionFactory(TTacticsActionFactory factory);

    QString getKey() const override;
    QJsonObject toJson() const override;
    // Members that are missing or not objects keep their records, except the battle lists, which
    // are rebuilt from the file. Then the tactics are published and the widgets told, without
    // counting as a change by the user.
    void fromJson(const QJsonObject& section) override;

    virtual const std::vector<qint32>& getSidebarPanelsManagerOptions() const;
    virtual void setSidebarPanelsManagerOptions(const std::vector<qint32>& panelsOrder);
    virtual const TSidebarPanelsOptions& getSidebarPanelsOptions() const;
    virtual void setSidebarPanelsOptions(const TSidebarPanelsOptions& options);
    virtual const TSidebarWidgetLayout& getSidebarWidgetsManagerOptions() const;
    virtual void setSidebarWidgetsManagerOptions(const TSidebarWidgetLayout& layout);
    // Whether the widget layout is the player's own, read from the character's file or set since,
    // whose sizes hold; false for the default layout of a character that has none stored.
    bool hasPlayersWidgetLayout() const { return m_hasPlayersWidgetLayout; }
    virtual const TWidgetContentOptions& getPreyWidgetOptions() const;
    virtual void setPreyWidgetOptions(const TWidgetContentOptions& options);

    virtual const TBattleListsOptions& getBattleListsOptions() const;
    // Throws std::runtime_error when no list is the primary one.
    virtual const TBattleListWidgetOptions& getPrimaryBattleListOptions() const;
    // Taken as given: announces every list of the new map in ascending order.
    virtual void setBattleListsOptions(const TBattleListsOptions& battleLists);
    // Always stored and announced, equal or not.
    virtual void setBattleListWidgetOptions(marok::gamewindow::TBattleListID id,
                                            const TBattleListWidgetOptions& options);
    virtual void removeBattleListWidgetOptions(marok::gamewindow::TBattleListID id);
    // Moves the primary list's settings to `id`; a character without one gets the default primary list.
    virtual void makePrimaryBattleList(marok::gamewindow::TBattleListID id);
    virtual void makePartyViewBattleList(marok::gamewindow::TBattleListID id);

    virtual const TSkillsWidgetOptions& getSkillsWidgetOptions() const;
    virtual void setSkillsWidgetOptions(const TSkillsWidgetOptions& options);
    virtual const TSpellListWidgetOptions& getSpellListWidgetOptions() const;
    virtual void setSpellListWidgetOptions(const TSpellListWidgetOptions& options);
    virtual const TVipWidgetOptions& getVipWidgetOptions() const;
    virtual void setVipWidgetOptions(const TVipWidgetOptions& options);
    virtual const TSidebarWidgetOptions& getHuntingSessionAnalyserWidgetOptions() const;
    virtual void setHuntingSessionAnalyserWidgetOptions(const TSidebarWidgetOptions& options);
    virtual const TSidebarWidgetOptions& getImpactAnalyserWidgetOptions() const;
    virtual void setImpactAnalyserWidgetOptions(const TSidebarWidgetOptions& options);
    virtual const TSidebarWidgetOptions& getDamageInputAnalyserWidgetOptions() const;
    virtual void setDamageInputAnalyserWidgetOptions(const TSidebarWidgetOptions& options);
    virtual const TSidebarWidgetOptions& getLootAnalyserWidgetOptions() const;
    virtual void setLootAnalyserWidgetOptions(const TSidebarWidgetOptions& options);
    virtual const TSidebarWidgetOptions& getWasteAnalyserWidgetOptions() const;
    virtual void setWasteAnalyserWidgetOptions(const TSidebarWidgetOptions& options);
    virtual const TSidebarWidgetOptions& getLootTrackerWidgetOptions() const;
    virtual void setLootTrackerWidgetOptions(const TSidebarWidgetOptions& options);
    virtual const TSidebarWidgetOptions& getProgressAnalyserWidgetOptions() const;
    virtual void setProgressAnalyserWidgetOptions(const TSidebarWidgetOptions& options);
    virtual const TWidgetContentOptions& getQuestTrackerWidgetOptions() const;
    virtual void setQuestTrackerWidgetOptions(const TWidgetContentOptions& options);
    virtual const TBestiaryTrackerWidgetOptions& getBestiaryTrackerWidgetOptions() const;
    virtual void setBestiaryTrackerWidgetOptions(const TBestiaryTrackerWidgetOptions& options);
    virtual const TBossTrackerWidgetOptions& getBossTrackerWidgetOptions() const;
    virtual void setBossTrackerWidgetOptions(const TBossTrackerWidgetOptions& options);
    virtual const TNpcTradeOptions& getNpcTradeOptions() const;
    virtual void setNpcTradeOptions(const TNpcTradeOptions& options);
    virtual const TContainersOptions& getContainersOptions() const;
    virtual void setContainersOptions(const TContainersOptions& containers);
    virtual const TWidgetContentOptions& getUnjustifiedPointsWidgetOptions() const;
    virtual void setUnjustifiedPointsWidgetOptions(const TWidgetContentOptions& options);
    virtual const TWidgetContentOptions& getAnalyticsSelectorWidgetOptions() const;
    virtual void setAnalyticsSelectorWidgetOptions(const TWidgetContentOptions& options);
    virtual const TTournamentLeaderboardWidgetOptions& getTournamentLeaderboardWidgetOptions() const;
    virtual void setTournamentLeaderboardWidgetOptions(const TTournamentLeaderboardWidgetOptions& options);
    virtual const TDepotSearchWidgetOptions& getDepotSearchWidgetOptions() const;
    virtual void setDepotSearchWidgetOptions(const TDepotSearchWidgetOptions& options);
    virtual const TSidebarWidgetOptions& getPartyHuntAnalyserWidgetOptions() const;
    virtual void setPartyHuntAnalyserWidgetOptions(const TSidebarWidgetOptions& options);
    virtual const TImbuementTrackerWidgetOptions& getImbuementTrackerWidgetOptions() const;
    virtual void setImbuementTrackerWidgetOptions(const TImbuementTrackerWidgetOptions& options);

Q_SIGNALS:
    void sidebarPanelsManagerOptionsChanged();
    void sidebarPanelsOptionsChanged();
    void sidebarWidgetsManagerOptionsChanged();
    void preyWidgetOptionsChanged();
    void battleListWidgetOptionsChanged(marok::gamewindow::TBattleListID BattleListID);
    void skillsWidgetOptionsChanged();
    void spellListWidgetOptionsChanged();
    void vipWidgetOptionsChanged();
    void huntingSessionAnalyserWidgetOptionsChanged();
    void impactAnalyserWidgetOptionsChanged();
    void damageInputAnalyserWidgetOptionsChanged();
    void lootAnalyserWidgetOptionsChanged();
    void wasteAnalyserWidgetOptionsChanged();
    void lootTrackerWidgetOptionsChanged();
    void progressAnalyserWidgetOptionsChanged();
    void questTrackerWidgetOptionsChanged();
    void bestiaryTrackerWidgetOptionsChanged();
    void bossTrackerWidgetOptionsChanged();
    void npcTradeOptionsChanged();
    void optionsForAllContainersChanged();
    void unjustifiedPointsWidgetOptionsChanged();
    void analyticsSelectorWidgetOptionsChanged();
    void tournamentLeaderboardWidgetOptionsChanged();
    void depotSearchWidgetOptionsChanged();
    void partyHuntAnalyserhWidgetOptionsChanged();
    void imbuementTrackerWidgetOptionsChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    // Stores a different record, then announces it and marks the configuration changed.
    template <typename TRecord>
    void storeRecord(TRecord& stored, const TRecord& options, void (TSidebarOptions::*changed)());
    // One party-view list and one primary list, the lowest ids keeping the flags.
    void normaliseBattleLists();

    std::vector<qint32> m_sidebarPanelsOrder;
    TSidebarPanelsOptions m_sidebarPanelsOptions;
    TSidebarWidgetLayout m_sidebarWidgetLayout;
    bool m_hasPlayersWidgetLayout = false;
    TWidgetContentOptions m_preyWidgetOptions;
    TBattleListsOptions m_battleLists;
    TSkillsWidgetOptions m_skillsWidgetOptions;
    TSpellListWidgetOptions m_spellListWidgetOptions;
    TVipWidgetOptions m_vipWidgetOptions;
    TWidgetContentOptions m_huntingSessionAnalyserWidgetOptions;
    TWidgetContentOptions m_impactAnalyserWidgetOptions;
    TWidgetContentOptions m_damageInputAnalyserWidgetOptions;
    TWidgetContentOptions m_lootAnalyserWidgetOptions;
    TWidgetContentOptions m_wasteAnalyserWidgetOptions;
    TWidgetContentOptions m_lootTrackerWidgetOptions;
    TWidgetContentOptions m_progressAnalyserWidgetOptions;
    TWidgetContentOptions m_questTrackerWidgetOptions;
    TBestiaryTrackerWidgetOptions m_bestiaryTrackerWidgetOptions;
    TBossTrackerWidgetOptions m_bossTrackerWidgetOptions;
    TNpcTradeOptions m_npcTradeOptions;
    TContainersOptions m_containersOptions;
    TWidgetContentOptions m_unjustifiedPointsWidgetOptions;
    TWidgetContentOptions m_analyticsSelectorWidgetOptions;
    TTournamentLeaderboardWidgetOptions m_tournamentLeaderboardWidgetOptions;
    TDepotSearchWidgetOptions m_depotSearchWidgetOptions;
    TWidgetContentOptions m_partyHuntAnalyserWidgetOptions;
    TImbuementTrackerWidgetOptions m_imbuementTrackerWidgetOptions;
    TTacticsActionFactory m_tacticsActionFactory;
};

}  // namespace marok::config
