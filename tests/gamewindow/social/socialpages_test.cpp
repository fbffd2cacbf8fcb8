// The social dialog's friend-system pages against a session double: what each page shows from the
// friends storage, the bytes its menus and buttons send, and what it refuses.
#include "socialdialogfixture.h"

#include "cyclopedia/characterinfostorage.h"
#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsfriendliststorage.h"
#include "friends/friendsinvitestorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "gameactions/socialactions.h"
#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"
#include "gamewindow/social/friendsaccountsearchpagecontroller.h"
#include "gamewindow/social/friendsbadgespagecontroller.h"
#include "gamewindow/social/friendsconfigurationpagecontroller.h"
#include "gamewindow/social/friendsfriendlistpagecontroller.h"
#include "gamewindow/social/friendsinvitespagecontroller.h"
#include "main/scopedtimezone.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace socialpages_test {

using namespace marok::gamewindow;
using marok::friends::EFriendGroup;
using Tab = TSocialDialogController::EDialogTab;

// Short ways to the page controllers, which are all reached through the dialog, and a friend list
// with one entry in each group.
class SocialPagesTest : public marok::gamewindow::test::SocialDialogTest
{
protected:
    TFriendsFriendListPageController& friendList() const { return dialog().friendListPage(); }
    TFriendsInvitesPageController& invites() const { return dialog().invitesPage(); }
    TFriendsAccountSearchPageController& search() const { return dialog().accountSearchPage(); }
    TFriendsBadgesPageController& badges() const { return dialog().badgesPage(); }
    TFriendsConfigurationPageController& configuration() const { return dialog().configurationPage(); }
    void storeDefaultFriends() const
    {
        // The entries are neither in order of name nor of group, and "Ann" and "ann" differ only
        // in case, with 78 stored ahead of 80, so sorting and tie-breaking can both be seen.
        storeFriends({test::friendEntry(77, "bob", EFriendGroup::Friend),
                      test::friendEntry(78, "Ann", EFriendGroup::CloseFriend),
                      test::friendEntry(79, "cid", EFriendGroup::Contact),
                      test::friendEntry(80, "ann", EFriendGroup::NoFriend)});
    }
};

// Filtering and sorting are read from the proxy model, the same rows that the view gets.
TEST_F(SocialPagesTest, FriendListOrdersByNameAndFiltersByGroup)
{
    dialog().showDialog(Tab::FriendList);
    // The friends are stored after the page is open, so the list has to follow the storage rather
    // than read it once.
    storeDefaultFriends();
    struct TCase
    {
        TFriendsFriendListPageController::EShowFilter filter;
        QStringList shown;
    };
    const TCase cases[] = {
        {TFriendsFriendListPageController::ShowCloseFriends, {"Ann"}},
        {TFriendsFriendListPageController::ShowFriends, {"bob"}},
        {TFriendsFriendListPageController::ShowContacts, {"cid"}},
        // Equal names without regard to case keep the server's order; group 0 shows only here.
        {TFriendsFriendListPageController::ShowAll, {"Ann", "ann", "bob", "cid"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.filter));
        // A new spy for each row counts that row's change alone; exactly one signal means that
        // each filter must differ from the one in force before it.
        QSignalSpy filterChanged(&friendList(), &TFriendsFriendListPageController::showFilterChanged);
        friendList().setShowFilter(c.filter);
        EXPECT_EQ(names(friendList().friendListProxy()), c.shown);
        EXPECT_EQ(filterChanged.count(), 1);
    }
    QSignalSpy unchanged(&friendList(), &TFriendsFriendListPageController::showFilterChanged);
    // ShowAll was the last row of the table, so this sets the value already in force, which must
    // not signal.
    friendList().setShowFilter(TFriendsFriendListPageController::ShowAll);
    EXPECT_EQ(unchanged.count(), 0);
}

// Follows a group change and an unfriending from the menu to the bytes and the stored list. No
// server answer is simulated, so what changes in the list is done by the client itself.
TEST_F(SocialPagesTest, FriendMenuMovesTheFirstRowOfTheAccountAtOnceAndUnfriendsOnlyAfterYes)
{
    dialog().showDialog(Tab::FriendList);
    storeDefaultFriends();
    // A copy of the stored list gets a second row for account 77, which makes it visible whether a
    // change touches one row or all rows of an account.
    auto friends = m_pSession->getFriendsStorage()->getFriendsFriendListStorage()->friendList();
    friends.push_back(test::friendEntry(77, "bob", EFriendGroup::Friend));
    storeFriends(friends);
    friendList().setShowFilter(TFriendsFriendListPageController::ShowFriends);
    ASSERT_EQ(names(friendList().friendListProxy()), (QStringList{"bob", "bob"}));

    friendList().showContextMenuForAccountID(77);
    EXPECT_EQ(menuTexts(),
              (QStringList{qtTrId("friends_changefriendgroup_contacts"), qtTrId("friends_changefriendgroup_friends"),
                           qtTrId("friends_changefriendgroup_close_friends"), "-", qtTrId("friends_unfriend")}));
    // Entry 1 is the friends group, the one bob is in, so it carries the check mark and the
    // contacts entry above it does not.
    EXPECT_TRUE(m_pContextMenu->entries()[1]->property("checked").toBool());
    EXPECT_FALSE(m_pContextMenu->entries()[0]->property("checked").toBool());
    QSignalSpy listChanged(m_pSession->getFriendsStorage()->getFriendsFriendListStorage().get(),
                           &marok::friends::TFriendsFriendListStorage::friendListChanged);
    // After 81 and 0a comes the account in four bytes, lowest first, 4d being 77, and then 01 for
    // the contacts group.
    EXPECT_EQ(sentDuring([&] { chooseMenuEntry("friends_changefriendgroup_contacts"); }),
              QStringList{"810a4d00000001"});
    EXPECT_EQ(listChanged.count(), 1);
    // One bob has become a contact and dropped out of the friends filter, while the second row of
    // the same account is still shown.
    EXPECT_EQ(names(friendList().friendListProxy()), QStringList{"bob"}) << "only the first row of the account moves";

    // Ann is a close friend and hidden by the filter in force, yet her menu opens, since it goes
    // by the account and not by the visible rows.
    friendList().showContextMenuForAccountID(78);
    chooseMenuEntry("friends_unfriend");
    // Choosing the entry only asks the question; the account is remembered until the answer comes.
    EXPECT_EQ(friendList().accountWaitingForConfirmation(), 78u);
    EXPECT_EQ(findItem(friendList().confirmationDialog().dialogItem(), QStringLiteral("messageText"))
                  ->property("text")
                  .toString(),
              qtTrId("friends_unfriend_confirmation").arg(QStringLiteral("Ann")));
    EXPECT_TRUE(sentDuring([&] { Q_EMIT friendList().confirmationDialog().discardClicked(false); }).isEmpty());
    EXPECT_EQ(friendList().accountWaitingForConfirmation(), 78u) << "No keeps the question's account";
    // Because No left the account in place, a Yes after it still finds 78, which is 4e in the
    // message.
    EXPECT_EQ(sentDuring([&] { Q_EMIT friendList().confirmationDialog().acceptClicked(false); }),
              QStringList{"81094e000000"});
    // Zero means that no question is open, so a further Yes has no account left to act on.
    EXPECT_EQ(friendList().accountWaitingForConfirmation(), 0u);
    friendList().setShowFilter(TFriendsFriendListPageController::ShowAll);
    // ShowAll is set first, as Ann would be missing under the friends filter whether or not she
    // had been removed.
    EXPECT_FALSE(names(friendList().friendListProxy()).contains(QStringLiteral("Ann")));
}

// Ids come from QML as signed numbers. An unknown but valid id is let through with an empty name,
// whereas negative ids and groups outside the range are dropped.
TEST_F(SocialPagesTest, AccountDetailsSearchTheFriendsNameAndBadIdsFromQmlAreRefused)
{
    dialog().showDialog(Tab::FriendList);
    storeDefaultFriends();
    friendList().showAccountDetails(79);
    // No friend has this account, so the lookup finds no name, but the search action is published
    // all the same.
    friendList().showAccountDetails(4242);
    ASSERT_EQ(m_published.size(), 2u);
    for (const auto& [pAction, name] :
         {std::pair{m_published[0], QStringLiteral("cid")}, std::pair{m_published[1], QString()}}) {
        // The cast checks the kind of action, and the text in it is what the search page would
        // look for.
        const auto* pSearch = dynamic_cast<const marok::gameactions::TGameActionFriendsDialogSearchAccount*>(
            pAction.get());
        ASSERT_NE(pSearch, nullptr);
        EXPECT_EQ(pSearch->getText(), name);
    }
    m_published.clear();
    // Both records are emptied first, so that anything found in them afterwards must come from the
    // refused calls.
    m_pContextMenu->clearEntries();
    EXPECT_TRUE(sentDuring([&] {
                    friendList().showAccountDetails(-1);
                    friendList().showContextMenuForAccountID(-5);
                    // Group 4 is one above 3, the close friends' group, and -1 lies below 0, the
                    // everyone group, so both ends of the range are tried.
                    configuration().setFriendGroupSetting(4, true, true, true);
                    configuration().setFriendGroupSetting(-1, true, true, true);
                }).isEmpty());
    EXPECT_TRUE(m_published.empty());
    EXPECT_TRUE(m_pContextMenu->entries().isEmpty());
}

// A menu can stay open longer than the session it was made for, so its entries must cope with the
// session being gone.
TEST_F(SocialPagesTest, AMenuEntryChosenAfterTheSessionChangedSendsNothing)
{
    dialog().showDialog(Tab::FriendList);
    storeDefaultFriends();
    friendList().showContextMenuForAccountID(77);
    m_pPart->connectToGameSession(nullptr);
    // The entry must still be in the menu, or chooseMenuEntry would report a failure. The queue
    // being watched is that of the old session, where a late message would turn up.
    EXPECT_TRUE(sentDuring([&] { chooseMenuEntry("friends_changefriendgroup_contacts"); }).isEmpty());
    // Without a session no menu opens.
    m_pContextMenu->clearEntries();
    friendList().showContextMenuForAccountID(77);
    // Both kinds of menu are tried, the friend's and the invite's, as each page has to check for
    // the session itself.
    invites().showContextMenuForReceivedInvite(77);
    EXPECT_TRUE(m_pContextMenu->entries().isEmpty());
}

// The bytes of each invite action are checked along with the lists, which stay as stored until the
// storage is given new ones.
TEST_F(SocialPagesTest, InvitesMenusSendTheirActionsAndChangeNoListThemselves)
{
    const QStringList opened = sentDuring([&] { dialog().showDialog(Tab::Invites); });
    // Opening the page sends two messages before any menu is used.
    EXPECT_EQ(opened, (QStringList{"8101", "8102"}));
    marok::friends::TFriendInviteEntry received;
    received.accountID = 80;
    received.characterName = QStringLiteral("Dee");
    received.inviteDate = 1700000000;
    marok::friends::TFriendInviteEntry sent = received;
    sent.accountID = 81;
    sent.characterName = QStringLiteral("Eve");
    // The sent invites come first and the received ones second; both have the same type, so
    // swapping them would compile and show each in the wrong list.
    friendsStorage().getFriendsInviteStorage()->setInvites({sent}, {received});
    EXPECT_EQ(names(invites().receivedInvitesModel()), QStringList{"Dee"});
    EXPECT_EQ(names(invites().sentInvitesModel()), QStringList{"Eve"});

    struct TCase
    {
        std::function<void()> open;
        const char* entry;
        QStringList bytes;
    };
    // The account follows the two leading bytes, lowest byte first: 50 is 80, 51 is 81 and 52 is
    // 82. Accepting adds one more byte for the group, 01 to 03. Blacklisting an inviter sends two
    // messages, the decline and then the blacklisting.
    const TCase cases[] = {
        {[&] { invites().showContextMenuForReceivedInvite(80); }, "friends_accept_invite_contact", {"81045000000001"}},
        {[&] { invites().showContextMenuForReceivedInvite(80); }, "friends_accept_invite_friend", {"81045000000002"}},
        {[&] { invites().showContextMenuForReceivedInvite(80); },
         "friends_accept_invite_closefriend",
         {"81045000000003"}},
        {[&] { invites().showContextMenuForReceivedInvite(80); }, "friends_decline_invite", {"810550000000"}},
        {[&] { invites().showContextMenuForReceivedInvite(80); },
         "friends_blacklist_inviter",
         {"810550000000", "810750000000"}},
        {[&] { invites().showContextMenuForSentInvite(81); }, "friends_cancel_invite", {"810651000000"}},
        {[&] { invites().showContextMenuForBlacklistedAccount(82); },
         "friends_remove_from_blacklist",
         {"810852000000"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.entry);
        // The menu is opened outside sentDuring, so only the bytes of the chosen entry are
        // compared.
        c.open();
        EXPECT_EQ(sentDuring([&] { chooseMenuEntry(c.entry); }), c.bytes);
        // Even after accepting or declining, the invite stays listed, because no answer has
        // changed the storage; this is unlike the friend list, which changes at once.
        EXPECT_EQ(names(invites().receivedInvitesModel()), QStringList{"Dee"});
        EXPECT_EQ(names(invites().sentInvitesModel()), QStringList{"Eve"});
    }
    invites().showContextMenuForReceivedInvite(80);
    // The five entries used in the table for a received invite and one separator at index 3 make
    // six.
    EXPECT_EQ(menuTexts().size(), 6);
    EXPECT_EQ(menuTexts()[3], QStringLiteral("-"));

    // Back on the tab, the received invites show again.
    invites().setShownListType(TFriendsInvitesPageController::Blacklist);
    // The chosen list is not kept across a visit to another tab: the blacklist was set, yet coming
    // back shows the received invites.
    dialog().requestTabSwitch(Tab::Badges);
    dialog().requestTabSwitch(Tab::Invites);
    EXPECT_EQ(invites().shownListType(), TFriendsInvitesPageController::ReceivedInvites);
}

// One long walk in which each step builds on the state left by the one before: empty page,
// loading, result, no result, character view, leaving the tab, and a new search from outside.
TEST_F(SocialPagesTest, AccountSearchWalksThroughItsStatesAndItsCharacterView)
{
    // The login time 1700000000 is 22:13 on 14 November 2023 in UTC, but already the 15th two
    // hours further east, so the zone is fixed to keep the expected date true on every machine.
    const marok::test::TScopedTimeZone utc("UTC");
    dialog().showDialog(Tab::AccountSearch);
    EXPECT_TRUE(search().showEmptyTab());
    // After 81 and 0b comes the length of the text in two bytes, 0300 for 3, and then the letters
    // 41 6e 6e for "Ann".
    EXPECT_EQ(sentDuring([&] { search().onClickedSearchForCharacter(QStringLiteral("Ann")); }),
              QStringList{"810b0300416e6e"});
    EXPECT_TRUE(search().showLoadingComponent());

    marok::friends::TFriendAccountSearchResult result;
    result.accountID = 78;
    result.loyaltyTitle = QStringLiteral("Guardian");
    result.lastGameLogin = 1700000000;
    marok::friends::TFriendCharacterData character;
    character.characterID = 5;
    character.characterName = QStringLiteral("Ann");
    character.isMainCharacter = true;
    result.characters = {character};
    // The result has to be in the storage before the signal goes out, since the page takes its
    // data from there when told that results have arrived.
    friendsStorage().getFriendsAccountSearchStorage()->setSearchResult(result);
    QSignalSpy dataChanged(&search(), &TFriendsAccountSearchPageController::dataChanged);
    Q_EMIT friendsStorage().getFriendsAccountSearchStorage()->receivedAccountSearchResults();
    // The spy was made after the result was stored, so the single count belongs to the signal.
    EXPECT_EQ(dataChanged.count(), 1);
    EXPECT_FALSE(search().showEmptyTab());
    EXPECT_FALSE(search().showLoadingComponent());
    EXPECT_EQ(search().loyaltyTitle(), QStringLiteral("Guardian"));
    EXPECT_EQ(search().lastGameLogin(), QStringLiteral("2023-11-14"));
    // The address is kept to show further down that a search without a result leaves this very
    // object in place.
    TAccountCharacterListData* pCharacters = search().accountCharacterList();
    EXPECT_EQ(names(pCharacters->model(), "characterName"), QStringList{"Ann"});

    // The invitation goes to the account of the result, 78 or 4e, not to the character's id 5.
    EXPECT_EQ(sentDuring([&] { search().onClickedInviteAsFriend(); }), QStringList{"81034e000000"});
    // The buttons are locked after a click so that the request is not sent twice; an error from
    // the handler unlocks them, and the user can try again.
    EXPECT_TRUE(search().disableButtonsAfterClick());
    Q_EMIT m_pSession->getFriendsProtocolMessageHandler()->errorReceived();
    EXPECT_FALSE(search().disableButtonsAfterClick());
    EXPECT_EQ(sentDuring([&] { search().onClickedSetOnBlacklist(); }), QStringList{"81074e000000"});

    // No result: the empty page with its text, the last result's lists stay.
    Q_EMIT friendsStorage().getFriendsAccountSearchStorage()->receivedNoResultsFound();
    EXPECT_TRUE(search().showEmptyTab());
    EXPECT_TRUE(search().showNoResultsFound());
    EXPECT_EQ(search().accountCharacterList(), pCharacters);

    // A character opens above the result with the back button; a second one only changes the id.
    QSignalSpy backButton(&search(), &TFriendsAccountSearchPageController::showBackButton);
    search().openCyclopediaCharacterInfo(5);
    EXPECT_TRUE(search().showCharacterInfo());
    EXPECT_TRUE(dialog().backButtonVisible());
    EXPECT_EQ(search().characterInfo().characterId(), 5u);
    EXPECT_EQ(search().characterInfo().currentDataType(), marok::cyclopedia::CharacterInfoPageInspection);
    // With the view already open, another character only replaces the id; the messages for it go
    // out with the refresh below.
    EXPECT_TRUE(sentDuring([&] { search().openCyclopediaCharacterInfo(6); }).isEmpty());
    EXPECT_EQ(search().characterInfo().characterId(), 6u);
    // Both messages name character 6 in four bytes, lowest first, and differ in their last byte.
    EXPECT_EQ(sentDuring([&] { search().refreshCurrentCharacterInfo(); }),
              (QStringList{"e50600000000", "e50600000009"}));
    // No permission to inspect: the general statistics instead.
    EXPECT_EQ(sentDuring([&] { Q_EMIT search().characterInfo().noPermissionsToInspectCharacter(); }),
              (QStringList{"e50600000000", "e50600000001", "e5060000000a"}));
    // Leaving the tab closes the character view and hides the back button.
    dialog().requestTabSwitch(Tab::Badges);
    // The tab was left without closing the character first, so the switch has to do it, or the
    // back button would remain on a page that has no use for it.
    EXPECT_FALSE(search().showCharacterInfo());
    EXPECT_FALSE(dialog().backButtonVisible());
    // One signal for showing the button and one for hiding it; opening the second character added
    // none.
    EXPECT_EQ(backButton.count(), 2);

    // A search from the friend list starts a fresh page on the search tab.
    EXPECT_EQ(sentDuring([&] {
                  // The dialog is on the badges page at this point, so the action has to change
                  // the tab and start the search in one go.
                  dialog().handleGameAction(std::make_shared<marok::gameactions::TGameActionFriendsDialogSearchAccount>(
                      QStringLiteral("cid")));
              }),
              QStringList{"810b0300636964"});
    EXPECT_EQ(dialog().dialogTab(), Tab::AccountSearch);
    // The empty page and the loading sign are shown together, and the mark of the earlier search
    // without results is cleared.
    EXPECT_TRUE(search().showEmptyTab());
    EXPECT_FALSE(search().showNoResultsFound());
    EXPECT_TRUE(search().showLoadingComponent());
}

// Checks which badges each filter lets through, the message for a change of visibility, and that
// coming back to the page drops the filter.
TEST_F(SocialPagesTest, BadgesFilterByStateAndResetTheFilterOnEntry)
{
    EXPECT_EQ(sentDuring([&] { dialog().showDialog(Tab::Badges); }), QStringList{"810c"});
    auto badge = [](quint32 id, const char* name, bool unlocked, bool visible) {
        return marok::friends::TFriendBadge{id, QString::fromUtf8(name), QStringLiteral("about"), unlocked, visible};
    };
    // The three badges cover locked, unlocked but not visible, and unlocked and visible.
    friendsStorage().setBadges(
        {badge(1, "locked", false, false), badge(2, "hidden", true, false), badge(3, "public", true, true)});
    struct TCase
    {
        TFriendsBadgesPageController::EBadgeFilter filter;
        QStringList shown;
    };
    // ShowHidden goes by the visible flag alone, so the locked badge counts as hidden too;
    // ShowUnlocked ignores that flag and takes both unlocked badges.
    const TCase cases[] = {
        {TFriendsBadgesPageController::ShowLocked, {"locked"}},
        {TFriendsBadgesPageController::ShowUnlocked, {"hidden", "public"}},
        {TFriendsBadgesPageController::ShowPublic, {"public"}},
        {TFriendsBadgesPageController::ShowHidden, {"locked", "hidden"}},
        {TFriendsBadgesPageController::ShowAll, {"locked", "hidden", "public"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.filter));
        badges().setBadgeFilter(c.filter);
        EXPECT_EQ(names(badges().badgesProxy(), "badgeName"), c.shown);
    }
    // The message carries the badge id in four bytes, 02 first, and then 01 for visible.
    EXPECT_EQ(sentDuring([&] { badges().updateBadgeVisibility(2, true); }), QStringList{"810d0200000001"});
    // ShowAll is still in force from the last row, so the list stays complete whatever the flag of
    // badge 2 is now.
    EXPECT_EQ(names(badges().badgesProxy(), "badgeName"), (QStringList{"locked", "hidden", "public"}));
    const QModelIndex icon = badges().badgesProxy().index(0, 0);
    // Badge 1 stands in row 0, and its icon source ends in 0, not 1.
    EXPECT_EQ(icon.data(TOwnAccountBadgesModel::BadgeIconRole).toString(),
              QStringLiteral("image://friendbadge-icons/0"));

    // A filter other than ShowAll is set before leaving, otherwise the reset on coming back could
    // not be seen.
    badges().setBadgeFilter(TFriendsBadgesPageController::ShowHidden);
    dialog().requestTabSwitch(Tab::FriendsConfiguration);
    dialog().requestTabSwitch(Tab::Badges);
    EXPECT_EQ(badges().badgeFilter(), TFriendsBadgesPageController::ShowAll);
}

// What everyone may do, each group may do too. The row of a group therefore shows such a right as
// granted and cannot be edited there, while its other rights stay open.
TEST_F(SocialPagesTest, PrivacyRowsGrantAndLockWhatEveryoneMayAndSendOneGroupsSettings)
{
    EXPECT_EQ(sentDuring([&] { dialog().showDialog(Tab::FriendsConfiguration); }), QStringList{"810f"});
    const auto& model = configuration().settingsModel();
    auto row = [&model](int index, int role) { return model.index(index, 0).data(role).toBool(); };
    using R = TVisibilitySettingsModel;

    // Without an everyone row every group shows its own flags, all enabled.
    friendsStorage().setVisibilitySettings({{3, false, true, false}, {1, true, false, false}});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 0).data(R::SettingTypeRole).toInt(), 1);
    EXPECT_TRUE(row(0, R::ShowCharacterInfoRole));
    EXPECT_FALSE(row(1, R::AllowInspectRole));
    for (int index : {0, 1})
        for (int role : {R::EnableShowCharacterInfoRole, R::EnableShowAccountInfoRole, R::EnableAllowInspectRole})
            EXPECT_TRUE(row(index, role)) << index << " " << role;

    // Everyone may inspect: granted and locked in the close friends' row.
    friendsStorage().setVisibilitySettings({{0, false, false, true}, {3, false, false, false}});
    // Group 3 has the flag off in its own settings; the true seen here comes from the everyone
    // row.
    EXPECT_TRUE(row(1, R::AllowInspectRole));
    EXPECT_FALSE(row(1, R::EnableAllowInspectRole));
    // Only the right that everyone has is locked; character info is off for everyone and can still
    // be set for the group.
    EXPECT_TRUE(row(1, R::EnableShowCharacterInfoRole));
    EXPECT_TRUE(row(0, R::EnableAllowInspectRole)) << "the everyone row stays open";

    // After 81 and 10 comes the group, 03, and then one byte for each right in the order of the
    // arguments: 01, 00, 01.
    EXPECT_EQ(sentDuring([&] { configuration().setFriendGroupSetting(3, true, false, true); }),
              QStringList{"811003010001"});
}

// The character view's title menu, through the account search's character view.
TEST_F(SocialPagesTest, TheTitleMenuSetsOrResetsTheTitleAndRefusesIdsAboveAByte)
{
    // The dialog is not opened here; the character view is driven directly through the controller
    // of the search page.
    TCharacterInfoDialogController& tab = search().characterInfo();
    tab.showDialogTab(marok::cyclopedia::CharacterInfoPageTitles);
    tab.showContextMenuForCharacterTitleID(1);
    EXPECT_TRUE(m_pContextMenu->entries().isEmpty()) << "no titles yet";

    marok::cyclopedia::TCharacterTitlesInfoStorage titles;
    // Title 2 is the current one, so the two titles lead to different menus: reset for 2 and set
    // for 1.
    titles.currentTitle = 2;
    titles.titles = {{1, QStringLiteral("Alpha"), QString(), true, true},
                     {2, QStringLiteral("beta"), QString(), false, false}};
    const auto pStorage = m_pSession->getCharacterInfoStorage();
    pStorage->setTitles(titles);
    // Storing alone is followed by this signal because it names the page whose data is new; the
    // titles are checked only after it.
    Q_EMIT pStorage->infoUpdated(marok::cyclopedia::CharacterInfoPageTitles);
    ASSERT_NE(tab.titlesInfo(), nullptr);

    tab.showContextMenuForCharacterTitleID(2);
    EXPECT_EQ(menuTexts(), QStringList{qtTrId("charinfo_character_title_context_rest_title")});
    // Resetting sends 00 in place of a title id, while setting title 1 below sends 01.
    EXPECT_EQ(sentDuring([&] { chooseMenuEntry("charinfo_character_title_context_rest_title"); }),
              QStringList{"810e00"});
    tab.showContextMenuForCharacterTitleID(1);
    EXPECT_EQ(menuTexts(), QStringList{qtTrId("charinfo_character_title_context_set_title")});
    EXPECT_EQ(sentDuring([&] { chooseMenuEntry("charinfo_character_title_context_set_title"); }),
              QStringList{"810e01"});
    // 257 would be title 1 once cut to a byte.
    m_pContextMenu->clearEntries();
    // The menu was emptied first, since the entry left from title 1 would otherwise hide that no
    // new one was made.
    tab.showContextMenuForCharacterTitleID(257);
    EXPECT_TRUE(m_pContextMenu->entries().isEmpty());
    // An entry chosen after the session changed sends nothing.
    tab.showContextMenuForCharacterTitleID(1);
    // The menu is opened while the session is still there, so the entry exists and only its effect
    // is missing.
    m_pPart->connectToGameSession(nullptr);
    EXPECT_TRUE(sentDuring([&] { chooseMenuEntry("charinfo_character_title_context_set_title"); }).isEmpty());
}

}  // namespace socialpages_test
