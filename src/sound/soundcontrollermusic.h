#pragma once

#include "sound/soundcontrollerbase.h"
#include "sound/soundmetadata.h"

#include <QHash>

#include <memory>
#include <optional>

namespace marok::sound {

// The background music: the server's music template or the start screen's title music, with
// pauses between tracks and a least time before the same template plays again. Every track
// fades in and out on one active player.
class TSoundControllerMusic : public TSoundControllerBase
{
    Q_OBJECT

public:
    enum EPauseKind : int {
        IMMEDIATE = 0,
        FIRST_TRACK = 1,
        BETWEEN_MUSIC = 2,
    };

    TSoundControllerMusic(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
                          std::shared_ptr<TSoundManager> pSoundManager,
                          std::weak_ptr<TSoundPlayerManager> pPlayerManager,
                          std::shared_ptr<TSoundConfiguration> pConfiguration, QObject* pParent = nullptr);
    ~TSoundControllerMusic() override;

    void update(const ::shared::TMilliseconds& Now) override;
    void setStartScreenMode(bool StartScreen) override;

    // A server music trigger; 0 clears the request and lets the playing track end by itself.
    void setCurrentMusicTemplate(TSoundEffectID TemplateId);
    void setPlayerHasBattlesign(bool HasBattlesign);
    bool playerHasBattlesign() const { return m_battlesign; }

    const std::optional<TMusicTemplateInfo>& currentMusic() const { return m_currentMusic; }
    const std::optional<TMusicTemplateInfo>& pendingMusic() const { return m_pendingMusic; }
    const std::optional<TMusicTemplateInfo>& requestedMusic() const { return m_requestedMusic; }
    qint64 nextStartSeconds() const { return m_nextStartSeconds; }
    // 0 for a template without one.
    qint64 earliestSeconds(TSoundEffectID TemplateId) const { return m_earliestSeconds.value(TemplateId, 0); }
    const TActiveSoundPlayer& musicPlayer() const { return *m_pPlayer; }

protected Q_SLOTS:
    void onSoundConfigurationChanged() override;

private:
    void setPause(int Kind);
    void startMusic(TSoundEffectID SoundId);
    void stopMusic(bool Immediately);
    void onMusicStopped();
    void tick();
    void requestTitleMusic();
    qint64 drawSeconds(const std::pair<quint16, quint16>& Range) const;
    QString describeMusic(const std::optional<TMusicTemplateInfo>& Music) const;

    std::optional<TMusicTemplateInfo> m_currentMusic;
    std::optional<TMusicTemplateInfo> m_pendingMusic;
    std::optional<TMusicTemplateInfo> m_requestedMusic;
    qint64 m_currentSeconds = 0;
    qint64 m_nextStartSeconds = 0;
    QHash<TSoundEffectID, qint64> m_earliestSeconds;
    std::unique_ptr<TActiveSoundPlayer> m_pPlayer;
    bool m_wasPlaying = false;
    bool m_battlesign = false;
};

}  // namespace marok::sound
