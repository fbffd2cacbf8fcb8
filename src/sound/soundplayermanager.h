#pragma once

#include "sound/soundplayerhandle.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace marok::sound {

class IAudioBackend;
class TSoundConfiguration;

// The players of the client, made once in two pools and lent out: pool 1 for decoded sounds
// (one player per sound stream of the settings), pool 2 of ten players for streamed sounds.
// Borrowers keep weak pointers to the manager and give their handles back before it goes.
class TSoundPlayerManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int STREAM_PLAYER_COUNT = 10;

    // Without a backend the players play through the audio library, or silently when it has
    // no output device.
    TSoundPlayerManager(int PlayerCount, std::shared_ptr<TSoundConfiguration> pSoundConfiguration,
                        std::shared_ptr<IAudioBackend> pBackend = nullptr, QObject* pParent = nullptr);
    ~TSoundPlayerManager() override;

    // The free entry of pool 1 with the lowest number, now in use; empty when all are in use.
    std::optional<TSoundPlayerHandle> acquireFreePlayer();
    // The same over pool 2.
    std::optional<TSoundPlayerHandle> acquireFreeStreamPlayer();
    int countFreePlayers() const;
    // Releases, in place, every handle whose sound object is not playing; the others keep
    // their order.
    void releaseFinishedPlayers(std::vector<TSoundPlayerHandle>& Handles);

    int getPlayerCount() const { return static_cast<int>(m_players.size()); }

public Q_SLOTS:
    void onCheckPlayers();

private:
    static std::optional<TSoundPlayerHandle> acquireFrom(std::vector<TSoundPlayerPoolEntry>& Pool);

    std::vector<TSoundPlayerPoolEntry> m_players;
    std::vector<TSoundPlayerPoolEntry> m_streamPlayers;
    std::shared_ptr<TSoundConfiguration> m_pSoundConfiguration;
    QTimer m_checkTimer;
    std::vector<TSoundPlayerHandle> m_handles;
};

}  // namespace marok::sound
