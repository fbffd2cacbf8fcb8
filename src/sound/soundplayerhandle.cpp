/*
 * A handle holds the pointer to one lent pool entry; moving passes the pointer on and empties the
 * source, so a loan is ended once, by whichever handle holds it last.
 */
#include "sound/soundplayerhandle.h"

#include "sound/soundplayer.h"

#include <utility>

namespace marok::sound {

TSoundPlayerHandle::TSoundPlayerHandle(TSoundPlayerPoolEntry* pEntry)
    : m_pEntry(pEntry)
{
}

TSoundPlayerHandle::TSoundPlayerHandle(TSoundPlayerHandle&& Other) noexcept
    : m_pEntry(std::exchange(Other.m_pEntry, nullptr))
{
}

TSoundPlayerHandle& TSoundPlayerHandle::operator=(TSoundPlayerHandle&& Other) noexcept
{
    // Without this check, assigning a handle to itself would release its entry and leave it empty.
    if (this != &Other) {
        release();
        m_pEntry = std::exchange(Other.m_pEntry, nullptr);
    }
    return *this;
}

TSoundPlayerHandle::~TSoundPlayerHandle()
{
    release();
}

int TSoundPlayerHandle::entryNumber() const
{
    return m_pEntry ? m_pEntry->number : 0;
}

TSoundPlayer& TSoundPlayerHandle::player() const
{
    return *m_pEntry->player;
}

void TSoundPlayerHandle::release() noexcept
{
    if (!m_pEntry)
        return;
    // The reset comes before the flag is cleared, so an entry marked free has a player already
    // reset.
    m_pEntry->player->reset();
    m_pEntry->inUse = false;
    m_pEntry = nullptr;
}

}  // namespace marok::sound
