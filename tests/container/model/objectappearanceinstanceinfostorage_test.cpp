// Names and carried counts per object type, announced once per pass of the event loop.
#include "container/objectappearanceinstanceinfostorage.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using marok::appearances::TObjectAppearanceInstanceTypeID;
using marok::container::TObjectAppearanceInstanceInfoStorage;

// The defaults describe a plain object of tier 0, so most tests need only the type. The liquid
// type is not set here and is assigned by the one test that needs it.
TObjectAppearanceInstanceTypeID identity(
    quint16 typeId, TObjectAppearanceInstanceTypeID::EKind kind = TObjectAppearanceInstanceTypeID::Plain,
    qint32 count = 0, quint8 tier = 0)
{
    TObjectAppearanceInstanceTypeID id;
    id.typeId = typeId;
    id.kind = kind;
    id.count = count;
    id.tier = tier;
    return id;
}

// The storage announces its changes from the event loop, so a test has to run it before counting
// signals. The second call picks up whatever the first one left posted.
void runEventLoopPass()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

TEST(ObjectInfoStorage, ChangesInOnePassGiveOneSignal)
{
    TObjectAppearanceInstanceInfoStorage storage;
    QSignalSpy changed(&storage, &TObjectAppearanceInstanceInfoStorage::objectInfosChanged);
    // The count takes ten different values, each a real change, yet no signal may arrive before
    // the event loop runs. Afterwards there is one, and the last value, 10, is the one kept.
    for (int count = 1; count <= 10; ++count)
        storage.setInventoryCount(identity(3031), count);
    EXPECT_EQ(changed.count(), 0);
    runEventLoopPass();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(storage.getInventoryCount(identity(3031)), 10);
}

TEST(ObjectInfoStorage, UnchangedValuesStaySilent)
{
    TObjectAppearanceInstanceInfoStorage storage;
    storage.setName(identity(3031), QStringLiteral("gold coin"));
    storage.setInventoryCount(identity(3031), 4);
    storage.setValue(identity(3031), 9);
    // The signal for the setup has to go out before the spy exists, or it would be counted as a
    // result of the repeated calls below.
    runEventLoopPass();
    QSignalSpy changed(&storage, &TObjectAppearanceInstanceInfoStorage::objectInfosChanged);
    storage.setName(identity(3031), QStringLiteral("gold coin"));
    storage.setInventoryCount(identity(3031), 4);
    storage.setValue(identity(3031), 9);
    runEventLoopPass();
    EXPECT_EQ(changed.count(), 0);
}

TEST(ObjectInfoStorage, ResetKeepsNamedEntriesAndDropsCountOnlyOnes)
{
    TObjectAppearanceInstanceInfoStorage storage;
    // Three kinds of entry are set up: type 1 has a name and a count, type 2 only a count, type 3
    // a value and a count. A reset must keep what is known besides the count.
    storage.setName(identity(1), QStringLiteral("named"));
    storage.setInventoryCount(identity(1), 5);
    storage.setInventoryCount(identity(2), 6);
    storage.setValue(identity(3), 7);
    storage.setInventoryCount(identity(3), 8);
    runEventLoopPass();
    QSignalSpy changed(&storage, &TObjectAppearanceInstanceInfoStorage::objectInfosChanged);

    // The reset itself is silent, although the counts 5, 6 and 8 all become 0.
    storage.resetInventoryCounts();
    runEventLoopPass();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(storage.getInventoryCount(identity(1)), 0);
    EXPECT_EQ(storage.getName(identity(1)), QStringLiteral("named"));
    EXPECT_EQ(storage.getInventoryCount(identity(2)), 0);
    EXPECT_EQ(storage.getValue(identity(3)), 7);

    // The count-only entry is gone: setting the count 0 again creates it without a change.
    storage.setInventoryCount(identity(2), 0);
    runEventLoopPass();
    EXPECT_EQ(changed.count(), 0);
}

TEST(ObjectInfoStorage, IdentitiesDifferingInKindOrCountShareAnEntry)
{
    TObjectAppearanceInstanceInfoStorage storage;
    // The tier is part of the key, while the kind and the count are not. Cumulative with count 5
    // and Upgradeable with count 7 meet in one entry because both have tier 2; tier 1 finds
    // nothing and reads 0.
    storage.setInventoryCount(identity(3031, TObjectAppearanceInstanceTypeID::Cumulative, 5, 2), 12);
    EXPECT_EQ(storage.getInventoryCount(identity(3031, TObjectAppearanceInstanceTypeID::Upgradeable, 7, 2)), 12);
    EXPECT_EQ(storage.getInventoryCount(identity(3031, TObjectAppearanceInstanceTypeID::Plain, 0, 1)), 0);

    // For liquids the liquid type separates entries, so the same type with liquid 2 has no name
    // yet and answers an empty one.
    auto liquid = identity(2874, TObjectAppearanceInstanceTypeID::Liquid);
    liquid.liquidType = 1;
    storage.setName(liquid, QStringLiteral("vial of water"));
    auto otherLiquid = liquid;
    otherLiquid.liquidType = 2;
    EXPECT_EQ(storage.getName(liquid), QStringLiteral("vial of water"));
    EXPECT_EQ(storage.getName(otherLiquid), QString());
}

TEST(ObjectInfoStorage, CountsAboveSixteenBitsStayPositive)
{
    TObjectAppearanceInstanceInfoStorage storage;
    // 40000 is above 32767 and would turn into -25536 if it were held in a signed 16-bit field.
    storage.setInventoryCount(identity(3031), 40000);
    EXPECT_EQ(storage.getInventoryCount(identity(3031)), 40000);
}

}  // namespace
