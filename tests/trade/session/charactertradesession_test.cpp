// The character auction's configuration through a session over the kit's appearances: the
// server's replies enter through the receive road, the dialog's requests leave through the
// real translator.
#include "kitwiredsession.h"

#include "serverbodywriter.h"
#include "tradebodies.h"

#include "appearances/appearancesmanager.h"
#include "clientmessagebytes.h"
#include "main/messagecapture.h"
#include "shared/text/gametermtext.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "trade/charactertradestorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <array>

namespace charactertradesession_test {

using marok::test::TWireWriter;
using marok::trade::ECharacterTradeDataType;
using marok::trade::TCharacterTradeProtocolMessageHandler;
using marok::trade::TCharacterTradeStorage;

using namespace marok::test::tradebodies;

// Each test gets a fresh wired session, and the storage and handler are the session's own, already
// connected to its message queue and its receive road.
class CharacterTradeSession : public ::testing::Test
{
protected:
    std::shared_ptr<TCharacterTradeStorage> storage() const { return m_kit.pSession->getCharacterTradeStorage(); }
    std::shared_ptr<TCharacterTradeProtocolMessageHandler> handler() const
    {
        return m_kit.pSession->getCharacterTradeProtocolMessageHandler();
    }
    // As the session's own translator writes them: the kit's upgradeable types carry their tier.
    QStringList hexWithTiersSentDuring(const std::function<void()>& act) const
    {
        // The translator needs to know which types carry extra bytes on the wire. These sets come
        // from the appearances of the session, so a type with a tier is written with it.
        const auto sets = marok::appearances::makeAppearanceTypeSets(
            m_kit.services.pAppearancesManager->getSpecialAppearancesForProtocolParsing());
        QStringList hex;
        // Collects what enters the queue while the action runs and translates each message in
        // order, giving one hex string per message.
        for (const auto& pEnvelope :
             marok::test::clientMessagesSentDuring(*m_kit.pSession->getProtocolMessageQueue(), act))
            hex << QString::fromLatin1(marok::test::translatedClientMessage(pEnvelope, sets).toHex());
        return hex;
    }
    // Reduces the recorded updates to their numeric data types, in the order of emission, so that
    // both content and order can be compared at once.
    static std::vector<int> dataTypes(const QSignalSpy& spy)
    {
        std::vector<int> types;
        for (const QList<QVariant>& arguments : spy)
            types.push_back(int(arguments.at(0).value<ECharacterTradeDataType>()));
        return types;
    }

    marok::test::TKitWiredSession m_kit;
};

TEST_F(CharacterTradeSession, TheBaseDataReplyKeepsTheTextsOfVocationAndWorld)
{
    EXPECT_EQ(m_kit.hexSentDuring([&] { handler()->requestBaseData(); }), QStringList{"7600"});
    // Created after the request, so that the updates seen are those of the reply alone.
    QSignalSpy updated(storage().get(), &TCharacterTradeStorage::infoUpdated);
    ASSERT_TRUE(m_kit.pFeeder->feed(characterTradeBaseDataBody()));
    EXPECT_EQ(dataTypes(updated), std::vector<int>{0});
    const auto& data = storage()->getBaseData();
    EXPECT_EQ(data.name, QStringLiteral("Ayla"));
    // The wire carries vocation and world type as numbers, while the storage keeps display texts.
    // The expected texts come from the same helpers, so the test does not depend on their wording.
    EXPECT_EQ(data.vocationText, marok::uihelpers::vocationName(1, true));
    EXPECT_EQ(data.worldTypeText, marok::uihelpers::worldPvpTypeName(2));
    EXPECT_EQ(data.level, 250);
    EXPECT_EQ(data.outfitLookType, 128);
    // Compares the four colours in one go. The extra parentheses are needed because the
    // preprocessor would otherwise split the arguments at the commas in the angle brackets and
    // braces.
    EXPECT_EQ((std::array<int, 4>{data.outfitHead, data.outfitTorso, data.outfitLegs, data.outfitDetail}),
              (std::array<int, 4>{10, 20, 30, 40}));
    EXPECT_TRUE(data.firstAddOn);
    EXPECT_TRUE(data.secondAddOn);
    EXPECT_EQ(data.minimumAuctionEndTimestamp, 1700000000u);
    EXPECT_EQ(data.maximumAuctionEndTimestamp, 1700600000u);
    EXPECT_EQ(data.minimumMinimumBid, 57u);
    // Must hold before the first condition is read below.
    ASSERT_EQ(data.sellConditions.size(), 1u);
    EXPECT_EQ(data.sellConditions[0].text, QStringLiteral("no house"));
    EXPECT_TRUE(data.sellConditions[0].fulfilled);
}

// Shows that old data is gone by the time a request goes out, so a reply cannot mix with lists of
// an earlier request.
TEST_F(CharacterTradeSession, RequestsEmptyTheListsBeforeTheyLeave)
{
    QSignalSpy updated(storage().get(), &TCharacterTradeStorage::infoUpdated);
    std::vector<int> typesWhenSent;
    // Runs at the moment the handler emits its request and records the updates seen up to then. An
    // update that came only after the request would be missing from this snapshot.
    QObject::connect(handler().get(), &TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction,
                     storage().get(), [&] { typesWhenSent = dataTypes(updated); });
    EXPECT_EQ(m_kit.hexSentDuring([&] { handler()->requestHighlights(); }), QStringList{"7601"});
    // The two item lists and the textual highlights are emptied, in this order, before the request
    // for highlights leaves.
    EXPECT_EQ(typesWhenSent, (std::vector<int>{1, 2, 3}));

    // Data type 2 with two store items. The blade is followed by a tier byte and a 32-bit amount,
    // the cumulative type by its amount alone. Reading a tier for the second item would shift its
    // amount, so the 25 checked below also proves the layout.
    ASSERT_TRUE(m_kit.pFeeder->feed(
        TWireWriter(0x80).u8(2).u16(2).u16(TIERED_BLADE).u8(2).u32(1).u16(CUMULATIVE).u32(25).bytes()));
    const auto& storeItems = storage()->getHighlightsStoreItems();
    ASSERT_EQ(storeItems.size(), 2u);
    EXPECT_EQ(storeItems[0].objectTypeId, TIERED_BLADE);
    EXPECT_EQ(storeItems[0].upgradeTier, 2);
    EXPECT_EQ(storeItems[1].amount, 25);
    // The reply filled only the store list, and the ordinary item list stays as empty as the
    // request left it.
    EXPECT_TRUE(storage()->getHighlightsItems().empty());

    // Removes the updates of the highlight request and its reply, so the next snapshot shows only
    // what the check causes.
    updated.clear();
    marok::trade::TCharacterTradeAuctionConfiguration configuration;
    configuration.minimumBid = 5000;
    configuration.auctionEndTimestamp = 1700000000;
    configuration.items = {{TIERED_BLADE, 2}, {CUMULATIVE, 0}};
    configuration.highlightIds = {1, 4, 7};
    EXPECT_EQ(hexWithTiersSentDuring([&] { handler()->checkConfiguration(configuration); }),
              QStringList{"760200f1536588130000027200028c000003010004000700"});
    // Checking a configuration empties only the summary, type 4. The highlights the player has
    // chosen from stay in place.
    EXPECT_EQ(typesWhenSent, std::vector<int>{4});
    // The same configuration is sent again as a confirmation. The two expected strings differ only
    // in their second byte, 02 for the check and 03 for the confirmation.
    EXPECT_EQ(hexWithTiersSentDuring([&] { handler()->confirmConfiguration(configuration); }),
              QStringList{"760300f1536588130000027200028c000003010004000700"});
}

// A value outside its enumeration drops the reply before any handler sees it.
TEST_F(CharacterTradeSession, AnUnknownTextualCategoryDropsTheReply)
{
    QSignalSpy updated(storage().get(), &TCharacterTradeStorage::infoUpdated);
    // Has to exist before the bytes are fed, because it can only collect messages logged during
    // its lifetime.
    marok::test::TMessageCapture capture;
    // A ping behind it shows that the stream goes on.
    ASSERT_TRUE(m_kit.pFeeder->feed(TWireWriter(0x80).u8(3).u8(1).u8(14).text("Later").u16(0).bytes()
                                    + QByteArray(1, char(0x1d))));
    // The storage announced nothing, so the category was not stored even in part.
    EXPECT_TRUE(updated.isEmpty());
    // Message 128 is 0x80 in decimal, the type byte of the reply fed above.
    const QStringList dropped = capture.warnings().filter("Dropping server message 128");
    ASSERT_EQ(dropped.size(), 1) << capture.warnings().join('\n').toStdString();
    EXPECT_TRUE(dropped[0].contains("outside its enumeration")) << dropped[0].toStdString();
    // Dropping one reply is reported as a warning and must not be treated as a critical error.
    EXPECT_TRUE(capture.messages(QtCriticalMsg).isEmpty());
}

}  // namespace charactertradesession_test
