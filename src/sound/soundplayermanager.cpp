/*
 * Builds two fixed pools of sound players on one shared backend and lends their entries out as
 * handles. The inUse flag of an entry is the only record of its loan: acquireFrom sets it and the
 * handle's release clears it, so a borrower gives a player back without calling the manager.
 */
#include "sound/soundplayermanager.h"

#include "sound/audiobackend.h"
#include "sound/audiooutput.h"
#include "sound/sfmlaudiobackend.h"
#include "sound/silentaudiobackend.h"
#include "sound/soundconfiguration.h"
#include "sound/soundplayer.h"

#include <algorithm>

namespace marok::sound {

namespace {

constexpr int CHECK_INTERVAL_MILLISECONDS = 100;

// Numbers start at 1, which leaves 0 to mean an empty handle. A Count of 3 gives entries 1, 2 and
// 3; zero or less gives an empty pool.
std::vector<TSoundPlayerPoolEntry> makePool(int Count, const std::shared_ptr<IAudioBackend>& pBackend)
{
    std::vector<TSoundPlayerPoolEntry> pool;
    // A negative Count cast to size_t would become huge and make reserve throw, hence the lower
    // bound of 0.
    pool.reserve(static_cast<std::size_t>(std::max(Count, 0)));
    for (int number = 1; number <= Count; ++number)
        pool.push_back({number, false, std::make_unique<TSoundPlayer>(pBackend)});
    return pool;
}

}  // namespace

TSoundPlayerManager::TSoundPlayerManager(int PlayerCount, std::shared_ptr<TSoundConfiguration> pSoundConfiguration,
                                         std::shared_ptr<IAudioBackend> pBackend, QObject* pParent)
    : QObject(pParent)
    , m_pSoundConfiguration(std::move(pSoundConfiguration))
{
    // A backend passed in wins, and the output device is then not even looked for.
    if (!pBackend && audioOutputAvailable())
        pBackend = std::make_shared<TSfmlAudioBackend>();
    else if (!pBackend)
        pBackend = std::make_shared<TSilentAudioBackend>();
    m_players = makePool(PlayerCount, pBackend);
    m_streamPlayers = makePool(STREAM_PLAYER_COUNT, pBackend);
    m_checkTimer.setInterval(CHECK_INTERVAL_MILLISECONDS);
    connect(&m_checkTimer, &QTimer::timeout, this, &TSoundPlayerManager::onCheckPlayers);
    m_checkTimer.start();
}

TSoundPlayerManager::~TSoundPlayerManager()
{
    // The own handles point into the pools; they go first.
    m_handles.clear();
}

std::optional<TSoundPlayerHandle> TSoundPlayerManager::acquireFreePlayer()
{
    return acquireFrom(m_players);
}

std::optional<TSoundPlayerHandle> TSoundPlayerManager::acquireFreeStreamPlayer()
{
    return acquireFrom(m_streamPlayers);
}

std::optional<TSoundPlayerHandle> TSoundPlayerManager::acquireFrom(std::vector<TSoundPlayerPoolEntry>& Pool)
{
    for (TSoundPlayerPoolEntry& entry : Pool) {
        if (!entry.inUse) {
            entry.inUse = true;
            // The handle points at the vector's own element, so a pool must not grow, shrink or be
            // reordered once entries are lent. With 1 and 3 in use, this lends 2.
            return TSoundPlayerHandle(&entry);
        }
    }
    return std::nullopt;
}

int TSoundPlayerManager::countFreePlayers() const
{
    return static_cast<int>(std::count_if(m_players.begin(), m_players.end(),
                                          [](const TSoundPlayerPoolEntry& entry) { return !entry.inUse; }));
}

void TSoundPlayerManager::releaseFinishedPlayers(std::vector<TSoundPlayerHandle>& Handles)
{
    // A handle moved over a finished one releases it; those left at the end go with erase.
    const auto firstFinished = std::remove_if(Handles.begin(), Handles.end(), [](const TSoundPlayerHandle& handle) {
        // The empty test has to come first, because player() dereferences the entry pointer.
        return handle.isEmpty() || !handle.player().isPlaying();
    });
    Handles.erase(firstFinished, Handles.end());
}

void TSoundPlayerManager::onCheckPlayers()
{
    releaseFinishedPlayers(m_handles);
}

}  // namespace marok::sound
