#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "sound/soundcontrollerbase.h"
#include "sound/soundsource.h"

#include <vector>

namespace marok::config {
struct TSoundSettings;
}

namespace marok::sound {

// One server effect sound as the combat controller plays it.
struct TEffectSound
{
    TSoundEffectID numericSoundEffectId = 0;
    marok::worldmap::TWorldMapCoordinate coordinate;
    ESoundSource source = ESoundSource::Unspecified;
};

// The level (0 to 100) of a sound at `Sound` heard from `Listener`: it falls per field of
// distance, a floor counting as several fields.
quint8 distanceLevel(const marok::config::TSoundSettings& Settings,
                     const marok::worldmap::TWorldMapCoordinate& Listener,
                     const marok::worldmap::TWorldMapCoordinate& Sound);

// Plays the server's effect sounds around the player: quieter with distance, and only the
// loudest of each numeric effect in one batch, so that a burst takes one player.
class TSoundControllerCombatSound : public TSoundControllerBase
{
    Q_OBJECT

public:
    using TSoundControllerBase::TSoundControllerBase;
    ~TSoundControllerCombatSound() override;

    void update(const ::shared::TMilliseconds& Now) override;

    void setPlayerPosition(const marok::worldmap::TWorldMapCoordinate& Position) { m_playerPosition = Position; }
    const marok::worldmap::TWorldMapCoordinate& playerPosition() const { return m_playerPosition; }

    void playEffectSounds(const std::vector<TEffectSound>& EffectSounds);

private:
    marok::worldmap::TWorldMapCoordinate m_playerPosition{0, 0, 0};
};

}  // namespace marok::sound
