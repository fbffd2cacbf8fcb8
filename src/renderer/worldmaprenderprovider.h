#pragma once

#include "appearances/appearanceinstancedrawinfo.h"
#include "renderer/appearanceinstancespritedrawcommandinfo.h"
#include "renderer/framerecordorder.h"
#include "renderer/sortedspriterecordssource.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapcuboid.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"
#include "worldmap/lightmapbuilder.h"
#include "worldmap/lightsource.h"
#include "worldmap/worldmapstorage.h"

#include <QSize>
#include <QtGlobal>

#include <array>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace marok::appearances {
class TAppearanceInstance;
class TAppearanceInstanceTracker;
class TCreaturePlaceholderAppearanceInstance;
class TAppearanceType;
class TEffectInstance;
}  // namespace marok::appearances
namespace marok::config {
class TClientOptions;
}
namespace marok::creatures {
class TCreature;
class TCreatureStorage;
}  // namespace marok::creatures
namespace marok::effects {
class TEffectStorage;
}
namespace marok::renderer {
class TRenderVolumeProvider;
}

namespace marok::worldmap {

class TAmbientLightStorage;
class TCacheForWorldmapStorageLookupMembers;
class TLightMap;
class TWorldMapHighlight;
class TWorldMapField;

// An object with the lying-object flag: what is drawn north, west or north-west of it is
// ordered with it.
struct TLyingAnchor
{
    TWorldMapCoordinate coordinate;
    quint8 drawOrderIndex = 0;
};

// Turns the render volume of the world-map model into the frame's sorted sprite records, the
// frame's light sources and the counts of objects near the player. Every container it fills is
// a member that keeps its capacity, so a frame in steady state allocates nothing of its own.
// Each record of its own list stays in its slot with what it was made of and is made anew only
// where that differs in the next frame; what follows from the records (which are hidden, their
// order) is redone for the records made anew alone while the rest of the frame stays.
class TWorldMapRenderProvider : public marok::renderer::ISortedSpriteRecordsSource
{
public:
    using TSpriteRecords = std::vector<marok::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact>;
    using TLightSources = std::vector<TLightSource>;
    using TFieldsInVolume = TWorldMapStorage::TFieldsInVolume;
    // (category, type id)
    using TTypeKey = std::pair<int, quint16>;
    using TSeenTypes = std::vector<TTypeKey>;
    using TCoverGrid = std::vector<qint32>;
    using TLyingObjects = std::vector<std::pair<TWorldMapCoordinate, quint8>>;
    // Sorted by coordinate, one anchor per coordinate.
    using TLyingAnchors = std::vector<std::pair<TWorldMapCoordinate, TLyingAnchor>>;
    static constexpr int PROXIMITY_DISTANCES = 10;
    // One row per 16-bit type id, 65535 included.
    static constexpr int PROXIMITY_ROWS = 65536;
    using TProximityRow = std::array<qint32, PROXIMITY_DISTANCES>;
    using TProximityTable = std::vector<TProximityRow>;
    static constexpr qint32 UNCOVERED = 15;

    TWorldMapRenderProvider(std::shared_ptr<marok::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                            std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
                            std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                            std::shared_ptr<marok::worldmap::TAmbientLightStorage> pAmbientLightStorage,
                            std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
                            std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                            std::shared_ptr<marok::appearances::TAppearanceInstanceTracker> pAppearanceInstanceTracker);
    ~TWorldMapRenderProvider() override;

    // The same vector every frame: holders of the pointer see the latest frame.
    const std::shared_ptr<TSpriteRecords>& getSortedSpriteRecords() const override;
    // Empty while there is no light map.
    virtual std::shared_ptr<TLightMap> getLightMap() const;
    // How far the light map's clouds drift before they are drawn anew, in fields: a pixel of the
    // picture at its scale; and at least how long they stay (see TLightMapBuilder::setCloudStep).
    void setCloudStep(double fields, qint64 shortestWaitMsec = 0);
    // From the last frame until the light map's clouds move on; -1 without any.
    qint64 msecUntilCloudsMove() const;
    virtual const TProximityTable& getProximityTable() const;

    // Once per frame, after the render volume was updated. An invalid render volume keeps the
    // previous frame's records.
    virtual void prepareFrame();
    // The light map of the render volume with the given lights.
    virtual std::shared_ptr<TLightMap> buildLightMap(const TLightSources& lights);

    virtual void collectFieldRecords(const TFieldsInVolume& fields, TSpriteRecords& records, TLightSources& lights,
                                     TCoverGrid& coverGrid, TSeenTypes& seenTypes);
    virtual void collectInstanceRecords(const std::pair<TWorldMapCoordinate, TWorldMapStorage::TField>& field,
                                        const TLyingAnchors& anchors, TSpriteRecords& records, TLightSources& lights,
                                        TCoverGrid& coverGrid, TSeenTypes& seenTypes);
    virtual void collectSpriteRecords(const TWorldMapCoordinate& coordinate, quint8 drawOrderIndex,
                                      const std::shared_ptr<marok::appearances::TAppearanceInstance>& pInstance,
                                      const TLyingAnchors& anchors, TSpriteRecords& records, TLightSources& lights,
                                      TCoverGrid& coverGrid, TSeenTypes& seenTypes);
    virtual void collectEffectRecords(const TWorldMapCuboid& volume, TSpriteRecords& records, TLightSources& lights,
                                      TSeenTypes& seenTypes);
    // (coordinate, draw-order index) of every lying object, fields in the given order.
    virtual const TLyingObjects& findLyingObjects(const TFieldsInVolume& fields);
    virtual const TLyingAnchors& buildLyingAnchors(const TFieldsInVolume& fields);
    // 255 without a light map.
    virtual quint8 lightnessAtField(const TWorldMapCoordinate& coordinate) const;
    virtual quint8 lightnessAtSubfield(const TWorldMapSubfieldCoordinate& coordinate) const;
    virtual void markHiddenRecords(const TCoverGrid& coverGrid, TSpriteRecords& records) const;
    // Ignored while the context menu is shown. Compared by identity, never dereferenced.
    virtual void setHoveredAppearanceInstance(const marok::appearances::TAppearanceInstance* pInstance);
    virtual void setHighlightedCoordinate(const TWorldMapCoordinate& coordinate);
    virtual void clearHighlightedCoordinate();
    virtual void appendHighlightBaseplate(TSpriteRecords& records) const;

    // The instance a game action asked to highlight is drawn like the hovered one.
    void setWorldMapHighlight(std::shared_ptr<TWorldMapHighlight> pHighlight);
    // The user interface keeps this current.
    virtual void setContextMenuVisible(bool visible);
    // How much one floor of difference counts in the proximity distance; 1 unless the sound
    // configuration says otherwise.
    virtual void setFloorWeight(quint32 floorWeight);
    quint32 getFloorWeight() const { return m_floorWeight; }

    // The light sources of the last prepared frame.
    const TLightSources& getFrameLights() const { return m_lights; }
    const marok::appearances::TAppearanceInstance* getHoveredAppearanceInstance() const { return m_pHoveredInstance; }
    TWorldMapCoordinate getHighlightedCoordinate() const { return m_highlightedCoordinate; }
    std::shared_ptr<marok::renderer::TRenderVolumeProvider> getRenderVolumeProvider() const
    {
        return m_pRenderVolumeProvider;
    }
    std::shared_ptr<marok::worldmap::TWorldMapStorage> getWorldMapStorage() const { return m_pWorldMapStorage; }
    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::worldmap::TAmbientLightStorage> getAmbientLightStorage() const
    {
        return m_pAmbientLightStorage;
    }
    std::shared_ptr<marok::effects::TEffectStorage> getEffectStorage() const { return m_pEffectStorage; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }
    std::shared_ptr<marok::appearances::TAppearanceInstanceTracker> getAppearanceInstanceTracker() const
    {
        return m_pAppearanceInstanceTracker;
    }
    // How many frames were asked for, prepared or not.
    int getFrameCount() const { return m_frameCount; }
    static constexpr qint64 NO_HIGHLIGHT_CHANGE = std::numeric_limits<qint64>::max();
    // After prepareFrame: the clock time at which the pulsing baseplate under the highlighted
    // field shows its next phase; NO_HIGHLIGHT_CHANGE without one.
    qint64 getNextHighlightChange() const { return m_nextHighlightChange; }

private:
    // What a frame record is made of, kept beside the record of the frame's own list: a record
    // whose inputs equal the previous frame's in the same place keeps its key and position.
    struct TRecordInputs
    {
        TRecordInputs() = default;
        // Ordered with its own field until an anchor says otherwise.
        TRecordInputs(const appearances::IAppearanceInstanceSpriteInfo* pSprite, const TWorldMapCoordinate& at,
                      qint32 x, qint32 y)
            : pSpriteInfo(pSprite)
            , field(at)
            , orderedWith(at)
            , offsetX(x)
            , offsetY(y)
        {
        }

        const appearances::IAppearanceInstanceSpriteInfo* pSpriteInfo = nullptr;
        TWorldMapCoordinate field;
        TWorldMapCoordinate orderedWith;
        qint32 offsetX = 0;
        qint32 offsetY = 0;
        // The stack index, the own stack index, the draw kind and the sub-order in one value,
        // written and compared whole: kept as four and read back as one by the comparison, they
        // stalled it on every sprite.
        quint64 placing = 0;
        // The sprite's frame size, kept so that covering asks the sprite once.
        QSize size;

        static quint64 packPlacing(qint32 stackIndex, quint8 ownStackIndex, qint32 drawKind, quint8 subOrder)
        {
            return quint64(quint32(stackIndex)) | quint64(ownStackIndex) << 32 | quint64(quint8(drawKind)) << 40
                | quint64(subOrder) << 48;
        }
        qint32 stackIndex() const { return qint32(quint32(placing)); }
        qint32 ownStackIndex() const { return qint32((placing >> 32) & 0xFF); }
        qint32 drawKind() const { return qint32((placing >> 40) & 0xFF); }
        quint8 subOrder() const { return quint8(placing >> 48); }
        bool sameAs(const TRecordInputs& other) const
        {
            return pSpriteInfo == other.pSpriteInfo && field == other.field && orderedWith == other.orderedWith
                && offsetX == other.offsetX && offsetY == other.offsetY && placing == other.placing;
        }
    };
    // The instance a field's sprite belongs to, read once per instance.
    struct TInstanceContext
    {
        const TWorldMapCoordinate* pCoordinate = nullptr;
        quint8 drawOrderIndex = 0;
        const appearances::TAppearanceInstance* pInstance = nullptr;
        const appearances::TCreaturePlaceholderAppearanceInstance* pPlaceholder = nullptr;
        const marok::creatures::TCreature* pCreature = nullptr;
        const TLyingAnchors* pAnchors = nullptr;
    };

    void collectSprite(const TInstanceContext& instance, const appearances::TAppearanceType* pType,
                       const marok::renderer::TAppearanceInstanceSpriteInfoPointer& pSpriteInfo,
                       const TWorldMapCoordinate& field, const TWorldMapSubfieldExtent& offset, quint8 drawLayer,
                       bool isCreature, TSpriteRecords& records, TLightSources& lights, TCoverGrid& coverGrid,
                       TSeenTypes& seenTypes);
    // The record for `inputs` at the end of `records`: in the frame's own list the slot of the
    // previous frame's record there, recomputed only where its inputs differ.
    // Inline, like the other helpers of one sprite below: they are used in this class's own
    // source alone and asked of every sprite.
    inline marok::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact& placeRecord(
        TSpriteRecords& records, TRecordInputs& inputs,
        const marok::renderer::TAppearanceInstanceSpriteInfoPointer& pSpriteInfo);
    // The record for inputs that differ from the slot's, or that have no slot.
    marok::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact& makeRecord(
        TSpriteRecords& records, std::size_t slot, TRecordInputs& inputs,
        const marok::renderer::TAppearanceInstanceSpriteInfoPointer& pSpriteInfo);
    // Hides the frame's records that higher floors cover; while the cover is the last frame's,
    // only the records made anew are looked at.
    void hideCoveredFrameRecords();
    // The size of the sprite of a record of the frame's own list.
    QSize frameRecordSize(std::size_t slot) const;
    bool isCovered(const marok::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact& record, const QSize& size,
                   const TCoverGrid& coverGrid) const;
    void resetProximityTable();
    inline void countProximity(const TWorldMapCoordinate& coordinate, quint16 typeId);
    inline void addSeenType(const marok::appearances::TAppearanceType& type, TSeenTypes& seenTypes);
    void clearSeenTypeMarks(const TSeenTypes& seenTypes);
    inline const TLyingAnchor* findAnchor(const TLyingAnchors& anchors, const TWorldMapCoordinate& coordinate) const;
    void coverCells(qint32 pixelX, qint32 pixelY, const QSize& size, qint32 floor, TCoverGrid& coverGrid) const;
    void updateLightMap();
    // The storage's clock; 0 without one.
    qint64 clockNow() const;
    qint64 nextHighlightChange() const;

    std::shared_ptr<marok::renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<marok::effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<TSpriteRecords> m_pSortedSpriteRecords;
    std::shared_ptr<TLightMap> m_pLightMap;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::appearances::TAppearanceInstanceTracker> m_pAppearanceInstanceTracker;
    // Made by the first light map, kept for the next ones.
    TLightMapLookups m_lightMapLookups;
    std::vector<marok::appearances::TAppearanceInstanceDrawInfo> m_drawInfos;
    const marok::appearances::TAppearanceInstance* m_pHoveredInstance = nullptr;
    std::shared_ptr<TWorldMapHighlight> m_pWorldMapHighlight;
    // Read from the highlight once per frame; compared by identity only.
    const marok::appearances::TAppearanceInstance* m_pFrameHighlightedInstance = nullptr;
    bool m_frameShowsTargetHighlight = false;
    quint32 m_frameAttackTargetId = 0;
    quint32 m_frameFollowTargetId = 0;
    quint32 m_framePlayerId = 0;
    TWorldMapCoordinate m_highlightedCoordinate;
    TProximityTable m_proximityTable;
    TWorldMapCoordinate m_playerPosition;

    // The frame's working sets, kept for their capacity.
    TFieldsInVolume m_fields;
    TSpriteRecords m_records;
    TLightSources m_lights;
    TSeenTypes m_seenTypes;
    TCoverGrid m_coverGrid;
    qint32 m_coverGridWidth = 0;
    qint32 m_coverGridHeight = 0;
    TLyingObjects m_lyingObjects;
    TLyingAnchors m_lyingAnchors;
    // The lying objects m_lyingAnchors was built of.
    TLyingObjects m_previousLyingObjects;
    std::vector<std::shared_ptr<marok::appearances::TEffectInstance>> m_effects;
    marok::renderer::TFrameRecordOrder m_recordOrder;
    // Beside m_records, slot by slot; m_recordsUsed of them belong to the frame being collected.
    std::vector<TRecordInputs> m_recordInputs;
    std::size_t m_recordsUsed = 0;
    // The slots of m_records made anew in the frame being collected.
    std::vector<quint32> m_changedSlots;
    // The cover every record's hidden flag was last worked out from.
    TCoverGrid m_hiddenByCover;
    qint32 m_hiddenByCoverWidth = 0;
    // The origin the kept keys count from.
    TWorldMapCoordinate m_keptOrigin;
    // One bit per type of the four categories, set while the type is in the frame's seen
    // types, so that each type is listed once however many instances show it.
    std::vector<quint64> m_seenTypeMarks;
    // The rows counted since the table was last cleared; clearing only them is the same as
    // clearing the whole table.
    std::vector<quint16> m_countedRows;
    // Per row, whether it is in m_countedRows.
    std::vector<quint8> m_rowCounted;
    TWorldMapCoordinate m_frameOrigin;
    // One sprite per baseplate phase, made on first use.
    mutable std::array<marok::appearances::TAppearanceInstanceSpriteInfoPointer, 8> m_baseplateSprites;
    bool m_contextMenuVisible = false;
    quint32 m_floorWeight = 1;
    int m_frameCount = 0;
    qint64 m_nextHighlightChange = NO_HIGHLIGHT_CHANGE;
    // The clouds move with the session's clock, which the storage runs on.
    TLightMapBuilder m_lightMapBuilder{m_pWorldMapStorage, m_pClientOptions, m_pAmbientLightStorage,
                                       m_pWorldMapStorage ? m_pWorldMapStorage->getClockService() : nullptr};
};

}  // namespace marok::worldmap
