#pragma once

#include "shared/clock/nextframeupdatable.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QObject>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::sound {

// What a positioned effect sound belongs to; the same values as the protocol's.
enum class ESoundEffectKind : int {
    NONE = 0,
    MISSILE_HIT = 1,
    ADDITIONAL_MISSILE_EFFECT = 2,
};

// Who caused a positioned effect sound; the same values as the protocol's.
enum class ESoundEffectSource : int {
    UNSPECIFIED = 0,
    OWN = 1,
    OTHER_PLAYER = 2,
    OTHER_CREATURE = 3,
};

// One effect sound on a field of the map.
struct TEffectSound
{
    marok::worldmap::TWorldMapCoordinate coordinate;
    quint16 soundId = 0;
    ESoundEffectKind kind = ESoundEffectKind::NONE;
    ESoundEffectSource source = ESoundEffectSource::UNSPECIFIED;
    // When a delayed sound is due, in session milliseconds; 0 for a sound due now.
    qint64 startTime = 0;
    bool played = false;
};

// The effect sounds of the session waiting to be played: those due now and those held back
// by the impact delay.
class TSoundStorage
    : public QObject
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    explicit TSoundStorage(qint64 ImpactDelay, QObject* pParent = nullptr);
    ~TSoundStorage() override;

    // Nothing of it changes with time alone yet, so a frame leaves it as it is.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    qint64 getImpactDelay() const { return m_impactDelay; }

    // Replaces the sounds due now and tells the players.
    virtual void setSoundsToPlay(std::vector<TEffectSound> sounds, qint64 timestamp);
    const std::vector<TEffectSound>& getSoundsToPlay() const { return m_soundsToPlay; }
    qint64 getTimestamp() const { return m_timestamp; }
    // Each sound becomes due the impact delay after the timestamp; nobody is told yet.
    virtual void addDelayedSounds(std::vector<TEffectSound> sounds, qint64 timestamp);
    const std::vector<TEffectSound>& getDelayedSounds() const { return m_delayedSounds; }

Q_SIGNALS:
    void soundsToPlayChanged();

private:
    qint64 m_impactDelay;
    qint64 m_timestamp = 0;
    std::vector<TEffectSound> m_soundsToPlay;
    std::vector<TEffectSound> m_delayedSounds;
};

}  // namespace marok::sound
