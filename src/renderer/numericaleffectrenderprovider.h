#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapcuboid.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace marok::worldmap {
class TWorldMapStorage;
}

namespace marok::effects {

class TEffectStorage;

// One number over a field: its text, colour and how far its rise has run (0..1).
struct TNumericalEffectRenderEntry
{
    QString text;
    QColor color;
    double progress = 0.0;
};

// The numbers of one field, in the order the effects arrived.
struct TNumericalEffectRenderGroup
{
    marok::worldmap::TWorldMapCoordinate coordinate{0, 0, 0};
    std::vector<TNumericalEffectRenderEntry> entries;
};

// Lists the numbers that rise above map fields (damage, healing, experience). It reads the
// effects and the world map, so it stands with the renderer.
class TNumericalEffectRenderProvider
{
public:
    TNumericalEffectRenderProvider(std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
                                   std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage);
    virtual ~TNumericalEffectRenderProvider();

    // One group per field of the volume with numbers; a field off the player's floor only when
    // no ground above hides it.
    virtual std::vector<TNumericalEffectRenderGroup> getNumericalEffects(
        const marok::worldmap::TWorldMapCuboid& renderVolume, std::int32_t playerFloor) const;
    // Whether there is any number anywhere: a frame without one has none to look up.
    bool hasAnyNumericalEffect() const;

    std::shared_ptr<marok::effects::TEffectStorage> getEffectStorage() const { return m_pEffectStorage; }
    std::shared_ptr<marok::worldmap::TWorldMapStorage> getWorldMapStorage() const { return m_pWorldMapStorage; }

private:
    std::shared_ptr<marok::effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
};

}  // namespace marok::effects
