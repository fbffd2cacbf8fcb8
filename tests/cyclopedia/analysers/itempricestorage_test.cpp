// What the item price storage says an object is worth, from the kit's NPC offers, a world's market
// prices and the player's own prices, and what of it the character's file keeps.
#include "analyserkit.h"

#include "shared/text/colorcodingtext.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace itempricestorage_test {

using namespace marok::test::analysers;
using marok::cyclopedia::ELootValueSource;
using marok::cyclopedia::TItemPriceStorage;

TEST(ItemPriceStorage, TheKitsOffersPriceLootAndSupplies)
{
    TKitPrices kit;
    // An empty list still counts as received market prices, so the values below rest on the NPC
    // offers alone and no statistics are outstanding.
    kit.pPrices->setMarketPrices({});
    struct TCase
    {
        // The names take the NPC's side: npcBuy is what an NPC pays, so it is also the expected
        // loot value, and npcSell is what an NPC charges, so it is also the expected supply value.
        // With an empty market both pairs must agree.
        quint16 type;
        quint32 npcBuy;
        quint32 npcSell;
    };
    const TCase cases[] = {
        // The coins are worth their face value as loot, whatever NPCs say.
        {GOLD_COIN, 1, 0},
        {PLATINUM_COIN, 100, 0},
        {CRYSTAL_COIN, 10000, 0},
        // The best of three buyers.
        {BEAST_PELT, 10, 0},
        {LAST_CREATURE_PRODUCT, 19, 0},
        // Only the gold offer counts; the quest-token and token offers are left out.
        {GUILD_CHARTER, 0, 80},
        {PEBBLE, 0, 0},
        // A type the appearances do not know.
        {9999, 0, 0},
    };
    for (const TCase& testCase : cases) {
        // Names the type in a failure message, as the expectations below are the same lines for
        // each case.
        SCOPED_TRACE(testCase.type);
        EXPECT_EQ(kit.pPrices->getNpcBuyPrice(testCase.type), testCase.npcBuy);
        EXPECT_EQ(kit.pPrices->getNpcSellPrice(testCase.type), testCase.npcSell);
        EXPECT_EQ(kit.pPrices->getLootValue(testCase.type), testCase.npcBuy);
        EXPECT_EQ(kit.pPrices->getSupplyValue(testCase.type), testCase.npcSell);
    }
}

TEST(ItemPriceStorage, ACustomPriceCountsOnlyWithPremiumAndWhenNotZero)
{
    TKitPrices kit;
    kit.pPrices->setMarketPrices({});
    QSignalSpy changed(kit.pPrices.get(), &TItemPriceStorage::configurationChangedFromUserInput);
    // The result tells whether the price changed: the repeated call returns false and emits
    // nothing.
    EXPECT_TRUE(kit.pPrices->setCustomSalePrice(BEAST_PELT, 500));
    EXPECT_FALSE(kit.pPrices->setCustomSalePrice(BEAST_PELT, 500));
    EXPECT_EQ(changed.count(), 1);

    // Without premium time the 500 is stored but not used, and the NPC's 10 counts. Turning
    // premium on is enough to bring it in; the price is not set again.
    EXPECT_EQ(kit.pPrices->getLootValue(BEAST_PELT), 10u);
    kit.setPremium(true);
    EXPECT_EQ(kit.pPrices->getLootValue(BEAST_PELT), 500u);
    // Supplies never take the player's price.
    EXPECT_EQ(kit.pPrices->getSupplyValue(BEAST_PELT), 0u);
    // Zero means that the player has no price, not that the object is worthless, so the value
    // returns to the NPC's 10.
    kit.pPrices->setCustomSalePrice(BEAST_PELT, 0);
    EXPECT_EQ(kit.pPrices->getLootValue(BEAST_PELT), 10u);
}

TEST(ItemPriceStorage, MarketAndNpcPricesStandInForEachOther)
{
    TKitPrices kit;
    kit.pPrices->setMarketPrices({{BEAST_PELT, 25}, {GUILD_CHARTER, 70}, {PEBBLE, 3}});
    struct TCase
    {
        const char* name;
        quint16 type;
        ELootValueSource source;
        quint64 loot;
        quint64 supply;
    };
    // The loot value takes the chosen source and turns to the other when that one has no price:
    // the charter has no buyer and falls to the market's 70. The supply value prefers the NPC's
    // asking price, 80 over 70 for the charter, and uses the market where no NPC sells, 25 for the
    // pelt. With neither it is 0.
    const TCase cases[] = {
        {"NPC first, both known", BEAST_PELT, ELootValueSource::Npc, 10, 25},
        {"market first, both known", BEAST_PELT, ELootValueSource::Market, 25, 25},
        {"NPC first, no buyer", GUILD_CHARTER, ELootValueSource::Npc, 70, 80},
        {"market first, no market price", LAST_CREATURE_PRODUCT, ELootValueSource::Market, 19, 0},
        {"nobody trades it", PEBBLE, ELootValueSource::Npc, 3, 3},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The source is held per type, so the second pelt case replaces the choice of the first.
        kit.pPrices->setLootValueSource(testCase.type, testCase.source);
        EXPECT_EQ(kit.pPrices->getLootValue(testCase.type), testCase.loot);
        EXPECT_EQ(kit.pPrices->getSupplyValue(testCase.type), testCase.supply);
    }
}

TEST(ItemPriceStorage, ValuesFallIntoSixTiers)
{
    TKitPrices kit;
    // The tiers are driven by the player's price, which counts only with premium time.
    kit.setPremium(true);
    kit.pPrices->setMarketPrices({});
    struct TCase
    {
        quint32 value;
        int tier;
        QColor color;
    };
    // Tier 0 is for a value of zero. The sharp edges are 999 to 1000, from tier 1 to 2, and 999999
    // to 1000000, from tier 4 to 5.
    const TCase cases[] = {{0, 0, QColor(240, 240, 240)},      {999, 1, QColor(170, 170, 170)},
                           {1000, 2, QColor(0, 240, 0)},       {99999, 3, QColor(32, 160, 255)},
                           {999999, 4, QColor(255, 104, 255)}, {1000000, 5, QColor(240, 240, 0)}};
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.value);
        // The pebble is worth nothing but what the player says.
        kit.pPrices->setCustomSalePrice(PEBBLE, testCase.value);
        EXPECT_EQ(kit.pPrices->getValueTier(PEBBLE), testCase.tier);
        EXPECT_EQ(kit.pPrices->getTierColor(testCase.tier), testCase.color);
        // QColor::name gives #rrggbb, so the value 999 expects {#aaaaaa|Pebble}, since 170 is aa
        // in hexadecimal.
        EXPECT_EQ(kit.pPrices->getColoredText(PEBBLE, QStringLiteral("Pebble")),
                  QStringLiteral("{%1|Pebble}").arg(testCase.color.name()));
    }
    // Tiers run from 0 to 5; a number on either side gives black and no failure.
    EXPECT_EQ(kit.pPrices->getTierColor(6), QColor(Qt::black));
    EXPECT_EQ(kit.pPrices->getTierColor(-1), QColor(Qt::black));
}

TEST(ItemPriceStorage, AColouredTextCannotOpenACodingOfItsOwn)
{
    TKitPrices kit;
    kit.pPrices->setMarketPrices({});
    // The name carries both an HTML tag and a colour coding. The pelt is worth 10, which is tier
    // 1, so the only colour allowed around it is #aaaaaa.
    const QString text = kit.pPrices->getColoredText(BEAST_PELT, QStringLiteral("<b>{#ff0000|Pelt}"));
    const QString rich = marok::shared::replaceColorCodingsWithHtmlTags(text);
    // One font tag is the storage's own. The tag in the name comes out escaped and its opening
    // brace stays a plain character.
    EXPECT_EQ(rich.count(QStringLiteral("<font")), 1) << rich.toStdString();
    EXPECT_TRUE(rich.startsWith(QStringLiteral("<font color=\"#aaaaaa\">&lt;b&gt;{"))) << rich.toStdString();
    // Looks for the end of a colour attribute, because the characters #ff0000 themselves may
    // remain as text.
    EXPECT_FALSE(rich.contains(QStringLiteral("#ff0000\">"))) << rich.toStdString();
}

TEST(ItemPriceStorage, MarketStatisticsAreAskedForOncePerWorld)
{
    TKitPrices kit;
    QSignalSpy requests(kit.pPrices.get(), &TItemPriceStorage::requestMarketStatistics);
    QSignalSpy available(kit.pPrices.get(), &TItemPriceStorage::marketPricesAvailable);
    // The first question for a price answers 0 and sends the request. The loot value and the
    // explicit call that follow find it already sent, so the count stays at 1.
    EXPECT_EQ(kit.pPrices->getMarketPrice(BEAST_PELT), 0u);
    EXPECT_EQ(kit.pPrices->getLootValue(PEBBLE), 0u);
    kit.pPrices->requestMarketPricesIfMissing();
    EXPECT_EQ(requests.count(), 1);

    kit.pPrices->setMarketPrices({{BEAST_PELT, 25}});
    EXPECT_EQ(available.count(), 1);
    EXPECT_TRUE(kit.pPrices->hasMarketPrices());
    EXPECT_EQ(kit.pPrices->getMarketPrice(BEAST_PELT), 25u);
    // Once prices are held, a type missing from them is simply 0 and causes no new request.
    EXPECT_EQ(kit.pPrices->getMarketPrice(PEBBLE), 0u);

    // Prices are held per world: the new world has none, and the two questions below send a single
    // request for it, the second in all.
    kit.pPrices->setWorldName(QStringLiteral("Bravura"));
    EXPECT_FALSE(kit.pPrices->hasMarketPrices());
    EXPECT_EQ(kit.pPrices->getMarketPrice(BEAST_PELT), 0u);
    EXPECT_EQ(kit.pPrices->getMarketPrice(BEAST_PELT), 0u);
    EXPECT_EQ(requests.count(), 2);
    // Back in a world whose prices are held: they are announced, not asked for.
    kit.pPrices->setWorldName(QStringLiteral("Aldora"));
    EXPECT_EQ(available.count(), 2);
    EXPECT_EQ(kit.pPrices->getMarketPrice(BEAST_PELT), 25u);
    EXPECT_EQ(requests.count(), 2);
}

TEST(ItemPriceStorage, TheFileKeepsMarketSourcesAndNonZeroPricesOnly)
{
    TKitPrices kit;
    kit.pPrices->setLootValueSource(BEAST_PELT, ELootValueSource::Market);
    kit.pPrices->setLootValueSource(GUILD_CHARTER, ELootValueSource::Market);
    // Back to Npc, which is the default, so the charter leaves no entry in the file.
    kit.pPrices->setLootValueSource(GUILD_CHARTER, ELootValueSource::Npc);
    // The largest quint32, 2^32 - 1; a JSON number is a double and holds it exactly.
    kit.pPrices->setCustomSalePrice(BEAST_PELT, 4294967295u);
    kit.pPrices->setCustomSalePrice(PEBBLE, 0);
    const QJsonObject saved = kit.pPrices->toJson();
    EXPECT_EQ(saved,
              QJsonDocument::fromJson(R"({"primaryLootValueSources": {"140": "market"},
                                                 "customSalePrices": {"140": 4294967295}})")
                  .object());

    // Loading into a fresh kit and saving again must give the same object, so nothing is lost or
    // added on the way.
    TKitPrices loaded;
    loaded.pPrices->fromJson(saved);
    EXPECT_EQ(loaded.pPrices->toJson(), saved);
    EXPECT_EQ(loaded.pPrices->getLootValueSource(BEAST_PELT), ELootValueSource::Market);
}

TEST(ItemPriceStorage, ALoadSkipsWhatIsNoTypeOrNoPrice)
{
    TKitPrices kit;
    // Set before the load to show that a load replaces what was there: neither pebble entry is in
    // the result.
    kit.pPrices->setCustomSalePrice(PEBBLE, 7);
    kit.pPrices->setLootValueSource(PEBBLE, ELootValueSource::Market);
    // Only 141 and 144 survive. The keys 0, x and abc are no types; npc is the default and is not
    // written; MARKET fails on its case. As prices, -5 is negative, 4294967296 is one above the
    // quint32 range, "12" is a string and 0 means no price.
    kit.pPrices->fromJson(QJsonDocument::fromJson(R"({
        "primaryLootValueSources": {"0": "market", "x": "market", "131": "npc", "140": "MARKET", "141": "market"},
        "customSalePrices": {"0": 5, "abc": 5, "140": -5, "141": 4294967296, "142": "12", "143": 0, "144": 12}})")
                              .object());
    EXPECT_EQ(kit.pPrices->toJson(),
              QJsonDocument::fromJson(R"({"primaryLootValueSources": {"141": "market"},
                                                                 "customSalePrices": {"144": 12}})")
                  .object());
    // A section without either key empties both.
    kit.pPrices->fromJson(QJsonObject{});
    EXPECT_EQ(kit.pPrices->getCustomSalePrice(144), 0u);
    EXPECT_EQ(kit.pPrices->getLootValueSource(141), ELootValueSource::Npc);
}

}  // namespace itempricestorage_test
