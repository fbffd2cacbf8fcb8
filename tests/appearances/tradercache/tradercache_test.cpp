// The creature-product buyers are computed once per program run. This executable holds the one
// test that sees the cache from its start, so that no other test fills it first.
#include "appearances/appearances.pb.h"
#include "appearances/appearancesmanager.h"
#include "kitappearances.h"

#include <gtest/gtest.h>

using namespace marok::appearances;

namespace {

// An asset whose only creature products are bought by "Quill", ten of them.
QByteArray otherBuyersAsset()
{
    marok::protobuf::appearances::Appearances message;
    for (quint32 id = 300; id < 310; ++id) {
        auto& product = *message.add_object();
        product.set_id(id);
        auto& flags = *product.mutable_flags();
        flags.set_cumulative(true);
        flags.mutable_market()->set_trade_as_object_id(id);
        flags.mutable_market()->set_category(marok::protobuf::shared::ITEM_CATEGORY_CREATURE_PRODUCTS);
        auto& offer = *flags.add_npcsaledata();
        offer.set_name("Quill");
        offer.set_buy_price(5);
    }
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

TEST(CreatureProductBuyerCache, IsFixedByTheFirstComputationThatFindsBuyers)
{
    TAppearancesManager manager;
    // Nothing loaded: no buyers, and the cache stays open.
    EXPECT_TRUE(manager.getCreatureProductBuyerNames().empty());
    EXPECT_EQ(manager.getStashTraderNames(),
              (std::set<QString>{QStringLiteral("Talila"), QStringLiteral("Tamoril"), QStringLiteral("Valindara")}));

    // The kit's ten creature products are bought by Dara and Tom; Emmet buys only nine.
    marok::test::appearances::loadKitAppearances(manager);
    const std::set<QString> kitBuyers{QStringLiteral("Dara"), QStringLiteral("Tom")};
    EXPECT_EQ(manager.getCreatureProductBuyerNames(), kitBuyers);
    const std::set<QString> stash = manager.getStashTraderNames();
    EXPECT_EQ(stash,
              (std::set<QString>{QStringLiteral("Dara"), QStringLiteral("Talila"), QStringLiteral("Tamoril"),
                                 QStringLiteral("Valindara")}));
    const std::set<QString> depot = manager.getDepotSearchTraderNames();
    EXPECT_EQ(depot.size(), 14u);
    EXPECT_EQ(depot.count(QStringLiteral("Dara")), 1u);
    EXPECT_EQ(depot.count(QStringLiteral("Tom")), 0u);
    EXPECT_EQ(depot.count(QStringLiteral("Emmet")), 0u);

    // A reload with other buyers, in this or another manager, does not change the cache.
    manager.loadAppearances(otherBuyersAsset(), marok::test::appearances::kitMetadata());
    EXPECT_EQ(collectCreatureProductBuyerNames(manager.getAppearanceTypesWithNpcTradeData()),
              std::set<QString>{QStringLiteral("Quill")});
    EXPECT_EQ(manager.getCreatureProductBuyerNames(), kitBuyers);
    EXPECT_EQ(TAppearancesManager().getCreatureProductBuyerNames(), kitBuyers);
}

}  // namespace
