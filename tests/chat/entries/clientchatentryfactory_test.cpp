// The chat lines the client writes itself.
#include "chat/clientchatentryfactory.h"
#include "main/fakeclock.h"

#include <gtest/gtest.h>

#include <functional>

namespace marok::chat {
namespace {

// One factory method with the text id and colour its entry must have. The method pointers fit into
// create because std::function calls them on the factory passed as its argument.
struct TEntryCase
{
    const char* name;
    std::function<TChatEntry(const TClientChatEntryFactory&)> create;
    const char* textId;
    QColor color;
};

TEST(ClientChatEntryFactory, MakesTheFourClientEntriesStampedWithTheSessionClock)
{
    // The test keeps its own pointer to the clock it gives the factory, so it can move the time on
    // after the factory is built.
    const auto pClock = std::make_shared<marok::test::TFakeClock>(1'700'000'000'000);
    const TClientChatEntryFactory factory(pClock);
    const TEntryCase cases[] = {
        {"channel closed", &TClientChatEntryFactory::createChannelClosedEntry, "chat_channel_closed_message",
         QColor(248, 96, 96)},
        {"team finder channel closed", &TClientChatEntryFactory::createTeamFinderChannelClosedEntry,
         "chat_team_finder_channel_closed_message", QColor(248, 96, 96)},
        {"help channel introduction", &TClientChatEntryFactory::createHelpChannelIntroductionEntry,
         "chat_help_channel_introduction", QColor(240, 240, 240)},
        {"advertising channel introduction", &TClientChatEntryFactory::createAdvertisingChannelIntroductionEntry,
         "chat_advertising_channel_introduction", QColor(240, 240, 240)},
    };
    for (const TEntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock moves before each entry, so a time stored at construction or reused from the
        // previous row would fail. The fourth entry, for example, is expected 244 seconds after
        // the start.
        pClock->advanceMilliseconds(61'000);
        const TChatEntry entry = c.create(factory);
        EXPECT_EQ(entry.kind, TChatEntry::SYSTEM);
        EXPECT_EQ(entry.timestamp, pClock->currentDateTime());
        // qtTrId returns the id itself when it finds no translation, so this comparison works with
        // or without a loaded translation.
        EXPECT_EQ(entry.text, qtTrId(c.textId));
        EXPECT_FALSE(entry.text.isEmpty());
        EXPECT_EQ(entry.statementId, 0u);
        EXPECT_TRUE(entry.author.isEmpty());
        EXPECT_EQ(entry.authorLevel, 0);
        EXPECT_FALSE(entry.traded);
        EXPECT_EQ(entry.color, c.color);
    }
}

}  // namespace
}  // namespace marok::chat
