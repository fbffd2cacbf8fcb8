/*
 * Keeps the map fields of a box that follows the view, in one flat array used as a ring in all
 * three axes, so that shifting the box leaves the surviving fields in their slots. The box leans:
 * going one floor deeper shifts its x and y range by minus one. Changes to fields, whether made
 * through the storage or reported by a connected field, end in
 * informationAtWorldMapCoordinateHasChanged. They also mark the list of animated instances stale
 * where its contents may be affected, and updateAnimations rebuilds it before use. Creature moves,
 * minimap data, path costs and roof tests all read the same slots.
 */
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
#include <tuple>
#include <typeinfo>

namespace marok::worldmap {

namespace {

// This and the next three constants feed the answers for cells without a field: such a cell is
// flat, slow and blocked.
constexpr quint8 NO_ELEVATION = 0;
constexpr quint16 STORAGE_NO_GROUND_SPEED = 255;
constexpr quint8 STORAGE_BLOCKED = 1;
constexpr quint8 STORAGE_WALKABLE = 0;
// firstCoveringFloor searches floors 0 to 6 for roofs; deeper floors are not looked at.
constexpr qint32 DEEPEST_ROOF_FLOOR = 6;

std::string missingCreatureText(const TWorldMapCoordinateWithStackPosition& position,
                                const std::shared_ptr<marok::appearances::TAppearanceInstance>& pFound)
{
    std::ostringstream text;
    // The stack position is cast to int because an 8-bit number would be streamed as a character.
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
    // The cap is applied in 16 bits before narrowing; a bare cast would wrap a speed of 300 to 44.
    return quint8(std::min<quint16>(groundSpeed, marok::minimap::TMinimapDataOfOneField::MAX_SPEED));
}

// Marks a dropped field that must not become a spare. With all bits set it cannot be the index of
// a real slot.
constexpr std::size_t NO_SPARE_SLOT = ~std::size_t(0);

// Remainder that stays in 0 to size - 1 for negative values too, where the built-in operator keeps
// the sign: -3 with size 18 gives 15. The size must not be zero. Callers widen their sums to 64
// bits first, so that adding two coordinates cannot overflow.
qint32 positiveRemainder(qint64 value, qint32 size)
{
    const qint64 remainder = value % size;
    return qint32(remainder < 0 ? remainder + size : remainder);
}

std::size_t worldMapStorageCellCount(const TWorldMapCuboid& volume)
{
    // A dimension below one means no cells. Without this test a negative extent would turn into a
    // huge unsigned count.
    if (volume.extent.x < 1 || volume.extent.y < 1 || volume.extent.z < 1)
        return 0;
    return std::size_t(volume.extent.x) * std::size_t(volume.extent.y) * std::size_t(volume.extent.z);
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

// Undoes the lean before indexing: with the box starting at (100, 100, 0), coordinate (98, 97, 3)
// lies on floor 3, column 1, row 0. The coordinate must be inside the stored volume.
std::size_t TWorldMapStorage::slotIndex(const TWorldMapCoordinate& coordinate) const
{
    const qint32 floor = coordinate.z - m_storedVolume.first.z;
    return slotIndex(coordinate.x + floor - m_storedVolume.first.x, coordinate.y + floor - m_storedVolume.first.y,
                     floor);
}

// Inverse of slotIndex. Each axis is taken out of the index, its phase is subtracted and a
// negative result wraps round. With width 18 and a box starting at x 96 on floor 0, the phase is
// 96 % 18 = 6; slot column 2 gives -4, wraps to 14 and means x = 110, and 110 % 18 is 2 again.
TWorldMapCoordinate TWorldMapStorage::coordinateOfSlot(std::size_t index) const
{
    const qint32 width = m_storedVolume.extent.x;
    const qint32 height = m_storedVolume.extent.y;
    const qint32 floors = m_storedVolume.extent.z;
    qint32 column = qint32(index % std::size_t(width)) - m_phaseX;
    if (column < 0)
        column += width;
    qint32 row = qint32((index / std::size_t(width)) % std::size_t(height)) - m_phaseY;
    if (row < 0)
        row += height;
    qint32 floor = qint32(index / (std::size_t(width) * std::size_t(height))) - m_phaseZ;
    if (floor < 0)
        floor += floors;
    // The lean is put back here: the deeper the floor, the further x and y move towards smaller
    // values.
    return {m_storedVolume.first.x + column - floor, m_storedVolume.first.y + row - floor,
            m_storedVolume.first.z + floor};
}

// Returns a half-open slot range, or an empty one for a floor outside the volume, so callers can
// loop without a test of their own.
std::pair<std::size_t, std::size_t> TWorldMapStorage::slotRangeOfFloor(qint32 floor) const
{
    if (m_fieldSlots.empty() || floor < m_storedVolume.first.z || floor >= m_storedVolume.end.z)
        return {0, 0};
    const std::size_t floorSize = std::size_t(m_storedVolume.extent.x) * std::size_t(m_storedVolume.extent.y);
    // Column 0, row 0 usually sits somewhere inside the floor's block because of the phases, so
    // its index is rounded down to the block's start: with 252 cells per floor, slot 600 gives the
    // range 504 to 756.
    const std::size_t first = slotIndex(0, 0, floor - m_storedVolume.first.z) / floorSize * floorSize;
    return {first, first + floorSize};
}

// Coordinate order (x, then y, then floor) walks the columns of the leaning box one by one; only
// the part of the box that can meet the asked volume is walked.
template <typename TVisit>
void TWorldMapStorage::forEachStoredField(const TWorldMapCuboid& volume, TVisit&& visit) const
{
    if (m_fieldSlots.empty() || worldMapStorageCellCount(volume) == 0)
        return;
    const TWorldMapCuboid& stored = m_storedVolume;
    const qint32 lean = stored.extent.z - 1;
    const qint32 askedLean = volume.extent.z - 1;
    // The deepest floor reaches furthest towards smaller x and the first floor furthest towards
    // larger x. With x starting at 100, width 18 and 8 floors, the walk covers 93 to 117.
    const qint32 firstX = std::max(stored.first.x - lean, volume.first.x - askedLean);
    const qint32 lastX = std::min(stored.end.x - 1, volume.end.x - 1);
    const qint32 firstY = std::max(stored.first.y - lean, volume.first.y - askedLean);
    const qint32 lastY = std::min(stored.end.y - 1, volume.end.y - 1);
    const qint32 firstFloor = std::max(stored.first.z, volume.first.z) - stored.first.z;
    const qint32 lastFloor = std::min(stored.end.z, volume.end.z) - 1 - stored.first.z;
    for (qint32 x = firstX; x <= lastX; ++x)
        for (qint32 y = firstY; y <= lastY; ++y)
            for (qint32 floor = firstFloor; floor <= lastFloor; ++floor) {
                const qint32 column = x + floor - stored.first.x;
                const qint32 row = y + floor - stored.first.y;
                // The walked range is the union over all floors, so on a single floor some of its
                // columns and rows fall outside the box.
                if (column < 0 || column >= stored.extent.x || row < 0 || row >= stored.extent.y)
                    continue;
                const std::size_t index = slotIndex(column, row, floor);
                if (!m_fieldSlots[index])
                    continue;
                const TWorldMapCoordinate coordinate(x, y, stored.first.z + floor);
                if (volume.contains(coordinate))
                    visit(coordinate, index);
            }
}

// Moves the fields that the new volume lacks out of their slots and into m_droppedFields. It
// relies on equal extents and must run while m_storedVolume and the phases still describe the old
// box. For a shift of x from 100 to 101 with width 18, floor 0 loses just x = 100 and floor 2 just
// x = 98, so a step touches a thin edge and not the whole box.
void TWorldMapStorage::dropFieldsLeaving(const TWorldMapCuboid& stored)
{
    const TWorldMapCuboid& old = m_storedVolume;
    const auto drop = [&](qint32 x, qint32 y, qint32 floor) {
        const std::size_t index = slotIndex(x + floor - old.first.x, y + floor - old.first.y, floor);
        TField& slot = m_fieldSlots[index];
        if (slot)
            m_droppedFields.push_back({TWorldMapCoordinate(x, y, old.first.z + floor), std::move(slot), index});
    };
    for (qint32 floor = 0; floor < old.extent.z; ++floor) {
        const qint32 z = old.first.z + floor;
        const qint32 oldFirstX = old.first.x - floor;
        const qint32 oldEndX = old.end.x - floor;
        const qint32 oldFirstY = old.first.y - floor;
        const qint32 oldEndY = old.end.y - floor;
        // The new volume's ranges on this floor; empty when it lacks the floor.
        qint32 keptFirstX = 0;
        qint32 keptEndX = 0;
        qint32 keptFirstY = 0;
        qint32 keptEndY = 0;
        if (z >= stored.first.z && z < stored.end.z) {
            const qint32 lean = z - stored.first.z;
            keptFirstX = std::max(oldFirstX, stored.first.x - lean);
            keptEndX = std::min(oldEndX, stored.end.x - lean);
            keptFirstY = std::max(oldFirstY, stored.first.y - lean);
            keptEndY = std::min(oldEndY, stored.end.y - lean);
        }
        // Without an overlap in both axes nothing on this floor survives, and the whole floor is
        // dropped.
        const bool keepsAny = keptFirstX < keptEndX && keptFirstY < keptEndY;
        for (qint32 x = oldFirstX; x < oldEndX; ++x) {
            if (!keepsAny || x < keptFirstX || x >= keptEndX) {
                for (qint32 y = oldFirstY; y < oldEndY; ++y)
                    drop(x, y, floor);
                continue;
            }
            // This column survives in part: the rows before and after the kept range go, those
            // between are not visited.
            for (qint32 y = oldFirstY; y < keptFirstY; ++y)
                drop(x, y, floor);
            for (qint32 y = keptEndY; y < oldEndY; ++y)
                drop(x, y, floor);
        }
    }
    // Announced in coordinate order, as a walk over the whole volume would find them.
    std::sort(m_droppedFields.begin(), m_droppedFields.end(), [](const TDroppedField& a, const TDroppedField& b) {
        // The same order as forEachStoredField, which fills the list when the extent changes, so
        // receivers see one order in both cases.
        return std::tie(a.coordinate.x, a.coordinate.y, a.coordinate.z)
            < std::tie(b.coordinate.x, b.coordinate.y, b.coordinate.z);
    });
}

// Empties just the spare slots on record instead of sweeping the whole array. An index whose spare
// was already taken by getOrReuseField points to a null entry, and resetting that does nothing.
void TWorldMapStorage::releaseSpareFields()
{
    for (const std::size_t index : m_spareSlotIndexes)
        m_spareFieldSlots[index].reset();
    m_spareSlotIndexes.clear();
}

// Moves or resizes the box. The old fields are sorted out under the old geometry, then the volume
// and the phases are switched, and after that the signals go out, so a receiver that queries the
// storage sees a consistent new state.
void TWorldMapStorage::setStoredVolume(const TWorldMapCuboid& volume)
{
    // The margins widen the requested volume: x 100 and width 18 with margins 1 left and 2 right
    // are stored as x 99 and width 21.
    const TWorldMapCuboid stored({volume.first.x - m_marginLeft, volume.first.y - m_marginTop, volume.first.z},
                                 {volume.extent.x + m_marginLeft + m_marginRight,
                                  volume.extent.y + m_marginTop + m_marginBottom, volume.extent.z});
    if (stored == m_storedVolume)
        return;

    // Spares belong to slots of the box as it was. They have to go before the spare array is
    // resized and before the slots stand for other coordinates.
    releaseSpareFields();
    m_droppedFields.clear();
    // Fields inside the new volume stay; the others are dropped. Receivers see the storage
    // without every dropped field, whatever they ask.
    const bool sameExtent = stored.extent == m_storedVolume.extent && !m_fieldSlots.empty();
    if (sameExtent) {
        dropFieldsLeaving(stored);
    } else {
        // With another extent the ring arithmetic changes, so surviving fields must move to new
        // slots.
        std::vector<TField> newSlots(worldMapStorageCellCount(stored));
        const qint32 width = stored.extent.x;
        const qint32 height = stored.extent.y;
        const qint32 floors = stored.extent.z;
        forEachStoredField(m_storedVolume, [&](const TWorldMapCoordinate& coordinate, std::size_t index) {
            TField& slot = m_fieldSlots[index];
            if (!stored.contains(coordinate)) {
                m_droppedFields.push_back({coordinate, std::move(slot), index});
                return;
            }
            // The slot follows from the coordinate and the extent alone: column (x + z) modulo
            // width, row (y + z) modulo height, floor z modulo floors. With width 18, x 100 on
            // floor 7 is in column 107 % 18 = 17 wherever the box starts. That is why a shift with
            // the same extent moves no surviving field.
            const std::size_t newIndex = (std::size_t(positiveRemainder(coordinate.z, floors)) * std::size_t(height)
                                          + std::size_t(positiveRemainder(qint64(coordinate.y) + coordinate.z, height)))
                    * std::size_t(width)
                + std::size_t(positiveRemainder(qint64(coordinate.x) + coordinate.z, width));
            newSlots[newIndex] = std::move(slot);
        });
        m_fieldSlots.swap(newSlots);
        m_spareFieldSlots.assign(m_fieldSlots.size(), nullptr);
    }
    m_storedVolume = stored;
    // The list may still refer to instances on dropped fields.
    m_animatedInstancesStale = true;
    // An empty volume has no slots, and its extents could make the remainders divide by zero.
    if (!m_fieldSlots.empty()) {
        // The phase is the ring position of the box's first column, row or floor. These values
        // must match the index formula used for the resized array above.
        m_phaseX = positiveRemainder(qint64(stored.first.x) + stored.first.z, stored.extent.x);
        m_phaseY = positiveRemainder(qint64(stored.first.y) + stored.first.z, stored.extent.y);
        m_phaseZ = positiveRemainder(stored.first.z, stored.extent.z);
    }

    // A field nobody else holds goes back to its slot's spares still connected: it cannot
    // change while nobody reaches it, and getOrReuseField may hand it to the cell that takes
    // the slot now.
    std::vector<TDroppedField> dropped;
    // The list is taken into a local, so a receiver that calls setStoredVolume again cannot change
    // it during the loops below.
    dropped.swap(m_droppedFields);
    for (TDroppedField& entry : dropped) {
        // A count of one means that this list is the sole owner. After a resize the old slot
        // numbers no longer fit, so nothing is kept then.
        const bool spare = sameExtent && entry.pField.use_count() == 1 && !entry.pField->holdsCreature();
        if (!spare) {
            disconnectField(entry.pField);
            entry.slot = NO_SPARE_SLOT;
        }
    }
    Q_EMIT storedVolumeHasChanged(m_storedVolume);
    for (const TDroppedField& entry : dropped)
        Q_EMIT informationAtWorldMapCoordinateHasChanged(entry.coordinate);
    for (TDroppedField& entry : dropped) {
        // The size test covers a receiver that has resized the storage during the announcements.
        if (entry.slot == NO_SPARE_SLOT || entry.slot >= m_spareFieldSlots.size())
            continue;
        m_spareFieldSlots[entry.slot] = std::move(entry.pField);
        m_spareSlotIndexes.push_back(entry.slot);
    }
    // The others die after the announcements.
    dropped.clear();
    // Hands the emptied vector back, so its capacity serves the next shift.
    m_droppedFields.swap(dropped);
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
    const TField* pSlot = findSlot(coordinate);
    return pSlot && *pSlot;
}

TWorldMapStorage::TField TWorldMapStorage::getField(const TWorldMapCoordinate& coordinate) const
{
    // A coordinate without a slot and a slot without a field both come out as null.
    const TField* pSlot = findSlot(coordinate);
    return pSlot ? *pSlot : nullptr;
}

TWorldMapStorage::TFieldsInVolume TWorldMapStorage::getFieldsInVolume(const TWorldMapCuboid& volume) const
{
    TFieldsInVolume fields;
    getFieldsInVolume(volume, fields);
    return fields;
}

void TWorldMapStorage::getFieldsInVolume(const TWorldMapCuboid& volume, TFieldsInVolume& fields) const
{
    // Written over the list's own entries: a shared pointer assigned the one it holds leaves its
    // count alone, so a caller asking every frame for the same fields costs no atomics.
    std::size_t count = 0;
    forEachStoredField(volume, [&](const TWorldMapCoordinate& coordinate, std::size_t index) {
        if (count < fields.size()) {
            fields[count].first = coordinate;
            fields[count].second = m_fieldSlots[index];
        } else {
            fields.emplace_back(coordinate, m_fieldSlots[index]);
        }
        ++count;
    });
    // A shorter result than last time leaves old entries at the end; cutting them also releases
    // the fields they held.
    fields.resize(count);
}

std::vector<std::shared_ptr<marok::creatures::TCreature>> TWorldMapStorage::getCreaturesInVolume(
    const TWorldMapCuboid& volume) const
{
    std::vector<std::shared_ptr<marok::creatures::TCreature>> creatures;
    // The list shares ownership of the fields, and empty slots were skipped when it was filled, so
    // no entry is null here.
    for (const auto& entry : getFieldsInVolume(volume)) {
        const auto fieldCreatures = entry.second->getCreatures();
        creatures.insert(creatures.end(), fieldCreatures.begin(), fieldCreatures.end());
    }
    return creatures;
}

TWorldMapStorage::TField TWorldMapStorage::getOrCreateField(const TWorldMapCoordinate& coordinate)
{
    TField* pSlot = findSlot(coordinate);
    if (!pSlot)
        return nullptr;
    if (*pSlot)
        return *pSlot;
    *pSlot = std::make_shared<TWorldMapField>(coordinate);
    // The local copy keeps the field valid for the return even if a receiver of the signal
    // replaces it or moves the volume.
    TField pField = *pSlot;
    connectField(pField);
    Q_EMIT informationAtWorldMapCoordinateHasChanged(coordinate);
    return pField;
}

// Like getOrCreateField, but prefers the spare that setStoredVolume left for this slot, which
// saves an allocation and a connect.
TWorldMapStorage::TField TWorldMapStorage::getOrReuseField(const TWorldMapCoordinate& coordinate)
{
    if (!m_storedVolume.contains(coordinate))
        return nullptr;
    const std::size_t index = slotIndex(coordinate);
    if (m_fieldSlots[index])
        return m_fieldSlots[index];
    if (index >= m_spareFieldSlots.size() || !m_spareFieldSlots[index])
        return getOrCreateField(coordinate);
    // No connectField here: a spare kept its connection, and a second one would report each change
    // twice. It needs its new coordinate before it is announced, since onFieldChanged reads the
    // coordinate from the field.
    TField pField = std::move(m_spareFieldSlots[index]);
    pField->moveTo(coordinate);
    m_fieldSlots[index] = pField;
    m_animatedInstancesStale = true;
    Q_EMIT informationAtWorldMapCoordinateHasChanged(coordinate);
    return pField;
}

// Replaces the field of a cell; a null field clears it. The change is announced either way, but a
// coordinate outside the volume is ignored silently.
void TWorldMapStorage::setField(const TWorldMapCoordinate& coordinate, const TField& pField)
{
    TField* pSlot = findSlot(coordinate);
    if (!pSlot)
        return;
    // Held until the announcement is out, so that the old field dies after it.
    TField pOld = std::move(*pSlot);
    // Disconnecting before the connect below leaves a single connection even when the same field
    // is set again.
    if (pOld)
        disconnectField(pOld);
    *pSlot = pField;
    m_animatedInstancesStale = true;
    if (pField)
        connectField(pField);
    Q_EMIT informationAtWorldMapCoordinateHasChanged(coordinate);
}

// Moves a creature as a walking step: placeholder, position, look direction and movement all
// change. moveCreaturePlaceholder in contrast relocates it without starting a movement.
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

    // Both elevations are read before either field is altered, so the step works with the heights
    // from before the move.
    const quint8 fromElevation = getElevation(from.coordinate);
    const quint8 toElevation = getElevation(to);
    getField(from.coordinate)->removeCreaturePlaceholder(from.stackPosition);
    addCreaturePlaceholder(pInstance, to);
    const int direction = getDirectionTo(from.coordinate, to);
    pCreature->setDirection(marok::creatures::lookDirectionForStep(quint32(direction), pCreature->getDirection()));
    startCreatureMovement(*pCreature, from.coordinate, to, fromElevation, toElevation);
}

// Puts the placeholder on the field and tells the creature its position. The two must stay in
// step, because moveCreaturePlaceholder finds the old field through that position. It throws
// before changing anything, and it does not take the creature off another field.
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
    // Tested here although addCreaturePlaceholder tests it again: a throw after the removal below
    // would leave the creature on no field.
    if (!getField(to))
        throw std::runtime_error("target field not existing");
    const auto pCreature = pCreatureInstance ? marok::creatures::TCreature::ofPlaceholder(*pCreatureInstance) : nullptr;
    if (!pCreature)
        throw std::runtime_error("pCreatureInstance is not linked to a creature");
    // Left on its old field, the creature would be drawn twice.
    if (const TField pOrigin = getField(pCreature->getPosition())) {
        const quint8 stackPosition = pOrigin->getStackPosition(pCreatureInstance);
        // The creature's recorded field need not hold this placeholder; then there is nothing to
        // remove.
        if (stackPosition != TWorldMapField::NO_STACK_POSITION)
            pOrigin->removeCreaturePlaceholder(stackPosition);
    }
    addCreaturePlaceholder(pCreatureInstance, to);
}

void TWorldMapStorage::moveThing(const TWorldMapCoordinate& from, quint8 stackPosition, const TWorldMapCoordinate& to)
{
    // Works for creatures alone; any other appearance at that position makes
    // getCreaturePlaceholder throw.
    moveCreature({from, stackPosition}, to);
}

std::shared_ptr<marok::appearances::TAppearanceInstance> TWorldMapStorage::getAppearanceInstance(
    const TWorldMapCoordinateWithStackPosition& position) const
{
    const TField pField = getField(position.coordinate);
    return pField ? pField->getAppearanceInstance(position.stackPosition) : nullptr;
}

// Never returns null: an empty position, an appearance that is no creature and a failed cast all
// end in the exception.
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
    // A cell without a field counts as blocked, here as in hasUnpassableObject, so unknown ground
    // is not taken for walkable.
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
    // Floor numbers grow downwards. With the first roof on floor 3, a field on floor 3 is
    // uncovered and one on floor 4 is covered.
    return firstCoveringFloor(coordinate.x + shift, coordinate.y + shift) >= coordinate.z;
}

marok::appearances::TAppearanceInstance* TWorldMapStorage::getAppearanceInstanceOfContext(
    const marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext& context) const
{
    // The raw pointer carries no ownership. It stays valid only while the field or another holder
    // keeps the instance.
    return getAppearanceInstance({context.coordinate(), context.stackPosition()}).get();
}

void TWorldMapStorage::startCreatureMovement(marok::creatures::TCreature& creature, const TWorldMapCoordinate& from,
                                             const TWorldMapCoordinate& to, quint32 fromElevation, quint32 toElevation)
{
    const int direction = getDirectionTo(from, to);
    // Values beyond DIRECTION_NORTH_WEST are no walking step, so the creature is placed at once
    // without a movement.
    if (direction > DIRECTION_NORTH_WEST) {
        creature.resetMovement();
        return;
    }
    const TWorldMapExtent step(to.x - from.x, to.y - from.y, to.z - from.z);
    // The speed of the destination field counts, not that of the field being left.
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
    // Without a calculator the duration is 0: start and end coincide, and no running movement is
    // announced.
    if (duration > 0)
        Q_EMIT creatureMovementStarted();
}

void TWorldMapStorage::updateAnimations(qint64 now)
{
    // A negative time would become a huge number in the unsigned type, so it is raised to 0.
    const auto time = quint64(std::max<qint64>(now, 0));
    if (m_animatedInstancesStale)
        collectAnimatedInstances();
    // A change of the map in the middle may have freed the instances still ahead.
    m_animatedInstances.update(time, &m_animatedInstancesStale);
    // The next frame looks at a list made stale in the middle again.
    m_nextAnimationDueTime = m_animatedInstancesStale ? 0 : m_animatedInstances.getNextDueTime();
}

// The list stores references to instances without owning them, which is why changes to the map
// must set the stale flag. Spares are not in m_fieldSlots and so are not animated.
void TWorldMapStorage::collectAnimatedInstances()
{
    m_animatedInstances.clear();
    for (const TField& pField : m_fieldSlots) {
        if (!pField)
            continue;
        for (const TWorldMapField::TInstance& pInstance : pField->getAppearanceInstances())
            if (pInstance->isAnimated())
                m_animatedInstances.add(*pInstance);
    }
    m_animatedInstancesStale = false;
}

// Collects the costs of the stored fields on the floor of the start. Fields that cannot be walked
// get no entry, and a target on another floor has none either.
std::shared_ptr<marok::minimap::TWaypointCostMap> TWorldMapStorage::getWaypointCostMap(
    const TWorldMapCoordinate& from, const TWorldMapCoordinate& to) const
{
    auto pCosts = std::make_shared<marok::minimap::TWaypointCostMap>();
    // The slots of one floor lie together.
    const auto [firstSlot, endSlot] = slotRangeOfFloor(from.z);
    for (std::size_t index = firstSlot; index < endSlot; ++index) {
        const TField& pField = m_fieldSlots[index];
        if (!pField)
            continue;
        const TWorldMapCoordinate coordinate = coordinateOfSlot(index);
        const quint16 groundSpeed = pField->getGroundSpeed();
        // This applies to the start and the target as well; the exemption below covers only
        // avoided or occupied fields.
        if (groundSpeed == 0 || pField->isBlocking())
            continue;
        // The start may be occupied by the walking creature itself and the target may be chosen on
        // purpose, so both stay in the map.
        if (pField->isAvoidedOrOccupied() && coordinate != from && coordinate != to)
            continue;
        pCosts->setWaypointCost(coordinate, cappedSpeed(groundSpeed));
    }
    return pCosts;
}

// Takes effect with the next setStoredVolume; the box in use keeps its size until then.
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

void TWorldMapStorage::fillMinimapDataOfField(const TWorldMapCoordinate& coordinate,
                                              marok::minimap::TMinimapDataOfOneField& data) const
{
    const TField* pSlot = findSlot(coordinate);
    // Reads through the slot without copying the shared pointer. A missing field resets the data,
    // so a reused object keeps nothing from the previous cell.
    if (pSlot && *pSlot)
        fillMinimapData(**pSlot, data);
    else
        data = marok::minimap::TMinimapDataOfOneField();
}

std::map<TWorldMapCoordinate, marok::minimap::TMinimapDataOfOneField> TWorldMapStorage::getMinimapDataOfFloor(
    qint32 floor) const
{
    std::map<TWorldMapCoordinate, marok::minimap::TMinimapDataOfOneField> floorData;
    const auto [firstSlot, endSlot] = slotRangeOfFloor(floor);
    for (std::size_t index = firstSlot; index < endSlot; ++index) {
        if (!m_fieldSlots[index])
            continue;
        marok::minimap::TMinimapDataOfOneField data;
        fillMinimapData(*m_fieldSlots[index], data);
        // Slots come in ring order, not in coordinate order; the map sorts them.
        floorData.emplace(coordinateOfSlot(index), data);
    }
    return floorData;
}

void TWorldMapStorage::fillMinimapData(const TWorldMapField& field, marok::minimap::TMinimapDataOfOneField& data) const
{
    // Shared by both branches below, so cached and computed values go through the same rules. A
    // field is avoided if it is not walkable or is avoided or occupied, while blocking depends on
    // unpassable objects alone.
    const auto fill = [&data](const QColor& color, quint16 groundSpeed, quint8 walkability, bool avoidedOrOccupied,
                              bool unpassableObject) {
        data.color = color;
        data.speed = cappedSpeed(groundSpeed);
        data.avoid = walkability != STORAGE_WALKABLE || avoidedOrOccupied;
        data.blocking = unpassableObject;
    };
    // The minimap reads this for every changed field: no calls where the caches are the answers.
    if (field.answersFromCaches())
        fill(field.m_minimapColor, field.m_groundSpeed, field.m_walkability, field.m_avoidedOrOccupied,
             field.m_unpassableObject);
    else
        fill(field.getMinimapColor(), field.getGroundSpeed(), field.getWalkability(), field.isAvoidedOrOccupied(),
             field.hasUnpassableObject());
}

void TWorldMapStorage::connectField(const TField& pField)
{
    connect(pField.get(), &TWorldMapField::appearanceInstancesChanged, this, &TWorldMapStorage::onFieldChanged);
}

void TWorldMapStorage::disconnectField(const TField& pField)
{
    // Names the exact signal and slot, so connections that others made to the field remain.
    disconnect(pField.get(), &TWorldMapField::appearanceInstancesChanged, this, &TWorldMapStorage::onFieldChanged);
}

void TWorldMapStorage::onFieldChanged(const TWorldMapField* pField)
{
    m_animatedInstancesStale = true;
    Q_EMIT informationAtWorldMapCoordinateHasChanged(pField->getCoordinate());
}

// Finds the roof nearest the top over a position, or UNCOVERED_FLOOR if there is none. A roof on
// floor 0 counts only together with another on floors 1 to 6: roofs on 0 and 4 give 0, one on 4
// alone gives 4, one on 0 alone gives UNCOVERED_FLOOR.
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
        // Positions beyond the edge use the nearest stored field. With x from 100 to 117 on first
        // floor 0, x 116 on floor 3 projects to 119, is clamped to 117 and goes back to 114, the
        // last x stored on that floor.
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
