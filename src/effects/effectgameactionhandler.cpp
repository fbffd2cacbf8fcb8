/*
 * Turns two kinds of game action into changes of the effect storage: one adds tutorial markers at
 * a map coordinate, the other removes the tutorial effects. Null actions, other action types and
 * locations without a usable map coordinate return before anything is stored.
 */
#include "effects/effectgameactionhandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/fieldeffectinstance.h"
#include "effects/effectstorage.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/tutorialactions.h"

namespace marok::effects {

namespace {

// The order in which the kinds are created and added to the storage: 1 first, then 0.
constexpr int MARKER_KINDS_IN_ORDER[] = {1, 0};

}  // namespace

TEffectGameActionHandler::TEffectGameActionHandler(
    std::shared_ptr<TEffectStorage> pEffectStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory, QObject* pParent)
    : QObject(pParent)
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
}

TEffectGameActionHandler::~TEffectGameActionHandler() = default;

void TEffectGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getType() == gameactions::TGameActionRemoveAllTutorialMarkers::TYPE_ID) {
        m_pEffectStorage->removeTutorialEffects();
        return;
    }
    if (pGameAction->getType() != gameactions::TGameActionAddGUITutorialMarker::TYPE_ID)
        return;
    // The type id check above is what makes this static_cast valid.
    const auto pLocation = static_cast<const gameactions::TGameActionAddGUITutorialMarker&>(*pGameAction).getLocation();
    if (!pLocation)
        return;
    // The two accepted location types are separate classes, so each needs its own cast; a stack
    // position, where present, is ignored.
    worldmap::TWorldMapCoordinate coordinate;
    if (pLocation->getType() == gameactions::IGameActionContext::WorldMapCoordinate)
        coordinate = static_cast<const gameactions::TLocationWorldMapCoordinateContext&>(*pLocation).coordinate();
    else if (pLocation->getType() == gameactions::IGameActionContext::WorldMapCoordinateWithStackPosition)
        coordinate = static_cast<const gameactions::TLocationWorldMapCoordinateWithStackPositionContext&>(*pLocation)
                         .coordinate();
    else
        return;
    // Each kind gets its own effect instance, both at the same coordinate.
    for (const int kind : MARKER_KINDS_IN_ORDER)
        m_pEffectStorage->addTutorialEffect(m_pAppearanceInstanceFactory->createTutorialFieldEffect(kind, coordinate));
}

}  // namespace marok::effects
