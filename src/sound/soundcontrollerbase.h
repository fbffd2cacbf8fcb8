#pragma once

#include "shared/clock/timeunits.h"
#include "sound/soundeffectid.h"
#include "sound/soundmetadata.h"
#include "sound/soundplayerhandle.h"
#include "sound/soundplayrequest.h"
#include "sound/soundtriggerdata.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace marok::sound {

class TActiveSoundPlayer;
class TSoundConfiguration;
class TSoundManager;
class TSoundMetadataManager;
class TSoundPlayerManager;

// What every sound controller shares: the current time, the players it started, and the road
// from a numeric sound effect to a sound playing once on a pool player.
class TSoundControllerBase : public QObject
{
    Q_OBJECT

public:
    TSoundControllerBase(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
                         std::shared_ptr<TSoundManager> pSoundManager,
                         std::weak_ptr<TSoundPlayerManager> pPlayerManager,
                         std::shared_ptr<TSoundConfiguration> pConfiguration, QObject* pParent = nullptr);
    ~TSoundControllerBase() override;

    // Subclasses call the base first.
    virtual void update(const ::shared::TMilliseconds& Now);
    virtual void setStartScreenMode(bool StartScreen);

    // The sound to play for a numeric sound effect, with its random pitch and volume and the
    // options' volume; sound 0 when the effect is unknown or has no sound.
    TSoundPlayRequest makePlayRequest(const TNumericSound& Sound) const;
    // Plays the sound once on a free pool player. The caller keeps the handle (addActivePlayer).
    std::optional<TSoundPlayerHandle> playSingleShotEffect(TSoundEffectID SoundId, const TSoundVolume& Volume,
                                                           float Pitch);
    void addActivePlayer(TSoundPlayerHandle&& Handle);
    std::unique_ptr<TActiveSoundPlayer> createActiveSoundPlayer() const;

    QString describeSound(TSoundEffectID SoundId) const;
    QString describeNumericSoundEffect(TSoundEffectID NumericSoundEffectId) const;

    ::shared::TMilliseconds currentTime() const { return m_currentTime; }
    bool isStartScreenMode() const { return m_startScreen; }
    const std::vector<TSoundPlayerHandle>& activePlayers() const { return m_activePlayers; }
    std::size_t fadingOutPlayerCount() const { return m_fadingOutPlayers.size(); }

protected Q_SLOTS:
    // Every controller re-reads its volumes here.
    virtual void onSoundConfigurationChanged();

protected:
    // The options' volume level of an effect for a source: 0 when its category is off.
    quint8 volumeLevelOf(const TNumericSoundEffectInfo& Effect, const TSoundContext& Context, qint32 Source) const;
    // The effect's request at that volume level, with its sound, pitch and random volume
    // drawn in that order.
    static TSoundPlayRequest drawPlayRequest(const TNumericSoundEffectInfo& Effect, quint8 VolumeLevel);

    // Keeps a player that was told to stop until its fade-out has ended.
    void keepFadingOut(std::unique_ptr<TActiveSoundPlayer> pPlayer);
    const std::vector<std::unique_ptr<TActiveSoundPlayer>>& fadingOutPlayers() const { return m_fadingOutPlayers; }
    std::vector<TSoundPlayerHandle>& activePlayerHandles() { return m_activePlayers; }
    void releaseFinishedPlayers();

    std::shared_ptr<TSoundMetadataManager> metadataManager() const { return m_pMetadataManager; }
    std::shared_ptr<TSoundManager> soundManager() const { return m_pSoundManager; }
    std::weak_ptr<TSoundPlayerManager> playerManager() const { return m_pPlayerManager; }
    std::shared_ptr<TSoundConfiguration> configuration() const { return m_pConfiguration; }

private:
    std::shared_ptr<TSoundMetadataManager> m_pMetadataManager;
    std::shared_ptr<TSoundManager> m_pSoundManager;
    std::weak_ptr<TSoundPlayerManager> m_pPlayerManager;
    std::shared_ptr<TSoundConfiguration> m_pConfiguration;
    ::shared::TMilliseconds m_currentTime = 0;
    std::vector<std::unique_ptr<TActiveSoundPlayer>> m_fadingOutPlayers;
    std::vector<TSoundPlayerHandle> m_activePlayers;
    bool m_startScreen = false;
};

}  // namespace marok::sound
