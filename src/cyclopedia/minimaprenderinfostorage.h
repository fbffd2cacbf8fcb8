#pragma once

#include "minimap/worldmapareadata.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
}  // namespace marok::cyclopedia
namespace marok::renderer {
class TWorldMapCamera;
}
namespace marok::sprites {
class TResourceSpritesManager;
}

namespace marok::minimap {

// What one cyclopedia map view shows for its camera and the player's display options: image
// tiles at a fitting scale, markers and icons, area captions, highlighted sub-areas, and what
// lies under a field for clicks and tooltips. Draws nothing itself. The icon list and the
// highlighted sub-areas are cached until a change announces itself.
class TMinimapRenderInfoStorage : public QObject
{
    Q_OBJECT

public:
    // Entries of the marker filter the owner reads and writes; a longer list is accepted.
    static constexpr int MARKER_FILTER_SIZE = 20;

    explicit TMinimapRenderInfoStorage(QObject* pParent = nullptr);
    ~TMinimapRenderInfoStorage() override;

    std::shared_ptr<renderer::TWorldMapCamera> getCamera() const { return m_pCamera; }

    // Connections add up: an earlier storage's signals still reach this one.
    void setCyclopediaMapStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStorage> pStorage);
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const
    {
        return m_pCyclopediaMapStorage;
    }
    // Follows the storage's marker changes from now on; connections add up as above.
    void setStaticDataStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStorage);
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> getStaticDataStorage() const
    {
        return m_pStaticDataStorage;
    }
    void setResourceSpritesManager(sprites::TResourceSpritesManager* pManager)
    {
        m_pResourceSpritesManager = pManager;
        ++m_revision;
    }
    sprites::TResourceSpritesManager* getResourceSpritesManager() const { return m_pResourceSpritesManager; }

    // Neither of these announces anything; the owner follows a change with
    // invalidateIconRenderInfos.
    void setMinimapMarkersFilter(const QList<bool>& filter);
    const QList<bool>& getMinimapMarkersFilter() const { return m_minimapMarkersFilter; }
    bool showNPCMarkers = false;
    bool showPassages = false;
    bool showHouses = false;
    void invalidateIconRenderInfos();

    std::int32_t getTileType() const { return m_tileType; }
    void setTileType(std::int32_t tileType);
    const std::set<std::uint16_t>& getSelectedAreaIds() const { return m_selectedAreaIds; }
    void setSelectedAreaIds(const std::set<std::uint16_t>& subAreaIds);
    const worldmap::TWorldMapCoordinate& getSelectedPassageCoordinate() const { return m_selectedPassageCoordinate; }
    void setSelectedPassageCoordinate(const worldmap::TWorldMapCoordinate& coordinate);

    // Records of the image tiles of the camera's view, on floorCount floors from its floor on,
    // at the scale that fits the camera.
    std::vector<worldmap::TGenericWorldMapAreaData> getTileRenderInfos(int floorCount) const;
    std::vector<worldmap::TGenericWorldMapAreaData> getIconRenderInfos();
    // Areas and sub-areas of the ground-floor view, decorated with the server's state; none
    // below ground.
    std::vector<worldmap::TGenericWorldMapAreaData> getAreaCaptionRenderInfos() const;
    std::vector<worldmap::TGenericWorldMapAreaData> getHighlightedSubAreaRenderInfos();
    // What is shown under the field, topmost first; a sub-area only where its mask covers it.
    std::vector<worldmap::TGenericWorldMapAreaData> getRenderInfosAt(const worldmap::TWorldMapCoordinate& coordinate);

    // Grows with every renderInfosChanged and every change of a source or of the marker filter,
    // so that a drawing can tell whether what it drew from the storage is still current.
    quint64 getRevision() const { return m_revision; }

Q_SIGNALS:
    void renderInfosChanged();

public Q_SLOTS:
    void onCameraViewportChanged();
    void onPassagesChanged();
    void onViewpointsChanged();
    void onActiveRaidsChanged();
    void onMinimapMarkersChanged();
    void onPlayerPositionChanged();
    void onClickedAreaChanged();

private:
    void announceChange();
    void invalidateIcons();
    bool isIconShown(const worldmap::TGenericWorldMapAreaData& record, const std::set<std::uint16_t>& npcAreaIds) const;
    std::set<std::uint16_t> exploredNpcAreaIds() const;
    void rebuildScreenIndex();

    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticDataStorage;
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> m_pCyclopediaMapStorage;
    sprites::TResourceSpritesManager* m_pResourceSpritesManager = nullptr;
    std::vector<worldmap::TGenericWorldMapAreaData> m_iconRenderInfos;
    std::vector<worldmap::TGenericWorldMapAreaData> m_highlightedSubAreaRenderInfos;
    bool m_iconRenderInfosDirty = true;
    bool m_highlightedSubAreasDirty = true;
    bool m_screenIndexDirty = true;
    quint64 m_revision = 0;
    std::set<std::uint8_t> m_enabledMarkerIcons;
    QList<bool> m_minimapMarkersFilter;
    std::int32_t m_tileType = 0;
    std::set<std::uint16_t> m_selectedAreaIds;
    worldmap::TWorldMapCoordinate m_selectedPassageCoordinate;
    // The screen index, defined where it is used: its tree's headers would cost every includer
    // of this one seconds of compiling.
    struct TScreenIndex;
    std::unique_ptr<TScreenIndex> m_pScreenIndex;
    ::shared::TQtConnectionManager m_connections;
};

}  // namespace marok::minimap
