// The open containers by id: every operation with the signals it gives, the free id and the
// paging queries that fall back to 0 for a container that is not open.
#include "storageobjects.h"

#include "container/container.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace marok::test::container;
using marok::container::TContainer;
using marok::container::TContainerID;
using marok::container::TContainerStorage;

// The defaults give a paginated container whose three objects are also its total, with room for
// 20. The number of objects and the total are passed separately, so a page in the middle of a
// larger container can be built too.
std::shared_ptr<TContainer> makeContainer(TContainerID containerId, int objectsOnPage = 3, qint32 capacity = 20,
                                          qint32 total = 3, qint32 firstIndex = 0)
{
    TContainer::TFlags flags;
    flags.isPaginated = true;
    std::vector<TObjectPtr> objects;
    for (int i = 0; i < objectsOnPage; ++i)
        objects.push_back(plainObject());
    return std::make_shared<TContainer>(containerId, plainObject(), QStringLiteral("bag"), capacity, flags, total,
                                        firstIndex, std::move(objects));
}

// Every signal of the storage as one line, in the order emitted.
std::vector<std::string> recordSignals(TContainerStorage& storage, const std::function<void()>& action)
{
    // Both signals write into one list, which keeps their order relative to each other. An update
    // that reports a new container gets the suffix new.
    std::vector<std::string> lines;
    QObject::connect(&storage, &TContainerStorage::containerUpdated, [&lines](TContainerID id, bool isNew) {
        lines.push_back("updated " + std::to_string(id) + (isNew ? " new" : ""));
    });
    QObject::connect(&storage, &TContainerStorage::containerRemoved,
                     [&lines](TContainerID id) { lines.push_back("removed " + std::to_string(id)); });
    action();
    // The lambdas refer to the local list, so they must be disconnected before it is returned; a
    // later signal would otherwise write to a list that no longer exists. The null arguments drop
    // every connection made from the storage's signals, not just these two.
    QObject::disconnect(&storage, nullptr, nullptr, nullptr);
    return lines;
}

struct TOperationCase
{
    const char* name;
    // These containers are added before the recording starts, so their own update signals are not
    // part of the expected lines.
    std::vector<TContainerID> open;
    std::function<void(TContainerStorage&)> act;
    std::vector<std::string> signalLines;
    // May be left empty when the signals say everything; the test then skips the call.
    std::function<void(const TContainerStorage&)> check;
};
MAROK_PRINT_CASE_AS(TOperationCase, testCase.name)

class ContainerStorageOperations : public ::testing::TestWithParam<TOperationCase>
{
};

TEST_P(ContainerStorageOperations, ChangeTheContainersAndSignal)
{
    // Each row starts from a storage of its own, so the rows do not depend on each other or on
    // their order.
    TContainerStorage storage;
    for (const TContainerID containerId : GetParam().open)
        storage.addContainer(makeContainer(containerId));
    const auto lines = recordSignals(storage, [&] { GetParam().act(storage); });
    EXPECT_EQ(lines, GetParam().signalLines);
    if (GetParam().check)
        GetParam().check(storage);
}

// These two live at namespace scope because the action and the check of a row are separate lambdas
// without captures and must name the same object. They are created during static initialisation,
// so plainObject has to work before main runs.
const TObjectPtr MOVED_UP = plainObject();
const TObjectPtr REPLACEMENT = plainObject();

// Adding always reports a new container, even when the id was open and the old one is replaced.
// Calls that find nothing to act on, such as a null container or an id that is not open, stay
// silent. Removing all goes by ascending id, not by the order of adding: 5, 1, 3 leave as 1, 3, 5.
INSTANTIATE_TEST_SUITE_P(
    Operations, ContainerStorageOperations,
    ::testing::Values(
        TOperationCase{"AddingOpensANewWindow",
                       {},
                       [](TContainerStorage& s) { s.addContainer(makeContainer(3)); },
                       {"updated 3 new"},
                       [](const TContainerStorage& s) { EXPECT_NE(s.getContainer(3), nullptr); }},
        TOperationCase{"ReplacingAnOpenContainerStillReportsItAsNew",
                       {3},
                       [](TContainerStorage& s) { s.addContainer(makeContainer(3, 1)); },
                       {"updated 3 new"},
                       [](const TContainerStorage& s) { EXPECT_EQ(s.getContainer(3)->getNumberOfObjectsOnPage(), 1); }},
        TOperationCase{"AddingNothingIsIgnored", {}, [](TContainerStorage& s) { s.addContainer(nullptr); }, {}, {}},
        TOperationCase{"RemovingAnOpenContainer",
                       {3},
                       [](TContainerStorage& s) { s.removeContainer(3); },
                       {"removed 3"},
                       [](const TContainerStorage& s) { EXPECT_EQ(s.getContainer(3), nullptr); }},
        TOperationCase{"RemovingAContainerThatIsNotOpenEmitsNothing",
                       {3},
                       [](TContainerStorage& s) { s.removeContainer(4); },
                       {},
                       [](const TContainerStorage& s) { EXPECT_NE(s.getContainer(3), nullptr); }},
        TOperationCase{"RemovingAllGoesSmallestIdFirst",
                       {5, 1, 3},
                       [](TContainerStorage& s) { s.removeAllContainers(); },
                       {"removed 1", "removed 3", "removed 5"},
                       [](const TContainerStorage& s) { EXPECT_TRUE(s.getContainerIds().empty()); }},
        TOperationCase{"SetObjectReplacesASlot",
                       {2},
                       [](TContainerStorage& s) { s.setObject(2, 1, REPLACEMENT); },
                       {"updated 2"},
                       [](const TContainerStorage& s) { EXPECT_EQ(s.getContainer(2)->getObjectAt(1), REPLACEMENT); }},
        TOperationCase{"DeleteObjectMovesTheNextPageUp",
                       {2},
                       [](TContainerStorage& s) { s.deleteObject(2, 0, MOVED_UP); },
                       {"updated 2"},
                       [](const TContainerStorage& s) {
                           // Deleting slot 0 leaves two objects, and the one passed along is
                           // appended in slot 2, so the page is back at three. The total still
                           // drops from 3 to 2, since appending does not count an object.
                           EXPECT_EQ(s.getContainer(2)->getNumberOfObjectsOnPage(), 3);
                           EXPECT_EQ(s.getContainer(2)->getObjectAt(2), MOVED_UP);
                           EXPECT_EQ(s.getContainer(2)->getNumberOfObjects(), 2);
                       }},
        TOperationCase{"DeleteObjectWithoutFollowerShrinksThePage",
                       {2},
                       [](TContainerStorage& s) { s.deleteObject(2, 0, nullptr); },
                       {"updated 2"},
                       [](const TContainerStorage& s) { EXPECT_EQ(s.getContainer(2)->getNumberOfObjectsOnPage(), 2); }},
        TOperationCase{"InsertObjectPutsItOnThePage",
                       {2},
                       [](TContainerStorage& s) { s.insertObject(2, 0, REPLACEMENT); },
                       {"updated 2"},
                       [](const TContainerStorage& s) {
                           // The new object takes slot 0 and is counted, which raises the total
                           // from 3 to 4.
                           EXPECT_EQ(s.getContainer(2)->getObjectAt(0), REPLACEMENT);
                           EXPECT_EQ(s.getContainer(2)->getNumberOfObjects(), 4);
                       }},
        TOperationCase{"InsertingNothingOnlyCountsOneMore",
                       {2},
                       [](TContainerStorage& s) { s.insertObject(2, 0, nullptr); },
                       {"updated 2"},
                       [](const TContainerStorage& s) {
                           // A null object is not put on the page, but the insertion is still
                           // counted, so the total moves from 3 to 4 while the page keeps its
                           // three objects.
                           EXPECT_EQ(s.getContainer(2)->getNumberOfObjectsOnPage(), 3);
                           EXPECT_EQ(s.getContainer(2)->getNumberOfObjects(), 4);
                       }},
        TOperationCase{"SlotChangesOfAContainerThatIsNotOpenEmitNothing",
                       {2},
                       [](TContainerStorage& s) {
                           // Container 7 is not open, so all four calls must return without a
                           // signal and without touching container 2, whose total stays 3.
                           s.setObject(7, 0, REPLACEMENT);
                           s.deleteObject(7, 0, MOVED_UP);
                           s.insertObject(7, 0, REPLACEMENT);
                           s.setContainerTutorialMarker(4, 7, 0);
                       },
                       {},
                       [](const TContainerStorage& s) { EXPECT_EQ(s.getContainer(2)->getNumberOfObjects(), 3); }},
        TOperationCase{"AMarkerForTheWholeContainerLandsOnSlotZero",
                       {2},
                       [](TContainerStorage& s) { s.setContainerTutorialMarker(9, 2, 255); },
                       {"updated 2"},
                       [](const TContainerStorage& s) {
                           // Slot 255 stands for the whole container. The marker is stored under
                           // slot 0 instead, so asking for slot 255 afterwards finds nothing.
                           EXPECT_EQ(s.getContainer(2)->getTutorialMarker(0), 9);
                           EXPECT_EQ(s.getContainer(2)->getTutorialMarker(255), 0);
                       }},
        TOperationCase{"AMarkerForASlot",
                       {2},
                       [](TContainerStorage& s) { s.setContainerTutorialMarker(9, 2, 4); },
                       {"updated 2"},
                       [](const TContainerStorage& s) { EXPECT_EQ(s.getContainer(2)->getTutorialMarker(4), 9); }},
        TOperationCase{"InventoryMarkersGoToTheInventoryAlone",
                       {2},
                       [](TContainerStorage& s) { s.setInventoryTutorialMarker(6, 5); },
                       {},
                       [](const TContainerStorage& s) { EXPECT_EQ(s.getInventory()->getTutorialMarker(5), 6u); }},
        TOperationCase{"RemovingAllMarkersUpdatesEveryContainer",
                       {4, 2},
                       [](TContainerStorage& s) {
                           // The inventory marker gives no signal here. The first update of
                           // container 2 comes from setting its marker, and the next two come from
                           // the removal, which goes by ascending id and also reports container 4,
                           // although it had no marker.
                           s.setInventoryTutorialMarker(6, 5);
                           s.setContainerTutorialMarker(9, 2, 1);
                           s.removeAllTutorialMarkers();
                       },
                       {"updated 2", "updated 2", "updated 4"},
                       [](const TContainerStorage& s) {
                           EXPECT_EQ(s.getInventory()->getTutorialMarker(5), 0u);
                           EXPECT_EQ(s.getContainer(2)->getTutorialMarker(1), 0);
                       }}),
    marok::test::TCaseNameMember());

TEST(ContainerStorageFreeId, IsTheSmallestIdNotInUseAndTheLastOneWhenAllAre)
{
    struct TCase
    {
        std::vector<TContainerID> open;
        quint8 expected;
    };
    std::vector<TContainerID> all;
    for (TContainerID id = 0; id <= TContainerStorage::MAX_CONTAINER_ID; ++id)
        all.push_back(id);
    // Only the highest id is left free here, so the answer 31 is a real free id in this row.
    std::vector<TContainerID> allButLast(all.begin(), all.end() - 1);
    // The search fills gaps from below: with 0, 1, 2 and 4 open the answer is 3, and with only 1
    // open it is 0. When every id is taken the answer is 31 as well, so the result alone does not
    // tell a caller that the storage is full.
    for (const TCase& testCase :
         {TCase{{}, 0}, TCase{{0, 1, 2, 4}, 3}, TCase{{1}, 0}, TCase{allButLast, 31}, TCase{all, 31}}) {
        TContainerStorage storage;
        for (const TContainerID containerId : testCase.open)
            storage.addContainer(makeContainer(containerId));
        SCOPED_TRACE(testCase.open.size());
        EXPECT_EQ(storage.getFreeContainerId(), testCase.expected);
    }
}

TEST(ContainerStoragePaging, ReadsTheContainerAndZeroWithoutOne)
{
    TContainerStorage storage;
    // This is the middle one of three pages: 50 objects, 20 per page, starting at index 20. The
    // next page starts at 40 and the previous at 0, and index 23 is slot 3.
    storage.addContainer(makeContainer(1, 20, 20, 50, 20));
    EXPECT_EQ(storage.getNextPageFirstIndex(1), 40);
    EXPECT_EQ(storage.getPreviousPageFirstIndex(1), 0);
    EXPECT_EQ(storage.getSlotOfIndex(1, 23), 3);
    // Container 2 is not open, so each query answers 0. That is also a valid index, as the
    // previous page of container 1 shows, so a caller cannot use it to detect a missing container.
    EXPECT_EQ(storage.getNextPageFirstIndex(2), 0);
    EXPECT_EQ(storage.getPreviousPageFirstIndex(2), 0);
    EXPECT_EQ(storage.getSlotOfIndex(2, 23), 0);
}

TEST(ContainerStorageSpecialContainers, KeepsBothFlagsApart)
{
    TContainerStorage storage;
    EXPECT_EQ(storage.isStashAvailable(), 0);
    EXPECT_EQ(storage.isSecondSpecialContainerAvailable(), 0);
    // The second flag is set while the first is still 0, so a value stored in the wrong place
    // would show at once in the check that follows.
    storage.setSecondSpecialContainerAvailable(1);
    EXPECT_EQ(storage.isStashAvailable(), 0);
    EXPECT_EQ(storage.isSecondSpecialContainerAvailable(), 1);
    storage.setStashAvailable(1);
    EXPECT_EQ(storage.isStashAvailable(), 1);
}

}  // namespace
