#pragma once

#include "creatures/battlelistdrawcommand.h"

#include <QObject>

#include <memory>
#include <vector>

namespace marok::config {
class TSidebarOptions;
struct TBattleListWidgetOptions;
}  // namespace marok::config
namespace marok::gameactions {
class IGameAction;
class TGameActionAddGUITutorialMarker;
class TGameActionAttackNextTarget;
class TGameActionAttackPreviousTarget;
}  // namespace marok::gameactions

namespace marok::creatures {

class TBattleListRenderProvider;
class TCreatureStorage;

// The session's battle-list actions: the attack-next and attack-previous keys cycle through the
// creatures in the order the primary battle list shows them, NPCs skipped; and the tutorial
// points at battle-list rows through markers kept by the render provider.
class TBattleListGameActionHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr int ATTACK_GAME_ACTION_TYPE = 33;

    TBattleListGameActionHandler(std::shared_ptr<marok::config::TSidebarOptions> pSidebarOptions,
                                 std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                                 std::shared_ptr<marok::creatures::TBattleListRenderProvider> pBattleListRenderProvider,
                                 QObject* pParent = nullptr);
    ~TBattleListGameActionHandler() override;

    std::shared_ptr<marok::config::TSidebarOptions> getSidebarOptions() const { return m_pSidebarOptions; }
    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::creatures::TBattleListRenderProvider> getBattleListRenderProvider() const
    {
        return m_pBattleListRenderProvider;
    }

    // Drops the rows whose creature the storage does not know or an active filter hides; the
    // order of the rest stays. No viewport test: creatures off the map stay in the cycle.
    static void filterDrawCommands(std::vector<TBattleListDrawCommand>& DrawCommands,
                                   const marok::config::TBattleListWidgetOptions& BattleListWidgetOptions,
                                   const TCreatureStorage& CreatureStorage);
    // The primary list's order: a stable sort with the lists' comparator.
    static void sortDrawCommands(std::vector<TBattleListDrawCommand>& DrawCommands,
                                 const marok::config::TBattleListWidgetOptions& BattleListWidgetOptions);

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void handleAttackNextTargetGameAction(std::shared_ptr<marok::gameactions::TGameActionAttackNextTarget> pGameAction);
    void handleAttackPreviousTargetGameAction(
        std::shared_ptr<marok::gameactions::TGameActionAttackPreviousTarget> pGameAction);
    // Attacks the first creature after the current target in the primary list's order, or
    // before it when `Previous`, wrapping around; NPCs and the target itself are passed over.
    void attackNextOrPreviousTarget(bool Previous);
    void handleAddGUITutorialMarkerAction(
        std::shared_ptr<marok::gameactions::TGameActionAddGUITutorialMarker> pGameAction);
    void handleRemoveAllTutorialMarkersGameAction();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::creatures::TBattleListRenderProvider> m_pBattleListRenderProvider;
};

}  // namespace marok::creatures
