// The paging arithmetic of one container window and the changes the server sends to it.
#include "appearances/appearancetype.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "container/container.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using marok::appearances::TAppearanceType;
using marok::appearances::TObjectAppearanceInstance;
using marok::container::TContainer;
using TObjectPtr = TContainer::TObjectPtr;

// The type is a function-local static, built once on the first call. The reference handed to each
// object therefore stays valid for the whole run, however long a test keeps its objects.
const TAppearanceType& sharedType()
{
    static const TAppearanceType TYPE = [] {
        TAppearanceType type;
        type.setFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL, {});
        return type;
    }();
    return TYPE;
}

// Each call gives a new object behind its own pointer, though all share one type. The tests rely
// on this: comparing pointers tells which object sits in which slot.
TObjectPtr makeObject()
{
    return std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
        sharedType(), marok::worldmap::TWorldMapCoordinate(), marok::appearances::TAnimationInfo{});
}

std::vector<TObjectPtr> makeObjects(int count)
{
    std::vector<TObjectPtr> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(makeObject());
    return objects;
}

// The total and the number of objects on the page are independent arguments, because a container
// knows how many objects exist overall but holds only those of one page. A call with total 100,
// first index 40 and 10 objects describes such a part.
TContainer makeContainer(qint32 capacity, bool paginated, qint32 total, qint32 firstIndex, int objectsOnPage,
                         const QString& name = QStringLiteral("bag"))
{
    TContainer::TFlags flags;
    flags.isPaginated = paginated;
    return TContainer(3, makeObject(), name, capacity, flags, total, firstIndex, makeObjects(objectsOnPage));
}

struct TPagingCase
{
    const char* label;
    qint32 capacity;
    bool paginated;
    qint32 total;
    qint32 firstIndex;
    qint32 pages;
    qint32 currentPage;
    bool first;
    bool last;
    // On the last page this is expected to stay at the current first index, so going on from there
    // leads nowhere new: with 45 objects in pages of 20, index 40 answers 40 again.
    qint32 nextFirstIndex;
    // The first page of a paginated container answers its own index 0. A container without
    // pagination is not reported as being on a first page, so the plain subtraction shows through:
    // 0 - 20 = -20.
    qint32 previousFirstIndex;
};

TEST(ContainerPaging, PagesAndNeighbourIndexes)
{
    // Page counts round up: 45 objects at 20 per page need 3 pages, while 40 need exactly 2. An
    // empty paginated container still has one page. The total 16777217 is 2^24 + 1, which a float
    // would round to 16777216, so the arithmetic must not pass through single precision. Capacity
    // 0 must give one page rather than a division by zero.
    const TPagingCase CASES[] = {
        {"empty paginated", 20, true, 0, 0, 1, 1, true, true, 0, 0},
        {"not paginated", 20, false, 5, 0, 0, 0, false, true, 0, -20},
        {"first of three", 20, true, 45, 0, 3, 1, true, false, 20, 0},
        {"middle of three", 20, true, 45, 20, 3, 2, false, false, 40, 0},
        {"last of three", 20, true, 45, 40, 3, 3, false, true, 40, 20},
        {"exactly two pages", 20, true, 40, 20, 2, 2, false, true, 20, 0},
        {"beyond single precision", 1, true, 16777217, 0, 16777217, 1, true, false, 1, 0},
        {"paginated with capacity 0", 0, true, 7, 0, 1, 1, true, true, 0, 0},
    };
    for (const auto& c : CASES) {
        const TContainer container = makeContainer(c.capacity, c.paginated, c.total, c.firstIndex, 0);
        EXPECT_EQ(container.getNumberOfPages(), c.pages) << c.label;
        EXPECT_EQ(container.getCurrentPage(), c.currentPage) << c.label;
        EXPECT_EQ(container.isFirstPage(), c.first) << c.label;
        EXPECT_EQ(container.isLastPage(), c.last) << c.label;
        EXPECT_EQ(container.getNextPageFirstIndex(), c.nextFirstIndex) << c.label;
        EXPECT_EQ(container.getPreviousPageFirstIndex(), c.previousFirstIndex) << c.label;
    }
}

TEST(ContainerPaging, AbsoluteIndexesMapOntoThePageHeld)
{
    // The page starts at absolute index 40 and holds 10 objects, so it covers 40 to 49. Index 45
    // is slot 5, and index 50 is slot 10, which lies just past the objects held and gives null.
    TContainer container = makeContainer(20, true, 100, 40, 10);
    // Plain auto takes a copy, so this list keeps the state before the removals and can be
    // compared with the page afterwards.
    const auto objects = container.getObjects();
    EXPECT_EQ(container.toPageIndex(45), 5);
    EXPECT_EQ(container.getObjectAt(45), objects[5]);
    EXPECT_EQ(container.getObjectAt(50), nullptr);

    // Index 70 belongs to another page. The objects held stay as they are, but the total still
    // falls from 100 to 99.
    container.removeObjectAt(70);
    EXPECT_EQ(container.getObjects(), objects);
    EXPECT_EQ(container.getNumberOfObjects(), 99);

    // Removing slot 5 moves the later objects up by one, so index 45 now finds what was in slot 6.
    container.removeObjectAt(45);
    EXPECT_EQ(container.getNumberOfObjectsOnPage(), 9);
    EXPECT_EQ(container.getObjectAt(45), objects[6]);
    EXPECT_EQ(container.getNumberOfObjects(), 98);
}

// With capacity 0 there is no page size to reduce an index by, so an index is its own slot: 2
// stays 2.
TEST(ContainerPaging, CapacityZeroLeavesIndexesUnchanged)
{
    const TContainer container = makeContainer(0, false, 3, 0, 3);
    EXPECT_EQ(container.toPageIndex(2), 2);
    EXPECT_NE(container.getObjectAt(2), nullptr);
}

TEST(ContainerChanges, InsertingIntoAFullPageDropsTheLastObject)
{
    // All eight slots are taken. Inserting at slot 2 pushes the old slots 2 to 6 one place on and
    // drops the old slot 7 from the page, while the total rises from 8 to 9 because the dropped
    // object still exists.
    TContainer container = makeContainer(8, true, 8, 0, 8);
    const auto before = container.getObjects();
    const TObjectPtr inserted = makeObject();
    container.insertObjectAt(2, inserted);
    const auto after = container.getObjects();
    // This one asserts, since the lines below index up to slot 7 and must not run on a shorter
    // list.
    ASSERT_EQ(after.size(), 8u);
    EXPECT_EQ(after[2], inserted);
    EXPECT_EQ(after[3], before[2]);
    EXPECT_EQ(after[7], before[6]);
    EXPECT_EQ(container.getNumberOfObjects(), 9);
}

TEST(ContainerChanges, PositionsPastThePageChangeOnlyTheTotal)
{
    // Three objects lie on a page with room for eight, so slots 5 and 6 are within the capacity
    // but past the objects held.
    TContainer container = makeContainer(8, true, 3, 0, 3);
    const auto before = container.getObjects();

    // Replacing never changes the total, and with no object in slot 5 there is nothing to replace
    // either.
    container.setObjectAt(5, makeObject());
    EXPECT_EQ(container.getObjects(), before);
    EXPECT_EQ(container.getNumberOfObjects(), 3);

    // The object cannot be placed without leaving a gap, so only the total moves, from 3 to 4. The
    // removal below takes it back to 3 in the same way.
    container.insertObjectAt(6, makeObject());
    EXPECT_EQ(container.getObjects(), before);
    EXPECT_EQ(container.getNumberOfObjects(), 4);

    container.removeObjectAt(6);
    EXPECT_EQ(container.getObjects(), before);
    EXPECT_EQ(container.getNumberOfObjects(), 3);

    // Negative indexes must leave the page untouched. Only the page is checked here, not the
    // total.
    container.insertObjectAt(-1, makeObject());
    container.setObjectAt(-1, makeObject());
    EXPECT_EQ(container.getObjects(), before);
}

TEST(ContainerChanges, ReplaceAndAppendKeepTheTotal)
{
    TContainer container = makeContainer(8, true, 3, 0, 3);
    const TObjectPtr replacement = makeObject();
    container.setObjectAt(1, replacement);
    EXPECT_EQ(container.getObjectAt(1), replacement);
    const TObjectPtr follower = makeObject();
    // Appending puts the object in slot 3 but leaves the total at 3, so a caller that adds a truly
    // new object has to use insertObjectAt to have it counted.
    container.appendObject(follower);
    EXPECT_EQ(container.getObjectAt(3), follower);
    EXPECT_EQ(container.getNumberOfObjects(), 3);
}

// A copy has its own object list and its own markers, yet the list holds shared pointers, so both
// containers still refer to the same objects, as the last check on slot 0 shows.
TEST(ContainerChanges, CopiesDoNotShareThePage)
{
    TContainer original = makeContainer(8, true, 3, 0, 3);
    // The marker comes first and the slot second: this puts marker 4 on slot 1.
    original.setTutorialMarker(4, 1);
    TContainer copy(original);
    copy.appendObject(makeObject());
    copy.removeAllTutorialMarkers();
    EXPECT_EQ(original.getNumberOfObjectsOnPage(), 3);
    EXPECT_EQ(original.getTutorialMarker(1), 4);
    EXPECT_EQ(copy.getObjectAt(0), original.getObjectAt(0));
}

TEST(ContainerCreation, NameCaptionAndServerFlags)
{
    struct TCase
    {
        QString name;
        QString caption;
        bool browseField;
    };
    // The caption raises the first letter of each word and leaves the other letters alone, so
    // capitals stay capitals. The browse field is recognised by its name without regard to case.
    const TCase CASES[] = {
        {QStringLiteral("browse field"), QStringLiteral("Browse Field"), true},
        {QStringLiteral("BROWSE FIELD"), QStringLiteral("BROWSE FIELD"), true},
        {QStringLiteral("brown backpack"), QStringLiteral("Brown Backpack"), false},
        {QString(), QString(), false},
    };
    for (const auto& c : CASES) {
        const TContainer container = makeContainer(20, false, 0, 0, 0, c.name);
        EXPECT_EQ(container.getName(), c.name);
        EXPECT_EQ(container.getCaption(), c.caption);
        EXPECT_EQ(container.isBrowseField(), c.browseField) << c.name.toStdString();
    }
}

// 65535 is the largest value of 16 bits, so a total that reaches it may stand for more objects
// than it says. One less is taken as exact.
TEST(ContainerCreation, TotalAtTheSixteenBitLimitMayHaveMorePages)
{
    EXPECT_FALSE(makeContainer(20, true, 65534, 0, 0).hasPossiblyMorePages());
    EXPECT_TRUE(makeContainer(20, true, 65535, 0, 0).hasPossiblyMorePages());
}

TEST(ContainerTutorialMarkers, StoredPerSlotAndClearedTogether)
{
    TContainer container = makeContainer(8, true, 3, 0, 3);
    EXPECT_EQ(container.getTutorialMarker(2), 0);
    container.setTutorialMarker(7, 2);
    // A second marker on the same slot replaces the first, so slot 2 ends with 9 and not 7. A slot
    // without a marker reads as 0.
    container.setTutorialMarker(9, 2);
    container.setTutorialMarker(5, 0);
    EXPECT_EQ(container.getTutorialMarker(2), 9);
    EXPECT_EQ(container.getTutorialMarker(0), 5);
    container.removeAllTutorialMarkers();
    EXPECT_EQ(container.getTutorialMarker(2), 0);
    EXPECT_EQ(container.getTutorialMarker(0), 0);
}

}  // namespace
