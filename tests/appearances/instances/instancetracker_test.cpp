// The instance tracker on the kit's types: the first instance of a type asks for exactly its
// sheets, once; releases count down, on any thread; generic storages animate once per frame.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstorage.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "appearances/appearanceinstancetracker.h"
#include "appearances/patternobjectappearanceinstance.h"

#include "assetkitfiles.h"
#include "kitinstances.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace instancetracker_test {

using namespace marok::appearances;
using marok::test::appearances::kitManager;

// The tests create and release instances through a factory and watch the counts its tracker keeps
// and the sheet requests it signals. Each tracker test builds its own factory, so counts start at
// zero and do not leak between tests. Expected sheets are read from the kit's manifest, not from
// the types under test. The storage test runs a manager frame by frame with given timestamps and
// counts the update signals.
constexpr TAppearanceType::ID GROUND = 101;
constexpr TAppearanceType::ID WHEEL = 121;  // animated, four phases of 150 ms from time 0

// The sheets of a kit type's sprites, from the manifest.
std::set<QString> manifestSheets(const char* category, TAppearanceType::ID id)
{
    const QJsonObject manifest = marok::test::assetkit::manifest();
    const QJsonObject sprites = manifest.value(QStringLiteral("sprites")).toObject();
    std::set<QString> sheets;
    const QJsonArray groups = manifest.value(QStringLiteral("appearances"))
                                  .toObject()
                                  .value(QStringLiteral("types"))
                                  .toObject()
                                  .value(QLatin1String(category))
                                  .toObject()
                                  .value(QString::number(id))
                                  .toObject()
                                  .value(QStringLiteral("frameGroups"))
                                  .toArray();
    // Sprites of different groups can lie on the same sheet, and the set keeps each sheet once. A
    // missing key anywhere in the lookup gives an empty result and no error.
    for (const QJsonValue& group : groups)
        for (const QJsonValue& spriteId : group.toObject().value(QStringLiteral("spriteIds")).toArray())
            sheets.insert(
                sprites.value(QString::number(spriteId.toInt())).toObject().value(QStringLiteral("sheet")).toString());
    return sheets;
}

// The empty deleter keeps the shared pointer from destroying a manager it does not own.
std::shared_ptr<TAppearancesManager> sharedKit()
{
    return std::shared_ptr<TAppearancesManager>(const_cast<TAppearancesManager*>(&kitManager()),
                                                [](TAppearancesManager*) {});
}

// Collecting into a set hides repeated requests, so the tests also compare the number of signals.
std::set<QString> requested(const QSignalSpy& spy)
{
    std::set<QString> sheets;
    for (const QList<QVariant>& arguments : spy)
        sheets.insert(arguments.first().toString());
    return sheets;
}

TEST(InstanceTrackerTest, TheFirstInstanceOfATypeAsksForItsSheetsOnce)
{
    TAppearanceInstanceFactory factory(sharedKit());
    const auto pTracker = factory.getAppearanceInstanceTracker();
    QSignalSpy requests(pTracker.get(), &TAppearanceInstanceTracker::loadSpritesheetWithID);
    const TAppearanceInstanceTracker::TTypeKey ground{APPEARANCE_CATEGORY_OBJECTS, GROUND};
    const std::set<QString> sheets = manifestSheets("object", GROUND);
    // Without this guard a wrong category or id would leave nothing to compare, and the loops over
    // the sheets would pass without checking anything.
    ASSERT_FALSE(sheets.empty());

    auto pFirst = factory.createObject(GROUND, {1, 1, 7}, {});
    EXPECT_EQ(requested(requests), sheets);
    EXPECT_EQ(requests.count(), int(sheets.size()));
    auto pSecond = factory.createObject(GROUND, {2, 1, 7}, {});
    EXPECT_EQ(requests.count(), int(sheets.size())) << "the second instance asks for nothing";
    EXPECT_EQ(pTracker->getInstanceCount(ground), 2);
    // Two instances exist, but a sheet's use count is 1: it counts the type once, not its
    // instances.
    for (const QString& sheet : sheets)
        EXPECT_EQ(pTracker->getSpritesheetUseCount(sheet), 1);

    pFirst.reset();
    EXPECT_EQ(pTracker->getInstanceCount(ground), 1);
    pSecond.reset();
    EXPECT_EQ(pTracker->getInstanceCount(ground), 0);
    for (const QString& sheet : sheets)
        EXPECT_EQ(pTracker->getSpritesheetUseCount(sheet), 0);
    // Releasing instances must not signal any request.
    EXPECT_EQ(requests.count(), int(sheets.size()));

    // Clears the recorded signals so that only the next call is counted. The type is passed twice
    // and has no instances left, yet each of its sheets is asked for exactly once.
    requests.clear();
    pTracker->requestSpritesheets({ground, ground});
    EXPECT_EQ(requested(requests), sheets);
    EXPECT_EQ(requests.count(), int(sheets.size()));
}

TEST(InstanceTrackerTest, ACountBelowZeroIsOnlyReported)
{
    TAppearanceInstanceFactory factory(sharedKit());
    const auto pTracker = factory.getAppearanceInstanceTracker();
    // Has to be set up before the call, since the warning comes from inside it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Tried to decrease instance count of .* below zero\\."));
    pTracker->decreaseInstanceCount({APPEARANCE_CATEGORY_OBJECTS, GROUND});
    EXPECT_EQ(pTracker->getInstanceCount({APPEARANCE_CATEGORY_OBJECTS, GROUND}), 0);
}

TEST(InstanceTrackerTest, InstancesReleasedOnAWorkerThreadKeepTheCountsRight)
{
    TAppearanceInstanceFactory factory(sharedKit());
    const auto pTracker = factory.getAppearanceInstanceTracker();
    std::vector<std::shared_ptr<TObjectAppearanceInstance>> instances;
    for (int index = 0; index < 500; ++index)
        instances.push_back(factory.createObject(GROUND, {index, 0, 7}, {}));
    std::vector<std::shared_ptr<TObjectAppearanceInstance>> secondHalf(instances.begin() + 250, instances.end());
    // The second half was copied, so both vectors own those instances until this cut. After it the
    // worker holds their last references and their release really happens on its thread.
    instances.resize(250);
    std::thread worker([moved = std::move(secondHalf)]() mutable { moved.clear(); });
    // Runs while the worker may still be clearing its 250, so both threads can lower the same
    // count at once. The join has to come before the counts are read.
    instances.clear();
    worker.join();
    EXPECT_EQ(pTracker->getInstanceCount({APPEARANCE_CATEGORY_OBJECTS, GROUND}), 0);
    for (const QString& sheet : manifestSheets("object", GROUND))
        EXPECT_EQ(pTracker->getSpritesheetUseCount(sheet), 0);
}

TEST(GenericStoragesTest, EachStorageReportsOncePerFrameAndGoneStoragesLeave)
{
    auto pFactory = std::make_shared<TAppearanceInstanceFactory>(sharedKit());
    TAppearanceInstanceGenericStoragesManager manager(pFactory);
    auto pWheels = manager.createStorage();
    auto pGround = manager.createStorage();
    for (int index = 0; index < 3; ++index)
        pWheels->add(pFactory->createObject(WHEEL, {index, 0, 7}, {}));
    pGround->add(pFactory->createObject(GROUND, {0, 0, 7}, {}));
    EXPECT_EQ(pWheels->getInstanceCount(), 3);
    QSignalSpy wheelUpdates(pWheels.get(), &TAppearanceInstanceGenericStorage::appearancesUpdated);
    QSignalSpy groundUpdates(pGround.get(), &TAppearanceInstanceGenericStorage::appearancesUpdated);

    // A phase lasts 150 ms, so at 160 all three wheels enter phase 1, and the storage still
    // signals once, not three times. The ground has no change to report.
    manager.updateAnimations(160);
    EXPECT_EQ(wheelUpdates.count(), 1);
    EXPECT_EQ(groundUpdates.count(), 0);
    // At 170 the wheels are still in phase 1, so there is nothing new to signal.
    manager.updateAnimations(170);
    EXPECT_EQ(wheelUpdates.count(), 1);
    pWheels->setAnimating(false);
    // Phase 2 would begin at 300, so the missing signal is due to the storage being switched off.
    manager.updateAnimations(320);
    EXPECT_EQ(wheelUpdates.count(), 1);

    EXPECT_EQ(manager.getStorageCount(), 2u);
    pWheels.reset();
    // The manager does not keep a storage alive, but still counts a released one until the next
    // update removes it.
    EXPECT_EQ(manager.getStorageCount(), 2u);
    manager.updateAnimations(480);
    EXPECT_EQ(manager.getStorageCount(), 1u);
    EXPECT_EQ(manager.getLastAnimationTimestamp(), 480);
}

}  // namespace instancetracker_test
