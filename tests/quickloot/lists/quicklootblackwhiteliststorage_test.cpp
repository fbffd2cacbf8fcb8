// The quick-loot black and white lists: their section "lootBlackWhitelist", the size limit and
// the announcements of the player's changes.
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "quickloot/quicklootstorage.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

namespace quicklootblackwhiteliststorage_test {

using marok::quickloot::TQuickLootBlackWhitelistStorage;

TQuickLootBlackWhitelistStorage::TObjectTypeIds idsOf(std::initializer_list<quint16> ids)
{
    return TQuickLootBlackWhitelistStorage::TObjectTypeIds(ids);
}

// Consecutive numbers from first on; numbersFrom(1000, 600) gives 1000 to 1599.
QJsonArray numbersFrom(int first, int count)
{
    QJsonArray array;
    for (int index = 0; index < count; ++index)
        array.append(first + index);
    return array;
}

// The first load chooses the whitelist and fills both lists, so that the cases after it have
// something to keep or to clear.
TEST(QuickLootBlackWhitelistSection, ReadsTheListsAfterClearingBoth)
{
    TQuickLootBlackWhitelistStorage storage;
    QSignalSpy changes(&storage, &TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput);
    storage.fromJson(
        QJsonObject{{"listType", "whitelist"}, {"whitelistTypes", QJsonArray{7}}, {"blacklistTypes", QJsonArray{9}}});
    ASSERT_EQ(storage.getListType(), TQuickLootBlackWhitelistStorage::LOOT_LIST_WHITELIST);

    // The selected list is the one that the list type points to, so an expected set depends on the
    // type as well as on the loaded ids.
    struct TCase
    {
        const char* name;
        QJsonObject section;
        int listType;
        TQuickLootBlackWhitelistStorage::TObjectTypeIds selected;
    };
    // Both cases load into the same storage, so their order matters. The first keeps the whitelist
    // type from the load above and selects an empty list, although 3 went to the blacklist. In the
    // second, "WhiteList" does not match exactly, the string "4" is skipped and 5.0 counts as the
    // whole number 5.
    for (const TCase& testCase : {
             TCase{"no list type keeps the type and clears both lists", QJsonObject{{"blacklistTypes", QJsonArray{3}}},
                   TQuickLootBlackWhitelistStorage::LOOT_LIST_WHITELIST, idsOf({})},
             TCase{"another case reads as the blacklist",
                   QJsonObject{{"listType", "WhiteList"}, {"blacklistTypes", QJsonArray{3, "4", 5.0}}},
                   TQuickLootBlackWhitelistStorage::LOOT_LIST_BLACKLIST, idsOf({3, 5})},
         }) {
        SCOPED_TRACE(testCase.name);
        storage.fromJson(testCase.section);
        EXPECT_EQ(storage.getListType(), testCase.listType);
        EXPECT_EQ(storage.getSelectedList(), testCase.selected);
    }
    // The whitelist is not selected any more, so it is checked through the saved form.
    EXPECT_FALSE(storage.toJson().value("whitelistTypes").toArray().contains(7)) << "a list never carries over";
    EXPECT_EQ(changes.count(), 0) << "loading is not the player's change";

    storage.fromJson(QJsonObject{{"listType", "blacklist"}, {"blacklistTypes", numbersFrom(1000, 600)}});
    // Of 1000 to 1599 the first 500 in the array's order are kept, which makes 1499 the last one
    // listed.
    EXPECT_EQ(storage.getSelectedList().size(), 500u);
    EXPECT_TRUE(storage.containsObjectType(1499));
    EXPECT_FALSE(storage.containsObjectType(1500));
}

// An id is added to, removed from and looked up in the selected list alone. Hence 140 seems gone
// after the switch to the whitelist, while it stays in the blacklist and is saved with it.
TEST(QuickLootBlackWhitelistSection, SwitchingTheListKeepsTheOtherAndBothAreSaved)
{
    TQuickLootBlackWhitelistStorage storage;
    QSignalSpy changes(&storage, &TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput);
    EXPECT_TRUE(storage.addObjectType(140));
    EXPECT_FALSE(storage.addObjectType(140)) << "listed already";
    storage.setListType(TQuickLootBlackWhitelistStorage::LOOT_LIST_WHITELIST);
    EXPECT_FALSE(storage.containsObjectType(140));
    EXPECT_TRUE(storage.addObjectType(130));
    storage.removeObjectType(999);
    // The refused second 140 is silent as well, which leaves the count at three.
    EXPECT_EQ(changes.count(), 3) << "two additions and the switch; removing an unlisted id is silent";

    const QJsonObject saved = storage.toJson();
    EXPECT_EQ(saved.value("listType").toString(), QStringLiteral("whitelist"));
    EXPECT_EQ(saved.value("blacklistTypes").toArray(), QJsonArray{140});
    EXPECT_EQ(saved.value("whitelistTypes").toArray(), QJsonArray{130});
    EXPECT_EQ(storage.getKey(), QStringLiteral("lootBlackWhitelist"));

    TQuickLootBlackWhitelistStorage reloaded;
    reloaded.fromJson(saved);
    EXPECT_TRUE(reloaded.containsObjectType(130));
    // Switching back after the reload shows that the list not selected at saving time came back
    // too.
    reloaded.setListType(TQuickLootBlackWhitelistStorage::LOOT_LIST_BLACKLIST);
    EXPECT_TRUE(reloaded.containsObjectType(140));
}

// Loading exactly 500 ids is accepted in full and fills the list. A refused addition leaves the
// list as it was and is not announced; removing 1 brings it to 499, so the same id 2000 then fits.
TEST(QuickLootBlackWhitelistSection, TheFiveHundredFirstIdIsRefused)
{
    TQuickLootBlackWhitelistStorage storage;
    storage.fromJson(QJsonObject{{"blacklistTypes", numbersFrom(1, 500)}});
    // Created after the load, so that only the attempted addition is counted.
    QSignalSpy changes(&storage, &TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput);
    EXPECT_FALSE(storage.addObjectType(2000));
    EXPECT_EQ(changes.count(), 0);
    storage.removeObjectType(1);
    EXPECT_TRUE(storage.addObjectType(2000));
}

// The two setters differ: the containers are compared with the stored map first, while the
// fallback is announced on each call. It starts as true, so both calls here set the value it
// already has, and still two signals arrive.
TEST(QuickLootStorage, EqualContainersStaySilentAndTheFallbackIsAlwaysAnnounced)
{
    marok::quickloot::TQuickLootStorage storage;
    QSignalSpy containers(&storage, &marok::quickloot::TQuickLootStorage::lootContainersUpdated);
    QSignalSpy fallback(&storage, &marok::quickloot::TQuickLootStorage::useMainBackpackAsFallbackChanged);
    EXPECT_TRUE(storage.useMainBackpackAsFallback());
    storage.setLootContainers({{30, 112}});
    storage.setLootContainers({{30, 112}});
    storage.setUseMainBackpackAsFallback(true);
    storage.setUseMainBackpackAsFallback(true);
    EXPECT_EQ(containers.count(), 1);
    EXPECT_EQ(fallback.count(), 2);
}

}  // namespace quicklootblackwhiteliststorage_test
