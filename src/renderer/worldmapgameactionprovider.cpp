/*
 * Turns what lies under a view point into the list of game actions offered there, and finds the
 * appearance that an action highlights. getPointContent asks the picker, collectGameActions sorts
 * the generic provider's actions into one list per purpose and settles on a default click, and
 * joinInto strings the lists together in a fixed order. The lists live in m_pLists and are reused
 * by each call, also through const methods, so two calls on one object must not overlap. Standard
 * exceptions thrown while picking or collecting are logged and leave an empty result.
 */
#include "renderer/worldmapgameactionprovider.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/genericobjectgameactionprovider.h"
#include "gameactions/combatactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/messageactions.h"
#include "gameactions/objectactions.h"
#include "gameactions/reportactions.h"
#include "input/playermovementintent.h"
#include "renderer/worldmappicker.h"
#include "shared/memory/recycledshared.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <QColor>
#include <QLoggingCategory>

#include <algorithm>
#include <exception>
#include <iterator>
#include <vector>

namespace marok::worldmap {

namespace {

Q_LOGGING_CATEGORY(lcWorldMapGameActions, "marok.worldmap.gameactions")

using marok::gameactions::IGameAction;
using marok::gameactions::IGameActionContext;
using marok::gameactions::TGameActions;
using marok::shared::makeRecycledShared;

constexpr int TEXT_BENEATH_MAP = 158;
constexpr int LOOK_AT_CREATURE = 10;
constexpr int START_TALKING_TO_NPC = 70;
constexpr quint8 CREATURE_TYPE_NPC = 2;
constexpr quint8 SPEECH_CATEGORY_HIRELING = 7;
constexpr qint32 WALKABILITY_BLOCKED = 1;
constexpr int DEFAULT_ACTION_NONE = 0;
constexpr int DEFAULT_ACTION_AUTOWALK_HIGHLIGHT = 4;
// World coordinates are 16-bit, so no field lies beyond this many pixels; farther points are
// pulled in before the picker's arithmetic could overflow.
constexpr qint32 POINT_LIMIT = 1 << 26;

// The look and use types let smart clicks through, because the default click is chosen from those
// lists later; removeSmartClicks then takes them out again.
const std::vector<int> LOOK_TYPES{9, 11, 246, 195, marok::gameactions::TGameActionSmartClick::TYPE_ID, 153};
const std::vector<int> LOOT_LIST_TYPES{259, 260};
const std::vector<int> USE_TYPES{
    3, 4, 27, 12, 304, 20, 21, 22, 23, 144, marok::gameactions::TGameActionSmartClick::TYPE_ID, 153};
const std::vector<int> CORPSE_TYPES{12};
const std::vector<int> TARGET_TYPES{marok::gameactions::TGameActionTargetSelected::TYPE_ID};
const std::vector<int> MOVE_TYPES{marok::gameactions::TGameActionMoveObject::TYPE_ID};

// Null for an empty instance and for one that is no creature placeholder, as dynamic_cast gives
// null in both cases.
std::shared_ptr<marok::creatures::TCreature> creatureOf(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    const auto* pPlaceholder = dynamic_cast<const appearances::TCreaturePlaceholderAppearanceInstance*>(
        pInstance.get());
    return pPlaceholder != nullptr ? marok::creatures::TCreature::ofPlaceholder(*pPlaceholder) : nullptr;
}

// A type without a default action counts as none.
bool isPlainObject(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    // A missing instance counts as plain, and so does the autowalk highlight, which still lets a
    // click walk onto the field.
    const int action = pInstance ? pInstance->getAppearanceType().m_defaultAction.value_or(DEFAULT_ACTION_NONE)
                                 : DEFAULT_ACTION_NONE;
    return action == DEFAULT_ACTION_NONE || action == DEFAULT_ACTION_AUTOWALK_HIGHLIGHT;
}

// The static cast relies on the type id belonging to smart clicks alone; callers test the result
// for null.
std::shared_ptr<marok::gameactions::TGameActionSmartClick> firstSmartClick(const TGameActions& actions)
{
    return std::static_pointer_cast<marok::gameactions::TGameActionSmartClick>(
        marok::gameactions::findGameActionByType(actions, marok::gameactions::TGameActionSmartClick::TYPE_ID));
}

void removeSmartClicks(TGameActions& actions)
{
    actions.erase(std::remove_if(actions.begin(), actions.end(),
                                 [](const std::shared_ptr<IGameAction>& pAction) {
                                     return pAction
                                         && pAction->getType() == marok::gameactions::TGameActionSmartClick::TYPE_ID;
                                 }),
                  actions.end());
}

// 0 stands for no click or a click without an action, so callers can compare types without a null
// check.
int wrappedType(const std::shared_ptr<marok::gameactions::TGameActionSmartClick>& pSmartClick)
{
    return pSmartClick && pSmartClick->getAction() ? pSmartClick->getAction()->getType() : 0;
}

// The target of a walk to a field; none for every other action.
std::optional<TWorldMapCoordinate> walkTarget(const IGameAction* pAction)
{
    const auto* pMovement = dynamic_cast<const marok::input::TGameActionPlayerMovementIntent*>(pAction);
    if (pMovement == nullptr)
        return std::nullopt;
    const auto* pTarget = dynamic_cast<const marok::input::TMovementIntentTargetCoordinate*>(
        pMovement->getIntent().get());
    if (pTarget == nullptr)
        return std::nullopt;
    return pTarget->getTarget();
}

std::shared_ptr<IGameAction> smartClick(std::shared_ptr<IGameAction> pAction)
{
    return makeRecycledShared<marok::gameactions::TGameActionSmartClick>(std::move(pAction));
}

std::shared_ptr<IGameAction> walkTo(const TWorldMapCoordinate& coordinate)
{
    return marok::input::createMoveToCoordinateGameAction(coordinate, true);
}

// The stack-position context of a use-family action, or of a use-with's target when it has one.
const IGameActionContext* usedPlace(const IGameAction& action)
{
    // The returned pointer is borrowed and does not keep the context alive, so it must not be used
    // after the action is gone.
    if (const auto* pUseWith = dynamic_cast<const marok::gameactions::TGameActionUseWith*>(&action))
        return pUseWith->getTargetLocation() ? pUseWith->getTargetLocation().get()
                                             : pUseWith->getSourceLocation().get();
    if (const auto* pUse = dynamic_cast<const marok::gameactions::TGameActionUse*>(&action))
        return pUse->getLocation().get();
    return nullptr;
}

// These classes hand out the id through different getters; an action of any other class gives an
// empty optional, which stays distinct from an id of 0.
std::optional<quint32> creatureIdOf(const IGameAction& action)
{
    if (const auto* pCreatureAction = dynamic_cast<const marok::gameactions::TGameActionCreature*>(&action))
        return pCreatureAction->getCreatureId();
    if (const auto* pTalk = dynamic_cast<const marok::gameactions::TGameActionStartTalkingToNPC*>(&action))
        return pTalk->getCreatureId();
    if (const auto* pUseOnCreature = dynamic_cast<const marok::gameactions::TGameActionUseOnCreature*>(&action))
        return quint32(pUseOnCreature->getValue());
    return std::nullopt;
}

// A type let through here needs a matching class in creatureIdOf, otherwise the highlight finds no
// creature. The range 33 to 38 includes both ends.
bool isCreatureAction(int type)
{
    return type == marok::gameactions::TGameActionUseOnCreature::TYPE_ID || type == LOOK_AT_CREATURE
        || (type >= 33 && type <= 38) || type == START_TALKING_TO_NPC;
}

}  // namespace

// The lists of one point in the order the result gives them, and the candidates of the objects
// they are filtered from.
struct TWorldMapGameActionProvider::TPointActions
{
    TGameActions main;
    std::shared_ptr<IGameAction> pDefault;
    TGameActions look;
    TGameActions use;
    TGameActions move;
    TGameActions target;
    TGameActions creature;
    TGameActions lootList;
    TGameActions corpse;
    // Unfiltered actions of one object, only a source for the lists above: joinInto leaves both
    // candidate lists out.
    TGameActions lookObjectCandidates;
    TGameActions otherObjectCandidates;

    // Moves the lists' entries out: the lists are done with.
    void joinInto(TGameActions& result)
    {
        // This is the order of the result, after main and the default. A new list has to be added
        // here and in clear().
        const std::initializer_list<TGameActions*> lists{&look, &use, &move, &target, &creature, &lootList, &corpse};
        // One extra place for the default, so that the insertions below do not reallocate.
        std::size_t size = main.size() + 1;
        for (const TGameActions* pList : lists)
            size += pList->size();
        result.clear();
        result.reserve(size);
        const auto moveOut = [&result](TGameActions& list) {
            // Leaves empty pointers behind at the old size, which is why the lists must be cleared
            // before they are used again.
            result.insert(result.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
        };
        moveOut(main);
        if (pDefault)
            result.push_back(std::move(pDefault));
        for (TGameActions* pList : lists)
            moveOut(*pList);
    }

    void clear()
    {
        pDefault.reset();
        for (TGameActions* pList : {&main, &look, &use, &move, &target, &creature, &lootList, &corpse,
                                    &lookObjectCandidates, &otherObjectCandidates})
            pList->clear();
    }
};

TWorldMapGameActionProvider::TWorldMapGameActionProvider(
    std::shared_ptr<TWorldMapPicker> pPicker,
    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> pGenericProvider)
    : m_pPicker(std::move(pPicker))
    , m_pGenericProvider(std::move(pGenericProvider))
    , m_pLists(std::make_unique<TPointActions>())
{
}

// Defined here because destroying the unique_ptr needs the complete TPointActions.
TWorldMapGameActionProvider::~TWorldMapGameActionProvider() = default;

void TWorldMapGameActionProvider::setCanReportBugs(bool canReportBugs)
{
    m_canReportBugs = canReportBugs;
}

TGameActions TWorldMapGameActionProvider::getGameActions(const QPoint& point) const
{
    return getGameActions(getPointContent(point));
}

TWorldMapPointContent TWorldMapGameActionProvider::getPointContent(const QPoint& point) const
{
    if (!m_pPicker)
        return {};
    try {
        const QPoint inRange(std::clamp(point.x(), -POINT_LIMIT, POINT_LIMIT),
                             std::clamp(point.y(), -POINT_LIMIT, POINT_LIMIT));
        // Two separate picks: the first gives the field and its objects, the second the creature
        // at this very point, and later steps keep the two apart. If either throws, the content
        // stays empty.
        return {m_pPicker->pick(inRange.x(), inRange.y()), m_pPicker->pickCreature(inRange)};
    } catch (const std::exception& error) {
        qCWarning(lcWorldMapGameActions).noquote() << QStringLiteral("Nothing picked at %1,%2: %3")
                                                          .arg(point.x())
                                                          .arg(point.y())
                                                          .arg(QString::fromUtf8(error.what()));
    }
    return {};
}

TGameActions TWorldMapGameActionProvider::getGameActions(const TWorldMapPointContent& content) const
{
    TGameActions actions;
    fillGameActions(content, actions);
    return actions;
}

// Empties the caller's list first, so it keeps no actions of an earlier point, also when the
// picker or the generic provider is missing or collecting fails.
void TWorldMapGameActionProvider::fillGameActions(const TWorldMapPointContent& content, TGameActions& actions) const
{
    actions.clear();
    if (!m_pPicker || !m_pGenericProvider)
        return;
    TPointActions& lists = *m_pLists;
    try {
        // Cleared before use and again after, so that the scratch lists keep no action alive
        // between calls.
        lists.clear();
        collectGameActions(content, lists);
        lists.joinInto(actions);
        lists.clear();
        return;
    } catch (const std::exception& error) {
        // The exception may come halfway through joinInto, so a partly filled result is dropped
        // too.
        actions.clear();
        lists.clear();
        const TWorldMapCoordinate field = content.pick ? content.pick->pickedCoordinate : TWorldMapCoordinate();
        qCWarning(lcWorldMapGameActions).noquote() << QStringLiteral("No map actions at %1,%2,%3: %4")
                                                          .arg(field.x)
                                                          .arg(field.y)
                                                          .arg(field.z)
                                                          .arg(QString::fromUtf8(error.what()));
    }
}

// Tells whether two contents lead to the same actions without building either list. Instances are
// compared by address, so a change inside one goes unnoticed, and what the provider itself holds,
// such as m_canReportBugs, is not looked at.
bool TWorldMapGameActionProvider::giveSameGameActions(const TWorldMapPointContent& first,
                                                      const TWorldMapPointContent& second)
{
    if (first.pCreatureUnderPoint != second.pCreatureUnderPoint || first.pick.has_value() != second.pick.has_value())
        return false;
    if (!first.pick)
        return true;
    // Both picks exist here: the first check returned if only one did, the second if neither did.
    const TWorldMapPickResult& a = *first.pick;
    const TWorldMapPickResult& b = *second.pick;
    // The stack position counts as well, because it goes into the location context of the object's
    // actions.
    const auto same = [](const TStackPositionAndInstance& x, const TStackPositionAndInstance& y) {
        return x.pInstance == y.pInstance && x.stackPosition == y.stackPosition;
    };
    // Of the light, only whether the point is dark changes the actions.
    return a.pickedCoordinate == b.pickedCoordinate && a.playerFloorCoordinate == b.playerFloorCoordinate
        && (a.lightLevel == 0) == (b.lightLevel == 0) && a.walkability == b.walkability
        && same(a.lookObject, b.lookObject) && same(a.useObject, b.useObject) && same(a.moveObject, b.moveObject)
        && same(a.multiUseObject, b.multiUseObject) && same(a.corpseContainer, b.corpseContainer)
        && same(a.creature, b.creature);
}

// Every list left empty counts as none in the joined result, so each way out just returns.
void TWorldMapGameActionProvider::collectGameActions(const TWorldMapPointContent& content, TPointActions& lists) const
{
    const auto& generic = *m_pGenericProvider;
    const std::optional<TWorldMapPickResult>& picked = content.pick;
    if (!picked) {
        generic.appendCreatureGameActions(lists.creature, 0);
        return;
    }
    const TWorldMapPickResult& pick = *picked;
    const TWorldMapCoordinate& fieldA = pick.pickedCoordinate;
    const TWorldMapCoordinate& fieldB = pick.playerFloorCoordinate;
    // This walk goes to the field on the player's floor, while the object actions, browsing and
    // bug reports below refer to the picked field.
    lists.main.push_back(walkTo(fieldB));

    // A dark point offers only the walk, the text, a default click wrapping that same text, and
    // the creature actions for id 0; returning here keeps the field's objects out of the result.
    if (pick.lightLevel == 0) {
        const auto pText = makeRecycledShared<marok::gameactions::TGameActionAddTextMessage>(
            TEXT_BENEATH_MAP, qtTrId("you_see_nothing"), QColor(Qt::green));
        lists.main.push_back(pText);
        lists.pDefault = smartClick(pText);
        generic.appendCreatureGameActions(lists.creature, 0);
        return;
    }
    // Without a look object only the walk stays: no default, no context menu and no creature
    // actions.
    if (!pick.lookObject.pInstance)
        return;

    TStackPositionAndInstance useTarget = pick.useObject;
    bool ownCharacterOnField = false;
    if (const auto pTopCreature = creatureOf(pick.creature.pInstance)) {
        // Such an NPC becomes the use target itself, ahead of the object picked on its field.
        if (pTopCreature->getCreatureType() == CREATURE_TYPE_NPC
            && pTopCreature->getSpeechCategory() == SPEECH_CATEGORY_HIRELING)
            useTarget = pick.creature;
        ownCharacterOnField = pTopCreature->isPlayer();
    }
    // With nothing picked for use the look object serves, so the use list may still get entries.
    if (!useTarget.pInstance)
        useTarget = pick.lookObject;

    // Clears first, so an object without an instance gives an empty list and not the previous
    // object's actions.
    const auto objectActions = [&](const TStackPositionAndInstance& object, TGameActions& actions) {
        actions.clear();
        if (object.pInstance)
            generic.appendObjectGameActions(
                actions, *object.pInstance,
                makeRecycledShared<marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext>(
                    fieldA, object.stackPosition),
                false, false);
    };
    using marok::gameactions::filterGameActionsByTypes;
    const TGameActions& lookActions = lists.lookObjectCandidates;
    objectActions(pick.lookObject, lists.lookObjectCandidates);
    // The look object is often the use, target or move object too (a plain field has one
    // object for all): its list serves each of them.
    const auto actionsOf = [&](const TStackPositionAndInstance& object) -> const TGameActions& {
        if (object.pInstance == pick.lookObject.pInstance && object.stackPosition == pick.lookObject.stackPosition)
            return lookActions;
        // Overwrites the previous object's candidates, so each result of actionsOf has to be
        // filtered before the next call.
        objectActions(object, lists.otherObjectCandidates);
        return lists.otherObjectCandidates;
    };
    filterGameActionsByTypes(lookActions, LOOK_TYPES, lists.look);
    filterGameActionsByTypes(lookActions, LOOT_LIST_TYPES, lists.lootList);
    filterGameActionsByTypes(actionsOf(useTarget), USE_TYPES, lists.use);
    // Type 12 is in USE_TYPES too, so a corpse that is also the use target would otherwise be
    // listed twice.
    if (pick.corpseContainer.pInstance && pick.corpseContainer.pInstance != useTarget.pInstance)
        filterGameActionsByTypes(actionsOf(pick.corpseContainer), CORPSE_TYPES, lists.corpse);
    filterGameActionsByTypes(actionsOf(pick.multiUseObject), TARGET_TYPES, lists.target);
    filterGameActionsByTypes(actionsOf(pick.moveObject), MOVE_TYPES, lists.move);

    lists.main.push_back(makeRecycledShared<marok::gameactions::TGameActionBrowseField>(
        makeRecycledShared<marok::gameactions::TLocationWorldMapCoordinateContext>(fieldA)));
    if (m_canReportBugs)
        lists.main.push_back(makeRecycledShared<marok::gameactions::TGameActionReportMapBug>(fieldA));

    const auto pCreatureUnderPoint = creatureOf(content.pCreatureUnderPoint);
    // Takes the creature at the point itself; the field's top creature only affects the use target
    // and the own-character check.
    generic.appendCreatureGameActions(lists.creature, pCreatureUnderPoint ? pCreatureUnderPoint->getId() : 0);
    lists.main.push_back(makeRecycledShared<marok::gameactions::TGameActionContextMenu>());

    std::shared_ptr<marok::gameactions::TGameActionSmartClick> pOwnCharacterDefault;
    // When the picked field lies on another floor, say 6 with the player's on 7, the default is a
    // walk on the player's floor, and no creature or object action can take its place.
    if (fieldA.z != fieldB.z) {
        lists.pDefault = smartClick(walkTo(fieldB));
    } else {
        auto pChosen = firstSmartClick(lists.creature);
        // Creature clicks win over use, and use over look. Looking at the own character is set
        // aside, though, so that the others get a chance first; the last step may bring it back.
        if (pChosen && wrappedType(pChosen) == LOOK_AT_CREATURE && ownCharacterOnField) {
            pOwnCharacterDefault = pChosen;
            pChosen = nullptr;
        }
        if (!pChosen)
            pChosen = firstSmartClick(lists.use);
        if (!pChosen)
            pChosen = firstSmartClick(lists.look);
        lists.pDefault = pChosen;
    }
    // Only after the choice above: the default stays the one smart click in the result.
    removeSmartClicks(lists.creature);
    removeSmartClicks(lists.use);
    removeSmartClicks(lists.look);

    const auto pDefaultClick = std::dynamic_pointer_cast<marok::gameactions::TGameActionSmartClick>(lists.pDefault);
    // A look default on plain objects becomes a walk, so clicking an ordinary field moves there; a
    // blocked field keeps the look.
    if (wrappedType(pDefaultClick) == marok::gameactions::TGameActionLook::TYPE_ID && isPlainObject(useTarget.pInstance)
        && isPlainObject(pick.lookObject.pInstance) && pick.walkability != WALKABILITY_BLOCKED)
        lists.pDefault = smartClick(walkTo(fieldA));

    // Walking to where the character already stands achieves nothing. At (100, 100, 7) on plain
    // ground the look at itself is set aside, the ground's look turns into a walk to (100, 100,
    // 7), and this match restores the first. A use click on the field stays the default.
    if (pOwnCharacterDefault && lists.pDefault && pCreatureUnderPoint && pCreatureUnderPoint->isPlayer()) {
        // The static cast holds because each path that sets pDefault stores a smart click or null,
        // and null is ruled out above.
        const auto* pWrapped =
            static_cast<const marok::gameactions::TGameActionSmartClick&>(*lists.pDefault).getAction().get();
        // An action that is no walk gives an empty optional, which equals no position.
        if (walkTarget(pWrapped) == pCreatureUnderPoint->getPosition())
            lists.pDefault = pOwnCharacterDefault;
    }
}

// Returns a borrowed pointer that does not keep the instance alive; null means there is nothing to
// highlight.
const appearances::TAppearanceInstance* TWorldMapGameActionProvider::getHighlightedAppearanceInstance(
    const IGameAction* pAction, const TWorldMapStorage& storage) const
{
    if (pAction == nullptr)
        return nullptr;
    const int type = pAction->getType();
    // A smart click highlights what its wrapped action does; an empty one ends in the null check
    // above.
    if (type == marok::gameactions::TGameActionSmartClick::TYPE_ID)
        return getHighlightedAppearanceInstance(
            static_cast<const marok::gameactions::TGameActionSmartClick*>(pAction)->getAction().get(), storage);

    const auto lookObjectAt = [&storage](const TWorldMapCoordinate& coordinate,
                                         bool onlyAutowalkHighlight) -> const appearances::TAppearanceInstance* {
        // (0, 0, 0) stands for no field.
        if (coordinate == TWorldMapCoordinate(0, 0, 0))
            return nullptr;
        const auto pField = storage.getField(coordinate);
        if (!pField)
            return nullptr;
        const auto pLookObject = pField->getTopLookObject().pInstance;
        if (!pLookObject)
            return nullptr;
        if (onlyAutowalkHighlight
            && pLookObject->getAppearanceType().m_defaultAction.value_or(DEFAULT_ACTION_NONE)
                != DEFAULT_ACTION_AUTOWALK_HIGHLIGHT)
            return nullptr;
        return pLookObject.get();
    };

    if (type == marok::gameactions::TGameActionLook::TYPE_ID) {
        const auto* pPlace = static_cast<const marok::gameactions::TGameActionLook*>(pAction)->getLocation().get();
        if (pPlace == nullptr || pPlace->getType() != IGameActionContext::WorldMapCoordinateWithStackPosition)
            return nullptr;
        // Look takes the field's present top look object, whatever stack position the action
        // holds.
        return lookObjectAt(
            static_cast<const marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext*>(pPlace)
                ->coordinate(),
            false);
    }
    if (type == marok::input::TGameActionPlayerMovementIntent::TYPE_ID) {
        const auto target = walkTarget(pAction);
        // A walk highlights only an object whose default is the autowalk highlight, so other
        // ground stays unmarked.
        return target ? lookObjectAt(*target, true) : nullptr;
    }
    if (isCreatureAction(type)) {
        const auto creatureId = creatureIdOf(*pAction);
        const auto pCreature = creatureId && m_pGenericProvider ? m_pGenericProvider->getCreature(*creatureId)
                                                                : nullptr;
        return pCreature ? pCreature->getPlaceholderInstance().get() : nullptr;
    }
    const bool useFamily = type == marok::gameactions::TGameActionUse::TYPE_ID
        || type == marok::gameactions::TGameActionUseWith::TYPE_ID
        || type == marok::gameactions::TGameActionWrap::TYPE_ID
        || type == marok::gameactions::TGameActionUnwrap::TYPE_ID
        || type == marok::gameactions::TGameActionOpen::TYPE_ID
        || type == marok::gameactions::TGameActionOpenInNewWindow::TYPE_ID;
    // Moving, browsing and the remaining types end here and highlight nothing.
    if (!useFamily)
        return nullptr;
    const IGameActionContext* pPlace = usedPlace(*pAction);
    if (pPlace == nullptr || pPlace->getType() != IGameActionContext::WorldMapCoordinateWithStackPosition)
        return nullptr;
    // Unlike look, this hands over the whole context, stack position included.
    return storage.getAppearanceInstanceOfContext(
        static_cast<const marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext&>(*pPlace));
}

}  // namespace marok::worldmap
