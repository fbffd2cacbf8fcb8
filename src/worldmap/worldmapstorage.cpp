#include "worldmap/worldmapstorage.h"

#include "appearances/appearanceinstance.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "appearances/worldmapappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturestep.h"
#include "gameactions/gameactioncontext.h"
#include "minimap/minimapdataofonefield.h"
#include "minimap/waypointcostmap.h"
#include "shared/clock/clockservice.h"
#include "shared/geometry/worldmapdirection.h"
#include "worldmap/worldmapfield.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <typeinfo>

namespace marok::worldmap {

namespace {

constexpr quint8 NO_ELEVATION = 0;
constexpr quint16 STORAGE_NO_GROUND_SPEED = 255;
constexpr quint8 STORAGE_BLOCKED = 1;
constexpr quint8 STORAGE_WALKABLE = 0;
constexpr qint32 DEEPEST_ROOF_FLOOR = 6;

std::string missingCreatureText(const TWorldMapCoordinateWithStackPosition& position,
                                const std::shared_ptr<marok::appearances::TAppearanceInstance>& pFound)
{
    std::ostringstream text;
    text << "No creature found at coordinate(" << position.coordinate << ")/position(" << int(position.stackPosition)
         << "). Found appearance was ";
    if (!pFound)
        text << "null";
    else
        text << "FoundAppearanceInstance::AppearanceType( " << pFound->getAppearanceType().m_id << " ), "
             << "FoundAppearanceInstanceTypeId( " << typeid(marok::appearances::TWorldMapAppearanceInstance).name()
             << " )";
    return text.str();
}

quint8 cappedSpeed(quint16 groundSpeed)
{
    return quint8(std::min<quint16>(groundSpeed, marok::minimap::TMinimapDataOfOneField::MAX_SPEED));
}

}  // namespace

TWorldMapStorage::TWorldMapStorage(
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> pCreatureMovementSpeedCalculator,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pCreatureMovementSpeedCalculator(std::move(pCreatureMovementSpeedCalculator))
    , m_pClockService(std::move(pClockService))
{
    // Receivers may queue the change announcements.
    qRegisterMetaType<TWorldMapCoordinate>("TWorldMapCoordinate");
    qRegisterMetaType<TWorldMapCoordinate>();
    qRegisterMetaType<TWorldMapCuboid>();
}

TWorldMapStorage::~TWorldMapStorage() = default;

void TWorldMapStorage::setStoredVolume(const TWorldMapCuboid& volume)
{
    const TWorldMapCuboid stored({volume.first.x - m_marginLeft, volume.first.y - m_marginTop, volume.first.z},
                                 {volume.extent.x + m_marginLeft + m_marginRight,
                                  volume.extent.y + m_marginTop + m_marginBottom, volume.extent.z});
    const bool changed = stored != m_storedVolume;
    m_storedVolume = stored;
    if (changed)
        Q_EMIT storedVolumeHasChanged(m_storedVolume);

    // Receivers see the storage without every dropped field, whatever they ask.
    TFieldsInVolume dropped;
    for (auto it = m_fields.begin(); it != m_fields.end();) {
        if (m_storedVolume.contains(it->first)) {
            ++it;
            continue;
        }
        disconnectField(it->second);
        dropped.emplace_back(it->first, std::move(it->second));
        it = m_fields.erase(it);
    }
    for (const auto& entry : dropped)
        Q_EMIT informationAtWorldMapCoordinateHasChanged(entry.first);
}

TWorldMapCuboid TWorldMapStorage::getStoredVolume() const
{
    return m_storedVolume;
}

bool TWorldMapStorage::isInStoredVolume(const TWorldMapCoordinate& coordinate) const
{
    return m_storedVolume.contains(coordinate);
}

bool TWorldMapStorage::hasField(const TWorldMapCoordinate& coordinate) const
{
    return m_fields.count(coordinate) != 0;
}

TWorldMapStorage::TField TWorldMapStorage::getField(const TWorldMapCoordinate& coordinate) const
{
    const auto it = m_fields.find(coordinate);
    return it == m_fields.end() ? nullptr : it->second;
}

TWorldMapStorage::TFieldsInVolume TWorldMapStorage::getFieldsInVolume(const TWorldMapCuboid& volume) const
{
    TFieldsInVolume fields;
    getFieldsInVolume(volume, fields);
    return fields;
}

void TWorldMapStorage::getFieldsInVolume(const TWorldMapCuboid& volume, TFieldsInVolume& fields) const
{
    fields.clear();
    for (const auto& entry : m_fields)
        if (volume.contains(entry.first))
            fields.push_back(entry);
}

std::vector<std::shared_ptr<marok::creatures::TCreature>> TWorldMapStorage::getCreaturesInVolume(
    const TWorldMapCuboid& volume) const
{
    std::vector<std::shared_ptr<marok::creatures::TCreature>> creatures;
    for (const auto& entry : getFieldsInVolume(volume)) {
        const auto fieldCreatures = entry.second->getCreatures();
        creatures.insert(creatures.end(), fieldCreatures.begin(), fieldCreatures.end());
    }
    return creatures;
}

TWorldMapStorage::TField TWorldMapStorage::getOrCreateField(const TWorldMapCoordinate& coordinate)
{
    if (TField pField = getField(coordinate))
        return pField;
    if (!isInStoredVolume(coordinate))
        return nullptr;
    auto pField = std::make_shared<TWorldMapField>(coordinate);
    m_fields.emplace(coordinate, pField);
    connectField(pField);
    Q_EMIT informationAtWorldMapCoordinateHasChanged(coordinate);
    return pField;
}

void TWorldMapStorage::setField(const TWorldMapCoordinate& coordinate, const TField& pField)
{
    if (!isInStoredVolume(coordinate))
        return;
    // Held until the announcement is out, so that the old field dies after it.
    TField pOld;
    const auto it = m_fields.find(coordinate);
    if (it != m_fields.end()) {
        pOld = it->second;
        disconnectField(pOld);
    }
    if (pField) {
        m_fields[coordinate] = pField;
        connectField(pField);
    } else if (it != m_fields.end()) {
        m_fields.erase(it);
    }
    Q_EMIT informationAtWorldMapCoordinateHasChanged(coordinate);
}

void TWorldMapStorage::moveCreature(const TWorldMapCoordinateWithStackPosition& from, const TWorldMapCoordinate& to)
{
    // Every check comes first, so that a failed move leaves the creature where it was.
    const TCreaturePlaceholder pInstance = getCreaturePlaceholder(from);
    const TField pTarget = getField(to);
    if (!pTarget)
        throw std::runtime_error("target field not existing");
    const std::shared_ptr<marok::creatures::TCreature> pCreature = marok::creatures::TCreature::ofPlaceholder(
        *pInstance);
    if (!pCreature)
        throw std::runtime_error("pCreatureInstance is not linked to a creature");

    const quint8 fromElevation = getElevation(from.coordinate);
    const quint8 toElevation = getElevation(to);
    getField(from.coordinate)->removeCreaturePlaceholder(from.stackPosition);
    addCreaturePlaceholder(pInstance, to);
    const int direction = getDirectionTo(from.coordinate, to);
    pCreature->setDirection(marok::creatures::lookDirectionForStep(quint32(direction), pCreature->getDirection()));
    startCreatureMovement(*pCreature, from.coordinate, to, fromElevation, toElevation);
}

void TWorldMapStorage::addCreaturePlaceholder(const TCreaturePlaceholder& pCreatureInstance,
                                              const TWorldMapCoordinate& to)
{
    const TField pTarget = getField(to);
    if (!pTarget)
        throw std::runtime_error("target field not existing");
    const auto pCreature = pCreatureInstance ? marok::creatures::TCreature::ofPlaceholder(*pCreatureInstance) : nullptr;
    if (!pCreature)
        throw std::runtime_error("pCreatureInstance is not linked to a creature");
    pTarget->addAppearanceInstance(pCreatureInstance);
    pCreature->setPosition(to);
}

void TWorldMapStorage::moveCreaturePlaceholder(const TCreaturePlaceholder& pCreatureInstance,
                                               const TWorldMapCoordinate& to)
{
    if (!getField(to))
        throw std::runtime_error("target field not existing");
    const auto pCreature = pCreatureInstance ? marok::creatures::TCreature::ofPlaceholder(*pCreatureInstance) : nullptr;
    if (!pCreature)
        throw std::runtime_error("pCreatureInstance is not linked to a creature");
    // Left on its old field, the creature would be drawn twice.
    if (const TField pOrigin = getField(pCreature->getPosition())) {
        const quint8 stackPosition = pOrigin->getStackPosition(pCreatureInstance);
        if (stackPosition != TWorldMapField::NO_STACK_POSITION)
            pOrigin->removeCreaturePlaceholder(stackPosition);
    }
    addCreaturePlaceholder(pCreatureInstance, to);
}

void TWorldMapStorage::moveThing(const TWorldMapCoordinate& from, quint8 stackPosition, const TWorldMapCoordinate& to)
{
    moveCreature({from, stackPosition}, to);
}

std::shared_ptr<marok::appearances::TAppearanceInstance> TWorldMapStorage::getAppearanceInstance(
    const TWorldMapCoordinateWithStackPosition& position) const
{
    const TField pField = getField(position.coordinate);
    return pField ? pField->getAppearanceInstance(position.stackPosition) : nullptr;
}

TWorldMapStorage::TCreaturePlaceholder TWorldMapStorage::getCreaturePlaceholder(
    const TWorldMapCoordinateWithStackPosition& position) const
{
    const auto pFound = getAppearanceInstance(position);
    TCreaturePlaceholder pPlaceholder;
    if (pFound && pFound->isCreature())
        pPlaceholder = std::dynamic_pointer_cast<marok::appearances::TCreaturePlaceholderAppearanceInstance>(pFound);
    if (!pPlaceholder)
        throw std::runtime_error(missingCreatureText(position, pFound));
    return pPlaceholder;
}

quint8 TWorldMapStorage::getElevation(const TWorldMapCoordinate& coordinate) const
{
    const TField pField = getField(coordinate);
    return pField ? pField->getElevation() : NO_ELEVATION;
}

quint16 TWorldMapStorage::getGroundSpeed(const TWorldMapCoordinate& coordinate) const
{
    const TField pField = getField(coordinate);
    return pField ? pField->getGroundSpeed() : STORAGE_NO_GROUND_SPEED;
}

quint8 TWorldMapStorage::getWalkability(const TWorldMapCoordinate& coordinate) const
{
    const TField pField = getField(coordinate);
    return pField ? pField->getWalkability() : STORAGE_BLOCKED;
}

bool TWorldMapStorage::hasUnpassableObject(const TWorldMapCoordinate& coordinate) const
{
    const TField pField = getField(coordinate);
    return pField ? pField->hasUnpassableObject() : true;
}

bool TWorldMapStorage::hasGround(const TWorldMapCoordinate& coordinate) const
{
    const TField pField = getField(coordinate);
    return pField ? pField->hasGround() : false;
}

bool TWorldMapStorage::isTranslucent(const TWorldMapCoordinate& coordinate) const
{
    const TField pField = getField(coordinate);
    return pField ? pField->isTranslucent() : false;
}

bool TWorldMapStorage::isUncoveredFromAbove(const TWorldMapCoordinate& coordinate) const
{
    if (coordinate.z > UNCOVERED_FLOOR)
        return false;
    const TField pField = getField(coordinate);
    // What blocks the view on this field is seen against the roofs of the field south-east.
    const qint32 shift = pField && pField->getBlocksView() ? 1 : 0;
    return firstCoveringFloor(coordinate.x + shift, coordinate.y + shift) >= coordinate.z;
}

marok::appearances::TAppearanceInstance* TWorldMapStorage::getAppearanceInstanceOfContext(
    const marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext& context) const
{
    return getAppearanceInstance({context.coordinate(), context.stackPosition()}).get();
}

void TWorldMapStorage::startCreatureMovement(marok::creatures::TCreature& creature, const TWorldMapCoordinate& from,
                                             const TWorldMapCoordinate& to, quint32 fromElevation, quint32 toElevation)
{
    const int direction = getDirectionTo(from, to);
    if (direction > DIRECTION_NORTH_WEST) {
        creature.resetMovement();
        return;
    }
    const TWorldMapExtent step(to.x - from.x, to.y - from.y, to.z - from.z);
    const quint16 groundSpeed = getGroundSpeed(to);
    const qint64 duration = m_pCreatureMovementSpeedCalculator
        ? m_pCreatureMovementSpeedCalculator->getStepDuration(creature, step, groundSpeed)
        : 0;
    const qint64 start = m_pClockService ? m_pClockService->currentTimestampMilliseconds() : 0;
    marok::creatures::TCreatureStep movement;
    movement.startTime = start;
    movement.endTime = start + duration;
    movement.origin = from;
    movement.direction = quint32(direction);
    movement.originElevation = fromElevation;
    movement.destinationElevation = toElevation;
    creature.startMovement(movement);
}

void TWorldMapStorage::updateAnimations(qint64 now)
{
    const auto time = quint64(std::max<qint64>(now, 0));
    for (const auto& entry : m_fields)
        entry.second->updateAnimations(time);
}

std::shared_ptr<marok::minimap::TWaypointCostMap> TWorldMapStorage::getWaypointCostMap(
    const TWorldMapCoordinate& from, const TWorldMapCoordinate& to) const
{
    auto pCosts = std::make_shared<marok::minimap::TWaypointCostMap>();
    // Fields of one floor are not adjacent in coordinate order (z varies fastest), so the
    // whole map is walked.
    for (const auto& [coordinate, pField] : m_fields) {
        if (coordinate.z != from.z)
            continue;
        const quint16 groundSpeed = pField->getGroundSpeed();
        if (groundSpeed == 0 || pField->isBlocking())
            continue;
        if (pField->isAvoidedOrOccupied() && coordinate != from && coordinate != to)
            continue;
        pCosts->setWaypointCost(coordinate, cappedSpeed(groundSpeed));
    }
    return pCosts;
}

void TWorldMapStorage::setHorizontalMargins(qint32 left, qint32 right)
{
    m_marginLeft = left;
    m_marginRight = right;
}

void TWorldMapStorage::setVerticalMargins(qint32 top, qint32 bottom)
{
    m_marginTop = top;
    m_marginBottom = bottom;
}

std::shared_ptr<marok::minimap::TMinimapDataOfOneField> TWorldMapStorage::getMinimapDataOfField(
    const TWorldMapCoordinate& coordinate) const
{
    auto pData = std::make_shared<marok::minimap::TMinimapDataOfOneField>();
    if (const TField pField = getField(coordinate))
        fillMinimapData(*pField, *pData);
    return pData;
}

std::map<TWorldMapCoordinate, marok::minimap::TMinimapDataOfOneField> TWorldMapStorage::getMinimapDataOfFloor(
    qint32 floor) const
{
    std::map<TWorldMapCoordinate, marok::minimap::TMinimapDataOfOneField> floorData;
    for (const auto& [coordinate, pField] : m_fields) {
        if (coordinate.z != floor)
            continue;
        marok::minimap::TMinimapDataOfOneField data;
        fillMinimapData(*pField, data);
        floorData.emplace_hint(floorData.end(), coordinate, data);
    }
    return floorData;
}

void TWorldMapStorage::fillMinimapData(const TWorldMapField& field, marok::minimap::TMinimapDataOfOneField& data) const
{
    data.color = field.getMinimapColor();
    data.speed = cappedSpeed(field.getGroundSpeed());
    data.avoid = field.getWalkability() != STORAGE_WALKABLE || field.isAvoidedOrOccupied();
    data.blocking = field.hasUnpassableObject();
}

void TWorldMapStorage::connectField(const TField& pField)
{
    connect(pField.get(), &TWorldMapField::appearanceInstancesChanged, this, &TWorldMapStorage::onFieldChanged);
}

void TWorldMapStorage::disconnectField(const TField& pField)
{
    disconnect(pField.get(), &TWorldMapField::appearanceInstancesChanged, this, &TWorldMapStorage::onFieldChanged);
}

void TWorldMapStorage::onFieldChanged(const TWorldMapField* pField)
{
    Q_EMIT informationAtWorldMapCoordinateHasChanged(pField->getCoordinate());
}

qint32 TWorldMapStorage::firstCoveringFloor(qint32 x, qint32 y) const
{
    const TWorldMapCuboid& volume = m_storedVolume;
    // An empty volume (before the first map) has no slice to clamp into.
    if (volume.extent.x < 1 || volume.extent.y < 1)
        return UNCOVERED_FLOOR;
    bool coveredOnTopFloor = false;
    for (qint32 floor = 0; floor <= DEEPEST_ROOF_FLOOR; ++floor) {
        // Clamped in the projection onto the volume's first floor, then projected back.
        const qint64 shift = qint64(floor) - volume.first.z;
        const qint64 projectedX = std::clamp<qint64>(x + shift, volume.first.x, qint64(volume.end.x) - 1);
        const qint64 projectedY = std::clamp<qint64>(y + shift, volume.first.y, qint64(volume.end.y) - 1);
        const TField pField = getField({qint32(projectedX - shift), qint32(projectedY - shift), floor});
        if (!pField || !pField->getCoversLowerFloors())
            continue;
        if (floor == 0) {
            coveredOnTopFloor = true;
            continue;
        }
        return coveredOnTopFloor ? 0 : floor;
    }
    return UNCOVERED_FLOOR;
}

void TWorldMapStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    updateAnimations(NextFramePredictedTimestamp);
}

}  // namespace marok::worldmap
