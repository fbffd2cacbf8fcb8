// The character information pages: which pages count as held, what clearing drops, and the
// page records built from the server's page messages.
#include "cyclopedia/characterinfostorage.h"

#include "protobuf/protocol/shared_creatures.pb.h"
#include "protobuf/protocol/shared_friends.pb.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace characterinfostorage_test {

using namespace marok::cyclopedia;
namespace protocol = marok::protobuf::protocol;

// These tests fill the character information storage page by page, from hand-built values or from
// protocol messages run through a page's fromMessage, and read back what it holds. This function
// is the achievement table handed to the storage as a function pointer, and it supplies names,
// descriptions and grades for achievements that are not secret. The storage tests then check which
// pages hasData reports before and after clearPage and clearData. The page tests leave the storage
// mostly aside and check how message fields land in the page records, including fields left unset
// and enum values outside the known range.
const std::vector<TStaticAchievementData>& staticAchievements()
{
    // The table is a function-local static, so the returned reference stays valid for as long as
    // the storages built on it.
    static const std::vector<TStaticAchievementData> table{{1, 1, "First Steps", "Walk a hundred fields."},
                                                           {2, 3, "Lamplighter", "Light every lamp of a street."}};
    return table;
}

// The current title and the only title in the list share id 2, so the page is consistent in
// itself. It goes through fromMessage, the same way a server page is built.
TCharacterTitlesInfoStorage titlesPage()
{
    protocol::CharacterInfoTitles message;
    message.set_current_title_id(2);
    protocol::CharacterTitle* pTitle = message.add_character_titles();
    pTitle->set_title_id(2);
    pTitle->set_name("Wanderer");
    pTitle->set_is_unlocked(true);
    return TCharacterTitlesInfoStorage::fromMessage(message);
}

// Three kinds of page are told apart here: one that is stored but never reported as held, one that
// clearPage leaves alone, and one that clearPage really empties.
TEST(CharacterInfoStorage, AccountInformationIsNeverHeldAndTitlesOutliveAPageClearButNotAFullOne)
{
    TCharacterInfoStorage storage(&staticAchievements);
    protocol::CharacterInfoAccountInfos account;
    account.set_is_premium(true);
    account.add_account_badges()->set_badge_name("Veteran");
    storage.setAccountInfos(TAccountInfosStorage::fromMessage(account));
    storage.setTitles(titlesPage());
    storage.setBaseInformation({"Ayla", "", "Knight", 20});
    // Only the last two of the four paging numbers are set by this, so {1, 1, 1, 1} becomes {1, 1,
    // 3, 9}.
    storage.setKillsPaging(3, 9);

    // The record itself is there, as the next checks show; hasData alone answers false, so a
    // caller must not take that answer to mean that getAccountInfos is empty.
    EXPECT_FALSE(storage.hasData(CharacterInfoPageAccountInformation)) << "asked for again every time";
    ASSERT_TRUE(storage.getAccountInfos());
    EXPECT_TRUE(storage.getAccountInfos()->isPremium);
    ASSERT_EQ(storage.getAccountInfos()->badges.size(), 1u);
    EXPECT_EQ(storage.getAccountInfos()->badges[0].name, "Veteran");
    // The message gave the badge nothing but a name, and both flags still read true.
    EXPECT_TRUE(storage.getAccountInfos()->badges[0].firstFlag && storage.getAccountInfos()->badges[0].secondFlag);
    EXPECT_TRUE(storage.hasData(CharacterInfoPageBaseInformation));

    // Clearing the titles page has no effect, while the same call for the base information drops
    // the page and leaves an empty name behind.
    storage.clearPage(CharacterInfoPageTitles);
    storage.clearPage(CharacterInfoPageBaseInformation);
    EXPECT_TRUE(storage.hasData(CharacterInfoPageTitles));
    EXPECT_FALSE(storage.hasData(CharacterInfoPageBaseInformation));
    EXPECT_EQ(storage.getBaseInformation().name, "");
    // Clearing single pages does not touch the kills paging; clearData below puts all four numbers
    // back to 1.
    EXPECT_EQ(storage.getPagingNumbers(), (std::array<int, 4>{1, 1, 3, 9}));

    storage.clearData();
    EXPECT_FALSE(storage.hasData(CharacterInfoPageTitles));
    EXPECT_FALSE(storage.getAccountInfos());
    EXPECT_EQ(storage.getPagingNumbers(), (std::array<int, 4>{1, 1, 1, 1}));
}

TEST(CharacterInfoStorage, AchievementsAreCompletedFromTheStaticTableUnlessSecret)
{
    TCharacterInfoStorage storage(&staticAchievements);
    // The reference is kept across clearData on purpose: the last check reads through it, so the
    // storage has to empty this object in place and not replace it.
    TAchievementStorage& achievements = *storage.getAchievements();
    // Id 2 is in the static table and not secret, so the texts and the grade 9 given here give way
    // to "Lamplighter", its description and grade 3.
    achievements.addAchievement({2, 100, false, "ignored", "ignored", 9});
    // Id 77 is not in the table, so name and description become the placeholder and the grade 0
    // becomes 1.
    achievements.addAchievement({77, 200, false, "", "", 0});
    // A secret achievement keeps the texts and the grade it came with, and the table is not needed
    // for it.
    achievements.addAchievement({78, 300, true, "Hidden Door", "Found it.", 2});
    achievements.setReceived(true);

    const auto& list = achievements.getAchievements();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(std::make_tuple(list[0].name, list[0].description, list[0].grade),
              std::make_tuple(QString("Lamplighter"), QString("Light every lamp of a street."), quint8(3)));
    EXPECT_EQ(std::make_tuple(list[1].name, list[1].description, list[1].grade),
              std::make_tuple(QString("dummy_unknown"), QString("dummy_unknown"), quint8(1)));
    EXPECT_EQ(std::make_tuple(list[2].name, list[2].description, list[2].grade),
              std::make_tuple(QString("Hidden Door"), QString("Found it."), quint8(2)));
    EXPECT_TRUE(achievements.hasAchievement(78));
    EXPECT_TRUE(storage.hasData(CharacterInfoPageAchievements));

    storage.clearData();
    EXPECT_FALSE(storage.hasData(CharacterInfoPageAchievements));
    EXPECT_TRUE(achievements.getAchievements().empty()) << "the same storage, emptied";
}

// The jobs are added as cook, then banker, and the list must come out in that order, each job
// turned into its text key.
TEST(CharacterInfoPages, StorePurchasesKeepTheirOrderAndNameTheHirelingJobs)
{
    protocol::CharacterInfoStorePurchases message;
    message.set_store_xp_boost_seconds(5400);
    message.set_hireling_count(2);
    message.add_hireling_jobs(protocol::COOK);
    message.add_hireling_jobs(protocol::BANKER);
    protocol::CharacterInfoHouseItemDetail* pItem = message.add_character_info_house_item_details();
    pItem->set_type_id(138);
    pItem->set_name("table");
    pItem->set_count(2);

    const TStorePurchasesStorage page = TStorePurchasesStorage::fromMessage(message);

    EXPECT_EQ(page.remainingStoreXpBoost, 5400);
    EXPECT_EQ(page.hirelingJobs, (QStringList{"charinfo_hireling_job_cook", "charinfo_hireling_job_banker"}));
    // Repeated fields that the message leaves out become empty lists, and a missing number becomes
    // 0.
    EXPECT_TRUE(page.storeBlessings.empty());
    EXPECT_TRUE(page.hirelingOutfits.empty());
    ASSERT_EQ(page.houseItems.size(), 1u);
    EXPECT_EQ(page.houseItems[0].appearanceTypeId, 138);
    EXPECT_EQ(page.preySlots, 0) << "absent reads 0";
}

TEST(CharacterInfoPages, UnknownValuesFromTheServer)
{
#ifndef NDEBUG
    // In a build with assertions the generated protobuf setters check enum values themselves, so
    // the body below is compiled only when NDEBUG is defined.
    GTEST_SKIP() << "the generated setters refuse the values before the pages can";
#else
    protocol::CharacterInfoStorePurchases purchases;
    purchases.add_hireling_jobs(static_cast<protocol::HIRELING_JOB>(7));
    // An unknown job keeps its place as an empty string, so the list still has one entry per job
    // in the message.
    EXPECT_EQ(TStorePurchasesStorage::fromMessage(purchases).hirelingJobs, QStringList{QString()});

    protocol::CharacterInfoOutfitsMountsSummonSkins outfits;
    protocol::AvailableOutfitData* pOutfit = outfits.add_outfits();
    pOutfit->set_type_id(128);
    pOutfit->set_source(static_cast<protocol::OUTFIT_SOURCE>(3));
    TCharacterInfoStorage storage;
    // An empty page is stored first so that there is a pointer to compare with after the failure.
    storage.setOutfitsMountsSummonSkins(TOutfitsMountsSummonSkinsStorage{});
    const auto pBefore = storage.getOutfitsMountsSummonSkins();
    try {
        // fromMessage throws while the argument is still being evaluated, so the setter is never
        // entered and the stored page cannot change.
        storage.setOutfitsMountsSummonSkins(TOutfitsMountsSummonSkinsStorage::fromMessage(outfits));
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
    EXPECT_EQ(storage.getOutfitsMountsSummonSkins(), pBefore) << "the previous page stays";
#endif
}

TEST(CharacterInfoPages, OutfitsTakeTheirAddonsAndColoursAndMountsNoAddons)
{
    protocol::CharacterInfoOutfitsMountsSummonSkins message;
    // The braced list works because add_outfits and add_mounts return the same pointer type; both
    // entries get identical values, addons 3 included.
    for (auto* pEntry : {message.add_outfits(), message.add_mounts()}) {
        pEntry->set_type_id(128);
        pEntry->set_source(protocol::STORE);
        pEntry->set_addons(3);
    }
    message.mutable_outfit_colors()->set_torso(44);

    const TOutfitsMountsSummonSkinsStorage page = TOutfitsMountsSummonSkinsStorage::fromMessage(message);

    ASSERT_EQ(page.outfits.size(), 1u);
    EXPECT_EQ(page.outfits[0].addons, 3);
    EXPECT_EQ(page.outfits[0].source, 2);
    // Torso is the second of the four colours, so setting it alone gives {0, 44, 0, 0}.
    EXPECT_EQ(page.outfitColors, (std::array<quint8, 4>{0, 44, 0, 0}));
    ASSERT_EQ(page.mounts.size(), 1u);
    // The mount entry was sent with addons 3 as well, but the page drops the value for mounts.
    EXPECT_EQ(page.mounts[0].addons, 0);
    EXPECT_EQ(page.mountColors, (std::array<quint8, 4>{}));
}

}  // namespace characterinfostorage_test
