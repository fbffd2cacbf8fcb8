#include "worldmap/worldmapfield.h"

#include "appearances/appearanceinstance.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "appearances/worldmapappearanceinstance.h"
#include "creatures/creature.h"

#include <algorithm>

namespace marok::worldmap {

namespace {

using marok::appearances::TAppearanceType;
using TInstance = TWorldMapField::TInstance;

constexpr int MAX_ELEVATION = 24;
constexpr quint16 NO_GROUND_SPEED = 255;
constexpr quint8 WALKABLE = 0;
constexpr quint8 BLOCKED = 1;
constexpr quint8 NOT_FOR_AUTOWALK = 2;
constexpr quint8 CREATURE_TYPE_PLAYER = 0;

enum EInsertPriority : int {
    PRIORITY_GROUND = 0,
    PRIORITY_CLIP = 1,
    PRIORITY_BOTTOM = 2,
    PRIORITY_TOP = 3,
    PRIORITY_CREATURE = 4,
    PRIORITY_OTHER = 5,
};

int insertPriority(const TInstance& pInstance)
{
    const TAppearanceType& type = pInstance->getAppearanceType();
    if (type.m_bank)
        return PRIORITY_GROUND;
    if (type.m_clip)
        return PRIORITY_CLIP;
    if (type.m_bottom)
        return PRIORITY_BOTTOM;
    if (type.m_top)
        return PRIORITY_TOP;
    if (pInstance->isCreature())
        return PRIORITY_CREATURE;
    return PRIORITY_OTHER;
}

bool isGroundClipOrBottom(const TAppearanceType& type)
{
    return type.m_bank || type.m_clip || type.m_bottom;
}

bool isGroundClipBottomOrTop(const TAppearanceType& type)
{
    return isGroundClipOrBottom(type) || type.m_top;
}

std::shared_ptr<marok::creatures::TCreature> creatureOf(const TInstance& pInstance)
{
    if (!pInstance->isCreature())
        return {};
    const auto pPlaceholder = std::dynamic_pointer_cast<marok::appearances::TCreaturePlaceholderAppearanceInstance>(
        pInstance);
    return pPlaceholder ? marok::creatures::TCreature::ofPlaceholder(*pPlaceholder) : nullptr;
}

void markOnMap(const TInstance& pInstance)
{
    if (const auto pCreature = creatureOf(pInstance))
        pCreature->setOnMap();
}

void markOffMap(const TInstance& pInstance)
{
    if (const auto pCreature = creatureOf(pInstance))
        pCreature->clearOnMap();
}

}  // namespace

TWorldMapField::TWorldMapField(const TWorldMapCoordinate& coordinate, QObject* pParent)
    : QObject(pParent)
    , m_coordinate(coordinate)
{
    // The signal can be queued. Registered once: a map message makes fields by the thousand.
    static const int worldMapFieldPointerTypeId = qRegisterMetaType<const TWorldMapField*>("const TWorldMapField*");
    Q_UNUSED(worldMapFieldPointerTypeId)
}

TWorldMapField::~TWorldMapField()
{
    for (const TInstance& pInstance : m_appearanceInstances)
        markOffMap(pInstance);
}

bool TWorldMapField::isEmpty() const
{
    return m_appearanceInstances.empty();
}

TWorldMapCoordinate TWorldMapField::getCoordinate() const
{
    return m_coordinate;
}

const TWorldMapField::TInstances& TWorldMapField::getAppearanceInstances() const
{
    return m_appearanceInstances;
}

const TWorldMapField::TInstances& TWorldMapField::getDrawOrderInstances() const
{
    return m_drawOrderInstances;
}

std::vector<std::shared_ptr<marok::creatures::TCreature>> TWorldMapField::getCreatures() const
{
    std::vector<std::shared_ptr<marok::creatures::TCreature>> creatures;
    for (const TInstance& pInstance : m_appearanceInstances)
        if (pInstance->isCreature())
            creatures.push_back(creatureOf(pInstance));
    return creatures;
}

void TWorldMapField::setAppearanceInstances(const TInstances& instances)
{
    for (const TInstance& pInstance : m_appearanceInstances)
        markOffMap(pInstance);
    m_appearanceInstances.clear();
    m_drawOrderInstances.clear();
    for (const TInstance& pInstance : instances)
        insertAppearanceInstance(pInstance, m_maxStackSize);
    // An empty list inserts nothing, and the caches must not keep the old stack's values.
    updateCachesAndNotify();
}

void TWorldMapField::replaceAppearanceInstances(const TInstances& instances)
{
    for (const TInstance& pInstance : m_appearanceInstances)
        markOffMap(pInstance);
    m_appearanceInstances.clear();
    // Every creature of the list counts as on the map, one pushed out of a full stack too.
    for (const TInstance& pInstance : instances) {
        if (!pInstance)
            continue;
        markOnMap(pInstance);
        if (m_appearanceInstances.size() < m_maxStackSize)
            m_appearanceInstances.push_back(pInstance);
    }
    updateCachesAndNotify();
}

void TWorldMapField::moveTo(const TWorldMapCoordinate& coordinate)
{
    // A patterned object shows the sprite of its position, as a new one made there would.
    for (const TInstance& pInstance : m_appearanceInstances)
        if (auto* pPatterned = dynamic_cast<marok::appearances::TPatternObjectAppearanceInstance*>(pInstance.get()))
            pPatterned->moveBetween(m_coordinate, coordinate);
    m_coordinate = coordinate;
}

TInstance TWorldMapField::insertAppearanceInstance(const TInstance& pInstance, quint8 stackPosition)
{
    if (!pInstance)
        return {};
    const std::size_t position = std::min<std::size_t>(stackPosition, m_appearanceInstances.size());
    m_appearanceInstances.insert(m_appearanceInstances.begin() + std::ptrdiff_t(position), pInstance);
    markOnMap(pInstance);
    TInstance pPushedOut;
    if (m_appearanceInstances.size() > m_maxStackSize) {
        // The server's field still holds a pushed-out creature, so it stays marked on the map.
        pPushedOut = m_appearanceInstances[m_maxStackSize];
        m_appearanceInstances.resize(m_maxStackSize);
    }
    updateCachesAndNotify();
    return pPushedOut;
}

TInstance TWorldMapField::addAppearanceInstance(const TInstance& pInstance)
{
    if (!pInstance)
        return {};
    const int priority = insertPriority(pInstance);
    std::size_t position = m_appearanceInstances.size();
    for (std::size_t index = 0; index < m_appearanceInstances.size(); ++index) {
        const int other = insertPriority(m_appearanceInstances[index]);
        if (other > priority || (priority == PRIORITY_OTHER && other == PRIORITY_OTHER)) {
            position = index;
            break;
        }
    }
    if (position < m_maxStackSize)
        return insertAppearanceInstance(pInstance, quint8(position));
    markOnMap(pInstance);
    return pInstance;
}

TInstance TWorldMapField::removeAppearanceInstance(quint8 stackPosition)
{
    TInstance pRemoved;
    if (stackPosition < m_appearanceInstances.size()) {
        pRemoved = m_appearanceInstances[stackPosition];
        m_appearanceInstances.erase(m_appearanceInstances.begin() + stackPosition);
        markOffMap(pRemoved);
    }
    updateCachesAndNotify();
    return pRemoved;
}

TInstance TWorldMapField::getAppearanceInstance(quint8 stackPosition) const
{
    return stackPosition < m_appearanceInstances.size() ? m_appearanceInstances[stackPosition] : nullptr;
}

TStackPositionAndInstance TWorldMapField::getTopMoveObject() const
{
    TInstance pCreature;
    TInstance pObject;
    for (auto it = m_drawOrderInstances.rbegin(); it != m_drawOrderInstances.rend(); ++it) {
        const TAppearanceType& type = (*it)->getAppearanceType();
        if (type.m_top)
            continue;
        if ((*it)->isCreature()) {
            if (!pCreature)
                pCreature = *it;
            continue;
        }
        if (!isGroundClipOrBottom(type) && !type.m_unmove)
            pObject = *it;
        break;
    }
    const TInstance pResult = pObject ? pObject : pCreature;
    if (!pResult)
        return {};
    return {getStackPosition(pResult), pResult};
}

TStackPositionAndInstance TWorldMapField::getTopUseObject() const
{
    const std::size_t size = m_appearanceInstances.size();
    if (size == 0)
        return {};
    std::size_t index = 0;
    if (size > 1) {
        while (index < size - 1) {
            const TInstance& pInstance = m_appearanceInstances[index];
            const TAppearanceType& type = pInstance->getAppearanceType();
            if (type.m_forceUse)
                return {quint8(index), pInstance};
            if (!isGroundClipBottomOrTop(type) && !pInstance->isCreature())
                break;
            ++index;
        }
    }
    while (index > 0
           && (m_appearanceInstances[index]->isCreature()
               || m_appearanceInstances[index]->getAppearanceType().m_liquidPool))
        --index;
    return {quint8(index), m_appearanceInstances[index]};
}

TStackPositionAndInstance TWorldMapField::getTopCorpseContainer() const
{
    for (auto it = m_drawOrderInstances.rbegin(); it != m_drawOrderInstances.rend(); ++it) {
        const TAppearanceType& type = (*it)->getAppearanceType();
        if (type.m_corpse && type.m_container)
            return {getStackPosition(*it), *it};
    }
    return {};
}

TStackPositionAndInstance TWorldMapField::getTopLookObject() const
{
    if (m_appearanceInstances.empty())
        return {};
    std::size_t candidate = 0;
    for (std::size_t index = 0; index < m_appearanceInstances.size(); ++index) {
        const TAppearanceType& type = m_appearanceInstances[index]->getAppearanceType();
        if (type.m_ignoreLook)
            continue;
        candidate = index;
        if (!isGroundClipBottomOrTop(type))
            break;
    }
    return {quint8(candidate), m_appearanceInstances[candidate]};
}

TStackPositionAndInstance TWorldMapField::getTopMultiUseObject() const
{
    const std::size_t size = m_appearanceInstances.size();
    if (size == 0)
        return {};
    std::size_t chosen = size - 1;
    for (std::size_t index = 0; index + 1 < size; ++index) {
        const TAppearanceType& type = m_appearanceInstances[index]->getAppearanceType();
        if (type.m_forceUse || !isGroundClipBottomOrTop(type)) {
            chosen = index;
            break;
        }
    }
    if (chosen != 0 && m_appearanceInstances[chosen]->getAppearanceType().m_liquidPool)
        --chosen;
    return {quint8(chosen), m_appearanceInstances[chosen]};
}

TInstance TWorldMapField::getTopCreaturePlaceholder() const
{
    return topCreaturePlaceholder();
}

const TInstance& TWorldMapField::topCreaturePlaceholder() const
{
    static const TInstance none;
    return m_topCreatureIndex < m_drawOrderInstances.size() ? m_drawOrderInstances[m_topCreatureIndex] : none;
}

quint8 TWorldMapField::getStackPosition(const TInstance& pInstance) const
{
    const auto it = std::find(m_appearanceInstances.begin(), m_appearanceInstances.end(), pInstance);
    if (!pInstance || it == m_appearanceInstances.end())
        return NO_STACK_POSITION;
    return quint8(it - m_appearanceInstances.begin());
}

TInstance TWorldMapField::removeCreaturePlaceholder(quint8 stackPosition)
{
    if (stackPosition >= m_appearanceInstances.size() || !m_appearanceInstances[stackPosition]->isCreature())
        return {};
    return removeAppearanceInstance(stackPosition);
}

TInstance TWorldMapField::replaceAppearanceInstance(const TInstance& pInstance, quint8 stackPosition)
{
    TInstance pRemoved = removeAppearanceInstance(stackPosition);
    insertAppearanceInstance(pInstance, stackPosition);
    return pRemoved;
}

bool TWorldMapField::hasLookableGroundOrBottom() const
{
    return std::any_of(m_appearanceInstances.begin(), m_appearanceInstances.end(), [](const TInstance& pInstance) {
        const TAppearanceType& type = pInstance->getAppearanceType();
        return (type.m_bank || type.m_bottom) && !type.m_ignoreLook;
    });
}

bool TWorldMapField::hasGround() const
{
    return std::any_of(m_appearanceInstances.begin(), m_appearanceInstances.end(),
                       [](const TInstance& pInstance) { return pInstance->getAppearanceType().m_bank; });
}

bool TWorldMapField::hasBottom() const
{
    return std::any_of(m_appearanceInstances.begin(), m_appearanceInstances.end(),
                       [](const TInstance& pInstance) { return pInstance->getAppearanceType().m_bottom; });
}

bool TWorldMapField::blocksSight() const
{
    return std::any_of(m_appearanceInstances.begin(), m_appearanceInstances.end(),
                       [](const TInstance& pInstance) { return pInstance->getAppearanceType().m_unsight; });
}

bool TWorldMapField::hasDontHide() const
{
    return std::any_of(m_appearanceInstances.begin(), m_appearanceInstances.end(),
                       [](const TInstance& pInstance) { return pInstance->getAppearanceType().m_dontHide; });
}

bool TWorldMapField::isTranslucent() const
{
    return std::any_of(m_appearanceInstances.begin(), m_appearanceInstances.end(),
                       [](const TInstance& pInstance) { return pInstance->getAppearanceType().m_translucent; });
}

bool TWorldMapField::isAvoidedOrOccupied() const
{
    // A creature in the stack already makes the kept answer true.
    return m_avoidedOrOccupied;
}

bool TWorldMapField::computeAvoidedOrOccupied() const
{
    return std::any_of(m_appearanceInstances.begin(), m_appearanceInstances.end(), [](const TInstance& pInstance) {
        return pInstance->getAppearanceType().m_avoid || pInstance->isCreature();
    });
}

bool TWorldMapField::isBlocking() const
{
    for (const TInstance& pInstance : m_appearanceInstances) {
        if (pInstance->getAppearanceType().m_unpass)
            return true;
        const auto pCreature = creatureOf(pInstance);
        if (pCreature && !pCreature->isPlayer() && pCreature->isUnpassable())
            return true;
    }
    return false;
}

bool TWorldMapField::hasUnpassableObject() const
{
    return m_unpassableObject;
}

bool TWorldMapField::holdsCreature() const
{
    return m_holdsCreature;
}

void TWorldMapField::updateObjectAnswers()
{
    m_holdsCreature = std::any_of(m_appearanceInstances.begin(), m_appearanceInstances.end(),
                                  [](const TInstance& pInstance) { return pInstance->isCreature(); });
    m_unpassableObject = std::any_of(
        m_appearanceInstances.begin(), m_appearanceInstances.end(),
        [](const TInstance& pInstance) { return pInstance->getAppearanceType().m_unpass && !pInstance->isCreature(); });
    m_minimapColor = QColor();
    for (auto it = m_appearanceInstances.rbegin(); it != m_appearanceInstances.rend(); ++it)
        if ((*it)->getAppearanceType().m_automapColor.isValid()) {
            m_minimapColor = (*it)->getAppearanceType().m_automapColor;
            break;
        }
    m_groundSpeed = NO_GROUND_SPEED;
    for (const TInstance& pInstance : m_appearanceInstances)
        if (pInstance->getAppearanceType().m_bank) {
            m_groundSpeed = pInstance->getAppearanceType().m_waypoints;
            break;
        }
    m_walkability = computeWalkability();
    m_avoidedOrOccupied = computeAvoidedOrOccupied();
}

bool TWorldMapField::getCoversLowerFloors() const
{
    return m_coversLowerFloors != 0;
}

bool TWorldMapField::getBlocksView() const
{
    return m_blocksView != 0;
}

quint8 TWorldMapField::getElevation() const
{
    return m_elevation;
}

quint16 TWorldMapField::getGroundSpeed() const
{
    return m_groundSpeed;
}

quint8 TWorldMapField::getWalkability() const
{
    return m_holdsCreature ? computeWalkability() : m_walkability;
}

quint8 TWorldMapField::computeWalkability() const
{
    if (m_appearanceInstances.empty())
        return NOT_FOR_AUTOWALK;
    bool groundSeen = false;
    for (const TInstance& pInstance : m_appearanceInstances) {
        if (pInstance->isCreature()) {
            const auto pCreature = creatureOf(pInstance);
            if (pCreature && pCreature->isUnpassable())
                return pCreature->getCreatureType() == CREATURE_TYPE_PLAYER ? NOT_FOR_AUTOWALK : BLOCKED;
            continue;
        }
        const TAppearanceType& type = pInstance->getAppearanceType();
        groundSeen = groundSeen || type.m_bank;
        if (type.m_unpass)
            return BLOCKED;
        if (type.m_noMovementAnimation)
            return NOT_FOR_AUTOWALK;
    }
    return groundSeen ? WALKABLE : NOT_FOR_AUTOWALK;
}

void TWorldMapField::updateAnimations(quint64 now)
{
    for (const TInstance& pInstance : m_appearanceInstances)
        pInstance->updateAnimationIfDue(now);
}

QColor TWorldMapField::getMinimapColor() const
{
    return m_minimapColor;
}

void TWorldMapField::updateElevations()
{
    // Summed in int so that many raised objects never wrap the 8-bit value.
    int total = 0;
    for (const TInstance& pInstance : m_drawOrderInstances) {
        const TAppearanceType& type = pInstance->getAppearanceType();
        if (!type.m_top)
            pInstance->setElevation(quint8(total));
        total = std::min(total + int(type.m_elevation), MAX_ELEVATION);
    }
    m_elevation = quint8(total);

    int hookDirection = 0;
    for (const TInstance& pInstance : m_drawOrderInstances) {
        if (pInstance->getAppearanceType().m_hookDirection != 0)
            hookDirection = pInstance->getAppearanceType().m_hookDirection;
        if (auto* pHangable = dynamic_cast<marok::appearances::THangableObjectAppearanceInstance*>(pInstance.get()))
            pHangable->setHookDirection(hookDirection);
    }
}

void TWorldMapField::updateDrawOrder()
{
    m_drawOrderInstances = m_appearanceInstances;
    const auto firstObject = std::find_if(
        m_drawOrderInstances.begin(), m_drawOrderInstances.end(),
        [](const TInstance& pInstance) { return !isGroundClipOrBottom(pInstance->getAppearanceType()); });
    std::reverse(firstObject, m_drawOrderInstances.end());
    m_mayHoldLyingObject = std::any_of(
        m_drawOrderInstances.begin(), m_drawOrderInstances.end(), [](const TInstance& pInstance) {
            const auto* pDrawable = pInstance->asWorldMapInstance();
            return !pDrawable || !pDrawable->drawsOwnSpriteOnly() || pInstance->getAppearanceType().m_lyingObject;
        });
    m_topCreatureIndex = NO_STACK_POSITION;
    for (std::size_t index = m_drawOrderInstances.size(); index-- > 0;) {
        if (m_drawOrderInstances[index]->isCreature()) {
            m_topCreatureIndex = quint8(index);
            break;
        }
    }
}

void TWorldMapField::updateCoverFlags()
{
    bool blocksView = false;
    bool covers = false;
    bool translucent = false;
    for (const TInstance& pInstance : m_appearanceInstances) {
        const TAppearanceType& type = pInstance->getAppearanceType();
        blocksView = blocksView || type.m_unsight || (type.m_bottom && type.m_unmove && type.m_unpass);
        covers = covers || type.m_bank || (type.m_bottom && type.m_unsight);
        translucent = translucent || type.m_translucent;
    }
    m_blocksView = blocksView ? 1 : 0;
    m_coversLowerFloors = covers && !translucent ? 1 : 0;
}

void TWorldMapField::updateCachesAndNotify()
{
    updateDrawOrder();
    updateElevations();
    updateCoverFlags();
    updateObjectAnswers();
    Q_EMIT appearanceInstancesChanged(this);
}

}  // namespace marok::worldmap
