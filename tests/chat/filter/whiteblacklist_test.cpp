#include "chat/whiteblacklist.h"
#include "config/clientoptions.h"
#include "creatures/vipstorage.h"
#include "creatures/vipstoragesource.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <vector>

namespace marok::chat {
namespace {

using marok::config::TWhiteBlacklistOptions;

// A session as the filter sees it: only its VIP list.
class TVipSession : public marok::creatures::IVipStorageSource
{
public:
    // Hands out the same storage that addVip() fills, so names added later are visible to whoever
    // already holds the pointer.
    std::shared_ptr<marok::creatures::TVipStorage> getVipStorage() const override { return m_pVips; }

    void addVip(marok::creatures::TCharacterID id, const char* name)
    {
        marok::creatures::TVipData vip;
        vip.characterId = id;
        vip.name = QString::fromLatin1(name);
        m_pVips->setVipData(vip);
    }

private:
    std::shared_ptr<marok::creatures::TVipStorage> m_pVips = std::make_shared<marok::creatures::TVipStorage>();
};

// Keeps the order of the entries, so comparing the result checks the sorting and the spelling too.
// The permanent flag is left out and needs its own check.
std::vector<QString> names(const std::vector<TWhiteBlacklistEntry>& entries)
{
    std::vector<QString> result;
    for (const TWhiteBlacklistEntry& entry : entries)
        result.push_back(entry.name);
    return result;
}

// The options must stay declared before the filter: members are initialised in declaration order,
// and the filter's initialiser reads the pointer.
class WhiteBlacklist : public ::testing::Test
{
protected:
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    TWhiteBlacklist m_filter{m_pOptions};
};

TEST_F(WhiteBlacklist, KeepOneSortedEntryPerNameInItsLatestSpelling)
{
    m_filter.addToBlacklist(QStringLiteral("zed"), true);
    m_filter.addToBlacklist(QStringLiteral("Spammer"), true);
    m_filter.addToBlacklist(QStringLiteral("aLiCe"), true);
    m_filter.addToBlacklist(QStringLiteral("SPAMMER"), true);

    // The order ignores case: by plain character codes SPAMMER would come before aLiCe. The
    // parentheses around the braces keep the macro from splitting its arguments at the commas.
    EXPECT_EQ(names(m_filter.getBlacklist()), std::vector<QString>({"aLiCe", "SPAMMER", "zed"}));
    EXPECT_TRUE(m_filter.isBlacklisted(QStringLiteral("spammer")));
    EXPECT_TRUE(m_filter.isBlocked(QStringLiteral("Alice")));
    // No save is called here; adding a permanent name has already updated the options.
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions().blacklistedNames,
              std::vector<QString>({"aLiCe", "SPAMMER", "zed"}));
}

TEST_F(WhiteBlacklist, LetTheWhiteListWinOnlyWhileItIsEnabled)
{
    m_filter.addToBlacklist(QStringLiteral("Tom"), true);
    m_filter.addToWhitelist(QStringLiteral("TOM"), true);
    QSignalSpy filtered(&m_filter, &TWhiteBlacklist::messageFiltered);

    EXPECT_TRUE(m_filter.isWhitelisted(QStringLiteral("tom")));
    EXPECT_FALSE(m_filter.isBlocked(QStringLiteral("Tom")));
    // Neither the white list lookup nor a name that passes emits the signal.
    EXPECT_EQ(filtered.size(), 0);

    m_filter.setWhitelistEnabled(false);
    EXPECT_FALSE(m_filter.isWhitelisted(QStringLiteral("tom")));
    EXPECT_TRUE(m_filter.isBlocked(QStringLiteral("Tom")));
    // The one signal comes from the isBlocked() call that returned true.
    EXPECT_EQ(filtered.size(), 1);
}

TEST_F(WhiteBlacklist, BlockYellsUnlessWhiteListedOrAnAcceptedVip)
{
    const auto pSession = std::make_shared<TVipSession>();
    pSession->addVip(7, "Friend");
    m_filter.addToWhitelist(QStringLiteral("Buddy"), true);
    m_filter.setBlockAllYells(true);
    QSignalSpy filtered(&m_filter, &TWhiteBlacklist::messageFiltered);

    EXPECT_TRUE(m_filter.isYellBlocked(QStringLiteral("Stranger")));
    EXPECT_FALSE(m_filter.isYellBlocked(QStringLiteral("buddy")));
    EXPECT_TRUE(m_filter.isYellBlocked(QStringLiteral("Friend")));
    m_filter.setVipsWhitelisted(true);
    // The VIP option has no effect yet, because no session has supplied a VIP list.
    EXPECT_TRUE(m_filter.isYellBlocked(QStringLiteral("Friend")));
    m_filter.setGameSession(pSession);
    EXPECT_FALSE(m_filter.isYellBlocked(QStringLiteral("FRIEND")));
    m_filter.setVipsWhitelisted(false);
    EXPECT_TRUE(m_filter.isYellBlocked(QStringLiteral("Friend")));
    m_filter.setVipsWhitelisted(true);
    // Clearing the session takes the VIP exemption away even though the option is still on.
    m_filter.setGameSession(nullptr);
    EXPECT_TRUE(m_filter.isYellBlocked(QStringLiteral("Friend")));
    // One signal for each blocked yell: Stranger once and Friend four times. The two calls that
    // returned false add none.
    EXPECT_EQ(filtered.size(), 5);

    // Private messages have their own switch, so blocking all yells leaves them alone.
    EXPECT_FALSE(m_filter.isPrivateBlocked(QStringLiteral("Stranger")));
    m_filter.setBlockAllPrivateMessages(true);
    EXPECT_TRUE(m_filter.isPrivateBlocked(QStringLiteral("Stranger")));
    EXPECT_FALSE(m_filter.isPrivateBlocked(QStringLiteral("Buddy")));
}

TEST_F(WhiteBlacklist, ForgetNamesIgnoredFromTheChatAfterARestart)
{
    m_filter.addToBlacklist(QStringLiteral("Forever"), true);
    // With false the name is filtered from now on but kept out of the saved options, so it is gone
    // after the reload below.
    m_filter.addToBlacklist(QStringLiteral("ForNow"), false);
    m_filter.addToWhitelist(QStringLiteral("Friend"), true);
    m_filter.addToWhitelist(QStringLiteral("Acquaintance"), false);
    EXPECT_TRUE(m_filter.isBlacklisted(QStringLiteral("fornow")));

    // The restart: a new options store from the saved document, and a new filter over it.
    const auto pRestarted = std::make_shared<marok::config::TClientOptions>();
    pRestarted->fromJson(m_pOptions->toJson());
    TWhiteBlacklist restarted(pRestarted);
    restarted.loadFromClientOptions();

    EXPECT_EQ(names(restarted.getBlacklist()), std::vector<QString>{"Forever"});
    EXPECT_EQ(names(restarted.getWhitelist()), std::vector<QString>{"Friend"});
    // The options hold bare names without a flag, so whatever is loaded from them counts as
    // permanent.
    EXPECT_TRUE(restarted.getBlacklist().at(0).permanent);
    EXPECT_FALSE(restarted.isBlacklisted(QStringLiteral("ForNow")));
}

TEST_F(WhiteBlacklist, LoadSkipsEmptyNamesAndCollapsesDuplicates)
{
    // A and a are one name and the later spelling stays, which gives a, b. The white list gives y,
    // Z because sorting ignores case.
    m_pOptions->setWhiteBlacklistOptions(TWhiteBlacklistOptions{{"b", "", "A", "a"}, {"", "Z", "y"}});
    QSignalSpy optionsChanged(m_pOptions.get(), &marok::config::TClientOptions::whiteBlacklistOptionsChanged);
    m_filter.loadFromClientOptions();
    EXPECT_EQ(names(m_filter.getBlacklist()), std::vector<QString>({"a", "b"}));
    EXPECT_EQ(names(m_filter.getWhitelist()), std::vector<QString>({"y", "Z"}));
    // Loading must not write the tidied lists back, so the options report no change even though an
    // empty name and a duplicate were dropped.
    EXPECT_EQ(optionsChanged.size(), 0);
}

TEST_F(WhiteBlacklist, FilterNothingWhileSwitchedOff)
{
    m_filter.addToBlacklist(QStringLiteral("Tom"), true);
    m_filter.setBlockAllYells(true);
    m_filter.setBlockAllPrivateMessages(true);
    m_filter.setFilterEnabled(false);
    QSignalSpy filtered(&m_filter, &TWhiteBlacklist::messageFiltered);

    EXPECT_FALSE(m_filter.isBlocked(QStringLiteral("Tom")));
    EXPECT_FALSE(m_filter.isYellBlocked(QStringLiteral("Tom")));
    EXPECT_FALSE(m_filter.isPrivateBlocked(QStringLiteral("Tom")));
    EXPECT_EQ(filtered.size(), 0);
    // The main switch affects the blocking decisions, not membership. isWhitelisted() differs
    // here: it answers false while the white list is disabled.
    EXPECT_TRUE(m_filter.isBlacklisted(QStringLiteral("Tom")));
}

TEST_F(WhiteBlacklist, RemoveOnlyListedNamesAndSaveThen)
{
    m_filter.addToBlacklist(QStringLiteral("Tom"), true);
    // The stored names differ from the filter's now, so any save would show.
    const TWhiteBlacklistOptions other{{"Someone else"}, {}};
    m_pOptions->setWhiteBlacklistOptions(other);
    QSignalSpy optionsChanged(m_pOptions.get(), &marok::config::TClientOptions::whiteBlacklistOptionsChanged);

    m_filter.removeFromBlacklist(QStringLiteral("Nobody"));
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions(), other);
    EXPECT_EQ(optionsChanged.size(), 0);

    m_filter.removeFromBlacklist(QStringLiteral("tOM"));
    EXPECT_TRUE(m_filter.getBlacklist().empty());
    // The save writes the filter's own lists, now both empty, over the stored ones, so "Someone
    // else" disappears as well.
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions(), TWhiteBlacklistOptions{});
    EXPECT_EQ(optionsChanged.size(), 1);
}

TEST_F(WhiteBlacklist, ReplaceBothListsWithOneSave)
{
    QSignalSpy optionsChanged(m_pOptions.get(), &marok::config::TClientOptions::whiteBlacklistOptionsChanged);
    // A and a are the same name, and the later entry wins with its flag as well as its spelling.
    // If the false of the first were kept, a would be missing from the saved names below.
    m_filter.setLists({{"b", true}, {"A", false}, {"a", true}}, {{"x", true}});
    EXPECT_EQ(names(m_filter.getBlacklist()), std::vector<QString>({"a", "b"}));
    // Both lists must go out in one change, so listeners never see a new black list beside an old
    // white list.
    EXPECT_EQ(optionsChanged.size(), 1);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro
    // arguments at the commas inside the braces.
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions(), (TWhiteBlacklistOptions{{"a", "b"}, {"x"}}));
}

TEST_F(WhiteBlacklist, ExemptNpcGamemasterAndBarkModes)
{
    using M = EChatmessageMode;
    const std::vector<M> exempt{M::NPC_FROM_START_BLOCK,
                                M::NPC_FROM,
                                M::GAMEMASTER_BROADCAST,
                                M::GAMEMASTER_CHANNEL,
                                M::GAMEMASTER_PRIVATE_FROM,
                                M::BARK_LOW,
                                M::BARK_LOUD,
                                M::BARK_LOGGED};
    // Runs through every value below CHATMESSAGE_MODE_COUNT, so it also proves that the modes
    // outside the list are not exempt. A mode that becomes exempt has to be added to the list
    // above.
    for (int mode = 0; mode < CHATMESSAGE_MODE_COUNT; ++mode) {
        const auto m = static_cast<M>(mode);
        const bool expected = std::find(exempt.begin(), exempt.end(), m) != exempt.end();
        EXPECT_EQ(m_filter.isModeExempt(m), expected) << mode;
    }
}

// Uses its own suite name because GoogleTest does not allow TEST and TEST_F in the same suite.
TEST(WhiteBlacklistWithoutOptions, WorksInMemory)
{
    TWhiteBlacklist filter(nullptr);
    filter.addToBlacklist(QStringLiteral("Tom"), true);
    EXPECT_TRUE(filter.isBlocked(QStringLiteral("Tom")));
    // Loading without an options store empties the lists instead of keeping the names added in
    // memory.
    filter.loadFromClientOptions();
    EXPECT_TRUE(filter.getBlacklist().empty());
}

}  // namespace
}  // namespace marok::chat
