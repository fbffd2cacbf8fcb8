#pragma once

#include "chat/chatentry.h"

#include <memory>

namespace shared {
class IClockService;
}

namespace marok::chat {

// Makes the chat lines the client writes itself (closed channels, channel introductions): kind
// 0, the translated text, stamped with the session clock.
class TClientChatEntryFactory
{
public:
    explicit TClientChatEntryFactory(std::shared_ptr<::shared::IClockService> pClockService);
    virtual ~TClientChatEntryFactory();

    virtual TChatEntry createChannelClosedEntry() const;
    virtual TChatEntry createTeamFinderChannelClosedEntry() const;
    virtual TChatEntry createHelpChannelIntroductionEntry() const;
    virtual TChatEntry createAdvertisingChannelIntroductionEntry() const;

    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

private:
    TChatEntry createEntry(const char* textId, const QColor& color) const;

    std::shared_ptr<::shared::IClockService> m_pClockService;
};

}  // namespace marok::chat
