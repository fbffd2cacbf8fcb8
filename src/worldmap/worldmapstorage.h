#pragma once

#include "appearances/animatedinstancelist.h"
#include "creatures/creatureworldmap.h"
#include "effects/fieldelevationsource.h"
#include "minimap/minimapfieldsource.h"
#include "shared/clock/nextframeupdatable.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapcuboid.h"
#include "worldmap/worldmapcoordinatewithstackposition.h"

#include <QObject>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace marok::appearances {
class TAppearanceInstance;
class TCreaturePlaceholderAppearanceInstance;
}  // namespace marok::appearances
namespace marok::creatures {
class TCreature;
class TCreatureMovementSpeedCalculator;
}  // namespace marok::creatures
namespace marok::gameactions {
class TLocationWorldMapCoordinateWithStackPositionContext;
}

namespace marok::input {
}
namespace marok::minimap {
struct TMinimapDataOfOneField;
class TWaypointCostMap;
}  // namespace marok::minimap
namespace shared {
class IClockService;
}

namespace marok::worldmap {

class TWorldMapField;

// The map fields the server has revealed to the session, kept inside the stored volume that
// follows the server's map window. Questions about a coordinate without a field get a fixed
// neutral answer. Every change is announced synchronously: a field created, replaced, removed,
// dropped or restacked by informationAtWorldMapCoordinateHasChanged, a new volume by
// storedVolumeHasChanged. Walking creatures take their step times from the speed calculator
// and their start times from the session clock.
class TWorldMapStorage
    : public QObject
    , public ::shared::INextFrameUpdatable
    , public marok::minimap::IMinimapFieldSource
    , public marok::creatures::ICreatureWorldMap
    , public marok::effects::IFieldElevationSource
{
    Q_OBJECT

public:
    // Fields kept before and after the area the server sends, on one axis.
    using TMargins = std::pair<qint32, qint32>;
    using TField = std::shared_ptr<TWorldMapField>;
    using TFieldsInVolume = std::vector<std::pair<TWorldMapCoordinate, TField>>;
    using TCreaturePlaceholder = std::shared_ptr<marok::appearances::TCreaturePlaceholderAppearanceInstance>;
    // The floor every column counts as covered from when nothing above covers it.
    static constexpr qint32 UNCOVERED_FLOOR = 7;

    TWorldMapStorage(
        std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> pCreatureMovementSpeedCalculator,
        std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~TWorldMapStorage() override;

    // The frame's step: advances the animations of every stored field.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator() const
    {
        return m_pCreatureMovementSpeedCalculator;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }
    TMargins getHorizontalMargins() const { return {m_marginLeft, m_marginRight}; }
    TMargins getVerticalMargins() const { return {m_marginTop, m_marginBottom}; }

    // The server's volume widened by the margins; fields outside the new volume are dropped.
    virtual void setStoredVolume(const TWorldMapCuboid& volume);
    TWorldMapCuboid getStoredVolume() const override;
    virtual bool isInStoredVolume(const TWorldMapCoordinate& coordinate) const;
    bool hasField(const TWorldMapCoordinate& coordinate) const override;
    virtual TField getField(const TWorldMapCoordinate& coordinate) const;
    // Calls visit(coordinate, field) for the stored fields of one floor whose x lies in
    // [firstX, endX) and y in [firstY, endY), in map order (x, then y), straight from the slots,
    // until visit returns true.
    template <typename TVisit>
    void findFieldOfFloor(qint32 floor, qint32 firstX, qint32 endX, qint32 firstY, qint32 endY, TVisit&& visit) const
    {
        if (m_fieldSlots.empty() || floor < m_storedVolume.first.z || floor >= m_storedVolume.end.z)
            return;
        // A floor lies one column and one row further per floor below the first.
        const qint32 shift = floor - m_storedVolume.first.z;
        const qint32 width = m_storedVolume.extent.x;
        const qint32 height = m_storedVolume.extent.y;
        const qint32 firstColumn = std::max(firstX + shift - m_storedVolume.first.x, 0);
        const qint32 endColumn = std::min(endX + shift - m_storedVolume.first.x, width);
        const qint32 firstRow = std::max(firstY + shift - m_storedVolume.first.y, 0);
        const qint32 endRow = std::min(endY + shift - m_storedVolume.first.y, height);
        for (qint32 column = firstColumn; column < endColumn; ++column) {
            for (qint32 row = firstRow; row < endRow; ++row) {
                const TField& pField = m_fieldSlots[slotIndex(column, row, shift)];
                if (pField
                    && visit(TWorldMapCoordinate(m_storedVolume.first.x + column - shift,
                                                 m_storedVolume.first.y + row - shift, floor),
                             *pField))
                    return;
            }
        }
    }
    // In coordinate order.
    virtual TFieldsInVolume getFieldsInVolume(const TWorldMapCuboid& volume) const;
    // The same into a vector the caller keeps, so a frame reuses its capacity.
    virtual void getFieldsInVolume(const TWorldMapCuboid& volume, TFieldsInVolume& fields) const;
    virtual std::vector<std::shared_ptr<marok::creatures::TCreature>> getCreaturesInVolume(
        const TWorldMapCuboid& volume) const;
    // Empty outside the stored volume.
    virtual TField getOrCreateField(const TWorldMapCoordinate& coordinate);
    // getOrCreateField for a caller that sets the whole stack next: where no field is stored, a
    // field that left the volume at the last move into this very slot may come back with its
    // old stack (nobody else held it, and it holds no creature), so that the caller can keep the
    // objects that match. Announced as a new field.
    virtual TField getOrReuseField(const TWorldMapCoordinate& coordinate);
    // An empty field removes the one there; outside the stored volume nothing happens.
    virtual void setField(const TWorldMapCoordinate& coordinate, const TField& pField);
    // Throws std::runtime_error, changing nothing, when there is no creature at `from`, no
    // field at `to`, or the creature is gone.
    virtual void moveCreature(const TWorldMapCoordinateWithStackPosition& from, const TWorldMapCoordinate& to);
    // Throws std::runtime_error without a field at `to` or without a creature behind the
    // instance.
    void addCreaturePlaceholder(const TCreaturePlaceholder& pCreatureInstance, const TWorldMapCoordinate& to) override;
    void moveCreaturePlaceholder(const TCreaturePlaceholder& pCreatureInstance, const TWorldMapCoordinate& to) override;
    // moveCreature for the creature messages, which name the place by its parts.
    void moveThing(const TWorldMapCoordinate& from, quint8 stackPosition, const TWorldMapCoordinate& to) override;
    virtual std::shared_ptr<marok::appearances::TAppearanceInstance> getAppearanceInstance(
        const TWorldMapCoordinateWithStackPosition& position) const;
    // Throws std::runtime_error naming what was found when no creature stands there.
    virtual TCreaturePlaceholder getCreaturePlaceholder(const TWorldMapCoordinateWithStackPosition& position) const;
    quint8 getElevation(const TWorldMapCoordinate& coordinate) const override;
    virtual quint16 getGroundSpeed(const TWorldMapCoordinate& coordinate) const;
    virtual quint8 getWalkability(const TWorldMapCoordinate& coordinate) const;
    virtual bool hasUnpassableObject(const TWorldMapCoordinate& coordinate) const;
    virtual bool hasGround(const TWorldMapCoordinate& coordinate) const;
    virtual bool isTranslucent(const TWorldMapCoordinate& coordinate) const;
    // Whether nothing on the floors above covers the coordinate; false below ground.
    virtual bool isUncoveredFromAbove(const TWorldMapCoordinate& coordinate) const;
    virtual marok::appearances::TAppearanceInstance* getAppearanceInstanceOfContext(
        const marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext& context) const;
    // A one-field step starts the creature's walking animation now; a jump or a floor change
    // ends any animation at once.
    void startCreatureMovement(marok::creatures::TCreature& creature, const TWorldMapCoordinate& from,
                               const TWorldMapCoordinate& to, quint32 fromElevation, quint32 toElevation) override;
    virtual void updateAnimations(qint64 now);
    // After updateAnimations: the game-clock time at which a stored instance is due to change
    // what it draws next (a time not after the last update means at the next frame), or
    // TAnimatedInstanceList::NEVER_DUE when only news from the server can change the stored map.
    quint64 getNextAnimationDueTime() const { return m_nextAnimationDueTime; }
    // The walking costs of the floor of `from` for one path search. Fields that block or have
    // no speed are left out, and so are avoided or occupied ones except the start and the goal.
    virtual std::shared_ptr<marok::minimap::TWaypointCostMap> getWaypointCostMap(const TWorldMapCoordinate& from,
                                                                                 const TWorldMapCoordinate& to) const;
    // Take effect at the next setStoredVolume.
    virtual void setHorizontalMargins(qint32 left, qint32 right);
    virtual void setVerticalMargins(qint32 top, qint32 bottom);
    std::shared_ptr<marok::minimap::TMinimapDataOfOneField> getMinimapDataOfField(
        const TWorldMapCoordinate& coordinate) const override;
    void fillMinimapDataOfField(const TWorldMapCoordinate& coordinate,
                                marok::minimap::TMinimapDataOfOneField& data) const override;
    std::map<TWorldMapCoordinate, marok::minimap::TMinimapDataOfOneField> getMinimapDataOfFloor(
        qint32 floor) const override;
    virtual void fillMinimapData(const TWorldMapField& field, marok::minimap::TMinimapDataOfOneField& data) const;

Q_SIGNALS:
    void informationAtWorldMapCoordinateHasChanged(const marok::worldmap::TWorldMapCoordinate& Coordinate);
    void storedVolumeHasChanged(const marok::worldmap::TWorldMapCuboid& NewStoredVolume);
    // A creature began a step that is to be drawn frame by frame, whatever started it.
    void creatureMovementStarted();

private:
    void connectField(const TField& pField);
    void disconnectField(const TField& pField);
    void onFieldChanged(const marok::worldmap::TWorldMapField* pField);
    void collectAnimatedInstances();
    qint32 firstCoveringFloor(qint32 x, qint32 y) const;
    // The slot of a coordinate, null outside the stored volume. Inline, as the minimap asks it
    // for every changed field.
    TField* findSlot(const TWorldMapCoordinate& coordinate)
    {
        return const_cast<TField*>(std::as_const(*this).findSlot(coordinate));
    }
    const TField* findSlot(const TWorldMapCoordinate& coordinate) const
    {
        // Counted from the volume's first corner along the perspective, a coordinate the volume
        // holds falls inside its extent on every axis.
        const qint64 floor = qint64(coordinate.z) - m_storedVolume.first.z;
        const qint64 column = coordinate.x + floor - m_storedVolume.first.x;
        const qint64 row = coordinate.y + floor - m_storedVolume.first.y;
        if (floor < 0 || column < 0 || row < 0 || floor >= m_storedVolume.extent.z || column >= m_storedVolume.extent.x
            || row >= m_storedVolume.extent.y)
            return nullptr;
        return &m_fieldSlots[slotIndex(qint32(column), qint32(row), qint32(floor))];
    }
    // The slot index of a coordinate the stored volume contains.
    std::size_t slotIndex(const TWorldMapCoordinate& coordinate) const;
    // Column, row and floor count from the volume's first corner; the phases only turn them.
    std::size_t slotIndex(qint32 column, qint32 row, qint32 floor) const
    {
        const qint32 width = m_storedVolume.extent.x;
        const qint32 height = m_storedVolume.extent.y;
        const qint32 floors = m_storedVolume.extent.z;
        column += m_phaseX;
        if (column >= width)
            column -= width;
        row += m_phaseY;
        if (row >= height)
            row -= height;
        floor += m_phaseZ;
        if (floor >= floors)
            floor -= floors;
        return (std::size_t(floor) * std::size_t(height) + std::size_t(row)) * std::size_t(width) + std::size_t(column);
    }
    TWorldMapCoordinate coordinateOfSlot(std::size_t index) const;
    // Drops the fields of the stored volume that the new one of the same extent does not hold;
    // the others keep their slots.
    void dropFieldsLeaving(const TWorldMapCuboid& stored);
    void releaseSpareFields();
    // The slots [first, end) of one floor; none for a floor outside the stored volume.
    std::pair<std::size_t, std::size_t> slotRangeOfFloor(qint32 floor) const;
    // Calls visit(coordinate, slot) for every stored field inside the volume, in coordinate order.
    template <typename TVisit>
    void forEachStoredField(const TWorldMapCuboid& volume, TVisit&& visit) const;

    struct TDroppedField
    {
        TWorldMapCoordinate coordinate;
        TField pField;
        std::size_t slot = 0;
    };

    TWorldMapCuboid m_storedVolume;
    // One slot per cell of the stored volume, empty where no field is, so that a lookup is
    // arithmetic. The slots wrap around in each direction (x fastest, then y, then floor) from
    // a phase that follows the absolute position of the volume: a cell keeps its slot while it
    // stays in the volume, so a move of the same extent visits only the cells that leave.
    std::vector<TField> m_fieldSlots;
    qint32 m_phaseX = 0;
    qint32 m_phaseY = 0;
    qint32 m_phaseZ = 0;
    // Per slot, the field that left the volume from there at the last move, for
    // getOrReuseField; any other move releases them.
    std::vector<TField> m_spareFieldSlots;
    // The instances of the stored fields that animate, in slot and stack order, so that a frame
    // steps only them. Every change of a stored field announces itself to the storage, which
    // then marks the list stale; the next frame makes it again in one walk.
    marok::appearances::TAnimatedInstanceList m_animatedInstances;
    bool m_animatedInstancesStale = true;
    quint64 m_nextAnimationDueTime = 0;
    std::vector<std::size_t> m_spareSlotIndexes;
    // Kept for its capacity.
    std::vector<TDroppedField> m_droppedFields;
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> m_pCreatureMovementSpeedCalculator;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    qint32 m_marginLeft = 0;
    qint32 m_marginRight = 0;
    qint32 m_marginTop = 0;
    qint32 m_marginBottom = 0;
};

}  // namespace marok::worldmap
