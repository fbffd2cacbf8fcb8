/*
 * Supplies ready-made system lines for the chat: each public method picks a text id and a colour,
 * and createEntry fills in the rest.
 */
#include "chat/clientchatentryfactory.h"

#include "chat/messagecolors.h"
#include "shared/clock/clockservice.h"

namespace marok::chat {

TClientChatEntryFactory::TClientChatEntryFactory(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
{
}

TClientChatEntryFactory::~TClientChatEntryFactory() = default;

TChatEntry TClientChatEntryFactory::createChannelClosedEntry() const
{
    return createEntry("chat_channel_closed_message", MESSAGE_COLOR_RED);
}

TChatEntry TClientChatEntryFactory::createTeamFinderChannelClosedEntry() const
{
    return createEntry("chat_team_finder_channel_closed_message", MESSAGE_COLOR_RED);
}

TChatEntry TClientChatEntryFactory::createHelpChannelIntroductionEntry() const
{
    return createEntry("chat_help_channel_introduction", MESSAGE_COLOR_WHITE);
}

TChatEntry TClientChatEntryFactory::createAdvertisingChannelIntroductionEntry() const
{
    return createEntry("chat_advertising_channel_introduction", MESSAGE_COLOR_WHITE);
}

TChatEntry TClientChatEntryFactory::createEntry(const char* textId, const QColor& color) const
{
    TChatEntry entry;
    entry.kind = TChatEntry::SYSTEM;
    // Without a clock the entry gets a null QDateTime, so code that shows the time must cope with
    // an invalid one.
    entry.timestamp = m_pClockService ? m_pClockService->currentDateTime() : QDateTime();
    // qtTrId returns the id itself when no translation is loaded, so the line then shows the raw
    // id.
    entry.text = qtTrId(textId);
    entry.color = color;
    return entry;
}

}  // namespace marok::chat
