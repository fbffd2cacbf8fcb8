// The party hunt analyser fed by the cyclopedia handler: balances and totals, what a repeated
// message or a new leader announces, and the party's price requests in messages of at most 400.
#include "analyserkit.h"

#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/objectcatalogue.h"
#include "cyclopedia/partyhuntstorage.h"
#include "main/fakeclock.h"
#include "main/quickviewfixture.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameserver_partyhunt_bosstiary.pb.h"
#include "protobuf/protocol/shared_houses_teams.pb.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

namespace partyhunt_test {

using namespace marok::test::analysers;
using marok::cyclopedia::TPartyHuntStorage;
namespace pb = marok::protobuf::protocol;

// Stands in for the object catalogue with a plain public list. The handler receives it in the
// TPartyHunt constructor while the list is still empty, and a test fills it afterwards, so the
// types have to be read at the time of a price request and not when the catalogue is set.
class TListedCatalogue : public marok::cyclopedia::IObjectCatalogue
{
public:
    std::vector<quint16> listObjectTypes() const override { return types; }
    std::vector<quint16> types;
};

// Wires a real handler to a real storage and records both ends: the messages the handler wants to
// send, in `sent`, and the names of the storage's signals, in `emitted`. The connections capture
// `this`, so an instance must stay where it was constructed and not be copied or moved.
struct TPartyHunt
{
    TPartyHunt()
    {
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions return from the function
        // and cannot be used in a constructor. The check of the unknown member's name depends on
        // this translation.
        EXPECT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        kit.pPrices->setMarketPrices({});
        // A fixed moment of 1,700,000,000 seconds, given in milliseconds. The session start is
        // checked against it, so with a running clock the expected value would drift.
        pClock->setMilliseconds(qint64(1700000000) * 1000);
        handler.setObjectCatalogue(pCatalogue);
        // Each message is copied into `sent`, since the reference is good only during the signal.
        QObject::connect(&handler, &marok::cyclopedia::TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser,
                         [this](const pb::GameclientMessagePartyHuntAnalyser& message) { sent.push_back(message); });
        // All four signals write into one list, which lets a test compare their order across
        // signals and not just how often each one came. The label is a separate QString because it
        // is captured by value and must outlive this loop.
        for (const auto& [signal, name] : {std::pair{&TPartyHuntStorage::partyHuntDataChanged, "data"},
                                           std::pair{&TPartyHuntStorage::lootTypeChanged, "lootType"},
                                           std::pair{&TPartyHuntStorage::sessionStartChanged, "sessionStart"},
                                           std::pair{&TPartyHuntStorage::partyLeaderIDChanged, "leader"}}) {
            const QString label = QString::fromLatin1(name);
            QObject::connect(pStorage.get(), signal, [this, label] { emitted << label; });
        }
    }
    // Builds the same hunt each time apart from the leader, so a second message with another
    // leader differs from the first in that one field.
    pb::GameserverMessagePartyHuntAnalyser message(quint32 leader) const
    {
        pb::GameserverMessagePartyHuntAnalyser analyser;
        analyser.set_session_duration(600);
        analyser.set_party_leader_id(leader);
        analyser.set_loot_price_type(pb::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
        // Columns are id, gain, waste and damage. The first member loses money (100 - 250), which
        // needs a signed balance, and has damage of 4,294,967,301, whose low 32 bits alone would
        // read 5.
        const std::tuple<quint32, quint64, quint64, quint64> members[] = {
            {11, 100, 250, 0x100000005ull}, {12, 1000, 0, 7}, {13, 5, 5, 0}};
        for (const auto& [id, gain, waste, damage] : members) {
            auto* pStats = analyser.add_member_stats();
            pStats->set_character_id(id);
            pStats->set_is_in_party(true);
            pStats->set_gain(gain);
            pStats->set_waste(waste);
            pStats->set_damage(damage);
        }
        // Member 13 gets no name on purpose, to reach the fallback for an unknown one.
        for (const auto& [id, name] : {std::pair{11u, "Ayla"}, std::pair{12u, "Bren"}}) {
            auto* pName = analyser.add_member_names();
            pName->set_character_id(id);
            pName->set_name(name);
        }
        return analyser;
    }

    TKitPrices kit;
    std::shared_ptr<marok::test::TFakeClock> pClock = std::make_shared<marok::test::TFakeClock>(5000);
    std::shared_ptr<TPartyHuntStorage> pStorage = std::make_shared<TPartyHuntStorage>();
    std::shared_ptr<TListedCatalogue> pCatalogue = std::make_shared<TListedCatalogue>();
    // Default member initialisers run in the order of declaration, so the kit, the clock and the
    // storage must stay declared above the handler that is built from them.
    marok::cyclopedia::TCyclopediaProtocolMessageHandler handler{
        kitFactory(), pClock,   nullptr, kit.pPrices,
        nullptr,      nullptr,  nullptr, nullptr,
        nullptr,      pStorage, nullptr, nullptr,
        nullptr,      nullptr,  nullptr, marok::test::appearances::sharedKitAppearances()};
    std::vector<pb::GameclientMessagePartyHuntAnalyser> sent;
    QStringList emitted;
};

TEST(PartyHunt, TheServersFiguresGiveBalancesAndTotals)
{
    TPartyHunt hunt;
    hunt.handler.handlePartyHuntAnalyserMessage(hunt.message(11));
    // The order is part of the check: the single values are announced first and the members' data
    // last.
    EXPECT_EQ(hunt.emitted, (QStringList{"sessionStart", "lootType", "leader", "data"}));
    // The message carries a duration and no start, so the start is the clock less the duration:
    // 1,700,000,000 - 600 = 1,699,999,400.
    EXPECT_EQ(hunt.pStorage->getSessionStart(), 1700000000u - 600u);
    EXPECT_TRUE(hunt.pStorage->getLootType());
    const auto members = hunt.pStorage->getPartyMembers();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].name, QStringLiteral("Ayla"));
    EXPECT_EQ(members[0].balance, -150);
    // Beyond 32 bits the largest value shows, not the low bits.
    EXPECT_EQ(members[0].damage, 4294967295u);
    EXPECT_EQ(members[1].balance, 1000);
    EXPECT_EQ(members[2].name, qtTrId("dummy_unknown"));
    // qtTrId returns the id itself when no translation is installed, so the comparison above would
    // also hold without one. This line proves that a real text was found.
    EXPECT_NE(members[2].name, QStringLiteral("dummy_unknown"));
    // Sums over the three members: 100 + 1000 + 5 = 1105 gained, 250 + 0 + 5 = 255 wasted, and
    // 1105 - 255 = 850 left.
    EXPECT_EQ(hunt.pStorage->getTotalGain(), 1105u);
    EXPECT_EQ(hunt.pStorage->getTotalWaste(), 255u);
    EXPECT_EQ(hunt.pStorage->getTotalBalance(), 850);

    hunt.emitted.clear();
    // The fake clock has not moved, so the session start worked out from it is the same as before
    // and stays silent like the other values.
    hunt.handler.handlePartyHuntAnalyserMessage(hunt.message(11));
    EXPECT_TRUE(hunt.emitted.isEmpty());
    // The members arrive again unchanged, so the new leader is announced without the data signal.
    hunt.handler.handlePartyHuntAnalyserMessage(hunt.message(12));
    EXPECT_EQ(hunt.emitted, QStringList{"leader"});
#ifdef NDEBUG
    // An unknown price mode leaves the loot type. Only a build without assertions lets the
    // generated setter store one; the reader drops such a message before it gets here.
    auto unknownMode = hunt.message(12);
    unknownMode.set_loot_price_type(static_cast<pb::PartyLootPriceType>(7));
    hunt.handler.handlePartyHuntAnalyserMessage(unknownMode);
    EXPECT_TRUE(hunt.pStorage->getLootType());
#endif
}

TEST(PartyHunt, TheLeadersPricesGoInMessagesOfAtMostFourHundred)
{
    // One request with its expected result. `priceCounts` holds the number of prices in each
    // message after the first one; an empty list means that the price mode goes out alone.
    struct TCase
    {
        const char* name;
        int mode;
        std::size_t catalogue;
        pb::PartyLootPriceType sentMode;
        std::vector<int> priceCounts;
    };
    // Mode 1 sends the leader's prices, split as 400 + 400 + 200 for a thousand. Exactly 400 must
    // not be followed by an empty message. Mode 2 is sent as the leader's mode too but without
    // prices, and mode 0 selects the market's.
    const TCase cases[] = {
        {"a thousand types", 1, 1000, pb::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES, {400, 400, 200}},
        {"exactly four hundred", 1, 400, pb::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES, {400}},
        {"an empty catalogue", 1, 0, pb::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES, {}},
        {"another mode", 2, 1000, pb::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES, {}},
        {"market prices", 0, 1000, pb::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES, {}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TPartyHunt hunt;
        // The ten types 140 to 149 repeat, so a thousand entries also show that duplicates are not
        // merged. As 400 is a multiple of ten, each message starts at type 140 again, which the
        // checks of entries 0 and 9 below rely on.
        for (std::size_t i = 0; i < testCase.catalogue; ++i)
            hunt.pCatalogue->types.push_back(quint16(140 + i % 10));
        hunt.handler.requestSetPartyHuntPriceMode(testCase.mode);
        // Fatal, because the lines below index `sent` by the expected number of messages.
        ASSERT_EQ(hunt.sent.size(), 1 + testCase.priceCounts.size());
        EXPECT_EQ(hunt.sent[0].action(), pb::PARTY_HUNT_ACTION_SET_PRICE_MODE);
        EXPECT_EQ(hunt.sent[0].price_mode(), testCase.sentMode);
        EXPECT_EQ(hunt.sent[0].prices_size(), 0);
        for (std::size_t i = 0; i < testCase.priceCounts.size(); ++i) {
            const auto& prices = hunt.sent[i + 1];
            EXPECT_EQ(prices.action(), pb::PARTY_HUNT_ACTION_UPDATE_PRICES);
            EXPECT_FALSE(prices.has_price_mode());
            ASSERT_EQ(prices.prices_size(), testCase.priceCounts[i]);
            // The loot value of each type: 140 .. 149 are bought for 10 .. 19.
            EXPECT_EQ(prices.prices(0).type_id(), 140u);
            EXPECT_EQ(prices.prices(0).price(), 10u);
            EXPECT_EQ(prices.prices(9).price(), 19u);
        }
    }
}

TEST(PartyHunt, AResetAndAnEmptyPriceListAsked)
{
    TPartyHunt hunt;
    // No prices means no message at all, not a message with an empty list.
    hunt.handler.requestUpdatePartyHuntPrices({});
    EXPECT_TRUE(hunt.sent.empty());
    hunt.handler.requestResetPartyHuntAnalyser();
    ASSERT_EQ(hunt.sent.size(), 1u);
    EXPECT_EQ(hunt.sent[0].action(), pb::PARTY_HUNT_ACTION_RESET);
    EXPECT_FALSE(hunt.sent[0].has_price_mode());
}

}  // namespace partyhunt_test
