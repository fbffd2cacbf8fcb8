// The records with which the analysers remember items: tracked items, dropped loot and the
// gain-and-waste entries with their per-minute counts.
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "cyclopedia/droppedloot.h"
#include "cyclopedia/gainwasteitem.h"
#include "cyclopedia/trackeditem.h"

#include <gtest/gtest.h>

#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using marok::appearances::TAnimationInfo;
using marok::appearances::TAppearanceInstance;
using marok::appearances::TAppearanceType;
using marok::cyclopedia::TDroppedLoot;
using marok::cyclopedia::TGainWasteItem;
using marok::cyclopedia::TTrackedItem;

// Keeps one type per pair of id and flag in a static map, so the reference it returns stays valid
// for the rest of the run, however many types join later. The flag belongs to the key because a
// test may want the same id both ways.
const TAppearanceType& objectType(quint16 id, bool cumulative)
{
    static std::map<std::pair<quint16, bool>, std::unique_ptr<TAppearanceType>> types;
    auto& pType = types[{id, cumulative}];
    if (!pType) {
        pType = std::make_unique<TAppearanceType>();
        pType->m_id = id;
        pType->m_cumulative = cumulative;
        pType->setFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL, {});
    }
    return *pType;
}

// Makes a real stack: its type is cumulative and its size is a quint8, so the tests can go from 0
// to 255.
std::shared_ptr<TAppearanceInstance> stack(quint16 id, quint8 count)
{
    return std::make_shared<marok::appearances::TCumulativeObjectAppearanceInstance>(objectType(id, true), count,
                                                                                     TAnimationInfo{});
}

// The flag changes the type alone. With true, the result is still a pattern object and not a
// stack, although its type says it is cumulative.
std::shared_ptr<TAppearanceInstance> plainObject(quint16 id, bool cumulativeType = false)
{
    return std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
        objectType(id, cumulativeType), marok::worldmap::TWorldMapCoordinate(), TAnimationInfo{});
}

std::vector<quint32> countsOf(const TGainWasteItem& item)
{
    return {item.m_countsPerMinute.begin(), item.m_countsPerMinute.end()};
}

TEST(AnalyserItemRecords, BothRecordsCountStacksByTheirSizeAndOtherObjectsAsOne)
{
    struct TCase
    {
        const char* name;
        // A factory rather than an object, because each of the two records below gets an instance
        // of its own.
        std::function<std::shared_ptr<TAppearanceInstance>()> make;
        quint16 expectedTypeId;
        quint32 expectedCount;
    };
    // The count hangs on the class of the instance, not on the type's flag: 3032 is cumulative but
    // counts 1 as a pattern object. An empty stack counts 0 and isn't raised to 1.
    const TCase cases[] = {
        {"stack of 37", [] { return stack(3031, 37); }, 3031, 37},
        {"plain object", [] { return plainObject(3264); }, 3264, 1},
        {"empty stack", [] { return stack(3035, 0); }, 3035, 0},
        {"full stack", [] { return stack(3043, 255); }, 3043, 255},
        {"cumulative type, not a stack", [] { return plainObject(3032, true); }, 3032, 1},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const TDroppedLoot loot(1700000000, "rat", QUuid::createUuid(), testCase.make(), 0, nullptr);
        const TGainWasteItem item("gold coin", testCase.make());
        EXPECT_EQ(loot.m_appearanceTypeId, testCase.expectedTypeId);
        EXPECT_EQ(loot.m_count, testCase.expectedCount);
        EXPECT_EQ(item.m_appearanceTypeId, testCase.expectedTypeId);
        EXPECT_EQ(item.m_totalCount, testCase.expectedCount);
    }
}

TEST(AnalyserItemRecords, ADropKeepsItsKillItsCreatureAndItsTimesButNotTheObject)
{
    const QUuid kill = QUuid::createUuid();
    const auto pLook = plainObject(130);
    std::shared_ptr<TAppearanceInstance> pObject = stack(3031, 12);
    // Watches the stack without owning it, so the last check can tell whether the record let go of
    // it.
    const std::weak_ptr<TAppearanceInstance> object = pObject;

    // Moving hands over the sole owning pointer. A copy would leave one in this test, and the
    // object would outlive the constructor whatever the record did.
    const TDroppedLoot loot(1700000123, "dragon lord", kill, std::move(pObject), 5000, pLook);

    EXPECT_EQ(loot.m_killId, kill);
    EXPECT_EQ(loot.m_monsterName, QStringLiteral("dragon lord"));
    EXPECT_EQ(loot.m_pCreatureLook, pLook);
    // The kill time 5000 plus 60000 ms. The drop time comes from the first argument instead,
    // unchanged.
    EXPECT_EQ(loot.m_expiryTime, 65000);
    EXPECT_EQ(loot.m_dropTime, 1700000123u);
    EXPECT_TRUE(object.expired());
}

TEST(AnalyserItemRecords, ADropExpiresAMinuteAfterTheKillOnTheSessionClock)
{
    struct TCase
    {
        const char* name;
        qint64 killTime;
        qint64 expectedExpiry;
    };
    // The last case catches a cut to 32 bits: the low 32 bits of 2^40 are all zero, so the expiry
    // would come out as 60000.
    const TCase cases[] = {
        {"at 5,000 ms", 5000, 65000},
        {"at the start", 0, 60000},
        {"beyond 32 bits", qint64(1) << 40, (qint64(1) << 40) + 60000},
    };
    for (const TCase& testCase : cases) {
        const TDroppedLoot loot(0, "", QUuid(), plainObject(3264), testCase.killTime, nullptr);
        EXPECT_EQ(loot.m_expiryTime, testCase.expectedExpiry) << testCase.name;
    }
}

TEST(AnalyserItemRecords, AGainWasteItemCountsTheLastSixtyMinutes)
{
    struct TCase
    {
        const char* name;
        int zeroMinutesAppended;
        std::size_t expectedSize;
        quint32 expectedRecent;
    };
    // The count starts at index 15 of 16 entries, and 59 more fill the 75 places, with the newest
    // sixty at indices 15 to 74. One further push drops the oldest zero and moves the 12 to index
    // 14, just outside the sum; after 90 it has left the buffer.
    const TCase cases[] = {
        {"fresh", 0, 16, 12},
        {"after 1 minute", 1, 17, 12},
        {"after 59 minutes, full", 59, 75, 12},
        {"after 60 minutes", 60, 75, 0},
        {"after 90 minutes", 90, 75, 0},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TGainWasteItem item("", stack(3031, 12));
        for (int minute = 0; minute < testCase.zeroMinutesAppended; ++minute)
            item.m_countsPerMinute.push_back(0);
        EXPECT_EQ(item.m_countsPerMinute.size(), testCase.expectedSize);
        EXPECT_EQ(item.getRecentCount(), testCase.expectedRecent);
        EXPECT_EQ(item.m_totalCount, 12u);
    }
}

TEST(AnalyserItemRecords, AFreshGainWasteItemHoldsFifteenZerosThenItsCount)
{
    const TGainWasteItem item("", stack(3031, 12));
    std::vector<quint32> expected(15, 0);
    expected.push_back(12);
    EXPECT_EQ(countsOf(item), expected);
    // The 75 places are the 15 leading zeros plus the sixty minutes that the recent count covers.
    EXPECT_EQ(item.m_countsPerMinute.capacity(), 75u);
    EXPECT_EQ(item.m_unitValue, 0u);
}

TEST(AnalyserItemRecords, TheRecentCountAddsEveryMinuteAfterTheWindow)
{
    TGainWasteItem item("", stack(3031, 12));
    for (quint32 minute = 1; minute <= 3; ++minute)
        item.m_countsPerMinute.push_back(minute * 100);
    EXPECT_EQ(item.getRecentCount(), 12u + 100 + 200 + 300);
}

TEST(AnalyserItemRecords, TheRecentCountOfAWrappedBufferAddsItsNewestSixtyMinutes)
{
    // Minute m counts m: the buffer wraps at every length here, and the newest 60 are summed.
    for (quint32 minutes : {59u, 60u, 61u, 74u, 75u, 90u, 150u}) {
        SCOPED_TRACE(minutes);
        TGainWasteItem item("", stack(3031, 12));
        for (quint32 minute = 1; minute <= minutes; ++minute)
            item.m_countsPerMinute.push_back(minute);
        // The stack's own 12 takes one entry, so it still counts with 59 minutes behind it and
        // drops out with 60.
        quint32 expected = minutes < 60 ? 12u : 0u;
        // For 61 minutes the loop begins at 2, and 2 to 61 are sixty values with the sum 1890.
        for (quint32 minute = minutes > 59 ? minutes - 59 : 1; minute <= minutes; ++minute)
            expected += minute;
        EXPECT_EQ(item.getRecentCount(), expected);
    }
}

TEST(AnalyserItemRecords, AGainWasteItemKeepsItsNameLootedOrWasted)
{
    struct TCase
    {
        const char* name;
        QString itemName;
    };
    // An empty name is a legitimate value for a wasted item: the record keeps it and puts nothing
    // in its place.
    const TCase cases[] = {{"looted", "a gold coin"}, {"wasted", ""}};
    for (const TCase& testCase : cases) {
        const TGainWasteItem item(testCase.itemName, plainObject(3264));
        EXPECT_EQ(item.m_name, testCase.itemName) << testCase.name;
    }
}

TEST(AnalyserItemRecords, ATrackedItemTakesItsTypeAndStartsWithoutDrops)
{
    const auto pInstance = stack(3043, 1);
    const TTrackedItem item(pInstance, 1700000000);
    // A tracked item holds on to the very instance it was given, where a dropped-loot record keeps
    // just the type and count.
    EXPECT_EQ(item.m_pAppearanceInstance, pInstance);
    EXPECT_EQ(item.m_appearanceTypeId, 3043);
    EXPECT_EQ(item.m_trackedSince, 1700000000);
    EXPECT_EQ(item.m_dropCount, 0u);
    EXPECT_FALSE(item.m_automatic);
}

}  // namespace
