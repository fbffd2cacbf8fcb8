/*
 * Builds the list of candidate actions for a creature or an object by appending to the list passed
 * in, leaving earlier entries alone. The creature path looks up the id, adds entries by kind of
 * creature and asks the chat, party and inspection providers for theirs. The object path first
 * settles where the object lies and which creature it stands for, if any, then adds entries from
 * the type's flags. Both paths also wrap one chosen action as the smart click, and the object path
 * borrows the creature choice when the type names no default action.
 */
#include "creatures/genericobjectgameactionprovider.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/objectfilters.h"
#include "appearances/specialappearances.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "creatures/inspectplayergameactionprovider.h"
#include "creatures/partygameactionprovider.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/gameactions.h"
#include "input/playergameactionprovider.h"
#include "input/playermovementintent.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "shared/memory/recycledshared.h"
#include "shared/player/premiumstatusprovider.h"

#include <QDebug>

namespace marok::input {

using marok::shared::makeRecycledShared;

namespace {

// These ids go into action classes that serve several entries, such as TGameActionCreature, where
// the id tells one entry from another. Attack and follow come in start and stop pairs, and the
// code below picks one of each pair by comparing the creature's id with the current target.
constexpr int OBJECT_LOOK_AT_CREATURE = 10;
constexpr int OBJECT_ATTACK = 33;
constexpr int STOP_ATTACK = 34;
constexpr int OBJECT_FOLLOW = 35;
constexpr int STOP_FOLLOW = 36;
constexpr int HIGHLIGHT_CREATURE = 37;
constexpr int OBJECT_COPY_NAME = 38;
constexpr int REPORT_CHARACTER = 150;
constexpr int REPORT_HIRELING = 151;
constexpr int MANAGE_LOOT_CONTAINERS = 253;
constexpr int ADD_TO_QUICK_LOOT_LIST = 259;
constexpr int REMOVE_FROM_QUICK_LOOT_LIST = 260;

constexpr quint8 CREATURE_TYPE_NPC = 2;
constexpr quint8 SPEECH_CATEGORY_HIRELING = 7;
constexpr quint32 OUTFITS_OF_HIRELING = 2;
constexpr int CYCLOPEDIA_ITEM_INFORMATION = 0;

// Lens help ids chosen by what stands on the map field; they apply where the object type's own id
// is overridden by a creature or is 0 for a container.
constexpr int LENSHELP_OWN_CHARACTER = 1001;
constexpr int LENSHELP_CREATURE = 1000;
constexpr int LENSHELP_CONTAINER = 1002;

// Values of a type's optional default action. None and look lead to the same smart click, use and
// open share another, and a number not listed here lands in the default branch of the switch.
enum EDefaultAction : int {
    DEFAULT_ACTION_NONE = 0,
    DEFAULT_ACTION_LOOK = 1,
    DEFAULT_ACTION_USE = 2,
    DEFAULT_ACTION_OPEN = 3,
    DEFAULT_ACTION_AUTOWALK_HIGHLIGHT = 4,
};

// The creature of a placeholder instance; empty for objects and for a creature that is gone.
std::shared_ptr<marok::creatures::TCreature> creatureOf(const marok::appearances::TAppearanceInstance& instance)
{
    if (!instance.isCreature())
        return nullptr;
    // The flag alone does not prove the concrete class, so the cast is checked. A creature
    // instance of another class gives an empty pointer, and appendObjectGameActions then handles
    // it as an object.
    const auto* pPlaceholder = dynamic_cast<const marok::appearances::TCreaturePlaceholderAppearanceInstance*>(
        &instance);
    return pPlaceholder != nullptr ? marok::creatures::TCreature::ofPlaceholder(*pPlaceholder) : nullptr;
}

quint32 containerFlags(const gameactions::IGameActionContext& location)
{
    // The type tag has to be tested first, because the static_cast below checks nothing at run
    // time. Any other location gives 0, which has no bits set, so each flag mask applied to it
    // fails.
    if (location.getType() != gameactions::IGameActionContext::ContainerWithSlot)
        return 0;
    return static_cast<const gameactions::TLocationContainerWithSlotGameActionContext&>(location).flags();
}

}  // namespace

// Every pointer may be empty: the code tests each one before use and then leaves out what depends
// on it. The premium storage is not passed here and starts out empty, so isPremium answers false
// until setPremiumTimeStorage is called.
TGenericObjectGameActionProvider::TGenericObjectGameActionProvider(
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<IPlayerGameActionProvider> pGenericChatGameActionProvider,
    std::shared_ptr<marok::creatures::TPartyGameActionProvider> pPartyGameActionProvider,
    std::shared_ptr<marok::creatures::TInspectPlayerGameActionProvider> pInspectPlayerGameActionProvider,
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pGenericChatGameActionProvider(std::move(pGenericChatGameActionProvider))
    , m_pPartyGameActionProvider(std::move(pPartyGameActionProvider))
    , m_pInspectPlayerGameActionProvider(std::move(pInspectPlayerGameActionProvider))
    , m_pQuickLootBlackWhitelistStorage(std::move(pQuickLootBlackWhitelistStorage))
{
}

TGenericObjectGameActionProvider::~TGenericObjectGameActionProvider() = default;

void TGenericObjectGameActionProvider::setPremiumTimeStorage(
    std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage)
{
    // Nothing derived from the old storage is kept, so the next list built already follows the new
    // one.
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

std::shared_ptr<marok::creatures::TCreature> TGenericObjectGameActionProvider::getCreature(quint32 creatureId) const
{
    // Without a storage each id counts as unknown, which callers see as an empty pointer.
    return m_pCreatureStorage ? m_pCreatureStorage->getCreature(creatureId) : nullptr;
}

bool TGenericObjectGameActionProvider::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

// Splits first on whether the creature is the player's own character, then on NPC or not, and
// finishes with entries common to all creatures. isPlayer means the own character, while
// isPlayerType also covers other players, so the two tests are not interchangeable.
void TGenericObjectGameActionProvider::appendCreatureGameActions(gameactions::TGameActions& actions,
                                                                 quint32 creatureId) const
{
    const auto pCreature = getCreature(creatureId);
    if (!pCreature) {
        // Id 0 replaces the id asked for, so the action does not carry an id that the storage
        // could not resolve. The early return also keeps the code below free to use the creature
        // without further tests.
        actions.push_back(makeRecycledShared<gameactions::TGameActionCreature>(HIGHLIGHT_CREATURE, 0));
        return;
    }
    const auto creatureAction = [&](int typeId) {
        actions.push_back(makeRecycledShared<gameactions::TGameActionCreature>(typeId, creatureId));
    };
    const QString name = pCreature->getName();

    if (pCreature->isPlayer()) {
        actions.push_back(makeRecycledShared<gameactions::TGameActionRequestOutfitsFromServer>(0, 0, 0));
        // Only the entry that changes the present state is offered: unmount while mounted,
        // otherwise mount.
        if (pCreature->isMounted())
            actions.push_back(makeRecycledShared<gameactions::TGameActionUnmountPlayer>());
        else
            actions.push_back(makeRecycledShared<gameactions::TGameActionMountPlayer>());
        actions.push_back(makeRecycledShared<gameactions::TGameActionOpenPreyDialog>(0));
    } else {
        // Worked out before the NPC test because it is needed twice: for the extra entries inside
        // that branch and for the follow entry after it.
        const bool isHireling = pCreature->getSpeechCategory() == SPEECH_CATEGORY_HIRELING;
        if (pCreature->getCreatureType() == CREATURE_TYPE_NPC) {
            actions.push_back(makeRecycledShared<gameactions::TGameActionStartTalkingToNPC>(creatureId));
            if (isHireling) {
                // The request for the own character above passes three zeros, while this one
                // passes 2 and the hireling's creature id, which is how the two requests differ.
                actions.push_back(makeRecycledShared<gameactions::TGameActionRequestOutfitsFromServer>(
                    OUTFITS_OF_HIRELING, 0, creatureId));
                actions.push_back(
                    makeRecycledShared<gameactions::TGameActionReportHireling>(REPORT_HIRELING, creatureId, name));
                actions.push_back(makeRecycledShared<gameactions::TGameActionBuyHirelingNameOrSexChange>());
            }
        } else {
            // Other players land here too, as they are neither the own character nor an NPC. The
            // storage is used without a test because getCreature above finds a creature only
            // through it. For creature 42, an attack target of 42 gives STOP_ATTACK and any other
            // target gives OBJECT_ATTACK.
            creatureAction(m_pCreatureStorage->getAttackTargetId() == creatureId ? STOP_ATTACK : OBJECT_ATTACK);
        }
        // This stands outside the NPC test, so ordinary NPCs can be followed as well as creatures
        // that can be attacked; only hirelings are left out.
        if (!isHireling)
            creatureAction(m_pCreatureStorage->getFollowTargetId() == creatureId ? STOP_FOLLOW : OBJECT_FOLLOW);
    }

    // Chat entries and the character report make sense only for somebody else, so the own
    // character is excluded. Both work with the name, not the creature id.
    if (pCreature->isPlayerType() && !pCreature->isPlayer()) {
        if (m_pGenericChatGameActionProvider)
            m_pGenericChatGameActionProvider->appendPlayerGameActions(actions, name);
        actions.push_back(makeRecycledShared<gameactions::TGameActionReportCharacter>(REPORT_CHARACTER, name));
    }
    // The own character is included on purpose of both providers: each one looks the id up again
    // and offers a different set for it, such as leaving the party.
    if (pCreature->isPlayerType()) {
        if (m_pPartyGameActionProvider)
            m_pPartyGameActionProvider->appendGameActions(actions, creatureId);
        if (m_pInspectPlayerGameActionProvider)
            m_pInspectPlayerGameActionProvider->appendGameActions(actions, creatureId);
    }
    creatureAction(OBJECT_COPY_NAME);
    // The creature was reached by id and not through a place on the map, so a battle list context
    // serves as the location.
    actions.push_back(makeRecycledShared<gameactions::TGameActionTargetSelected>(
        makeRecycledShared<gameactions::TLocationBattleListGameActionContext>(),
        makeRecycledShared<gameactions::TObjectCreatureGameActionContext>(creatureId)));
    creatureAction(OBJECT_LOOK_AT_CREATURE);
    appendCreatureSmartClickAction(actions, *pCreature);
    creatureAction(HIGHLIGHT_CREATURE);
}

// Adds exactly one smart click. The own character and non-NPC creatures with a shared experience
// state are looked at, an NPC is talked to, and the rest are attacked or, when already the target,
// no longer attacked. The shared experience test must come before the attack case, or a click on
// such a creature would start an attack.
void TGenericObjectGameActionProvider::appendCreatureSmartClickAction(gameactions::TGameActions& actions,
                                                                      const marok::creatures::TCreature& creature) const
{
    const quint32 creatureId = creature.getId();
    std::shared_ptr<gameactions::IGameAction> pChosen;
    if (creature.isPlayer() || (creature.getCreatureType() != CREATURE_TYPE_NPC && creature.hasSharedExperienceState()))
        pChosen = makeRecycledShared<gameactions::TGameActionCreature>(OBJECT_LOOK_AT_CREATURE, creatureId);
    else if (creature.getCreatureType() == CREATURE_TYPE_NPC)
        pChosen = makeRecycledShared<gameactions::TGameActionStartTalkingToNPC>(creatureId);
    else {
        // Here the storage is tested, since the creature comes from the caller and proves nothing
        // about it. Without a storage the creature does not count as the target, so the click
        // attacks.
        const bool isAttackTarget = m_pCreatureStorage && m_pCreatureStorage->getAttackTargetId() == creatureId;
        pChosen = makeRecycledShared<gameactions::TGameActionCreature>(isAttackTarget ? STOP_ATTACK : OBJECT_ATTACK,
                                                                       creatureId);
    }
    actions.push_back(makeRecycledShared<gameactions::TGameActionSmartClick>(pChosen));
}

// Static and given the list as a parameter, so it can be called without a provider object; an
// empty list pointer adds nothing.
void TGenericObjectGameActionProvider::appendQuickLootListToggle(
    gameactions::TGameActions& actions, const marok::appearances::TAppearanceType& type,
    const marok::quickloot::TQuickLootBlackWhitelistStorage* pQuickLootList)
{
    if (!pQuickLootList || !type.m_take || type.m_unmove || type.m_corpse || type.m_playerCorpse)
        return;
    // The id follows the state at the time of the call: a listed type gets 260 to remove it, an
    // unlisted one 259 to add it. The action itself holds only the type id, so it concerns the
    // type and not the single object.
    const bool listed = pQuickLootList->containsObjectType(type.m_id);
    actions.push_back(makeRecycledShared<gameactions::TGameActionToggleBlackWhitelistStatus>(
        listed ? REMOVE_FROM_QUICK_LOOT_LIST : ADD_TO_QUICK_LOOT_LIST, type.m_id));
}

void TGenericObjectGameActionProvider::appendCyclopediaItemInformation(gameactions::TGameActions& actions,
                                                                       const marok::appearances::TAppearanceType& type)
{
    // The cyclopedia type is optional and is dereferenced only after this test. The coordinate is
    // a default one because the item page is chosen by the type alone.
    if (type.m_cyclopediaType)
        actions.push_back(makeRecycledShared<gameactions::TGameActionOpenCyclopedia>(
            CYCLOPEDIA_ITEM_INFORMATION, marok::worldmap::TWorldMapCoordinate{}, *type.m_cyclopediaType));
}

// Picks the context that carries the one extra detail the type needs: liquid, tier or neither. The
// liquid test comes first, so a type with both properties is described by its liquid and its tier
// is not passed on.
std::shared_ptr<gameactions::IGameActionContext> TGenericObjectGameActionProvider::createObjectContext(
    const marok::appearances::TAppearanceInstance& instance) const
{
    const auto& type = instance.getAppearanceType();
    if (type.m_liquidContainer) {
        const auto* pLiquid = dynamic_cast<const marok::appearances::TLiquidObjectAppearanceInstance*>(&instance);
        // The type flag and the instance class are separate facts, so an instance without liquid
        // data is described with liquid type 0.
        const quint8 liquidType = pLiquid != nullptr ? quint8(pLiquid->getLiquidType()) : 0;
        return makeRecycledShared<gameactions::TLiquidObjectApperanceTypeGameActionContext>(type.m_id, liquidType);
    }
    if (type.m_upgradeClassification) {
        const auto* pUpgradeable = dynamic_cast<const marok::appearances::TUpgradeableObjectAppearanceInstance*>(
            &instance);
        // As with liquids, an instance of another class falls back to a plain value, here tier 0.
        const quint8 tier = pUpgradeable != nullptr ? pUpgradeable->getTier() : 0;
        return makeRecycledShared<gameactions::TUpgradeableObjectApperanceTypeGameActionContext>(type.m_id, tier);
    }
    return makeRecycledShared<gameactions::TObjectApperanceTypeGameActionContext>(type.m_id);
}

// Collects entries from independent type flags, while keeping two actions aside: the look action
// and the primary one, which is open, use with or use. The smart click near the end reuses one of
// them. An empty location is allowed: its kind is then Unknown, so the map and container cases
// below do not apply.
void TGenericObjectGameActionProvider::appendObjectGameActions(
    gameactions::TGameActions& actions, const marok::appearances::TAppearanceInstance& instance,
    const std::shared_ptr<gameactions::IGameActionContext>& pLocation, bool withStashActions,
    bool withMarketBrowse) const
{
    const auto& type = instance.getAppearanceType();
    const auto& special = marok::appearances::getSpecialMeaningAppearanceTypeIDs();
    const bool isSupplyStash = type.m_id == special.m_supplyStashID;
    const int locationKind = pLocation ? pLocation->getType() : gameactions::IGameActionContext::Unknown;
    const bool onMapField = locationKind == gameactions::IGameActionContext::WorldMapCoordinateWithStackPosition;
    const bool inContainerSlot = locationKind == gameactions::IGameActionContext::ContainerWithSlot;
    const auto pObject = createObjectContext(instance);
    // Only a creature that still exists counts as one; a placeholder left behind is an object.
    const auto pCreature = creatureOf(instance);

    // Kept in a variable because the smart click may wrap this same action object later.
    const auto pLook = makeRecycledShared<gameactions::TGameActionLook>(pLocation, pObject);
    actions.push_back(pLook);
    if (type.m_take && !type.m_ignoreLook)
        actions.push_back(makeRecycledShared<gameactions::TGameActionInspectObject>(pLocation));

    std::shared_ptr<gameactions::IGameAction> pPrimary;
    // The order decides what a type with both flags does: a container is opened even if it is also
    // marked for multiple use.
    if (type.m_container) {
        const auto pOpen = makeRecycledShared<gameactions::TGameActionOpen>(pLocation, pObject);
        actions.push_back(pOpen);
        pPrimary = pOpen;
        if (!isSupplyStash) {
            const auto pOpenInNewWindow = makeRecycledShared<gameactions::TGameActionOpenInNewWindow>(pLocation,
                                                                                                      pObject);
            actions.push_back(pOpenInNewWindow);
            // The primary action depends on the place. A bag inside a container slot keeps plain
            // open, a bag on the map or in any other place opens in a new window, and the supply
            // stash keeps plain open everywhere because it never reaches this line.
            if (!inContainerSlot)
                pPrimary = pOpenInNewWindow;
        }
        actions.push_back(makeRecycledShared<gameactions::TGameActionSimple>(MANAGE_LOOT_CONTAINERS));
    } else if (type.m_multiUse) {
        pPrimary = makeRecycledShared<gameactions::TGameActionUseWith>(pLocation, pObject);
        actions.push_back(pPrimary);
    } else {
        pPrimary = makeRecycledShared<gameactions::TGameActionUse>(pLocation, pObject);
        actions.push_back(pPrimary);
    }

    // The second test keeps a type with id 0 from matching when the special id is 0 as well.
    if (type.m_id == special.m_standardRewardChestID && type.m_id != 0)
        actions.push_back(makeRecycledShared<gameactions::TGameActionGatherAll>(pLocation, pObject));
    // A type with both flags offers only wrapping.
    if (type.m_wrappable)
        actions.push_back(makeRecycledShared<gameactions::TGameActionWrap>(pLocation, pObject));
    else if (type.m_unwrappable)
        actions.push_back(makeRecycledShared<gameactions::TGameActionUnwrap>(pLocation, pObject));
    if (type.m_showOffSocket)
        actions.push_back(makeRecycledShared<gameactions::TGameActionConfigureShowOffSocket>(pLocation, pObject));
    // A show-off socket can be rotated even if its type lacks the rotate flag.
    if (type.m_rotate || type.m_showOffSocket)
        actions.push_back(makeRecycledShared<gameactions::TGameActionRotate>(pLocation, pObject));
    if (type.m_reportable)
        actions.push_back(makeRecycledShared<gameactions::TGameActionGetTextForReport>(pLocation, pObject));
    if (type.m_take && !type.m_unmove)
        actions.push_back(makeRecycledShared<gameactions::TGameActionPlayerTradeItem>(pLocation, pObject, 0));
    appendQuickLootListToggle(actions, type, m_pQuickLootBlackWhitelistStorage.get());
    appendCyclopediaItemInformation(actions, type);

    // Stays 1 unless the type is cumulative and the instance really holds a stack. Both the move
    // action and the stow dialog further down use it, so a stack of 25 is offered as 25 in each.
    int count = 1;
    if (type.m_cumulative) {
        if (const auto* pStack = dynamic_cast<const marok::appearances::TCumulativeObjectAppearanceInstance*>(
                &instance))
            count = pStack->getCount();
    }
    actions.push_back(makeRecycledShared<gameactions::TGameActionMoveObject>(pLocation, pObject, count));

    // Another creature is targeted by its id, whereas the own character and a placeholder without
    // a creature keep the object context.
    std::shared_ptr<gameactions::IGameActionContext> pTarget = pObject;
    if (pCreature && !pCreature->isPlayer())
        pTarget = makeRecycledShared<gameactions::TObjectCreatureGameActionContext>(pCreature->getId());
    actions.push_back(makeRecycledShared<gameactions::TGameActionTargetSelected>(pLocation, pTarget));

    if (onMapField) {
        int lensHelpId = type.m_lensHelpID;
        // A creature overrides the type's own lens help id. Without one, that id wins, and the
        // container id fills in only for 0: a container with id 0 gets 1002, a non-container with
        // 0 gets no lens help.
        if (pCreature)
            lensHelpId = pCreature->isPlayer() ? LENSHELP_OWN_CHARACTER : LENSHELP_CREATURE;
        else if (lensHelpId == 0 && type.m_container)
            lensHelpId = LENSHELP_CONTAINER;
        if (lensHelpId != 0) {
            // The cast relies on onMapField, which is true only for a location that exists and has
            // this type.
            const auto& field = static_cast<const gameactions::TLocationWorldMapCoordinateWithStackPositionContext&>(
                *pLocation);
            actions.push_back(makeRecycledShared<gameactions::TGameActionShowLenshelp>(gameactions::TLenshelp{
                lensHelpId, field.coordinate().x, field.coordinate().y, field.coordinate().z, QRectF()}));
        }
    }

    const quint32 flags = pLocation ? containerFlags(*pLocation) : 0;
    using TContainerSlot = gameactions::TLocationContainerWithSlotGameActionContext;
    // Three separate cases allow quick loot: a monster corpse on a map field, a monster corpse in
    // a slot flagged as browse field, and any object in a slot flagged as monster corpse. Only the
    // last one needs premium.
    const bool quickLoot = (onMapField && marok::appearances::isMonsterCorpse(type))
        || (inContainerSlot && marok::appearances::isMonsterCorpse(type)
            && (flags & TContainerSlot::BROWSE_FIELD_BYTE) != 0)
        || (inContainerSlot && (flags & TContainerSlot::MONSTER_CORPSE_BYTE) != 0 && isPremium());
    if (quickLoot)
        actions.push_back(makeRecycledShared<gameactions::TGameActionQuickLoot>(pLocation, pObject));

    std::shared_ptr<gameactions::IGameAction> pSmartClick;
    // A default action set on the type takes precedence, even when the instance stands for a
    // creature.
    if (type.m_defaultAction) {
        switch (*type.m_defaultAction) {
        case DEFAULT_ACTION_USE:
        case DEFAULT_ACTION_OPEN:
            pSmartClick = pPrimary;
            break;
        case DEFAULT_ACTION_AUTOWALK_HIGHLIGHT:
            if (onMapField) {
                const auto& field =
                    static_cast<const gameactions::TLocationWorldMapCoordinateWithStackPositionContext&>(*pLocation);
                // Walking needs a coordinate, which only a map field has; elsewhere the same
                // default action falls back to looking.
                pSmartClick = makeRecycledShared<TGameActionPlayerMovementIntent>(
                    makeRecycledShared<TMovementIntentTargetCoordinate>(field.coordinate(), true));
            } else {
                pSmartClick = pLook;
            }
            break;
        case DEFAULT_ACTION_NONE:
        case DEFAULT_ACTION_LOOK:
            pSmartClick = pLook;
            break;
        default:
            // Unknown values read as absent from the asset, so this is a type built by hand.
            qWarning() << "Object type" << type.m_id << "has the unknown default action" << *type.m_defaultAction
                       << "; a smart click looks at it";
            pSmartClick = pLook;
            break;
        }
    } else if (pCreature) {
        // This call appends the smart click itself. pSmartClick stays empty, so the test below
        // does not add a second one.
        appendCreatureSmartClickAction(actions, *pCreature);
    } else {
        pSmartClick = type.m_usable ? pPrimary : pLook;
    }
    if (pSmartClick)
        actions.push_back(makeRecycledShared<gameactions::TGameActionSmartClick>(pSmartClick));

    if (withStashActions) {
        // Stowing by type or stack needs market properties as well as the cumulative flag, while
        // stowing a container's content needs neither. The supply stash is excluded there, since
        // its content cannot be stowed into itself.
        if (type.m_cumulative && type.getMarketProperties()) {
            actions.push_back(makeRecycledShared<gameactions::TGameActionStashStowType>(pLocation, pObject));
            actions.push_back(makeRecycledShared<gameactions::TGameActionStashOpenStowStackDialog>(
                makeRecycledShared<gameactions::TGameActionStashStowStack>(pLocation, pObject, quint8(count))));
        }
        if (type.m_container && !isSupplyStash)
            actions.push_back(
                makeRecycledShared<gameactions::TGameActionStashStowContainerContent>(pLocation, pObject));
    }
    if (withMarketBrowse && type.getMarketProperties()) {
        // The flag and the tier come from the same checked cast, so they agree: an instance that
        // is not upgradeable passes false with tier 0.
        const auto* pUpgradeable = type.m_upgradeClassification
            ? dynamic_cast<const marok::appearances::TUpgradeableObjectAppearanceInstance*>(&instance)
            : nullptr;
        actions.push_back(makeRecycledShared<gameactions::TGameActionMarketBrowse>(
            type.m_id, pUpgradeable != nullptr, pUpgradeable != nullptr ? pUpgradeable->getTier() : quint8(0)));
    }
}

}  // namespace marok::input
