// Server bodies of the hunting analysers through a wired session's receive road, and the
// analysers' requests as the client's bytes: bad input is logged and dropped, server texts never
// become markup.
#include "kitwiredsession.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatlineformatting.h"
#include "chat/textoverlayrenderprovider.h"
#include "chat/textstorage.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "game/characterconfigurationmanager.h"
#include "main/messagecapture.h"
#include "main/quickviewfixture.h"
#include "serverbodywriter.h"

#include <gtest/gtest.h>

namespace analyserroads_test {

// 140 is 0x008C and travels low byte first, so it reads 8c00 in hex; the request test at the end
// searches for exactly those digits.
constexpr quint16 ROAD_BEAST_PELT = 140;

using TRoadBody = marok::test::TWireWriter;

TEST(AnalyserRoads, ALootedObjectOfAnUnknownTypeIsLoggedAndTheNextLootCounts)
{
    marok::test::TKitWiredSession kit;
    const auto pGainWaste = kit.pSession->getCharacterConfigurationManager()->getGainWasteStorage();
    // The capture has to exist before the first feed, because the warnings are counted only once
    // all three messages are in.
    marok::test::TMessageCapture capture;
    // Type 9999 is in no set of the kit, so no object data follows on the wire.
    ASSERT_TRUE(kit.pFeeder->feed(TRoadBody(207).u16(9999).text("Mystery").bytes()));
    // For a type the kit knows, a count byte sits between the type and the name, here 3. The
    // message for 9999 above has none.
    ASSERT_TRUE(kit.pFeeder->feed(TRoadBody(207).u16(ROAD_BEAST_PELT).u8(3).text("Beast Pelt").bytes()));
    // Message 206 carries the bare type. The feed still returns true: an unknown type costs its
    // own message and does not fail the road.
    ASSERT_TRUE(kit.pFeeder->feed(TRoadBody(206).u16(9999).bytes()));

    const auto looted = pGainWaste->getLootedItems();
    // Stops the test here if nothing was counted, since the next lines index the first element.
    ASSERT_EQ(looted.size(), 1u);
    EXPECT_EQ(looted[0].objectType, ROAD_BEAST_PELT);
    EXPECT_EQ(looted[0].count, 3u);
    EXPECT_TRUE(pGainWaste->getWastedItems().empty());
    const QStringList warnings = capture.warnings();
    // 9999 came in twice, once in message 207 and once in 206, so two warnings must name it.
    // Filtering by the number keeps unrelated warnings out of the count.
    EXPECT_EQ(warnings.filter(QStringLiteral("9999")).size(), 2) << warnings.join('\n').toStdString();
}

TEST(AnalyserRoads, AMonsterNameWithMarkupShowsAsPlainTextInChatAndOnScreen)
{
    const marok::test::TScopedClientTranslation texts;
    ASSERT_TRUE(texts.isLoaded()) << "build the client's translation first";
    marok::test::TKitWiredSession kit;
    // The loop below expects a font tag around the pelt's name, so loot colouring is set before
    // the kill arrives.
    kit.services.pClientOptions->setIntOption(marok::config::EClientOption::ColorizeLootStyle, 1);
    const auto pManager = kit.pSession->getCharacterConfigurationManager();
    const auto pTracking = pManager->getItemTrackingStorage();
    pTracking->onItemTrackingStorageOptionsChanged();
    ASSERT_TRUE(pTracking->addTrackedItem(ROAD_BEAST_PELT, false, false));
    const auto pServerLog = kit.pSession->getChatChannelStorage()->getServerLogChannel();
    ASSERT_TRUE(pServerLog);

    // A kill by "<b>{#ff0000|Rat}" without a look, dropping five pelts.
    ASSERT_TRUE(kit.pFeeder->feed(
        TRoadBody(209).text("<b>{#ff0000|Rat}").u16(0).u16(0).u8(1).u16(ROAD_BEAST_PELT).u8(5).bytes()));

    ASSERT_GT(pServerLog->getEntryCount(), 0);
    marok::chat::TFormattedChatLine line;
    // The id after the last entry, minus one, is the newest entry. The count check above ensures
    // that there is one.
    marok::chat::formatChatLine(line, pServerLog->getEntry(pServerLog->getAfterLastEntryId() - 1), false, false, false);
    // What the map's status line is handed to show.
    marok::chat::TTextOverlayRenderProvider overlay(kit.pSession->getTextStorage());
    const std::vector<marok::chat::TSpeechBubbleEntry> fixed = overlay.updateFixedTextEntries();
    ASSERT_FALSE(fixed.empty());
    ASSERT_TRUE(fixed[0].isHtml);
    const QString screen = fixed[0].text;
    // The chat line and the overlay text are produced by separate code, so both strings go through
    // the same checks.
    for (const QString& rich : {line.html, screen}) {
        SCOPED_TRACE(rich.toStdString());
        // Proves that the name arrived, escaped and with its brace intact. The negative checks
        // alone would also pass on an empty string.
        EXPECT_TRUE(rich.contains(QStringLiteral("&lt;b&gt;{")));
        EXPECT_FALSE(rich.contains(QStringLiteral("<b>")));
        // The name imitates the brace form for coloured text. Had it been parsed as such, "Rat"
        // would carry this colour attribute.
        EXPECT_FALSE(rich.contains(QStringLiteral("color=\"#ff0000\"")));
        // The pelt's name is coloured; the monster's braces open nothing.
        EXPECT_TRUE(rich.contains(QStringLiteral("\">Beast Pelt</font>")));
    }
    // The storage keeps the name exactly as sent, so escaping belongs to the display side. An
    // escaped key would make this lookup return 0.
    EXPECT_EQ(pManager->getHuntingSessionStorage()->getKilledMonsters().count(QStringLiteral("<b>{#ff0000|Rat}")), 1u);
}

TEST(AnalyserRoads, TheAnalysersRequestsLeaveAsTheirBytes)
{
    marok::test::TKitWiredSession kit;
    const auto pHandler = kit.pSession->getCyclopediaProtocolMessageHandler();
    // The whole request is the one byte 0xd1, which is 209. The kill message above has the same
    // number, so client and server messages are numbered independently.
    EXPECT_EQ(kit.hexSentDuring([&] { pHandler->requestMarketStatistics(); }), QStringList{"d1"});
    const QStringList inspect = kit.hexSentDuring([&] { pHandler->requestInspectObject(ROAD_BEAST_PELT); });
    ASSERT_EQ(inspect.size(), 1);
    EXPECT_TRUE(inspect[0].startsWith(QStringLiteral("cd03"))) << inspect[0].toStdString();
    // Only the two leading bytes and the presence of the type are pinned down; the type's position
    // and the other bytes are left open.
    EXPECT_TRUE(inspect[0].contains(QStringLiteral("8c00"))) << inspect[0].toStdString();
}

}  // namespace analyserroads_test
