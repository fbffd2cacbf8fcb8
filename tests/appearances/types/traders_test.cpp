// Who counts as a creature-product buyer, and the trader lists built on them.
#include "appearances/appearancesmanager.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

#include <functional>

using namespace marok::appearances;

namespace {

// A cumulative creature product on the market that `buyers` buy and `seller` only sells.
TAppearanceType creatureProduct(quint16 id, const std::vector<QString>& buyers)
{
    TAppearanceType type;
    type.m_id = id;
    type.m_cumulative = true;
    auto properties = std::make_shared<TAppearanceMarketProperties>();
    properties->m_category = CATEGORY_CREATURE_PRODUCTS;
    type.m_pMarketProperties = properties;
    type.m_objectCategory = CATEGORY_CREATURE_PRODUCTS;
    // Buyers have 0 and 10 in the two number fields, the seller 10 and 0, which is what separates
    // buying from selling here.
    for (const QString& buyer : buyers)
        type.addNpcTradeData({buyer, {QStringLiteral("Ashford")}, 0, 10, std::nullopt});
    // Present in every product, so each expected set also shows that a name which only sells is
    // left out.
    type.addNpcTradeData({QStringLiteral("Seller"), {QStringLiteral("Ashford")}, 10, 0, std::nullopt});
    return type;
}

// Ids count up from 200, so ten products are 200 to 209 and a case can pick one of them by id.
// `change` runs on the finished product; it is tested first because calling an empty std::function
// throws.
std::vector<TAppearanceType> products(int count, const std::vector<QString>& buyers,
                                      const std::function<void(TAppearanceType&)>& change = {})
{
    std::vector<TAppearanceType> types;
    for (int index = 0; index < count; ++index) {
        types.push_back(creatureProduct(static_cast<quint16>(200 + index), buyers));
        if (change)
            change(types.back());
    }
    return types;
}

struct TBuyerCase
{
    const char* name;
    std::vector<TAppearanceType> types;
    std::set<QString> buyers;
};
MAROK_PRINT_CASE_AS(TBuyerCase, testCase.name)

class CreatureProductBuyers : public ::testing::TestWithParam<TBuyerCase>
{
};

TEST_P(CreatureProductBuyers, BuyAtLeastTenProducts)
{
    EXPECT_EQ(collectCreatureProductBuyerNames(GetParam().types), GetParam().buyers);
}

const QString DARA = QStringLiteral("Dara");
const QString EMMET = QStringLiteral("Emmet");

// Ten is the threshold: nine products give no buyer, ten give both. The cases that spoil one
// product of ten fall back to nine and so expect nobody. Naming a buyer twice in nine products
// makes eighteen offers but still nine products.
INSTANTIATE_TEST_SUITE_P(
    Counts, CreatureProductBuyers,
    ::testing::Values(TBuyerCase{"NineProductsAreTooFew", products(9, {DARA, EMMET}), {}},
                      TBuyerCase{"TenProductsMakeABuyer", products(10, {DARA, EMMET}), {DARA, EMMET}},
                      TBuyerCase{"TenProductsOfWhichOneOtherCategory",
                                 products(10, {DARA},
                                          [](TAppearanceType& t) {
                                              // The market category stays as it was, so this shows
                                              // that m_objectCategory alone can exclude a product.
                                              if (t.m_id == 200)
                                                  t.m_objectCategory = CATEGORY_VALUABLES;
                                          }),
                                 {}},
                      TBuyerCase{"NotCumulativeDoesNotCount",
                                 products(10, {DARA}, [](TAppearanceType& t) { t.m_cumulative = t.m_id != 209; }),
                                 {}},
                      TBuyerCase{"WithoutMarketPropertiesDoesNotCount",
                                 products(10, {DARA},
                                          [](TAppearanceType& t) {
                                              if (t.m_id == 201)
                                                  t.m_pMarketProperties.reset();
                                          }),
                                 {}},
                      TBuyerCase{"MergedOffersCountOnce", products(9, {DARA, DARA}), {}},
                      TBuyerCase{"OnlySellingNeverCounts", products(12, {}), {}}),
    marok::test::TCaseNameMember());

TEST(TraderNames, StashAddsItsTradersAndNeverListsTom)
{
    const std::set<QString> stash = makeStashTraderNames({QStringLiteral("Dara"), QStringLiteral("Tom")});
    // Tom is passed in but dropped, and three names are added to whatever is given, which is why
    // an empty input yields three.
    EXPECT_EQ(stash,
              (std::set<QString>{QStringLiteral("Dara"), QStringLiteral("Talila"), QStringLiteral("Tamoril"),
                                 QStringLiteral("Valindara")}));
    EXPECT_EQ(makeStashTraderNames({}).size(), 3u);

    const std::set<QString> depot = makeDepotSearchTraderNames(stash);
    // Four names come from the stash set and ten are added. The loop below does not look up two of
    // the stash names, so the total is what guards against extra or lost ones.
    EXPECT_EQ(depot.size(), 14u);
    for (const char* name : {"Dara", "Talila", "Alesar", "Alexander", "Flint", "Gnomission", "Haroun", "Lailene",
                             "Nah'bob", "Rafzan", "Rashid", "Yaman"})
        EXPECT_EQ(depot.count(QString::fromLatin1(name)), 1u) << name;
    EXPECT_EQ(depot.count(QStringLiteral("Tom")), 0u);
}

}  // namespace
