// The loot and supplies analysers: counting per minute from the first frame, pricing with the kit's
// prices, the smoothed value per hour and its graph, names, and the section's load rules.
#include "analyserkit.h"

#include "container/objectappearanceinstanceinfostorage.h"
#include "cyclopedia/gainwastestorage.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace gainwastestorage_test {

using namespace marok::test::analysers;
using marok::cyclopedia::TGainWasteItem;
using marok::cyclopedia::TGainWasteStorage;

// Minutes are measured from this first frame and not from round clock times, so the first one ends
// at 61000.
constexpr qint64 FIRST_FRAME = 1000;
constexpr qint64 MINUTE = 60000;

// Sets up the storage with the kit's prices and a first frame already run, so a test can add items
// straight away and then let minutes pass.
struct TGainWaste
{
    TGainWaste()
    {
        kit.pPrices->setMarketPrices({{GUILD_CHARTER, 50}});
        // Starts the minute count. The times in passMinutes and in the tests are offsets from this
        // frame.
        storage.update(FIRST_FRAME);
    }
    void loot(quint16 type, quint8 count, const QString& name = QStringLiteral("loot"))
    {
        storage.addLootedItem(TGainWasteItem(name, kitObject(type, count)));
    }
    void waste(quint16 type, quint8 count = 0)
    {
        // Supplies are added without a name, so the storage has to find one itself.
        storage.addWastedItem(TGainWasteItem(QString(), kitObject(type, count)));
    }
    // Frames at the start of each further minute.
    void passMinutes(int minutes)
    {
        for (int i = 0; i < minutes; ++i) {
            // The count lives in the fixture and goes on from call to call, so time never runs
            // back when a test passes minutes in several steps.
            minute += 1;
            storage.update(FIRST_FRAME + minute * MINUTE);
        }
    }

    // The kit and the object information must be declared before the storage: members are built in
    // this order, and the storage's initialiser reads both.
    TKitPrices kit;
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> pInfos =
        std::make_shared<marok::container::TObjectAppearanceInstanceInfoStorage>();
    TGainWasteStorage storage{kit.pPrices, pInfos};
    qint64 minute = 0;
};

TEST(GainWasteStorage, ALootedStackIsValuedAtOnceAndSmoothedOverTheMinutes)
{
    TGainWaste gainWaste;
    // Both signals write into one list, which shows their order: the metrics are announced before
    // the items, so a listener to the items already finds new totals.
    QStringList order;
    QObject::connect(&gainWaste.storage, &TGainWasteStorage::lootedItemsMetricsChanged,
                     [&order] { order << QStringLiteral("metrics"); });
    QObject::connect(&gainWaste.storage, &TGainWasteStorage::lootedItemsChanged,
                     [&order] { order << QStringLiteral("items"); });

    gainWaste.loot(BEAST_PELT, 30, QStringLiteral("Beast Pelt"));

    EXPECT_EQ(order, (QStringList{"metrics", "items"}));
    const auto items = gainWaste.storage.getLootedItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].objectType, BEAST_PELT);
    EXPECT_EQ(items[0].name, QStringLiteral("Beast Pelt"));
    EXPECT_EQ(items[0].count, 30u);
    EXPECT_EQ(items[0].unitPrice, 10u);
    EXPECT_EQ(gainWaste.storage.getLootMetrics().totalValue, 300u);
    // 30 x 60 x 10 an hour, in the newest of 15 minutes, weighs 2/16.
    EXPECT_DOUBLE_EQ(gainWaste.storage.getLootMetrics().valuePerHour, 2250.0);

    struct TStep
    {
        int minutes;
        double valuePerHour;
    };
    // A frame publishes the metrics of the minute that ends with it, then turns the minute: the
    // loot moves one place back a frame later, to the weights 14/120, 13/120, ... of 18,000.
    const TStep steps[] = {{1, 2250.0}, {1, 2100.0}, {1, 1950.0}, {11, 300.0}, {1, 150.0}, {1, 0.0}};
    for (const TStep& step : steps) {
        gainWaste.passMinutes(step.minutes);
        EXPECT_NEAR(gainWaste.storage.getLootMetrics().valuePerHour, step.valuePerHour, 1e-9) << gainWaste.minute;
        EXPECT_EQ(gainWaste.storage.getLootMetrics().totalValue, 300u);
    }
}

TEST(GainWasteStorage, FramesWithinAMinutePublishNothing)
{
    TGainWaste gainWaste;
    QSignalSpy metrics(&gainWaste.storage, &TGainWasteStorage::lootedItemsMetricsChanged);
    // The second frame is 59999 ms after the first one, the last moment before the minute turns.
    for (qint64 now : {FIRST_FRAME + 1, FIRST_FRAME + MINUTE - 1})
        gainWaste.storage.update(now);
    EXPECT_EQ(metrics.count(), 0);
    gainWaste.storage.update(FIRST_FRAME + MINUTE);
    EXPECT_EQ(metrics.count(), 1);
}

TEST(GainWasteStorage, StacksCountTheirSizeAndRepeatsJoinTheMinuteAtTheFirstPrice)
{
    TGainWaste gainWaste;
    gainWaste.loot(BEAST_PELT, 30);
    gainWaste.loot(GUILD_CHARTER, 0);
    gainWaste.loot(BEAST_PELT, 12, QStringLiteral("another name"));

    // A reference into the storage's map and not a copy: the check of the unit value further down
    // relies on seeing the later price change through it.
    const auto& pelt = gainWaste.storage.getLootedItemMap().at(BEAST_PELT);
    EXPECT_EQ(pelt.m_totalCount, 42u);
    // 30 + 12 join in the newest entry. The size stays 16, because a repeat within the minute
    // opens no new one, and the first name is kept.
    EXPECT_EQ(pelt.m_countsPerMinute.back(), 42u);
    EXPECT_EQ(pelt.m_countsPerMinute.size(), 16u);
    EXPECT_EQ(pelt.m_name, QStringLiteral("loot"));
    EXPECT_EQ(gainWaste.storage.getLootedItemMap().at(GUILD_CHARTER).m_totalCount, 1u);
    // No buyer for the charter: its market price counts.
    EXPECT_EQ(gainWaste.storage.getLootMetrics().totalValue, 42u * 10u + 50u);

    // A price of the player's own reaches the items, and the metrics at the next frame.
    gainWaste.kit.setPremium(true);
    // The item's unit value changes at once, but the total stays at 470 until a frame recalculates
    // it as 42 x 1000 + 50 = 42050.
    gainWaste.kit.pPrices->setCustomSalePrice(BEAST_PELT, 1000);
    EXPECT_EQ(pelt.m_unitValue, 1000u);
    EXPECT_EQ(gainWaste.storage.getLootMetrics().totalValue, 42u * 10u + 50u);
    gainWaste.storage.update(FIRST_FRAME + 1);
    EXPECT_EQ(gainWaste.storage.getLootMetrics().totalValue, 42u * 1000u + 50u);
}

TEST(GainWasteStorage, ChangedPricesReachTheItemsAtTheNextFrame)
{
    TGainWaste gainWaste;
    gainWaste.loot(BEAST_PELT, 30);
    gainWaste.waste(GUILD_CHARTER);
    // The same charter is worth 80 as a supply, though as loot it counts with its market price of
    // 50.
    EXPECT_EQ(gainWaste.storage.getWastedItemMap().at(GUILD_CHARTER).m_unitValue, 80u);
    QSignalSpy metrics(&gainWaste.storage, &TGainWasteStorage::wastedItemsMetricsChanged);

    gainWaste.kit.pPrices->setLootValueSource(GUILD_CHARTER, marok::cyclopedia::ELootValueSource::Market);
    EXPECT_EQ(metrics.count(), 0);
    // Only 10 ms after the first frame, so it is the changed price and not a turn of the minute
    // that makes this frame publish.
    gainWaste.storage.update(FIRST_FRAME + 10);
    EXPECT_EQ(metrics.count(), 1);
    EXPECT_EQ(gainWaste.storage.getWastedItemMap().at(GUILD_CHARTER).m_unitValue, 50u);
    EXPECT_EQ(gainWaste.storage.getWasteMetrics().totalValue, 50u);
    // The flag is spent.
    gainWaste.storage.update(FIRST_FRAME + 20);
    EXPECT_EQ(metrics.count(), 1);
}

TEST(GainWasteStorage, ASupplyLeavesTheHourlyListButNotTheTotal)
{
    TGainWaste gainWaste;
    gainWaste.waste(GUILD_CHARTER);
    // The second use joins the entry of the first, so the list shows one line with the count 2.
    gainWaste.waste(GUILD_CHARTER);
    ASSERT_EQ(gainWaste.storage.getWastedItems().size(), 1u);
    EXPECT_EQ(gainWaste.storage.getWastedItems()[0].count, 2u);

    struct TStep
    {
        int minutes;
        std::size_t listed;
    };
    // The buffer fills after 59 further minutes; one more pushes the use out of the last hour.
    const TStep steps[] = {{59, 1}, {1, 0}, {10, 0}};
    for (const TStep& step : steps) {
        gainWaste.passMinutes(step.minutes);
        EXPECT_EQ(gainWaste.storage.getWastedItems().size(), step.listed) << gainWaste.minute;
        // The total keeps both uses at 80 each even when the list is empty, so the item must stay
        // in the map after it has left the list.
        EXPECT_EQ(gainWaste.storage.getWasteMetrics().totalValue, 160u) << gainWaste.minute;
    }
}

TEST(GainWasteStorage, NamesComeFromTheObjectInformation)
{
    TGainWaste gainWaste;
    QSignalSpy asked(&gainWaste.storage, &TGainWasteStorage::requestGetObjectInfo);
    QSignalSpy wastedChanged(&gainWaste.storage, &TGainWasteStorage::wastedItemsChanged);
    gainWaste.loot(BEAST_PELT, 3, QStringLiteral("Beast Pelt"));
    gainWaste.waste(BEAST_PELT, 1);
    gainWaste.waste(GUILD_CHARTER);
    // The looted pelt told the storage its name; the charter is asked for, once.
    EXPECT_EQ(gainWaste.storage.getWastedItemMap().at(BEAST_PELT).m_name, QStringLiteral("Beast Pelt"));
    // One request for two supplies: the pelt needed none, since its name was already known.
    ASSERT_EQ(asked.count(), 1);
    const auto identity = asked.at(0).at(0).value<marok::appearances::TObjectAppearanceInstanceTypeID>();
    EXPECT_EQ(identity.typeId, GUILD_CHARTER);

    // Forgets the signals from adding the supplies, so the counts below belong to the name alone.
    wastedChanged.clear();
    // The name is stored under the identity taken from the request, so this also shows that the
    // request carries a key under which the answer is found.
    gainWaste.pInfos->setName(identity, QStringLiteral("Guild Charter"));
    gainWaste.storage.onObjectInfosChanged();
    EXPECT_EQ(gainWaste.storage.getWastedItemMap().at(GUILD_CHARTER).m_name, QStringLiteral("Guild Charter"));
    EXPECT_EQ(wastedChanged.count(), 1);
    // Nothing has been renamed since the last call, so no second signal may follow.
    gainWaste.storage.onObjectInfosChanged();
    EXPECT_EQ(wastedChanged.count(), 1);
}

TEST(GainWasteStorage, TheGraphSmoothesEveryMinuteOfTheLastHour)
{
    TGainWaste gainWaste;
    gainWaste.loot(BEAST_PELT, 30);
    // Passed by reference and used both ways: the call reads the previous maximum and may replace
    // it, so the same variable goes through all three calls.
    double maximum = 0.0;
    std::vector<double> points = gainWaste.storage.calculateGraphValues(gainWaste.storage.getLootedItemMap(), maximum);
    ASSERT_EQ(points.size(), 60u);
    EXPECT_DOUBLE_EQ(points[59], 2250.0);
    EXPECT_DOUBLE_EQ(points[58], 0.0);
    // The old maximum of 0 is below the largest point, so a new one is set with room above it:
    // 2250 x 1.2 = 2700.
    EXPECT_DOUBLE_EQ(maximum, 2700.0);

    gainWaste.passMinutes(1);
    points = gainWaste.storage.calculateGraphValues(gainWaste.storage.getLootedItemMap(), maximum);
    // The graph reads the counts after the minute has turned and so shows 2100 already, while the
    // published metrics still say 2250 after one minute.
    EXPECT_DOUBLE_EQ(points[59], 2100.0);
    EXPECT_DOUBLE_EQ(points[58], 2250.0);
    // Within 1.4 times the largest point the maximum stays.
    EXPECT_DOUBLE_EQ(maximum, 2700.0);
    EXPECT_TRUE(gainWaste.storage.calculateGraphValues({}, maximum) == std::vector<double>(60, 0.0));
    // Without items the maximum falls to 1, not 0, although every point is 0.
    EXPECT_DOUBLE_EQ(maximum, 1.0);
}

TEST(GainWasteStorage, TheResetsEmptyTheirMapOnly)
{
    TGainWaste gainWaste;
    gainWaste.loot(BEAST_PELT, 30);
    gainWaste.waste(GUILD_CHARTER);
    gainWaste.storage.resetLootedItems();
    EXPECT_TRUE(gainWaste.storage.getLootedItems().empty());
    // The looted total is 0 directly after the reset, with no frame in between, and the supply's
    // 80 is untouched.
    EXPECT_EQ(gainWaste.storage.getLootMetrics().totalValue, 0u);
    EXPECT_EQ(gainWaste.storage.getWasteMetrics().totalValue, 80u);
    gainWaste.storage.resetWastedItems();
    EXPECT_TRUE(gainWaste.storage.getWastedItems().empty());
}

TEST(GainWasteStorage, TheSectionLoadsFlagsAsFalseAndClampsTheTargets)
{
    TGainWaste gainWaste;
    // A new storage has all four flags on. This matters for the load below, where a flag missing
    // from the section turns off and doesn't keep its value.
    const QJsonObject constructed = gainWaste.storage.toJson();
    EXPECT_EQ(constructed,
              QJsonDocument::fromJson(R"({"gainGaugeVisible": true, "gainGraphVisible": true,
        "wasteGaugeVisible": true, "wasteGraphVisible": true, "gainGaugeTarget": 0, "wasteGaugeTarget": 0})")
                  .object());
    // The number 1 isn't a boolean and loads as false. The targets are held between 0 and
    // 2147483647, so -5 becomes 0 and 3e9 becomes the upper limit.
    gainWaste.storage.fromJson(QJsonDocument::fromJson(R"({"gainGraphVisible": true, "wasteGaugeVisible": 1,
                                    "gainGaugeTarget": -5, "wasteGaugeTarget": 3e9})")
                                   .object());
    EXPECT_EQ(gainWaste.storage.toJson(),
              QJsonDocument::fromJson(R"({"gainGaugeVisible": false,
        "gainGraphVisible": true, "wasteGaugeVisible": false, "wasteGraphVisible": false, "gainGaugeTarget": 0,
        "wasteGaugeTarget": 2147483647})")
                  .object());

    QSignalSpy changed(&gainWaste.storage, &TGainWasteStorage::configurationChangedFromUserInput);
    gainWaste.storage.setGainGaugeTarget(500.0);
    gainWaste.storage.setGainGaugeTarget(500.0);
    // The load has already turned this flag off, so of the three calls just the first target of
    // 500 counts as a change.
    gainWaste.storage.setWasteGraphVisible(false);
    EXPECT_EQ(changed.count(), 1);
}

}  // namespace gainwastestorage_test
