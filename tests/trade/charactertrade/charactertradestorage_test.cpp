/*
 * Checks that the storage for character trade data replaces one list per setter and announces each
 * replacement once, and that the protocol handler routes a configuration message to the matching
 * setter. Both tests reduce the storage to one comparable value, so a setter that touches a
 * neighbouring list is caught as well. The parameterized test fills a storage first, applies one
 * case's setter and compares the result with the old picture plus the case's expected change. The
 * handler test starts from an empty storage and sends it four protobuf messages, whose effects add
 * up in that one storage.
 */
#include "main/casenames.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/shared_character_trade.pb.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "trade/charactertradestorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <vector>

namespace {

using marok::trade::ECharacterTradeDataType;
using marok::trade::TCharacterTradeHighlightItem;
using marok::trade::TCharacterTradeStorage;
using marok::trade::TCharacterTradeTextualHighlight;
namespace pb = marok::protobuf::protocol;

// The storage's four lists flattened into one comparable picture.
struct TLists
{
    std::vector<TCharacterTradeHighlightItem> items;
    std::vector<TCharacterTradeHighlightItem> storeItems;
    std::vector<TCharacterTradeTextualHighlight> textual;
    QStringList summary;
    // Set by the same setter as the summary, so the two change together under the SUMMARY type.
    quint16 fee = 0;

    // A list missing from this comparison would let a setter damage it unnoticed, so a new list of
    // the storage belongs here too.
    bool operator==(const TLists& other) const
    {
        return items == other.items && storeItems == other.storeItems && textual == other.textual
            && summary == other.summary && fee == other.fee;
    }
};

// Takes copies through the getters, so a picture taken earlier stays as it was when the storage
// changes afterwards.
TLists listsOf(const TCharacterTradeStorage& storage)
{
    return {storage.getHighlightsItems(), storage.getHighlightsStoreItems(), storage.getHighlightsTextual(),
            storage.getSummary(), storage.getAuctionFee()};
}

// The three numbers of an item are its type id, its tier and its amount: {3100, 2, 1} is one piece
// of type 3100 at tier 2.
const std::vector<TCharacterTradeHighlightItem> ITEMS = {{3031, 0, 100}, {3100, 2, 1}};
const std::vector<TCharacterTradeHighlightItem> STORE_ITEMS = {{22118, 0, 25}};
// The second category has no details, so an empty inner list is part of the comparison too.
const std::vector<TCharacterTradeTextualHighlight> TEXTUAL = {{1, "Gold", {{4, "2,000,000 gold"}}}, {6, "Quests", {}}};

// A storage that holds something in every list, so that an empty setter has something to clear.
void fill(TCharacterTradeStorage& storage)
{
    storage.setHighlightsItems(ITEMS);
    storage.setHighlightsStoreItems(STORE_ITEMS);
    storage.setHighlightsTextual(TEXTUAL);
    // The fee is not 0, so that the case setting an empty summary with fee 0 has a visible effect
    // on both values.
    storage.setSummary({"x"}, 9);
}

// One row of the setter test: the call to make, the type it must announce, and the same change
// written by hand on a picture of the lists.
struct TSetterCase
{
    std::string name;
    std::function<void(TCharacterTradeStorage&)> set;
    ECharacterTradeDataType expectedType;
    // Edits the picture taken before the call. Whatever it leaves alone is thereby expected to
    // stay unchanged in the storage.
    std::function<void(TLists&)> expectedChange;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const TSetterCase& testCase, std::ostream* pStream)
{
    *pStream << testCase.name;
}

class CharacterTradeSetter : public ::testing::TestWithParam<TSetterCase>
{
};

TEST_P(CharacterTradeSetter, ReplacesOnlyItsListAndTellsOnceWithItsType)
{
    const TSetterCase& testCase = GetParam();
    TCharacterTradeStorage storage;
    fill(storage);
    // Taken after the filling and before the setter, so it holds the old content of every list.
    TLists expected = listsOf(storage);
    testCase.expectedChange(expected);
    // Created only now because filling the storage emits updates of its own, which would spoil the
    // count of 1.
    QSignalSpy updates(&storage, &TCharacterTradeStorage::infoUpdated);

    testCase.set(storage);

    EXPECT_TRUE(listsOf(storage) == expected);
    // Stops the test when nothing was announced, since the next line reads the first entry of the
    // spy.
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.first().at(0).value<ECharacterTradeDataType>(), testCase.expectedType);
}

// Each list gets one case with new content and one with empty content. The empty cases show that
// an empty argument clears the list and is still announced, not skipped as if there were nothing
// to do.
INSTANTIATE_TEST_SUITE_P(
    Setters, CharacterTradeSetter,
    ::testing::Values(TSetterCase{"items",
                                  [](TCharacterTradeStorage& s) {
                                      s.setHighlightsItems({{1, 1, 1}});
                                  },
                                  ECharacterTradeDataType::HIGHLIGHTS_ITEMS_DATA,
                                  [](TLists& l) {
                                      l.items = {{1, 1, 1}};
                                  }},
                      TSetterCase{"items_empty", [](TCharacterTradeStorage& s) { s.setHighlightsItems({}); },
                                  ECharacterTradeDataType::HIGHLIGHTS_ITEMS_DATA, [](TLists& l) { l.items.clear(); }},
                      TSetterCase{"store_items",
                                  [](TCharacterTradeStorage& s) {
                                      s.setHighlightsStoreItems({{2, 0, 7}});
                                  },
                                  ECharacterTradeDataType::HIGHLIGHTS_STORE_ITEMS_DATA,
                                  [](TLists& l) {
                                      l.storeItems = {{2, 0, 7}};
                                  }},
                      TSetterCase{"store_items_empty", [](TCharacterTradeStorage& s) { s.setHighlightsStoreItems({}); },
                                  ECharacterTradeDataType::HIGHLIGHTS_STORE_ITEMS_DATA,
                                  [](TLists& l) { l.storeItems.clear(); }},
                      TSetterCase{"textual",
                                  [](TCharacterTradeStorage& s) {
                                      s.setHighlightsTextual({{0, "Skills", {}}});
                                  },
                                  ECharacterTradeDataType::HIGHLIGHTS_TEXTUAL_DATA,
                                  [](TLists& l) {
                                      l.textual = {{0, "Skills", {}}};
                                  }},
                      TSetterCase{"textual_empty", [](TCharacterTradeStorage& s) { s.setHighlightsTextual({}); },
                                  ECharacterTradeDataType::HIGHLIGHTS_TEXTUAL_DATA,
                                  [](TLists& l) { l.textual.clear(); }},
                      TSetterCase{"summary_a_b_3",
                                  [](TCharacterTradeStorage& s) {
                                      s.setSummary({"a", "b"}, 3);
                                  },
                                  ECharacterTradeDataType::SUMMARY,
                                  [](TLists& l) {
                                      // Names the type because a braced list of two string
                                      // literals could also be taken for a pair of iterators.
                                      l.summary = QStringList{"a", "b"};
                                      l.fee = 3;
                                  }},
                      TSetterCase{"summary_empty", [](TCharacterTradeStorage& s) { s.setSummary({}, 0); },
                                  ECharacterTradeDataType::SUMMARY,
                                  [](TLists& l) {
                                      l.summary.clear();
                                      l.fee = 0;
                                  }}),
    marok::test::TCaseNameMember());

// The handler reads each kind of configuration into its setter.
TEST(CharacterTradeConfigurationMessage, EachDataTypeReachesItsSetter)
{
    const auto pStorage = std::make_shared<TCharacterTradeStorage>();
    // The handler shares the storage with the test, so what it writes can be read back through the
    // test's own pointer.
    marok::trade::TCharacterTradeProtocolMessageHandler handler(pStorage);
    QSignalSpy updates(pStorage.get(), &TCharacterTradeStorage::infoUpdated);

    pb::GameserverMessageCharacterTradeConfiguration items;
    items.set_data_type(pb::HIGHLIGHTS_ITEMS_DATA);
    auto* pItem = items.mutable_highlights_items_data()->add_items();
    pItem->set_type_id(3100);
    pItem->set_tier(2);
    pItem->set_amount(1);
    handler.handleCharacterTradeConfigurationMessage(items);
    // The same message is sent again with another data type. Both item kinds travel in the same
    // submessage, so the data type alone decides which list receives them, and the pointer to the
    // item remains valid.
    items.set_data_type(pb::HIGHLIGHTS_STORE_ITEMS_DATA);
    pItem->set_type_id(22118);
    // With the tier cleared, the storage is expected to hold tier 0, as in {22118, 0, 25}.
    pItem->clear_tier();
    pItem->set_amount(25);
    handler.handleCharacterTradeConfigurationMessage(items);

    pb::GameserverMessageCharacterTradeConfiguration textual;
    textual.set_data_type(pb::HIGHLIGHTS_TEXTUAL_DATA);
    auto* pCategory = textual.mutable_highlights_textual_data()->add_categories();
    // The enumeration value arrives in the storage as category number 1, as the expected picture
    // below shows.
    pCategory->set_category(pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_GOLD);
    pCategory->set_caption("Gold");
    auto* pDetail = pCategory->add_highlights();
    pDetail->set_id(4);
    pDetail->set_text("2,000,000 gold");
    handler.handleCharacterTradeConfigurationMessage(textual);

    pb::GameserverMessageCharacterTradeConfiguration summary;
    summary.set_data_type(pb::SUMMARY);
    summary.mutable_summary_data()->add_notes("x");
    summary.mutable_summary_data()->set_auction_fee(9);
    handler.handleCharacterTradeConfigurationMessage(summary);

    // The item list still holds type 3100 after the message for type 22118, so the second message
    // did not overwrite the first one's list.
    const TLists expected{{{3100, 2, 1}}, {{22118, 0, 25}}, {{1, "Gold", {{4, "2,000,000 gold"}}}}, {"x"}, 9};
    EXPECT_TRUE(listsOf(*pStorage) == expected);
    std::vector<ECharacterTradeDataType> types;
    for (const QList<QVariant>& update : updates)
        types.push_back(update.at(0).value<ECharacterTradeDataType>());
    // The order of the types matters as well: one update per message, in the order sent. The
    // parentheses keep the commas of the braced list from splitting the macro's arguments.
    EXPECT_EQ(types,
              (std::vector<ECharacterTradeDataType>{
                  ECharacterTradeDataType::HIGHLIGHTS_ITEMS_DATA, ECharacterTradeDataType::HIGHLIGHTS_STORE_ITEMS_DATA,
                  ECharacterTradeDataType::HIGHLIGHTS_TEXTUAL_DATA, ECharacterTradeDataType::SUMMARY}));
}

}  // namespace
