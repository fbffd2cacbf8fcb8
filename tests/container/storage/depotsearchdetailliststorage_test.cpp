// The depot-search details: filled from the server's bytes through the translator and the
// container handler, replaced, cleared, and the packed optional tier.
#include "containerroad.h"
#include "storageobjects.h"

#include "appearances/upgradeableobjectappearanceinstance.h"
#include "container/depotsearchdetailliststorage.h"
#include "protocol/servercodec/wirebytes.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace marok::test::container;
using marok::container::TDepotSearchDetailListStorage;
using marok::container::TObjectCountStorage;
using marok::test::TWireBytes;

// Written as one byte at the front of the packet body, so the value has to stay below 256.
constexpr unsigned DEPOT_SEARCH_DETAIL_LIST = 153;

// Gives 0xFF when the cast fails, which covers a null pointer as well as any other kind of
// instance. An object decoded as the wrong kind therefore fails the tier checks below instead of
// passing as tier 0.
quint8 tierOf(const TObjectPtr& pObject)
{
    const auto* pUpgradeable = dynamic_cast<const marok::appearances::TUpgradeableObjectAppearanceInstance*>(
        pObject.get());
    return pUpgradeable ? pUpgradeable->getTier() : 0xFF;
}

TEST(DepotSearchDetailList, IsFilledFromTheServersBytes)
{
    TContainerRoad road;
    QSignalSpy changed(road.pDetails.get(), &TDepotSearchDetailListStorage::detailListChanged);
    TWireBytes bytes;
    // The searched type is followed by a tier byte only because KIT_UPGRADEABLE carries one; a
    // type without tiers would have nothing here.
    bytes.u8(DEPOT_SEARCH_DETAIL_LIST).u16(KIT_UPGRADEABLE).u8(2);
    // The depot part is the total, the number of objects that follow, then each object with its
    // own extra bytes. The total of 30 is independent of the one object sent.
    bytes.u32(30).u8(1).u16(KIT_UPGRADEABLE).u8(2);
    bytes.u32(40).u8(2).u16(KIT_UPGRADEABLE).u8(2).u16(KIT_UPGRADEABLE).u8(1);
    // The count entries carry no tier byte, even for the upgradeable type, so both keys come out
    // with tier 0. The 70000 does not fit 16 bits and shows that the amount is read as four bytes.
    bytes.u8(2).u16(KIT_UPGRADEABLE).u32(6).u16(KIT_PLAIN).u32(70000);
    ASSERT_TRUE(road.feed(bytes));

    const TDepotSearchDetailListStorage& details = *road.pDetails;
    EXPECT_EQ(details.getObjectTypeId(), KIT_UPGRADEABLE);
    // The stored tier is packed: 2 in the high byte and 1 in the low byte to mark it as present,
    // hence 0x0201.
    EXPECT_EQ(details.getTier(), 0x0201);
    EXPECT_EQ(details.getDepotCount(), 30u);
    ASSERT_EQ(details.getDepotObjects().size(), 1u);
    EXPECT_EQ(details.getDepotObjects()[0]->getAppearanceType().m_id, KIT_UPGRADEABLE);
    EXPECT_EQ(tierOf(details.getDepotObjects()[0]), 2);
    EXPECT_EQ(details.getInboxCount(), 40u);
    ASSERT_EQ(details.getInboxObjects().size(), 2u);
    EXPECT_EQ(tierOf(details.getInboxObjects()[1]), 1);
    const TObjectCountStorage::TObjectCounts expectedCounts{{{KIT_UPGRADEABLE, 0}, 6}, {{KIT_PLAIN, 0}, 70000}};
    EXPECT_EQ(details.getObjectCounts(), expectedCounts);
    EXPECT_EQ(details.getObjectCountStorage()->getObjectCounts(), expectedCounts);
    EXPECT_EQ(details.getObjectCountEntries(), 2);
    // The whole message replaces every field at once and signals a single time.
    EXPECT_EQ(changed.count(), 1);
}

TEST(DepotSearchDetailList, HandsOutCopiesAndClearsEveryField)
{
    TDepotSearchDetailListStorage details;
    QSignalSpy changed(&details, &TDepotSearchDetailListStorage::detailListChanged);
    // Fetched before any details are set, so that the pointer can be compared after the clear and
    // the spy watches the same object throughout.
    const auto pCounts = details.getObjectCountStorage();
    QSignalSpy countsChanged(pCounts.get(), &TObjectCountStorage::objectCountsChanged);
    details.setDetails(PLAIN, 0, {plainObject()}, 3, {plainObject(), plainObject()}, 4, {{{PLAIN, 0}, 9}});
    auto depotObjects = details.getDepotObjects();
    depotObjects.clear();
    EXPECT_EQ(details.getDepotObjects().size(), 1u);
    EXPECT_EQ(countsChanged.count(), 1);

    details.clear();
    EXPECT_EQ(details.getObjectTypeId(), 0);
    EXPECT_EQ(details.getTier(), 0);
    EXPECT_TRUE(details.getDepotObjects().empty());
    EXPECT_EQ(details.getDepotCount(), 0u);
    EXPECT_TRUE(details.getInboxObjects().empty());
    EXPECT_EQ(details.getInboxCount(), 0u);
    EXPECT_EQ(details.getObjectCountEntries(), 0);
    EXPECT_EQ(details.getObjectCountStorage(), pCounts) << "the count storage outlives a clear";
    // One signal came from setDetails and one from clear; the count storage signalled in step with
    // both.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(countsChanged.count(), 2);
}

TEST(DepotSearchDetailList, PacksTheOptionalTierIntoOneValue)
{
    using marok::container::packOptionalTier;
    using marok::container::unpackOptionalTier;
    // The value 255 is the largest tier a byte holds, and an absent tier must come back absent
    // rather than as 0.
    for (const std::optional<quint8> tier :
         {std::optional<quint8>(), std::optional<quint8>(0), std::optional<quint8>(3), std::optional<quint8>(255)}) {
        SCOPED_TRACE(tier ? int(*tier) : -1);
        EXPECT_EQ(unpackOptionalTier(packOptionalTier(tier)), tier);
    }
    // The low byte tells "no tier" (0) from "tier 0" (0x0001); the tier itself sits in the high
    // byte, so 3 becomes 0x0301.
    EXPECT_EQ(packOptionalTier(std::nullopt), 0);
    EXPECT_EQ(packOptionalTier(0), 0x0001);
    EXPECT_EQ(packOptionalTier(3), 0x0301);
}

}  // namespace
