#pragma once

#include "game/creaturehudrenderinfo.h"

#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapcuboid.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace marok::config {
class TClientOptions;
}
namespace marok::creatures {
class TCreature;
class TCreatureStorage;
}  // namespace marok::creatures
namespace marok::game {
class TPlayerData;
}

namespace marok::worldmap {

class TWorldMapField;
class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;

// Decides each frame which creatures show a HUD (name, bars, marks) and fills one record per
// creature from the creature, the player's own values and the HUD options. Besides its copy of
// the options it keeps only its lists, so that a frame allocates nothing once they are large
// enough.
class TCreatureHUDRenderProvider : public QObject
{
    Q_OBJECT

public:
    TCreatureHUDRenderProvider(std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
                               std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                               std::shared_ptr<marok::worldmap::TWorldMapViewport> pWorldMapViewport,
                               std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> pWorldMapRenderProvider,
                               std::shared_ptr<marok::game::TPlayerData> pPlayerData,
                               std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    ~TCreatureHUDRenderProvider() override;

    // The creatures of the 15 x 11 window, field by field and in each field's stack order, then
    // the own character when it stands outside it. The list is the provider's own: the next call
    // writes it anew.
    virtual const std::vector<TCreatureHUDRenderInfo>& getCreatureHUDRenderInfos() const;

    std::shared_ptr<marok::worldmap::TWorldMapStorage> getWorldMapStorage() const { return m_pWorldMapStorage; }
    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::worldmap::TWorldMapViewport> getWorldMapViewport() const { return m_pWorldMapViewport; }
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const
    {
        return m_pWorldMapRenderProvider;
    }
    std::shared_ptr<marok::game::TPlayerData> getPlayerData() const { return m_pPlayerData; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }

public Q_SLOTS:
    void reloadOptions();

private:
    void markCreaturesInViewStale();
    void collectCreaturesInView() const;
    // Writes the whole record over `info`, whose lists keep their capacity.
    void fillCreatureHUDRenderInfo(const marok::creatures::TCreature& creature, std::int32_t firstVisibleFloor,
                                   TCreatureHUDRenderInfo& info) const;
    bool takesCreature(const marok::creatures::TCreature& creature) const;
    void fillByCreatureType(const marok::creatures::TCreature& creature, TCreatureHUDRenderInfo& info) const;
    quint32 playerId() const;

    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::worldmap::TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<marok::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;

    bool m_playerHudEnabled = true;
    bool m_playerShowName = true;
    bool m_playerHudShowBars = false;
    bool m_playerHudShowArcs = false;
    bool m_playerShowHealth = true;
    bool m_playerShowMana = true;
    bool m_playerShowMarks = true;
    bool m_creatureHudEnabled = true;
    bool m_creatureShowName = true;
    bool m_creatureShowHealth = true;
    bool m_creatureShowMarks = true;
    bool m_creatureShowNpcIcon = true;
    float m_playerHudArcOpacity = 1.0f;
    float m_playerHudArcDistance = 1.0f;
    float m_playerHudArcHeight = 1.0f;
    std::int32_t m_playerHudArcWidth = 10;

    // A creature of the window, where it stands in the map.
    struct TCreatureInView
    {
        TWorldMapCoordinate position;
        quint8 stackPosition = 0;
        std::shared_ptr<const marok::creatures::TCreature> pCreature;
    };

    // The creatures of the window as last found, until a field, the stored volume or the window
    // changes.
    mutable std::vector<TCreatureInView> m_creaturesInView;
    mutable TWorldMapCuboid m_creaturesInViewWindow;
    mutable bool m_creaturesInViewStale = true;
    // Kept from frame to frame for its capacity.
    mutable std::vector<TCreatureHUDRenderInfo> m_infos;
};

}  // namespace marok::worldmap
