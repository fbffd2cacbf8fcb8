// The per-trader index of the NPC offers of the appearance types.

#include "appearances/traderstorage.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using marok::appearances::TAppearanceType;
using marok::appearances::TNpcTradeData;
using marok::game::TTraderStorage;
using TTypeIds = std::set<quint16>;

// The buy price comes first because it decides whether the storage lists the type for this trader;
// a sale price alone does not. The location is the same for every offer and plays no part in the
// expected sets.
TNpcTradeData offer(const QString& npcName, quint32 buyPrice, quint32 salePrice = 0)
{
    TNpcTradeData data;
    data.m_npcName = npcName;
    data.m_locations = {QStringLiteral("Harbour")};
    data.m_buyPrice = buyPrice;
    data.m_salePrice = salePrice;
    return data;
}

// An empty list leaves the trade data pointer null, which is how a type without any NPC offers
// looks. A type with a list that exists but is empty has to be put together by hand.
TAppearanceType objectType(quint16 id, std::vector<TNpcTradeData> offers)
{
    TAppearanceType type;
    type.m_id = id;
    if (!offers.empty())
        type.m_pNpcTradeData = std::make_shared<std::vector<TNpcTradeData>>(std::move(offers));
    return type;
}

// One question to a freshly filled storage: the updates to apply, the trader to ask for and the
// type ids that must come back.
struct TraderCase
{
    std::string name;
    // Each inner list is one call of updateFromAppearanceTypes, in order.
    std::vector<std::vector<TAppearanceType>> updates;
    QString trader;
    TTypeIds expected;
};

std::vector<TraderCase> traderCases()
{
    // Ulla has buying offers for 3031 and 3032, Brom for 3031 only, and 3033 has no trade data.
    // The same goods thus answer {3031, 3032} for Ulla, {3031} for Brom and an empty set for a
    // name not among them.
    const std::vector<TAppearanceType> sharedGoods = {
        objectType(3031, {offer(QStringLiteral("Ulla"), 5), offer(QStringLiteral("Brom"), 7)}),
        objectType(3032, {offer(QStringLiteral("Ulla"), 9, 20)}),
        objectType(3033, {}),
    };
    return {
        {"one type traded by several NPCs, first", {sharedGoods}, QStringLiteral("Ulla"), {3031, 3032}},
        {"one type traded by several NPCs, second", {sharedGoods}, QStringLiteral("Brom"), {3031}},
        {"an NPC that only sells gets no set",
         {{objectType(100, {offer(QStringLiteral("Seller"), 0, 50)}),
           objectType(101, {offer(QStringLiteral("Seller"), 0, 9)})}},
         QStringLiteral("Seller"),
         {}},
        {"a buy price of 0 leaves that type out",
         {{objectType(100, {offer(QStringLiteral("Ulla"), 0, 50)}),
           objectType(101, {offer(QStringLiteral("Ulla"), 1)})}},
         QStringLiteral("Ulla"),
         {101}},
        {"a duplicate entry adds the id once",
         {{objectType(200, {offer(QStringLiteral("Ulla"), 3), offer(QStringLiteral("Ulla"), 4)})}},
         QStringLiteral("Ulla"),
         {200}},
        {"names differing in case are different traders, exact",
         {{objectType(300, {offer(QStringLiteral("Ulla"), 3)}), objectType(301, {offer(QStringLiteral("ulla"), 3)})}},
         QStringLiteral("ulla"),
         {301}},
        {"names differing in case are different traders, other",
         {{objectType(300, {offer(QStringLiteral("Ulla"), 3)}), objectType(301, {offer(QStringLiteral("ulla"), 3)})}},
         QStringLiteral("ULLA"),
         {}},
        {"an unknown name gives an empty set", {sharedGoods}, QStringLiteral("Nobody"), {}},
        {"an empty name gives an empty set", {sharedGoods}, QString(), {}},
        {"nothing loaded yet", {}, QStringLiteral("Ulla"), {}},
        {"a second update adds to the first",
         {{objectType(400, {offer(QStringLiteral("Ulla"), 3)})}, {objectType(401, {offer(QStringLiteral("Ulla"), 3)})}},
         QStringLiteral("Ulla"),
         {400, 401}},
        {"a type with an empty offer list is skipped",
         {{[] {
             // Built in place by a lambda called at once, because objectType() would turn the
             // empty list into a null pointer and the case would then test something else.
             TAppearanceType type = objectType(500, {});
             type.m_pNpcTradeData = std::make_shared<std::vector<TNpcTradeData>>();
             return type;
         }()}},
         QStringLiteral("Ulla"),
         {}},
    };
}

class TraderStorageTest : public ::testing::TestWithParam<TraderCase>
{
};

// Each case gets its own storage, so ids cannot leak from one case to the next. A case without
// updates asks the storage before its first update.
TEST_P(TraderStorageTest, IndexesBuyingOffersByTrader)
{
    const TraderCase& testCase = GetParam();
    TTraderStorage storage;
    for (const auto& update : testCase.updates)
        storage.updateFromAppearanceTypes(update);
    EXPECT_EQ(storage.getObjectTypesOfTrader(testCase.trader), testCase.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TraderStorageTest, ::testing::ValuesIn(traderCases()),
                         marok::test::TCaseNameMember(marok::test::caseName));

// The parameterized tests run under the prefix Cases/, so this plain test can share their suite
// name.
TEST(TraderStorageTest, AnswerIsACopyThatLeavesTheStorageAsItWas)
{
    TTraderStorage storage;
    storage.updateFromAppearanceTypes({objectType(10, {offer(QStringLiteral("Ulla"), 1)})});
    TTypeIds answer = storage.getObjectTypesOfTrader(QStringLiteral("Ulla"));
    // 99 goes into the caller's set only. If the storage handed out its own set, the second answer
    // would be {10, 99}.
    answer.insert(99);
    EXPECT_EQ(storage.getObjectTypesOfTrader(QStringLiteral("Ulla")), TTypeIds({10}));
}

}  // namespace
