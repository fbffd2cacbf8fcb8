#pragma once

#include "gameactions/gameaction.h"
#include "shared/clock/timeunits.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapextent.h"
#include "sound/soundcontrollerbase.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace marok::sound {

class ISoundGameSessionSource;
class TSoundConfiguration;
class TSoundControllerAmbienceObjectSound;
class TSoundControllerAmbienceStream;
class TSoundControllerCombatSound;
class TSoundControllerMusic;
class TSoundManager;
class TSoundMetadataManager;
class TSoundPlayerManager;

// Plays the client's sounds. The client makes at most one; without it sessions run silent.
// It drives music, ambience, object and combat sounds, follows the current session and its
// player, and plays the user interface's sounds itself, once per sound and event-loop pass.
class TSoundController : public TSoundControllerBase
{
    Q_OBJECT

public:
    // Without a configuration the controller plays by the fixed default settings.
    explicit TSoundController(std::shared_ptr<TSoundConfiguration> pSoundConfiguration = nullptr,
                              QObject* pParent = nullptr);
    explicit TSoundController(QObject* pParent);
    TSoundController(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
                     std::shared_ptr<TSoundManager> pSoundManager, std::shared_ptr<TSoundPlayerManager> pPlayerManager,
                     std::shared_ptr<TSoundConfiguration> pSoundConfiguration, QObject* pParent = nullptr);
    ~TSoundController() override;

    std::shared_ptr<TSoundMetadataManager> getSoundMetadataManager() const { return metadataManager(); }
    std::shared_ptr<TSoundManager> getSoundManager() const { return soundManager(); }
    std::shared_ptr<TSoundPlayerManager> getSoundPlayerManager() const { return m_pOwnedPlayerManager; }
    virtual std::shared_ptr<TSoundConfiguration> getSoundConfiguration() const { return configuration(); }

    // Once per frame, with the client's frame time: this controller's own players, then music,
    // ambience stream, ambience objects and combat sounds.
    void update(const ::shared::TMilliseconds& TimestampMilliseconds) override;
    // The time of the last frame, or -1 before the first.
    ::shared::TMilliseconds getLastUpdateTimestamp() const { return m_lastUpdateTimestamp; }
    // The primary game session whose sounds play; empty between sessions. The previous
    // session's connections are dropped first. The controller only watches the session: the
    // session holds the controller, so holding it back would keep both (and the audio device)
    // alive for ever.
    virtual void setGameSession(std::shared_ptr<ISoundGameSessionSource> pGameSession);
    std::shared_ptr<ISoundGameSessionSource> getGameSession() const { return m_pGameSession.lock(); }

    // A server sound trigger: 0 ambience stream, 1 music template, 2 numeric sound; the id is
    // that of the field the kind expects, 0 when another one came.
    void handleSoundTrigger(int TriggerType, TSoundEffectID Id);

    TSoundControllerMusic& music() const { return *m_pMusic; }
    TSoundControllerAmbienceStream& ambienceStream() const { return *m_pAmbienceStream; }
    TSoundControllerAmbienceObjectSound& ambienceObjects() const { return *m_pAmbienceObjects; }
    TSoundControllerCombatSound& combat() const { return *m_pCombat; }

Q_SIGNALS:
    void gameActionHandled(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void onEffectSoundsChanged();
    void deferredPlayChangedEffectSounds();
    // Noted here, taken over by the combat sounds at the next frame or before the next effect
    // sounds play; safe from any thread.
    void onPlayerPositionChanged(marok::worldmap::TWorldMapCoordinate Position);
    void onPlayerDataChanged();
    void onAmbienceObjectStreamCountChanged(marok::sound::TSoundEffectID SoundEffectID, std::size_t Count,
                                            marok::worldmap::TWorldMapExtentX NearestDistance);
    void onQueuedSoundsTimerTriggered();

private:
    void setWindowState(bool StartScreen);
    void queueNumericSound(const TNumericSound& Sound);
    void playNow(const TSoundPlayRequest& Request);
    void disconnectGameSession();
    void applyPendingPlayerPosition();

    std::shared_ptr<TSoundPlayerManager> m_pOwnedPlayerManager;
    std::shared_ptr<TSoundControllerMusic> m_pMusic;
    std::shared_ptr<TSoundControllerAmbienceStream> m_pAmbienceStream;
    std::shared_ptr<TSoundControllerAmbienceObjectSound> m_pAmbienceObjects;
    std::shared_ptr<TSoundControllerCombatSound> m_pCombat;
    std::weak_ptr<ISoundGameSessionSource> m_pGameSession;
    std::vector<QMetaObject::Connection> m_sessionConnections;
    QTimer m_deferredEffectsTimer;
    std::unordered_map<TSoundEffectID, TSoundPlayRequest> m_queuedSounds;
    QTimer m_queuedSoundsTimer;
    ::shared::TMilliseconds m_lastUpdateTimestamp = -1;
    // The player's latest position until the combat sounds take it.
    std::mutex m_pendingPositionMutex;
    marok::worldmap::TWorldMapCoordinate m_pendingPlayerPosition;
    bool m_playerPositionPending = false;
};

}  // namespace marok::sound
