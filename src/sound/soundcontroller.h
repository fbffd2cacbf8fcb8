#pragma once

#include "gameactions/gameaction.h"
#include "shared/clock/timeunits.h"

#include <QObject>

#include <memory>

namespace marok::sound {

class ISoundGameSessionSource;
class TSoundConfiguration;
class TSoundManager;
class TSoundMetadataManager;
class TSoundPlayerManager;

// Plays the client's sounds. The client makes at most one; without it sessions run silent.
// Its sub-controllers join this class when the sound subsystem is built: until then it plays
// nothing, remembers the last frame it was given, and gameActionHandled tells which actions
// reached it.
class TSoundController : public QObject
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

    std::shared_ptr<TSoundMetadataManager> getSoundMetadataManager() const { return m_pMetadataManager; }
    std::shared_ptr<TSoundManager> getSoundManager() const { return m_pSoundManager; }
    std::shared_ptr<TSoundPlayerManager> getSoundPlayerManager() const { return m_pPlayerManager; }
    virtual std::shared_ptr<TSoundConfiguration> getSoundConfiguration() const { return m_pSoundConfiguration; }

    // Once per frame, with the frame time.
    void update(const ::shared::TMilliseconds& TimestampMilliseconds);
    // The time of the last frame, or -1 before the first.
    ::shared::TMilliseconds getLastUpdateTimestamp() const { return m_lastUpdateTimestamp; }
    // The primary game session whose sounds play; empty between sessions.
    virtual void setGameSession(std::shared_ptr<ISoundGameSessionSource> pGameSession);
    std::shared_ptr<ISoundGameSessionSource> getGameSession() const { return m_pGameSession; }

Q_SIGNALS:
    void gameActionHandled(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<TSoundMetadataManager> m_pMetadataManager;
    std::shared_ptr<TSoundManager> m_pSoundManager;
    std::shared_ptr<TSoundPlayerManager> m_pPlayerManager;
    std::shared_ptr<TSoundConfiguration> m_pSoundConfiguration;
    std::shared_ptr<ISoundGameSessionSource> m_pGameSession;
    ::shared::TMilliseconds m_lastUpdateTimestamp = -1;
};

}  // namespace marok::sound
