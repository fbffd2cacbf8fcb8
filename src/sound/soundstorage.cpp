/*
 * Keeps server effect sounds in a delayed and a ready list and signals when the ready one is
 * filled. addDelayedSounds stamps entries with a due time, update later moves those whose time has
 * come, and setSoundsToPlay skips the delay.
 */
#include "sound/soundstorage.h"

#include <algorithm>

namespace marok::sound {

TSoundStorage::TSoundStorage(::shared::TMilliseconds ImpactDelay, QObject* pParent)
    : QObject(pParent)
    , m_impactDelay(ImpactDelay)
{
}

TSoundStorage::~TSoundStorage() = default;

void TSoundStorage::update(const ::shared::TMilliseconds& Now)
{
    // An entry is due at its exact time: added at 1000 with a delay of 200, it waits at 1199 and
    // moves at 1200.
    const auto notDue = [&Now](const TSoundStorageEntry& Entry) { return Entry.dueTime > Now; };
    // Stable, so both the moved and the waiting entries keep their order.
    const auto firstDue = std::stable_partition(m_delayedSounds.begin(), m_delayedSounds.end(), notDue);
    if (firstDue == m_delayedSounds.end())
        return;
    m_soundsToPlay.insert(m_soundsToPlay.end(), std::make_move_iterator(firstDue),
                          std::make_move_iterator(m_delayedSounds.end()));
    m_delayedSounds.erase(firstDue, m_delayedSounds.end());
    // Emitted last, so a directly connected slot finds both lists final and may empty the ready
    // one.
    Q_EMIT soundsToPlayChanged();
}

void TSoundStorage::setSoundsToPlay(std::vector<TSoundStorageEntry> Sounds, ::shared::TMilliseconds Time)
{
    m_soundsToPlay = std::move(Sounds);
    m_timestamp = Time;
    Q_EMIT soundsToPlayChanged();
}

void TSoundStorage::addDelayedSounds(std::vector<TSoundStorageEntry> Sounds, ::shared::TMilliseconds Time)
{
    m_timestamp = Time;
    for (TSoundStorageEntry& sound : Sounds) {
        sound.dueTime = Time + m_impactDelay;
        m_delayedSounds.push_back(std::move(sound));
    }
}

}  // namespace marok::sound
