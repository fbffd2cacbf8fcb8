/*
 * Turns battle-list actions into attacks and tutorial markers. handleGameAction sorts the incoming
 * actions by type and passes them to the handlers below, which can also be called directly as
 * slots. For an attack, the rows come fresh from the render provider, are filtered and sorted by
 * the primary list's options, and are then walked from the current target onwards. The result
 * leaves through publishGameAction; this code does not set the attack target itself. Markers are
 * handed to the render provider, which puts them into the rows it builds later.
 */
#include "creatures/battlelistgameactionhandler.h"

#include "config/sidebaroptions.h"
#include "creatures/battlelistordering.h"
#include "creatures/battlelistrenderprovider.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "gameactions/combatactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/tutorialactions.h"

#include <QtDebug>

#include <algorithm>
#include <exception>

namespace marok::creatures {

namespace {

// The values are matched by position to the fields of TBattleListSortValues, so the sequence
// number serves as the age. It and the distance are both quint32: swapping them would compile and
// sort wrongly.
TBattleListSortValues battleListSortValuesOfRow(const TBattleListDrawCommand& command)
{
    return {command.m_sequenceNumber, command.m_distance, command.m_healthFraction, command.m_name,
            command.m_creatureId};
}

}  // namespace

TBattleListGameActionHandler::TBattleListGameActionHandler(
    std::shared_ptr<marok::config::TSidebarOptions> pSidebarOptions,
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::creatures::TBattleListRenderProvider> pBattleListRenderProvider, QObject* pParent)
    : QObject(pParent)
    , m_pSidebarOptions(std::move(pSidebarOptions))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pBattleListRenderProvider(std::move(pBattleListRenderProvider))
{
    // So that queued connections and spies know what it publishes.
    qRegisterMetaType<std::shared_ptr<marok::gameactions::IGameAction>>();
}

TBattleListGameActionHandler::~TBattleListGameActionHandler() = default;

void TBattleListGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case gameactions::TGameActionAttackNextTarget::TYPE_ID:
        attackNextOrPreviousTarget(false);
        break;
    case gameactions::TGameActionAttackPreviousTarget::TYPE_ID:
        attackNextOrPreviousTarget(true);
        break;
    case gameactions::TGameActionAddGUITutorialMarker::TYPE_ID:
        // The cast yields null if the object is not of the class its type id promises; the handler
        // returns on null.
        handleAddGUITutorialMarkerAction(
            std::dynamic_pointer_cast<gameactions::TGameActionAddGUITutorialMarker>(pGameAction));
        break;
    case gameactions::TGameActionRemoveAllTutorialMarkers::TYPE_ID:
        handleRemoveAllTutorialMarkersGameAction();
        break;
    default:
        break;
    }
}

void TBattleListGameActionHandler::handleAttackNextTargetGameAction(
    std::shared_ptr<marok::gameactions::TGameActionAttackNextTarget> pGameAction)
{
    // The action carries nothing that is needed here, so a null pointer does no harm.
    Q_UNUSED(pGameAction);
    attackNextOrPreviousTarget(false);
}

void TBattleListGameActionHandler::handleAttackPreviousTargetGameAction(
    std::shared_ptr<marok::gameactions::TGameActionAttackPreviousTarget> pGameAction)
{
    Q_UNUSED(pGameAction);
    attackNextOrPreviousTarget(true);
}

void TBattleListGameActionHandler::filterDrawCommands(
    std::vector<TBattleListDrawCommand>& DrawCommands,
    const marok::config::TBattleListWidgetOptions& BattleListWidgetOptions, const TCreatureStorage& CreatureStorage)
{
    const auto hidden = [&](const TBattleListDrawCommand& command) {
        const std::shared_ptr<TCreature> pCreature = CreatureStorage.getCreature(command.m_creatureId);
        // The null test has to come first, because the filters take the creature by reference.
        return !pCreature || battleListFiltersHide(BattleListWidgetOptions.filters, *pCreature);
    };
    DrawCommands.erase(std::remove_if(DrawCommands.begin(), DrawCommands.end(), hidden), DrawCommands.end());
}

void TBattleListGameActionHandler::sortDrawCommands(
    std::vector<TBattleListDrawCommand>& DrawCommands,
    const marok::config::TBattleListWidgetOptions& BattleListWidgetOptions)
{
    const std::vector<qint32>& sortOrder = BattleListWidgetOptions.sortOrder;
    // With an empty sort order the comparator falls through to the creature ids, so the cycle
    // still has a definite order.
    std::stable_sort(DrawCommands.begin(), DrawCommands.end(),
                     [&sortOrder](const TBattleListDrawCommand& left, const TBattleListDrawCommand& right) {
                         return battleListLessThan(sortOrder, battleListSortValuesOfRow(left),
                                                   battleListSortValuesOfRow(right));
                     });
}

void TBattleListGameActionHandler::attackNextOrPreviousTarget(bool Previous)
{
    if (!m_pSidebarOptions || !m_pCreatureStorage || !m_pBattleListRenderProvider)
        return;
    // This call is more than a read: the provider also updates which creatures it knows and renews
    // the sequence numbers of new ones, just as when a list is drawn.
    std::vector<TBattleListDrawCommand> cycle = m_pBattleListRenderProvider->createDrawCommands();
    try {
        const config::TBattleListWidgetOptions& primary = m_pSidebarOptions->getPrimaryBattleListOptions();
        filterDrawCommands(cycle, primary, *m_pCreatureStorage);
        sortDrawCommands(cycle, primary);
    } catch (const std::exception& error) {
        // An exception while the options are read or the rows are filtered or sorted ends the key
        // press with a warning and without an attack.
        qWarning() << "No next battle-list target:" << error.what();
        return;
    }
    if (cycle.empty())
        return;
    // Reversing the rows turns "previous" into "next", so everything below needs to handle one
    // direction only.
    if (Previous)
        std::reverse(cycle.begin(), cycle.end());
    const quint32 target = m_pCreatureStorage->getAttackTargetId();
    // Without a target, or with one that the filters removed, the cycle starts at its first row:
    // the top of the list, or its bottom when going backwards.
    std::size_t start = 0;
    if (target != 0) {
        const auto current = std::find_if(
            cycle.begin(), cycle.end(), [target](const TBattleListDrawCommand& c) { return c.m_creatureId == target; });
        // Starts one row after the target and wraps at the end. For rows 10, 20, 30 and target 30
        // the index is 2 and (2 + 1) % 3 gives 0, so 10 comes next. Backwards the rows are 30, 20,
        // 10, the target has index 0, and start 1 picks 20.
        if (current != cycle.end())
            start = (static_cast<std::size_t>(current - cycle.begin()) + 1) % cycle.size();
    }
    std::rotate(cycle.begin(), cycle.begin() + static_cast<std::ptrdiff_t>(start), cycle.end());
    for (const TBattleListDrawCommand& command : cycle) {
        const std::shared_ptr<TCreature> pCreature = m_pCreatureStorage->getCreature(command.m_creatureId);
        // When the target is in the list, the rotation has put it last. Excluding it means that a
        // list with no other suitable creature publishes nothing, rather than attacking the same
        // target again.
        if (pCreature && pCreature->getCreatureType() != CREATURE_TYPE_NPC && command.m_creatureId != target) {
            Q_EMIT publishGameAction(
                std::make_shared<gameactions::TGameActionCreature>(ATTACK_GAME_ACTION_TYPE, command.m_creatureId));
            return;
        }
    }
}

void TBattleListGameActionHandler::handleAddGUITutorialMarkerAction(
    std::shared_ptr<marok::gameactions::TGameActionAddGUITutorialMarker> pGameAction)
{
    if (!pGameAction || !m_pBattleListRenderProvider)
        return;
    const auto pLocation = pGameAction->getLocation();
    const auto pObject = std::dynamic_pointer_cast<gameactions::TObjectCreatureGameActionContext>(
        pGameAction->getObject());
    // Markers for other parts of the interface pass through here too; only one placed in the
    // battle list on a creature is kept. The cast above gives null for any other kind of object.
    if (!pLocation || pLocation->getType() != gameactions::IGameActionContext::BattleList || !pObject)
        return;
    m_pBattleListRenderProvider->setTutorialMarker(pObject->creatureId(), pGameAction->getMarkerId());
}

void TBattleListGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    if (m_pBattleListRenderProvider)
        m_pBattleListRenderProvider->clearTutorialMarkers();
}

}  // namespace marok::creatures
