// The loot tracker: which types count as tracked with and without premium time, automatic tracking
// by value, drops held back until the world's market prices are known, the coalesced signals and
// the notification, and the section's save and load.
#include "analyserkit.h"

#include "appearances/appearancesmanager.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "gameactions/interfaceactions.h"
#include "main/quickviewfixture.h"
#include "main/testwaits.h"
#include "shared/text/colorcodingtext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

namespace itemtrackingstorage_test {

using namespace marok::test::analysers;
using marok::cyclopedia::TDroppedLoot;
using marok::cyclopedia::TItemTrackingStorage;

// The drops' default time in milliseconds; the expiry tests count their 60000 ms from it.
constexpr qint64 KILL_TIME = 5000;

// Joins the kit's prices and premium time to a tracker and logs its output: the notification
// texts, and each tracked drop as type:count.
struct TTracker
{
    TTracker()
    {
        // The notification tests compare full English sentences, so the translation has to be in
        // place. EXPECT is used because GoogleTest's fatal assertions cannot stand in a
        // constructor.
        EXPECT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        // The tracker reads the same premium storage that kit.setPremium switches, so a test can
        // change it at any time after construction.
        storage.setPremiumTimeStorage(kit.pPremium);
        storage.setLootDropNotification([this](const QString& text) { notifications << text; });
        QObject::connect(&storage, &TItemTrackingStorage::itemDropTracked,
                         [this](const marok::cyclopedia::TTrackedItem& item, const TDroppedLoot& drop) {
                             tracked << QStringLiteral("%1:%2").arg(item.m_appearanceTypeId).arg(drop.m_count);
                         });
    }
    // One kill's drops: a type with a count (0 for a plain object) each.
    std::vector<TDroppedLoot> kill(const QString& monster, const std::vector<std::pair<quint16, quint8>>& loot,
                                   qint64 time = KILL_TIME)
    {
        // One id for all the drops of this call and a new one for the next, so two calls with the
        // same monster name are still two kills.
        const QUuid killId = QUuid::createUuid();
        std::vector<TDroppedLoot> drops;
        for (const auto& [type, count] : loot)
            drops.emplace_back(1700000000u, monster, killId, kitObject(type, count), time, nullptr);
        return drops;
    }
    // Turns premium time on along with the threshold, so the tests of automatic tracking run under
    // the larger entry limit.
    void autoTrackFrom(quint32 threshold)
    {
        kit.setPremium(true);
        storage.setAutoTrackThreshold(threshold);
    }

    // Declared before storage, whose initializer reads kit.pPrices.
    TKitPrices kit;
    TItemTrackingStorage storage{kitFactory(), kit.pPrices, nullptr};
    QStringList notifications;
    QStringList tracked;
};

// Object types of the kit, ascending.
std::vector<quint16> kitObjectTypes(std::size_t count)
{
    std::vector<quint16> types;
    // The callback returns true to go on and false to stop, so the walk ends as soon as enough
    // types are collected. A kit with fewer object types gives a shorter list, which the caller
    // has to check.
    marok::test::appearances::sharedKitAppearances()->forEachAppearanceType(
        [&types, count](const marok::appearances::TAppearanceType& type) {
            if (type.m_category == marok::appearances::APPEARANCE_CATEGORY_OBJECTS && type.m_id != 0)
                types.push_back(type.m_id);
            return types.size() < count;
        });
    return types;
}

// Builds a section in the form the storage saves, with all three fields an entry needs; the
// timestamp and count are the same for each.
QJsonObject sectionTracking(const std::vector<quint16>& types)
{
    QJsonArray tracked;
    for (quint16 type : types)
        tracked.append(QJsonObject{{"objectType", type}, {"recordStartTimestamp", 1700000000}, {"dropCount", 3}});
    return {{"trackedItems", tracked}};
}

TEST(ItemTrackingStorage, PremiumTimeDecidesHowManyEntriesCount)
{
    // One more than the 50 entries premium time allows.
    const std::vector<quint16> types = kitObjectTypes(51);
    // Fatal, because the indexes up to 50 are used below.
    ASSERT_EQ(types.size(), 51u);
    TTracker tracker;
    // Six entries are loaded without premium time. All are kept, but only the first five count:
    // index 4 is tracked, index 5 is not, and no further entry can be added.
    tracker.storage.fromJson(sectionTracking({types.begin(), types.begin() + 6}));
    ASSERT_EQ(tracker.storage.getTrackedItems().size(), 6u);
    EXPECT_TRUE(tracker.storage.isItemTracked(types[4]));
    EXPECT_FALSE(tracker.storage.isItemTracked(types[5]));
    EXPECT_FALSE(tracker.storage.addTrackedItem(types[6], false, true));

    // Premium time brings the sixth entry to life without another load.
    tracker.kit.setPremium(true);
    EXPECT_TRUE(tracker.storage.isItemTracked(types[5]));
    // 44 more entries on top of the 6 loaded fill the limit of 50, so the next type is refused, as
    // are a type already listed and an unknown one.
    for (std::size_t i = 6; i < 50; ++i)
        EXPECT_TRUE(tracker.storage.addTrackedItem(types[i], false, true)) << i;
    EXPECT_FALSE(tracker.storage.addTrackedItem(types[50], false, true));
    EXPECT_FALSE(tracker.storage.addTrackedItem(types[0], false, true));
    EXPECT_FALSE(tracker.storage.addTrackedItem(9999, false, true));
}

TEST(ItemTrackingStorage, ADropOfATrackedTypeIsCountedListedAndToldOnce)
{
    TTracker tracker;
    ASSERT_TRUE(tracker.storage.addTrackedItem(BEAST_PELT, false, false));
    QSignalSpy listChanged(&tracker.storage, &TItemTrackingStorage::recentLootDropAddedOrRemoved);
    QSignalSpy actions(&tracker.storage, &TItemTrackingStorage::publishGameAction);

    // The pebble is not tracked and leaves no trace. The two pelt drops stay separate entries in
    // the recent list.
    tracker.storage.processLootDrops(
        tracker.kill(QStringLiteral("Grey Rat"), {{BEAST_PELT, 5}, {PEBBLE, 0}, {BEAST_PELT, 2}}));
    tracker.storage.processLootDrops(tracker.kill(QStringLiteral("Grey Rat"), {{BEAST_PELT, 1}}));

    EXPECT_EQ(tracker.tracked, (QStringList{"140:5", "140:2", "140:1"}));
    // Sums the objects and not the drops, 5 + 2 + 1 = 8, while the recent list holds three
    // entries.
    EXPECT_EQ(tracker.storage.getTrackedItems().front().m_dropCount, 8u);
    EXPECT_EQ(tracker.storage.getRecentLootDrops().size(), 3u);
    const auto newestFirst = tracker.storage.getRecentDrops(BEAST_PELT);
    ASSERT_EQ(newestFirst.size(), 3u);
    // The newest drop, the single pelt of the second kill, comes first.
    EXPECT_EQ(newestFirst[0].m_count, 1u);
    // One notification per kill, sent at once. It names an object once per drop and gives no
    // counts, hence the pelt twice.
    ASSERT_EQ(tracker.notifications.size(), 2);
    EXPECT_EQ(tracker.notifications[0], QStringLiteral("Tracked loot: Beast Pelt, Beast Pelt dropped by Grey Rat."));
    // Both kills within the timer's interval: each signal once.
    EXPECT_EQ(listChanged.count(), 0);
    // Nothing is emitted until the event loop runs the timer; wait spins it until the action
    // arrives.
    ASSERT_TRUE(actions.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(listChanged.count(), 1);
    ASSERT_EQ(actions.count(), 1);
    const auto pAction = actions.at(0).at(0).value<std::shared_ptr<marok::gameactions::IGameAction>>();
    // The cast gives null for any other action, so the fatal check has to come before getKind is
    // called.
    const auto* pScreenshot = dynamic_cast<const marok::gameactions::TGameActionTakeAutomaticScreenshot*>(
        pAction.get());
    ASSERT_NE(pScreenshot, nullptr);
    EXPECT_EQ(pScreenshot->getKind(), 52u);
}

TEST(ItemTrackingStorage, ColouredNamesAndTheMonsterNameCannotOpenMarkup)
{
    TTracker tracker;
    tracker.storage.addTrackedItem(BEAST_PELT, false, false);
    tracker.storage.addTrackedItem(CRYSTAL_COIN, false, false);
    // Replaces the callback set by the fixture and does not add a second one, so the drop is
    // reported once.
    tracker.storage.setLootDropNotification([&tracker](const QString& text) { tracker.notifications << text; });
    tracker.storage.processLootDrops(
        tracker.kill(QStringLiteral("<b>{#ff0000|Rat}"), {{BEAST_PELT, 5}, {CRYSTAL_COIN, 2}}));
    ASSERT_EQ(tracker.notifications.size(), 1);
    // Escaping comes first and the colour codings are replaced afterwards, so a font tag in the
    // result could only stem from a coding that was taken for real.
    const QString rich = marok::shared::replaceColorCodingsWithHtmlTags(tracker.notifications[0].toHtmlEscaped());
    // Without the colour option no name is coloured, and the monster's braces stay text.
    EXPECT_EQ(rich.count(QStringLiteral("<font")), 0) << rich.toStdString();
    EXPECT_TRUE(rich.contains(QStringLiteral("Sun Crystal, Beast Pelt dropped by &lt;b&gt;{"))) << rich.toStdString();
}

TEST(ItemTrackingStorage, AutomaticTrackingTakesValuableTypesButNotGoldOrPlatinum)
{
    TTracker tracker;
    // With an empty price list the market counts as known and the drops are processed at once;
    // without it they would wait.
    tracker.kit.pPrices->setMarketPrices({});
    tracker.autoTrackFrom(1);
    // Gold at 1 and platinum at 100 both reach the threshold of 1 and are still left out. The
    // pebble is worth 0 and stays below it, so only the crystal coin, at 10000, is added.
    tracker.storage.processLootDrops(tracker.kill(
        QStringLiteral("Grey Rat"), {{GOLD_COIN, 50}, {PLATINUM_COIN, 2}, {CRYSTAL_COIN, 1}, {PEBBLE, 0}}));
    ASSERT_EQ(tracker.storage.getTrackedItems().size(), 1u);
    EXPECT_EQ(tracker.storage.getTrackedItems().front().m_appearanceTypeId, CRYSTAL_COIN);
    EXPECT_TRUE(tracker.storage.getTrackedItems().front().m_automatic);
    EXPECT_EQ(tracker.tracked, QStringList{"104:1"});
    // Automatic entries are never saved.
    EXPECT_TRUE(tracker.storage.toJson().value("trackedItems").toArray().isEmpty());

    // The entry goes with its last recent drop.
    tracker.storage.update(KILL_TIME + 60000);
    // A drop exactly 60000 ms old is still recent; one millisecond later it goes and takes the
    // automatic entry with it.
    EXPECT_EQ(tracker.storage.getTrackedItems().size(), 1u);
    tracker.storage.update(KILL_TIME + 60001);
    EXPECT_TRUE(tracker.storage.getTrackedItems().empty());
    EXPECT_TRUE(tracker.storage.getRecentLootDrops().empty());
}

// An expired drop changes the recent lists; the entries change only when an automatic one goes
// with it, so that views rebuild their rows only then.
TEST(ItemTrackingStorage, AnExpiredDropChangesTheEntriesOnlyWhenAnAutomaticEntryGoes)
{
    // Both rounds run the same steps on a fresh tracker, so any difference in the results comes
    // from the automatic flag.
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic entry" : "manual entry");
        TTracker tracker;
        tracker.kit.setPremium(true);
        ASSERT_TRUE(tracker.storage.addTrackedItem(BEAST_PELT, automatic, false));
        tracker.storage.processLootDrops(tracker.kill(QStringLiteral("Grey Rat"), {{BEAST_PELT, 5}}));
        // Calls the timer's handler directly to send out what the new entry and the drop left
        // pending, so that the spies below see the expiry alone.
        tracker.storage.onUpdateSignalTimerExpired();
        QSignalSpy listChanged(&tracker.storage, &TItemTrackingStorage::recentLootDropAddedOrRemoved);
        QSignalSpy entriesChanged(&tracker.storage, &TItemTrackingStorage::configurationChangedFromUserInput);

        tracker.storage.update(KILL_TIME + 60001);
        // Delivers the signals of the expiry without waiting for the timer.
        tracker.storage.onUpdateSignalTimerExpired();

        EXPECT_TRUE(tracker.storage.getRecentLootDrops().empty());
        EXPECT_EQ(listChanged.count(), 1);
        EXPECT_EQ(entriesChanged.count(), automatic ? 1 : 0);
        EXPECT_EQ(tracker.storage.getTrackedItems().size(), automatic ? 0u : 1u);
    }
}

TEST(ItemTrackingStorage, WithoutMarketPricesDropsWaitAndAreThenProcessedKillByKill)
{
    TTracker tracker;
    // The threshold is inclusive: the pelt's NPC price of 10 is enough to be tracked.
    tracker.autoTrackFrom(10);
    QSignalSpy requests(tracker.kit.pPrices.get(), &marok::cyclopedia::TItemPriceStorage::requestMarketStatistics);
    tracker.storage.processLootDrops(tracker.kill(QStringLiteral("Grey Rat"), {{BEAST_PELT, 1}}));
    tracker.storage.processLootDrops(tracker.kill(QStringLiteral("Wolf"), {{BEAST_PELT, 2}, {PEBBLE, 0}}));
    // Two kills arrive without prices but the statistics are requested once. All three drops wait,
    // the pebble too, since its value is not known yet.
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(tracker.storage.getPendingLootDrops().size(), 3u);
    EXPECT_TRUE(tracker.tracked.isEmpty());

    // The arrival of the prices processes the waiting drops within this call, in their old order.
    // The pebble's 9 stays below the threshold of 10.
    tracker.kit.pPrices->setMarketPrices({{PEBBLE, 9}});
    EXPECT_TRUE(tracker.storage.getPendingLootDrops().empty());
    EXPECT_EQ(tracker.tracked, (QStringList{"140:1", "140:2"}));
    // The drops are still told kill by kill after the wait, each under its own monster's name.
    EXPECT_EQ(tracker.notifications.size(), 2);
    EXPECT_TRUE(tracker.notifications[1].endsWith(QStringLiteral("by Wolf.")))
        << tracker.notifications[1].toStdString();
}

TEST(ItemTrackingStorage, TheSectionKeepsManualEntriesWithTheirCounts)
{
    TTracker tracker;
    // Two entries survive, in their order. The first 140 wins over its duplicate, 149 lacks its
    // timestamp, 9999 is an unknown type and "131" is a string and no object. A drop count of 0 is
    // valid.
    tracker.storage.fromJson(QJsonDocument::fromJson(R"({"trackedItems": [
        {"objectType": 140, "recordStartTimestamp": 1700000000, "dropCount": 12},
        {"objectType": 140, "recordStartTimestamp": 1, "dropCount": 1},
        {"objectType": 149, "dropCount": 1},
        {"objectType": 9999, "recordStartTimestamp": 1, "dropCount": 1},
        "131",
        {"objectType": 131, "recordStartTimestamp": 1700000001, "dropCount": 0}],
        "autoTrackAboveValue": 5000})")
                                 .object());
    EXPECT_EQ(tracker.storage.toJson(),
              QJsonDocument::fromJson(R"({"trackedItems": [
        {"objectType": 140, "recordStartTimestamp": 1700000000, "dropCount": 12},
        {"objectType": 131, "recordStartTimestamp": 1700000001, "dropCount": 0}],
        "autoTrackAboveValue": 5000})")
                  .object());
    QSignalSpy changed(&tracker.storage, &TItemTrackingStorage::configurationChangedFromUserInput);
    EXPECT_TRUE(tracker.storage.removeTrackedItem(BEAST_PELT));
    // The entry is already gone, so the call returns false and emits nothing; setting the
    // threshold to the 5000 it already has is silent too.
    EXPECT_FALSE(tracker.storage.removeTrackedItem(BEAST_PELT));
    tracker.storage.setAutoTrackThreshold(5000);
    EXPECT_EQ(changed.count(), 1);
    // A load replaces everything: a threshold that is no number becomes 0, and the missing list
    // removes the entry of type 131 that was left.
    tracker.storage.fromJson(QJsonObject{{"autoTrackAboveValue", "x"}});
    EXPECT_EQ(tracker.storage.getAutoTrackThreshold(), 0u);
    EXPECT_TRUE(tracker.storage.getTrackedItems().empty());
}

}  // namespace itemtrackingstorage_test
