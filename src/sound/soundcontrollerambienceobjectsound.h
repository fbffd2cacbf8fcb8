#pragma once

#include "shared/geometry/worldmapextent.h"
#include "sound/soundcontrollerbase.h"
#include "sound/soundmetadata.h"

#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace marok::sound {

// The loops of objects that sound by their presence (fires, fountains): one fading player per
// ambience object stream, its loop chosen by how many objects are near and its level by the
// nearest one.
class TSoundControllerAmbienceObjectSound : public TSoundControllerBase
{
    Q_OBJECT

public:
    struct TEntry
    {
        TAmbienceObjectStreamInfo stream;
        std::size_t count = 0;
        marok::worldmap::TWorldMapExtentX nearestDistance = 0;
        std::unique_ptr<TActiveSoundPlayer> player;
    };

    using TSoundControllerBase::TSoundControllerBase;
    ~TSoundControllerAmbienceObjectSound() override;

    void update(const ::shared::TMilliseconds& Now) override;
    // The start screen stops every loop and forgets every stream.
    void setStartScreenMode(bool StartScreen) override;

    void ambienceObjectStreamCountChanged(TSoundEffectID StreamId, std::size_t Count,
                                          marok::worldmap::TWorldMapExtentX NearestDistance);
    void stopAllAmbienceObjectSounds();

    // Null for a stream without an entry.
    const TEntry* entry(TSoundEffectID StreamId) const;
    std::size_t entryCount() const { return m_entries.size(); }

protected Q_SLOTS:
    void onSoundConfigurationChanged() override;

private:
    // The volume object sounds play at, or 0 when the options silence them.
    quint8 playableVolume() const;
    void fadeOut(TEntry& Entry, const QString& Reason);
    void updateVolumeForPlayer(TActiveSoundPlayer& Player, marok::worldmap::TWorldMapExtentX NearestDistance,
                               quint8 Volume) const;

    std::unordered_map<TSoundEffectID, TEntry> m_entries;
};

}  // namespace marok::sound
