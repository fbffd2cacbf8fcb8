#pragma once

#include <memory>

namespace marok::sound {

class TSoundPlayer;

// A slot of a player pool. Entries never move while their manager lives, so handles point
// at them.
struct TSoundPlayerPoolEntry
{
    int number = 0;
    bool inUse = false;
    std::unique_ptr<TSoundPlayer> player;
};

// The move-only owner of one borrowed pool entry. Releasing it (destruction, or another handle
// assigned over it) resets the player and frees the entry. No handle may outlive its manager.
class TSoundPlayerHandle
{
public:
    TSoundPlayerHandle() = default;
    explicit TSoundPlayerHandle(TSoundPlayerPoolEntry* pEntry);
    TSoundPlayerHandle(TSoundPlayerHandle&& Other) noexcept;
    TSoundPlayerHandle& operator=(TSoundPlayerHandle&& Other) noexcept;
    TSoundPlayerHandle(const TSoundPlayerHandle&) = delete;
    TSoundPlayerHandle& operator=(const TSoundPlayerHandle&) = delete;
    ~TSoundPlayerHandle();

    bool isEmpty() const { return m_pEntry == nullptr; }
    // The entry's number in its pool; 0 for an empty handle.
    int entryNumber() const;
    // Only on a handle that holds an entry.
    TSoundPlayer& player() const;
    TSoundPlayer* operator->() const { return &player(); }

private:
    void release() noexcept;

    TSoundPlayerPoolEntry* m_pEntry = nullptr;
};

}  // namespace marok::sound
