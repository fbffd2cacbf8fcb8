// The friend system: every data type of the server message as a table (the signals in order and
// what the storages keep), the character conversion, the visibility defaults and the 17
// requests with exactly the fields they carry.
#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsfriendliststorage.h"
#include "friends/friendsinvitestorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "main/casenames.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/shared_friends.pb.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

using namespace marok::friends;
using namespace marok::protobuf::protocol;

namespace {

// Wires the message handler to real storages and turns everything observable into two records:
// m_log takes the signals of the handler and the storages in one sequence, m_sent takes the
// outgoing requests. The data tests push a server message through handleFriendSystemDataMessage,
// then compare the log and read the storages back. The request tests go the other way, calling a
// handler method and comparing the captured message with one built by hand. Each test or table row
// makes its own fixture, so no storage content or log entry carries over to the next.
class FriendsFixture
{
public:
    // Members are built in declaration order, so the three part storages have to stay declared
    // before m_pStorage, which receives them, and m_pStorage before m_handler. The fixture keeps
    // its own pointers to the parts so that tests can read them without going through m_pStorage.
    FriendsFixture()
        : m_pFriendList(std::make_shared<TFriendsFriendListStorage>())
        , m_pSearch(std::make_shared<TFriendsAccountSearchStorage>())
        , m_pInvites(std::make_shared<TFriendsInviteStorage>())
        , m_pStorage(std::make_shared<TFriendsStorage>(m_pFriendList, m_pSearch, m_pInvites))
        , m_handler(m_pStorage)
    {
        logSignal(&m_handler, &TFriendsProtocolMessageHandler::errorReceived, "errorReceived");
        logSignal(&m_handler, &TFriendsProtocolMessageHandler::cannotUseFriendSystemError,
                  "cannotUseFriendSystemError");
        // This signal is logged together with its text, unlike the others, so that the expected
        // list also proves how the server's message was decoded.
        QObject::connect(&m_handler, &TFriendsProtocolMessageHandler::genericFriendSystemError, &m_context,
                         [this](const QString& text) { m_log << QStringLiteral("genericFriendSystemError ") + text; });
        logSignal(&m_handler, &TFriendsProtocolMessageHandler::newFriendInviteReceived, "newFriendInviteReceived");
        logSignal(&m_handler, &TFriendsProtocolMessageHandler::newFriendshipReceived, "newFriendshipReceived");
        logSignal(m_pFriendList.get(), &TFriendsFriendListStorage::friendListChanged, "friendListChanged");
        logSignal(m_pInvites.get(), &TFriendsInviteStorage::inviteListChanged, "inviteListChanged");
        logSignal(m_pInvites.get(), &TFriendsInviteStorage::blacklistChanged, "blacklistChanged");
        logSignal(m_pSearch.get(), &TFriendsAccountSearchStorage::receivedAccountSearchResults,
                  "receivedAccountSearchResults");
        logSignal(m_pSearch.get(), &TFriendsAccountSearchStorage::receivedNoResultsFound, "receivedNoResultsFound");
        logSignal(m_pStorage.get(), &TFriendsStorage::accountBadgesChanged, "accountBadgesChanged");
        logSignal(m_pStorage.get(), &TFriendsStorage::visibilitySettingsChanged, "visibilitySettingsChanged");
        // Requests go to their own vector and not to m_log, so the exact signal lists of the data
        // cases hold nothing but signals.
        QObject::connect(&m_handler, &TFriendsProtocolMessageHandler::sendFriendSystemAction, &m_context,
                         [this](const GameclientMessageFriendSystemAction& message) { m_sent.push_back(message); });
    }

    // The lambda takes no parameters, which Qt accepts for a signal that has some, so one helper
    // serves signals of different signatures. Only the pointer to name is captured, so it has to
    // outlive the connection; the string literals passed here do.
    template <typename TSender, typename TSignal>
    void logSignal(TSender* pSender, TSignal signal, const char* name)
    {
        QObject::connect(pSender, signal, &m_context, [this, name] { m_log << QString::fromLatin1(name); });
    }

    std::shared_ptr<TFriendsFriendListStorage> m_pFriendList;
    std::shared_ptr<TFriendsAccountSearchStorage> m_pSearch;
    std::shared_ptr<TFriendsInviteStorage> m_pInvites;
    std::shared_ptr<TFriendsStorage> m_pStorage;
    TFriendsProtocolMessageHandler m_handler;
    // Receiver context of all the connections. It is declared after m_handler and before m_log and
    // m_sent, and its destruction ends the connections before the handler and the storages are
    // released.
    QObject m_context;
    // Sender and receiver live on the same thread, so each lambda runs during the emit and the
    // order of the entries is the order of emission across all the objects.
    QStringList m_log;
    std::vector<GameclientMessageFriendSystemAction> m_sent;
};

// Fills a row with values that differ from the defaults, so a field that the conversion loses
// shows up as a mismatch. Callers vary only the account, the name and the main flag; the rest is
// fixed and is what the expected entries below refer to.
void fillCharacter(FriendCharacterData* pCharacter, quint32 accountId, const std::string& name, bool main = true)
{
    pCharacter->set_account_id(accountId);
    // Derived from the account but never equal to it, so swapped ids are noticed: account 5 gets
    // character 1005.
    pCharacter->set_character_id(accountId + 1000);
    pCharacter->set_character_name(name);
    pCharacter->set_is_main_character(main);
    pCharacter->set_character_title("Title");
    pCharacter->set_world_name("World");
    pCharacter->set_vocation("Knight");
    pCharacter->set_level(80);
    // Set on each filled row, so a row that reads as offline afterwards shows that its list type
    // drops the state, not that the server said offline.
    pCharacter->set_is_online(true);
    pCharacter->set_is_tournament_winner(true);
    pCharacter->mutable_outfit()->set_outfit_id(130);
}

// One row of the server message table. The build function starts from an empty message, so
// whatever it leaves unset also tests how an absent field is read.
struct TDataCase
{
    std::string name;
    std::function<void(GameserverMessageFriendSystemData&)> build;
    // The complete log expected for the message, compared as a whole: an extra, missing or swapped
    // signal fails the case.
    QStringList signalOrder;
    std::function<void(FriendsFixture&)> check;
};
MAROK_PRINT_CASE_AS(TDataCase, testCase.name)

class FriendSystemData : public ::testing::TestWithParam<TDataCase>
{
};

// Runs one table row: seed the search storage, clear the log, handle the message, then compare the
// signals and the stored data. The signal comparison is an EXPECT, so the storage check still runs
// when the order is wrong and both results are reported.
TEST_P(FriendSystemData, SignalsInOrderAndStoresWhatTheTypeCarries)
{
    FriendsFixture fixture;
    // A search answer from before, so a replacement shows.
    TFriendAccountSearchResult earlier;
    // Account 99 is used by no table row, so finding it afterwards means that the search storage
    // was left alone.
    earlier.accountID = 99;
    fixture.m_pSearch->setSearchResult(earlier);
    // Has to come after the seeding, so that a signal caused by setSearchResult is not counted as
    // an effect of the message.
    fixture.m_log.clear();

    GameserverMessageFriendSystemData message;
    GetParam().build(message);
    fixture.m_handler.handleFriendSystemDataMessage(message);
    EXPECT_EQ(fixture.m_log, GetParam().signalOrder);
    GetParam().check(fixture);
}

// Check for messages that may only signal. The search result must still be the seeded account 99,
// so a handler that reset it would fail here too. The visibility settings are not covered, because
// they read as four defaults and not as an empty list when nothing has been stored.
void nothingStored(FriendsFixture& fixture)
{
    EXPECT_TRUE(fixture.m_pFriendList->friendList().empty());
    EXPECT_TRUE(fixture.m_pInvites->sentInvites().empty());
    EXPECT_TRUE(fixture.m_pInvites->receivedInvites().empty());
    EXPECT_TRUE(fixture.m_pInvites->blacklist().empty());
    EXPECT_TRUE(fixture.m_pStorage->badges().empty());
    EXPECT_EQ(fixture.m_pSearch->searchResult().accountID, 99u);
}

// Puts the main character last on purpose: the case using these rows expects it at index 0, which
// fails if the server's order is simply kept. All three rows share account 7, so only the main
// flag and the name tell them apart.
void addSearchCharacters(FriendAccountSearchResults* pResults)
{
    fillCharacter(pResults->add_friend_character_data(), 7, "Second", false);
    fillCharacter(pResults->add_friend_character_data(), 7, "Third", false);
    fillCharacter(pResults->add_friend_character_data(), 7, "Main", true);
}

// The first row sends an entirely empty message: without a data type it is handled as an error,
// and without an error record it counts as the friend system being unusable. The specific signal
// comes before the general errorReceived, an order that the other error rows expect as well.
INSTANTIATE_TEST_SUITE_P(
    FriendsProtocolMessageHandler, FriendSystemData,
    ::testing::Values(
        TDataCase{"ErrorWithoutRecord",
                  [](GameserverMessageFriendSystemData&) {},
                  {"cannotUseFriendSystemError", "errorReceived"},
                  nothingStored},
        TDataCase{"ErrorOther",
                  [](GameserverMessageFriendSystemData& message) {
                      message.set_data_type(FRIENDSYSTEM_DATATYPE_ERROR);
                      message.mutable_error()->set_error(FRIENDSYSTEM_ERROR_OTHER);
                      // The literal is split because a hex escape takes as many hex digits as
                      // follow, so an "e" right after \x9F would become part of it. The bytes C3
                      // BC and C3 9F are UTF-8 for U+00FC and U+00DF, which the logged text must
                      // contain.
                      message.mutable_error()->set_message("Gr\xC3\xBC\xC3\x9F"
                                                           "e");
                  },
                  {QStringLiteral("genericFriendSystemError Gr\u00FC\u00DFe"), QStringLiteral("errorReceived")},
                  nothingStored},
        TDataCase{"ErrorNoSearchResults",
                  [](GameserverMessageFriendSystemData& message) {
                      // The data type stays unset here too, so this row also depends on an absent
                      // type being read as an error.
                      message.mutable_error()->set_error(FRIENDSYSTEM_ERROR_ACCOUNT_SEARCH_NO_RESULTS);
                  },
                  {"receivedAccountSearchResults", "receivedNoResultsFound", "errorReceived"},
                  [](FriendsFixture& fixture) {
                      // Unlike the other errors this one changes a storage: the seeded account 99
                      // is replaced by an empty result. That explains the log, where
                      // receivedAccountSearchResults comes first and the notice that nothing was
                      // found follows.
                      EXPECT_EQ(fixture.m_pSearch->searchResult(), TFriendAccountSearchResult());
                  }},
        TDataCase{"InviteNotice",
                  [](GameserverMessageFriendSystemData& message) {
                      message.set_data_type(FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE);
                      // The notice carries an invitation although it should only signal. The row
                      // would fail if the handler put it into the invite lists, which are filled
                      // by the invite list type.
                      fillCharacter(message.add_invitations()->mutable_character(), 1, "Ignored");
                  },
                  {"newFriendInviteReceived"},
                  nothingStored},
        TDataCase{"FriendshipNotice",
                  [](GameserverMessageFriendSystemData& message) {
                      message.set_data_type(FRIENDSYSTEM_DATATYPE_FRIENDSHIP_NOTICE);
                  },
                  {"newFriendshipReceived"},
                  nothingStored},
        TDataCase{"FriendList",
                  [](GameserverMessageFriendSystemData& message) {
                      message.set_data_type(FRIENDSYSTEM_DATATYPE_FRIENDLIST);
                      // Account 5 is sent before account 3, so the indexes checked below prove
                      // that the server's order is kept and that the list is not sorted by
                      // account.
                      for (const auto& [account, group] :
                           {std::pair{5u, FRIENDSYSTEM_GROUP_CLOSEFRIEND}, std::pair{3u, FRIENDSYSTEM_GROUP_CONTACT}}) {
                          FriendListEntry* pEntry = message.add_friends();
                          fillCharacter(pEntry->mutable_character(), account, "F" + std::to_string(account));
                          pEntry->set_extra_value(77);
                          pEntry->set_friend_group(group);
                      }
                  },
                  {"friendListChanged"},
                  [](FriendsFixture& fixture) {
                      const auto& list = fixture.m_pFriendList->friendList();
                      // An ASSERT, because the lines after it index into the list. It leaves only
                      // this lambda, which is enough since the test body does nothing after
                      // calling it.
                      ASSERT_EQ(list.size(), 2u);
                      EXPECT_EQ(list[0].character.accountID, 5u);
                      EXPECT_EQ(list[0].character.characterID, 1005u);
                      EXPECT_EQ(list[0].friendGroup, EFriendGroup::CloseFriend);
                      EXPECT_EQ(list[1].friendGroup, EFriendGroup::Contact);
                      EXPECT_FALSE(list[0].character.isOnline) << "friend rows carry no online state";
                      EXPECT_TRUE(list[0].character.isTournamentWinner);
                      EXPECT_EQ(list[0].character.world, QStringLiteral("World"));
                      // The lookup goes by account id and finds "F3" because fillCharacter marks
                      // its rows as main characters by default. An account that is not in the
                      // list, here 4, gives an empty string.
                      EXPECT_EQ(fixture.m_pFriendList->mainCharacterNameOfAccount(3), QStringLiteral("F3"));
                      EXPECT_TRUE(fixture.m_pFriendList->mainCharacterNameOfAccount(4).isEmpty());
                  }},
        TDataCase{
            "InviteListOnlySent",
            [](GameserverMessageFriendSystemData& message) {
                message.set_data_type(FRIENDSYSTEM_DATATYPE_INVITELIST);
                FriendInviteListEntry* pEntry = message.add_invitations();
                fillCharacter(pEntry->mutable_character(), 8, "Invited");
                // This flag decides the list: a set flag puts the entry among the sent invites.
                // The next case leaves it unset and expects its entries among the received ones.
                pEntry->set_sent(true);
                // Above 2147483647, the largest signed 32-bit value, but within the unsigned
                // range, so a conversion through a signed type on the way to a wider one would
                // change it.
                pEntry->set_invite_date(4102444800u);
                pEntry->set_inviter_name("Me");
            },
            {"inviteListChanged"},
            [](FriendsFixture& fixture) {
                EXPECT_TRUE(fixture.m_pInvites->receivedInvites().empty());
                ASSERT_EQ(fixture.m_pInvites->sentInvites().size(), 1u);
                // The whole entry is compared, which also pins what an invite does not take over:
                // the row was filled with character id 1008, a world, a vocation and a level, and
                // none of them appears here.
                TFriendInviteEntry expected{
                    true,       8u, 0u, QStringLiteral("Invited"), true, QStringLiteral("Title"), QStringLiteral("Me"),
                    4102444800u};
                EXPECT_EQ(fixture.m_pInvites->sentInvites()[0], expected);
            }},
        TDataCase{"InviteListOnlyReceived",
                  [](GameserverMessageFriendSystemData& message) {
                      message.set_data_type(FRIENDSYSTEM_DATATYPE_INVITELIST);
                      fillCharacter(message.add_invitations()->mutable_character(), 8, "Inviter");
                      // Two received entries in one message still give a single inviteListChanged,
                      // so the signal belongs to the list and is not sent for each row.
                      fillCharacter(message.add_invitations()->mutable_character(), 9, "Other");
                  },
                  {"inviteListChanged"},
                  [](FriendsFixture& fixture) {
                      EXPECT_TRUE(fixture.m_pInvites->sentInvites().empty());
                      ASSERT_EQ(fixture.m_pInvites->receivedInvites().size(), 2u);
                      EXPECT_EQ(fixture.m_pInvites->receivedInvites()[1].characterName, QStringLiteral("Other"));
                  }},
        TDataCase{"Blacklist",
                  [](GameserverMessageFriendSystemData& message) {
                      message.set_data_type(FRIENDSYSTEM_DATATYPE_BLACKLIST);
                      FriendBlacklistEntry* pEntry = message.add_blacklist();
                      fillCharacter(pEntry->mutable_character(), 11, "Blocked");
                      pEntry->set_blacklist_date(1700000000u);
                  },
                  {"blacklistChanged"},
                  [](FriendsFixture& fixture) {
                      ASSERT_EQ(fixture.m_pInvites->blacklist().size(), 1u);
                      // The filled character id 1011 and the title are absent from the expected
                      // entry, so a blacklist row keeps less than an invite row does.
                      const TFriendBlacklistEntry expected{true,  11u,        0u, QStringLiteral("Blocked"),
                                                           false, 1700000000u};
                      EXPECT_EQ(fixture.m_pInvites->blacklist()[0], expected);
                  }},
        TDataCase{"AccountSearchHidingAccountInfo",
                  [](GameserverMessageFriendSystemData& message) {
                      message.set_data_type(FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
                      FriendAccountSearchResults* pResults = message.mutable_account_search_results();
                      // With this flag off and no main character among the rows, the account
                      // details must be hidden even though the server sends them. The fields below
                      // are therefore set to true or to real values: online, premium, last login,
                      // loyalty title and badges have to come out empty, while the account id and
                      // the friend and blacklist states have to survive.
                      pResults->set_has_main_character(false);
                      pResults->set_is_online(true);
                      pResults->set_is_premium(true);
                      pResults->set_is_friend_or_invited(true);
                      pResults->set_is_on_blacklist(true);
                      pResults->set_account_id(7);
                      pResults->set_last_game_login(1700000000u);
                      pResults->set_loyalty_title("Veteran");
                      pResults->add_badges()->set_badge_id(3);
                      fillCharacter(pResults->add_friend_character_data(), 7, "Alt", false);
                  },
                  {"receivedAccountSearchResults"},
                  [](FriendsFixture& fixture) {
                      const TFriendAccountSearchResult& result = fixture.m_pSearch->searchResult();
                      EXPECT_FALSE(result.showAccountInfo);
                      EXPECT_FALSE(result.isOnline);
                      EXPECT_FALSE(result.isPremium);
                      EXPECT_EQ(result.lastGameLogin, 0u);
                      EXPECT_TRUE(result.loyaltyTitle.isEmpty());
                      EXPECT_TRUE(result.badges.empty());
                      EXPECT_TRUE(result.isFriendOrInvited);
                      EXPECT_TRUE(result.isOnBlacklist);
                      EXPECT_EQ(result.accountID, 7u);
                      EXPECT_FALSE(result.hasMainCharacter);
                      ASSERT_EQ(result.characters.size(), 1u);
                      EXPECT_EQ(result.characters[0].accountID, 0u) << "search rows carry no account";
                      EXPECT_TRUE(result.characters[0].isOnline) << "search rows carry the online state";
                  }},
        TDataCase{"AccountSearchWithMainCharacterLast",
                  [](GameserverMessageFriendSystemData& message) {
                      message.set_data_type(FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
                      FriendAccountSearchResults* pResults = message.mutable_account_search_results();
                      pResults->set_has_main_character(true);
                      pResults->set_is_online(true);
                      pResults->set_is_premium(true);
                      pResults->set_last_game_login(1700000000u);
                      pResults->set_loyalty_title("Veteran");
                      FriendAccountSearchBadgeInfo* pBadge = pResults->add_badges();
                      // Only the id and the name are set, the description and the two state flags
                      // are not. The expected badge has an empty description and counts as both
                      // unlocked and visible.
                      pBadge->set_badge_id(3);
                      pBadge->set_badge_name("Badge");
                      addSearchCharacters(pResults);
                  },
                  {"receivedAccountSearchResults"},
                  [](FriendsFixture& fixture) {
                      const TFriendAccountSearchResult& result = fixture.m_pSearch->searchResult();
                      EXPECT_TRUE(result.showAccountInfo);
                      EXPECT_TRUE(result.isOnline);
                      EXPECT_TRUE(result.isPremium);
                      EXPECT_EQ(result.lastGameLogin, 1700000000u);
                      EXPECT_EQ(result.loyaltyTitle, QStringLiteral("Veteran"));
                      EXPECT_EQ(result.badges,
                                (std::vector<TFriendBadge>{TFriendBadge{3, QStringLiteral("Badge"), {}, true, true}}));
                      ASSERT_EQ(result.characters.size(), 3u);
                      // The main character was added third and has to be moved to the front, so
                      // readers of the result can take index 0 as the main character when
                      // hasMainCharacter is true.
                      EXPECT_EQ(result.characters[0].characterName, QStringLiteral("Main"));
                      EXPECT_TRUE(result.hasMainCharacter);
                  }},
        TDataCase{"AccountSearchWithoutMainCharacter",
                  [](GameserverMessageFriendSystemData& message) {
                      message.set_data_type(FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
                      // Only a character row is set and no account field at all. The result still
                      // has to be stored and announced, with the single row kept and no main
                      // character reported.
                      fillCharacter(message.mutable_account_search_results()->add_friend_character_data(), 7, "Alt",
                                    false);
                  },
                  {"receivedAccountSearchResults"},
                  [](FriendsFixture& fixture) {
                      EXPECT_FALSE(fixture.m_pSearch->searchResult().hasMainCharacter);
                      EXPECT_EQ(fixture.m_pSearch->searchResult().characters.size(), 1u);
                  }},
        TDataCase{"BadgeList",
                  [](GameserverMessageFriendSystemData& message) {
                      message.set_data_type(FRIENDSYSTEM_DATATYPE_BADGELIST);
                      FriendBadgeEntry* pBadge = message.add_badges();
                      pBadge->set_badge_id(12);
                      pBadge->set_badge_name("Name");
                      pBadge->set_badge_description("Text");
                      // Visible and unlocked get opposite values so that mixing them up would
                      // show. The expected badge lists unlocked first and visible second, hence
                      // true, false at its end.
                      pBadge->set_is_visible(false);
                      pBadge->set_is_unlocked(true);
                  },
                  {"accountBadgesChanged"},
                  [](FriendsFixture& fixture) {
                      EXPECT_EQ(fixture.m_pStorage->badges(),
                                (std::vector<TFriendBadge>{
                                    TFriendBadge{12, QStringLiteral("Name"), QStringLiteral("Text"), true, false}}));
                  }},
        TDataCase{"Settings",
                  [](GameserverMessageFriendSystemData& message) {
                      message.set_data_type(FRIENDSYSTEM_DATATYPE_SETTINGS);
                      FriendSettingsEntry* pEntry = message.add_settings();
                      // This group is stored as number 2. The account info flag is left unset and
                      // reads as false, which gives {2, true, false, true} in the order group,
                      // character info, account info, inspect.
                      pEntry->set_friend_group(FRIENDSYSTEM_GROUP_FRIEND);
                      pEntry->set_show_character_info(true);
                      pEntry->set_allow_inspect(true);
                  },
                  {"visibilitySettingsChanged"},
                  [](FriendsFixture& fixture) {
                      // One entry from the server replaces the four defaults completely; the
                      // groups it does not mention are not filled in again.
                      EXPECT_EQ(fixture.m_pStorage->visibilitySettings(),
                                (std::vector<TVisibilitySetting>{TVisibilitySetting{2, true, false, true}}));
                  }}));

// Checks how wide wire numbers are narrowed to the stored types, going through the friend list
// message because the converted character can be read back from that storage.
TEST(FriendCharacterConversion, LevelOutfitAddonsAndPaletteColours)
{
    struct TCase
    {
        quint32 level;
        quint32 outfitId;
        quint32 addons;
        std::array<quint32, 4> colours;
        quint16 expectedLevel;
        quint16 expectedOutfit;
        bool addon1;
        bool addon2;
        std::array<int, 4> expectedColours;
    };
    // Level and outfit keep their low 16 bits: 70000 becomes 4464 and 0x12345 becomes 0x2345.
    // Addons are bits, 1 for the first and 2 for the second, so 3 sets both. A colour is first cut
    // to its low 8 bits and then set to 0 if above 133: 300 becomes 44 and 389 becomes 133, while
    // 134 and 255 become 0. Checking the range before cutting would turn 300 into 0.
    const TCase cases[] = {
        {80, 130, 0, {0, 1, 132, 133}, 80, 130, false, false, {0, 1, 132, 133}},
        {70000, 0x12345, 1, {134, 255, 300, 44}, 70000 & 0xFFFF, 0x2345, true, false, {0, 0, 44, 44}},
        {65535, 65535, 2, {256, 389, 0, 0}, 65535, 65535, false, true, {0, 133, 0, 0}},
        {1, 1, 3, {0, 0, 0, 0}, 1, 1, true, true, {0, 0, 0, 0}},
    };
    for (const TCase& testCase : cases) {
        // A new fixture for each case, so the list holds just the one friend of this case.
        FriendsFixture fixture;
        GameserverMessageFriendSystemData message;
        message.set_data_type(FRIENDSYSTEM_DATATYPE_FRIENDLIST);
        FriendCharacterData* pCharacter = message.add_friends()->mutable_character();
        pCharacter->set_level(testCase.level);
        Outfit* pOutfit = pCharacter->mutable_outfit();
        pOutfit->set_outfit_id(testCase.outfitId);
        pOutfit->set_addons(testCase.addons);
        pOutfit->mutable_colors()->set_head(testCase.colours[0]);
        pOutfit->mutable_colors()->set_torso(testCase.colours[1]);
        pOutfit->mutable_colors()->set_legs(testCase.colours[2]);
        pOutfit->mutable_colors()->set_detail(testCase.colours[3]);
        fixture.m_handler.handleFriendSystemDataMessage(message);
        ASSERT_EQ(fixture.m_pFriendList->friendList().size(), 1u);
        const TFriendCharacterData& character = fixture.m_pFriendList->friendList()[0].character;
        EXPECT_EQ(character.level, testCase.expectedLevel) << testCase.level;
        EXPECT_EQ(character.outfitID, testCase.expectedOutfit) << testCase.outfitId;
        EXPECT_EQ(character.addon1, testCase.addon1) << testCase.addons;
        EXPECT_EQ(character.addon2, testCase.addon2) << testCase.addons;
        // Collected in the order head, torso, legs, detail, the same order in which the case's
        // colours were set, so one comparison also catches two swapped parts.
        const std::array<int, 4> colours{character.headColor, character.torsoColor, character.legsColor,
                                         character.detailColor};
        EXPECT_EQ(colours, testCase.expectedColours) << testCase.level;
    }
}

// The friend entry has no character record at all, so the outfit inside it is missing as well. The
// row must still be stored, equal to a default entry, and not skipped.
TEST(FriendCharacterConversion, AMissingOutfitReadsAsZeros)
{
    FriendsFixture fixture;
    GameserverMessageFriendSystemData message;
    message.set_data_type(FRIENDSYSTEM_DATATYPE_FRIENDLIST);
    message.add_friends();
    fixture.m_handler.handleFriendSystemDataMessage(message);
    ASSERT_EQ(fixture.m_pFriendList->friendList().size(), 1u);
    EXPECT_EQ(fixture.m_pFriendList->friendList()[0], TFriendListEntry());
}

// Readers get one entry for each of the groups 0 to 3, with everything switched off, before
// anything has been stored. The setter is called on the storage directly, and afterwards exactly
// the given list is returned, not merged with the defaults.
TEST(FriendsStorage, VisibilitySettingsReadAsTheFourDefaultsUntilTheServerSendsThem)
{
    FriendsFixture fixture;
    const std::vector<TVisibilitySetting> defaults{
        {0, false, false, false}, {1, false, false, false}, {2, false, false, false}, {3, false, false, false}};
    EXPECT_EQ(fixture.m_pStorage->visibilitySettings(), defaults);
    fixture.m_pStorage->setVisibilitySettings({{3, true, true, true}});
    EXPECT_EQ(fixture.m_pStorage->visibilitySettings(),
              (std::vector<TVisibilitySetting>{TVisibilitySetting{3, true, true, true}}));
}

// One row of the request table: a call on the handler and a function that builds the message it
// should produce. The expected message starts out empty, so it names precisely the fields that may
// be present.
struct TRequestCase
{
    std::string name;
    std::function<void(TFriendsProtocolMessageHandler&)> call;
    std::function<void(GameclientMessageFriendSystemAction&)> expected;
};
MAROK_PRINT_CASE_AS(TRequestCase, testCase.name)

class FriendRequest : public ::testing::TestWithParam<TRequestCase>
{
};

// Compares the serialized bytes, so a field set to 0 or false differs from a field never set, and
// a superfluous field fails the case. The order in which the setters are called does not matter.
// The size is asserted first because the lines after it read element 0.
TEST_P(FriendRequest, SendsItsActionWithOnlyItsFields)
{
    FriendsFixture fixture;
    GetParam().call(fixture.m_handler);
    GameclientMessageFriendSystemAction expected;
    GetParam().expected(expected);
    ASSERT_EQ(fixture.m_sent.size(), 1u);
    EXPECT_EQ(fixture.m_sent[0].SerializeAsString(), expected.SerializeAsString());
    EXPECT_TRUE(fixture.m_sent[0].has_action()) << "the action type is always sent";
}

// Expectation for requests without parameters. The action is captured by value because the
// returned function runs during the test, long after this call has ended.
std::function<void(GameclientMessageFriendSystemAction&)> onlyAction(FRIENDSYSTEM_ACTION action)
{
    return [action](GameclientMessageFriendSystemAction& message) { message.set_action(action); };
}

// The account id passed to the handler travels in the character_id field, so the two names do not
// match. The value has its top bit set and would be negative as a signed 32-bit number, and it has
// to stay equal to ACCOUNT below.
std::function<void(GameclientMessageFriendSystemAction&)> withAccount(FRIENDSYSTEM_ACTION action)
{
    return [action](GameclientMessageFriendSystemAction& message) {
        message.set_action(action);
        message.set_character_id(0x80000001u);
    };
}

// Like withAccount, plus the group. The group is set even for the value that means no friend, so
// the handler must send it explicitly in that case too.
std::function<void(GameclientMessageFriendSystemAction&)> withGroup(FRIENDSYSTEM_ACTION action,
                                                                    FRIENDSYSTEM_GROUP group)
{
    return [action, group](GameclientMessageFriendSystemAction& message) {
        message.set_action(action);
        message.set_character_id(0x80000001u);
        message.set_friend_group(group);
    };
}

// Passed to the handler in the table, while withAccount and withGroup spell out the same number,
// so a change here needs the same change there. As a namespace constant it can be used in the
// table's lambdas without a capture.
constexpr quint32 ACCOUNT = 0x80000001u;

// The lambdas take auto& and get their handler type from the std::function in TRequestCase.
// setCharacterTitle has two rows, one with a title and one with 0, because both have to use the
// same action. A new request of the handler needs a row here to have its fields checked.
INSTANTIATE_TEST_SUITE_P(
    FriendsProtocolMessageHandler, FriendRequest,
    ::testing::Values(
        TRequestCase{"RequestFriendList", [](auto& handler) { handler.requestFriendList(); },
                     onlyAction(FRIENDSYSTEM_ACTION_LOADFRIENDLIST)},
        TRequestCase{"RequestInviteList", [](auto& handler) { handler.requestInviteList(); },
                     onlyAction(FRIENDSYSTEM_ACTION_LOADINVITELIST)},
        TRequestCase{"RequestBlacklist", [](auto& handler) { handler.requestBlacklist(); },
                     onlyAction(FRIENDSYSTEM_ACTION_LOADBLACKLIST)},
        TRequestCase{"SendInvite", [](auto& handler) { handler.sendInvite(ACCOUNT); },
                     withAccount(FRIENDSYSTEM_ACTION_SENDINVITE)},
        TRequestCase{"AcceptInvite", [](auto& handler) { handler.acceptInvite(ACCOUNT, EFriendGroup::CloseFriend); },
                     withGroup(FRIENDSYSTEM_ACTION_ACCEPTINVITE, FRIENDSYSTEM_GROUP_CLOSEFRIEND)},
        TRequestCase{"DeclineInvite", [](auto& handler) { handler.declineInvite(ACCOUNT); },
                     withAccount(FRIENDSYSTEM_ACTION_DECLINEINVITE)},
        TRequestCase{"CancelInvite", [](auto& handler) { handler.cancelInvite(ACCOUNT); },
                     withAccount(FRIENDSYSTEM_ACTION_CANCELINVITE)},
        TRequestCase{"AddToBlacklist", [](auto& handler) { handler.addToBlacklist(ACCOUNT); },
                     withAccount(FRIENDSYSTEM_ACTION_ADDTOBLACKLIST)},
        TRequestCase{"RemoveFromBlacklist", [](auto& handler) { handler.removeFromBlacklist(ACCOUNT); },
                     withAccount(FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST)},
        TRequestCase{"RemoveFriend", [](auto& handler) { handler.removeFriend(ACCOUNT); },
                     withAccount(FRIENDSYSTEM_ACTION_REMOVEFRIEND)},
        TRequestCase{"ChangeFriendGroup",
                     [](auto& handler) { handler.changeFriendGroup(ACCOUNT, EFriendGroup::NoFriend); },
                     withGroup(FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP, FRIENDSYSTEM_GROUP_NOFRIEND)},
        TRequestCase{"SearchAccount", [](auto& handler) { handler.searchAccount(QStringLiteral("J\u00FCrgen")); },
                     [](GameclientMessageFriendSystemAction& message) {
                         message.set_action(FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
                         // The search text goes out as UTF-8: U+00FC becomes the two bytes C3 BC.
                         // No split literal is needed here, since "r" is not a hex digit.
                         message.set_search_text("J\xC3\xBCrgen");
                     }},
        TRequestCase{"RequestBadges", [](auto& handler) { handler.requestBadges(); },
                     onlyAction(FRIENDSYSTEM_ACTION_LOADBADGES)},
        TRequestCase{"ChangeBadgeVisibility", [](auto& handler) { handler.changeBadgeVisibility(0xFFFFFFFFu, false); },
                     [](GameclientMessageFriendSystemAction& message) {
                         message.set_action(FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY);
                         // The largest 32-bit value has to pass unchanged, so the handler may not
                         // reserve it or narrow it.
                         message.set_badge_id(0xFFFFFFFFu);
                         // Hiding a badge means sending false, so the field must be present;
                         // leaving it out would give different bytes.
                         message.set_badge_visible(false);
                     }},
        TRequestCase{"SetCharacterTitle", [](auto& handler) { handler.setCharacterTitle(255); },
                     [](GameclientMessageFriendSystemAction& message) {
                         message.set_action(FRIENDSYSTEM_ACTION_SETCHARACTERTITLE);
                         message.set_title_value(255);
                     }},
        TRequestCase{"ClearCharacterTitle", [](auto& handler) { handler.setCharacterTitle(0); },
                     [](GameclientMessageFriendSystemAction& message) {
                         message.set_action(FRIENDSYSTEM_ACTION_SETCHARACTERTITLE);
                         // Clearing is an ordinary title change with the value 0, which must be
                         // written out and not dropped as a default.
                         message.set_title_value(0);
                     }},
        TRequestCase{"RequestSettings", [](auto& handler) { handler.requestSettings(); },
                     onlyAction(FRIENDSYSTEM_ACTION_LOADSETTINGS)},
        TRequestCase{"ChangeSetting",
                     [](auto& handler) {
                         handler.changeSetting(TVisibilitySetting{1, true, false, true});
                     },
                     [](GameclientMessageFriendSystemAction& message) {
                         message.set_action(FRIENDSYSTEM_ACTION_CHANGESETTING);
                         FriendSettingsEntry* pSetting = message.mutable_setting();
                         // The plain number 1 in the setting becomes the contact group, the
                         // reverse of the mapping used when settings arrive, where the friend
                         // group became 2.
                         pSetting->set_friend_group(FRIENDSYSTEM_GROUP_CONTACT);
                         pSetting->set_show_character_info(true);
                         // All three switches are sent, including the one that is off, so the
                         // message holds the complete setting for the group and not only what is
                         // enabled.
                         pSetting->set_show_account_info(false);
                         pSetting->set_allow_inspect(true);
                     }}));

// Valid groups are 0 to 3. The values try the first number above, one below and one further out,
// across the three requests that carry a group. Each must be dropped before sending, so the caller
// gets no message out and the server sees no unknown group. The casts are needed because
// EFriendGroup has no names for 4 and -1, while changeSetting takes the number as it is.
TEST(FriendRequestGroups, AGroupOutsideTheFourSendsNothing)
{
    FriendsFixture fixture;
    fixture.m_handler.acceptInvite(1, static_cast<EFriendGroup>(4));
    fixture.m_handler.changeFriendGroup(1, static_cast<EFriendGroup>(-1));
    fixture.m_handler.changeSetting(TVisibilitySetting{7, true, true, true});
    EXPECT_TRUE(fixture.m_sent.empty());
}

}  // namespace
