#pragma once

#include "shared/clock/nextframeupdatable.h"
#include "shared/clock/timeunits.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "sound/soundsource.h"

#include <QObject>
#include <QtGlobal>

#include <vector>

namespace marok::sound {

// One server effect sound as the session keeps it until the sound controller plays it.
struct TSoundStorageEntry
{
    marok::worldmap::TWorldMapCoordinate coordinate;
    quint32 numericSoundEffectId = 0;
    // The effect handler's delay class; 0 plays at once.
    qint32 delayKind = 0;
    ESoundSource source = ESoundSource::Unspecified;
    // When a delayed entry becomes playable.
    ::shared::TMilliseconds dueTime = 0;
};

// The session's server effect sounds: those ready for the sound controller and those held back
// by the impact delay until a frame finds them due.
class TSoundStorage
    : public QObject
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    explicit TSoundStorage(::shared::TMilliseconds ImpactDelay, QObject* pParent = nullptr);
    ~TSoundStorage() override;

    // Moves every delayed entry that is due by `Now` to the sounds to play, in stored order, and
    // tells the controller once if any moved.
    void update(const ::shared::TMilliseconds& Now) override;

    ::shared::TMilliseconds getImpactDelay() const { return m_impactDelay; }

    // Replaces the sounds to play and tells the controller.
    virtual void setSoundsToPlay(std::vector<TSoundStorageEntry> Sounds, ::shared::TMilliseconds Time);
    // Each entry becomes due the impact delay after `Time`; nobody is told yet.
    virtual void addDelayedSounds(std::vector<TSoundStorageEntry> Sounds, ::shared::TMilliseconds Time);

    // The reader may empty it after taking what it holds.
    std::vector<TSoundStorageEntry>& soundsToPlay() { return m_soundsToPlay; }
    const std::vector<TSoundStorageEntry>& getSoundsToPlay() const { return m_soundsToPlay; }
    const std::vector<TSoundStorageEntry>& getDelayedSounds() const { return m_delayedSounds; }
    ::shared::TMilliseconds getTimestamp() const { return m_timestamp; }

Q_SIGNALS:
    void soundsToPlayChanged();

private:
    const ::shared::TMilliseconds m_impactDelay;
    ::shared::TMilliseconds m_timestamp = 0;
    std::vector<TSoundStorageEntry> m_soundsToPlay;
    std::vector<TSoundStorageEntry> m_delayedSounds;
};

}  // namespace marok::sound
