// A kill's drops from the server's message to the loot tracker's list of the last minute.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "kitappearances.h"
#include "main/fakeclock.h"
#include "main/quickviewfixture.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>

#include <vector>

namespace {

using marok::cyclopedia::TDroppedLoot;
using marok::cyclopedia::TItemTrackingStorage;
namespace pb = marok::protobuf::protocol;

// Kit object ids: a pebble (one of a kind) and copper pieces (stacks).
constexpr quint16 PEBBLE = 100;
constexpr quint16 COPPER_PIECE = 102;

// The factory and the handler are both built from this one shared set of appearances, so the
// object ids mean the same to both.
std::shared_ptr<marok::appearances::TAppearancesManager> kitAppearances()
{
    return marok::test::appearances::sharedKitAppearances();
}

// Joins a real storage to the handler, so a kill passes through the same steps as a server message
// after parsing. GoogleTest constructs a new fixture for each test, and no drop or tracked type
// carries over. The factory, the clock and the storage are declared before the handler because its
// initialiser uses them.
class RecentLootDrops : public ::testing::Test
{
protected:
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<marok::appearances::TAppearanceInstanceFactory>(kitAppearances());
    std::shared_ptr<TItemTrackingStorage> m_pStorage = std::make_shared<TItemTrackingStorage>(m_pFactory, nullptr,
                                                                                              nullptr);
    // Starts at 5,000 ms, from which the expected expiry of 65,000 ms follows.
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(5000);
    marok::cyclopedia::TCyclopediaProtocolMessageHandler m_handler{
        m_pFactory, m_pClock, m_pStorage, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr,    nullptr,  nullptr,    nullptr, nullptr, nullptr, nullptr, kitAppearances()};

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a test never goes on with
        // an unprepared storage.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        // Only drops of tracked types are listed.
        ASSERT_TRUE(m_pStorage->addTrackedItem(PEBBLE, false, false));
        ASSERT_TRUE(m_pStorage->addTrackedItem(COPPER_PIECE, false, false));
    }

    // The storage announces its changes together once its short timer runs out; the tests let it
    // run out at once.
    void handleKill(const pb::GameserverMessageKillTracking& message)
    {
        m_handler.handleKillTrackingMessage(message);
        m_pStorage->onUpdateSignalTimerExpired();
    }
    // Passes the time straight to the storage; the fake clock is left alone, as it matters here
    // for the moment of a kill and not for the expiry.
    void updateAt(qint64 now)
    {
        m_pStorage->update(now);
        m_pStorage->onUpdateSignalTimerExpired();
    }

    // Builds the server's message for one kill. A negative count in `loot` leaves out the stack
    // extension, as for an object that does not stack, while zero or more writes it. {PEBBLE, -1}
    // is therefore a pebble without any count, which the storage lists as one.
    pb::GameserverMessageKillTracking kill(const std::string& monster, const std::vector<std::pair<quint32, int>>& loot)
    {
        pb::GameserverMessageKillTracking message;
        message.mutable_name_and_outfit()->set_name(monster);
        // The creature's outfit is given as an object, which saves the kit from needing a creature
        // look.
        message.mutable_name_and_outfit()->mutable_outfit()->set_object_type_id(PEBBLE);
        for (const auto& [typeId, count] : loot) {
            pb::AppearanceInstance* pObject = message.add_loot();
            pObject->set_type_id(typeId);
            if (count >= 0)
                pObject->MutableExtension(pb::CumulativeObject::cumulative_object)->set_count(quint32(count));
        }
        return message;
    }
};

TEST_F(RecentLootDrops, AKillsDropsAreListedWithItsNameKillAndTimes)
{
    QSignalSpy changes(m_pStorage.get(), &TItemTrackingStorage::recentLootDropAddedOrRemoved);
    const quint32 wallClock = quint32(m_pClock->currentDateTime().toSecsSinceEpoch());

    handleKill(kill("rat", {{COPPER_PIECE, 37}, {PEBBLE, -1}}));

    // Two drops of one kill are announced together, once.
    EXPECT_EQ(changes.count(), 1);
    const std::vector<TDroppedLoot>& drops = m_pStorage->getRecentLootDrops();
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ((std::vector<quint32>{drops[0].m_appearanceTypeId, drops[0].m_count, drops[1].m_appearanceTypeId,
                                    drops[1].m_count}),
              (std::vector<quint32>{COPPER_PIECE, 37, PEBBLE, 1}));
    // Both drops carry the id of their kill, and that id is a real one: two null ids would compare
    // equal as well.
    EXPECT_EQ(drops[0].m_killId, drops[1].m_killId);
    EXPECT_FALSE(drops[0].m_killId.isNull());
    for (const TDroppedLoot& drop : drops) {
        EXPECT_EQ(drop.m_monsterName, QStringLiteral("rat"));
        // In milliseconds, 5,000 + 60,000, whereas the drop time below is in whole seconds of the
        // wall clock.
        EXPECT_EQ(drop.m_expiryTime, 65000);
        EXPECT_EQ(drop.m_dropTime, wallClock);
        ASSERT_NE(drop.m_pCreatureLook, nullptr);
        // Compares pointers: the drops of a kill share one creature look.
        EXPECT_EQ(drop.m_pCreatureLook, drops[0].m_pCreatureLook);
    }
}

TEST_F(RecentLootDrops, EachKillHasItsOwnIdAndAKillWithoutLootListsNothing)
{
    QSignalSpy changes(m_pStorage.get(), &TItemTrackingStorage::recentLootDropAddedOrRemoved);
    handleKill(kill("rat", {{PEBBLE, -1}}));
    handleKill(kill("wolf", {}));
    handleKill(kill("wolf", {{PEBBLE, -1}}));

    // Three kills but two changes, since the one without loot adds nothing to announce.
    EXPECT_EQ(changes.count(), 2);
    const std::vector<TDroppedLoot>& drops = m_pStorage->getRecentLootDrops();
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_NE(drops[0].m_killId, drops[1].m_killId);
    EXPECT_EQ(drops[1].m_monsterName, QStringLiteral("wolf"));
}

TEST_F(RecentLootDrops, ADropIsListedUpToItsExpiryAndGoneAtTheNextLaterUpdate)
{
    // One update and what must hold after it. `expectedChanges` counts from the start of the
    // steps, so it stays the same over a step that removes nothing.
    struct TStep
    {
        qint64 now;
        std::size_t expectedListed;
        int expectedChanges;
    };
    // A kill at 5,000 ms and one at 20,000 ms.
    const TStep steps[] = {{6000, 2, 0}, {65000, 2, 0}, {65001, 1, 1}, {80000, 1, 1}, {80001, 0, 2}, {90000, 0, 2}};
    // The first drop expires at 65,000 and the second at 80,000. Each is still listed at exactly
    // that time and gone one millisecond later, so the steps sit on both sides of each limit.
    handleKill(kill("rat", {{PEBBLE, -1}}));
    m_pClock->setMilliseconds(20000);
    handleKill(kill("wolf", {{COPPER_PIECE, 3}}));
    // Created after both kills, so it counts removals and not the two additions.
    QSignalSpy changes(m_pStorage.get(), &TItemTrackingStorage::recentLootDropAddedOrRemoved);
    for (const TStep& step : steps) {
        updateAt(step.now);
        EXPECT_EQ(m_pStorage->getRecentLootDrops().size(), step.expectedListed) << step.now;
        EXPECT_EQ(changes.count(), step.expectedChanges) << step.now;
    }
}

}  // namespace
