// The social dialog's view on each friend-system page: the caption, the tab texts, each page with
// its controller and its rows, and that the tab bar, filters, rows, search, check boxes, back and
// close reach the controllers.
#include "socialdialogfixture.h"

#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsinvitestorage.h"
#include "friends/friendsstorage.h"
#include "gamewindow/social/friendsaccountsearchpagecontroller.h"
#include "gamewindow/social/friendsbadgespagecontroller.h"
#include "gamewindow/social/friendsfriendlistpagecontroller.h"
#include "gamewindow/social/friendsinvitespagecontroller.h"
#include "main/scopedtimezone.h"
#include "main/testwaits.h"

#include <QTest>

#include <gtest/gtest.h>

namespace socialview_test {

using namespace marok::gamewindow;
using marok::friends::EFriendGroup;
using Tab = TSocialDialogController::EDialogTab;

// Drives the social dialog as a player would, with mouse clicks and key presses on items found by
// name, and compares what the controllers hold and which bytes leave for the server. Test data
// goes straight into the friends storage and the view picks it up from there, at times after a
// delay, so rows are waited for before they are touched. Messages are compared as hex text
// recorded around one action. No server answers here, so whatever changes after a click was
// changed by the client or by the test's own storage calls.
class SocialViewTest : public marok::gamewindow::test::SocialDialogTest
{
protected:
    // The item name ends in the enum's numeric value, so the view has to name its tabs by the same
    // numbers as EDialogTab.
    QQuickItem* tabItem(Tab tab) const { return item(QStringLiteral("tab%1").arg(int(tab))); }
    // Clicks the middle of the item with the right button, which is how the row menus are opened.
    // The ASSERTs leave only this helper: after a null item the calling test runs on, and its next
    // check on the menu fails too.
    void rightClickItem(QQuickItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        // The mouse event is given in window coordinates, while the item knows only its own, so
        // the centre is mapped to the scene first.
        const QPointF centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier, centre.toPoint());
    }

    // Fixes the time zone for the whole test, so that 1700000000 reads as 2023-11-14, 22:13:20 on
    // every machine. As a member it is in place before the test body runs and is undone with the
    // fixture.
    const marok::test::TScopedTimeZone m_utc{"UTC"};
};

TEST_F(SocialViewTest, EveryPageShowsWithItsControllerAndTheTabBarSwitchesThem)
{
    // The friends are stored before the dialog opens, so the first page has rows when its items
    // are measured further down.
    storeFriends(
        {test::friendEntry(77, "bob", EFriendGroup::Friend), test::friendEntry(78, "Ann", EFriendGroup::Contact)});
    dialog().showDialog(Tab::FriendList);
    EXPECT_TRUE(test::dialogShows(dialog()));
    EXPECT_EQ(itemText(QStringLiteral("captionText")), englishText("social_dialog_caption"));
    struct TPageView
    {
        Tab tab;
        const char* textId;
        const char* page;
        QObject* pController;
    };
    // The order of this table is part of the test: the tabs must stand from left to right as
    // listed here. A new page belongs at the place where its tab is drawn.
    const TPageView pages[] = {
        {Tab::FriendList, "social_friendlist_tab_caption", "friendListPage", &dialog().friendListPage()},
        {Tab::Invites, "social_friendsinvites_tab_caption", "invitesPage", &dialog().invitesPage()},
        {Tab::AccountSearch, "social_accountsearch_tab_caption", "accountSearchPage", &dialog().accountSearchPage()},
        {Tab::Badges, "social_badges_tab_caption", "badgesPage", &dialog().badgesPage()},
        {Tab::FriendsConfiguration, "social_friendsconfiguration_tab_caption", "configurationPage",
         &dialog().configurationPage()},
    };
    // Starts below zero so that a first tab at x 0 still counts as further right.
    qreal previousX = -1;
    for (const TPageView& view : pages) {
        QQuickItem* pTab = tabItem(view.tab);
        ASSERT_NE(pTab, nullptr) << view.textId;
        EXPECT_EQ(findItem(pTab, QStringLiteral("tabText"))->property("text").toString(), englishText(view.textId));
        // Strictly greater, so two tabs lying on top of each other at the same x fail as well.
        EXPECT_GT(pTab->x(), previousX);
        previousX = pTab->x();
    }
    // A second pass, since clicking needs all tabs to be there. Its first click lands on the
    // friend list tab that is already open, which must leave that page open.
    for (const TPageView& view : pages) {
        SCOPED_TRACE(view.page);
        clickItem(tabItem(view.tab));
        // An ASSERT, because the page looked up next would belong to another tab if the switch had
        // failed.
        ASSERT_EQ(dialog().dialogTab(), view.tab);
        QQuickItem* pPage = item(QString::fromLatin1(view.page));
        ASSERT_NE(pPage, nullptr);
        // Compares object identity: a page bound to a neighbour's controller would show without
        // complaint but act on the wrong data.
        EXPECT_EQ(pPage->property("controller").value<QObject*>(), view.pController);
        // Run for every page while it is the open one. The names of the items at fault are joined
        // into the failure message, so one run reports them all.
        const QStringList faults = unfinishedItemsAtClientSizes(dialog());
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
    EXPECT_EQ(itemText(QStringLiteral("closeButton")), englishText("close"));
    // The last page of the loop is the configuration page, which has nothing to go back to.
    EXPECT_FALSE(item(QStringLiteral("backButton"))->isVisible());
    clickItem(item(QStringLiteral("closeButton")));
    // Closing has to drop the item and also reset the tab, so the controller does not go on
    // reporting the configuration page as open.
    EXPECT_EQ(dialog().dialogItem(), nullptr);
    EXPECT_EQ(dialog().dialogTab(), Tab::NoTabInitialState);
}

TEST_F(SocialViewTest, FriendListRowsFiltersAndMenuReachThePage)
{
    // One friend in each of three groups, stored with bob ahead of Ann, so that the order of the
    // rows cannot simply be the order of storing.
    storeFriends({test::friendEntry(77, "bob", EFriendGroup::Friend),
                  test::friendEntry(78, "Ann", EFriendGroup::CloseFriend),
                  test::friendEntry(79, "cid", EFriendGroup::Contact)});
    dialog().showDialog(Tab::FriendList);
    // The rows arrive after showDialog has returned. Without this wait the lookups below could get
    // a null item.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("friendRow_cid")) != nullptr; },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_LT(item(QStringLiteral("friendRow_Ann"))->y(), item(QStringLiteral("friendRow_bob"))->y());
    saveScreenshot(QStringLiteral("social"), QStringLiteral("friendlist"));
    // The filter buttons carry the enum's number in their names, as the tabs do.
    clickItem(item(QStringLiteral("showFilter%1").arg(int(TFriendsFriendListPageController::ShowFriends))));
    EXPECT_EQ(dialog().friendListPage().showFilter(), TFriendsFriendListPageController::ShowFriends);
    // cid is a contact and has to leave the list. Waiting for that also makes sure that the
    // filtered list is in place before bob's row is clicked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("friendRow_cid")) == nullptr; },
                                marok::test::waitLimitMilliseconds()));
    rightClickItem(item(QStringLiteral("friendRow_bob")));
    EXPECT_EQ(menuTexts().size(), 5);
    // The bytes 4d000000 are 77, bob's account, with the lowest byte first.
    EXPECT_EQ(sentDuring([&] { chooseMenuEntry("friends_changefriendgroup_contacts"); }),
              QStringList{"810a4d00000001"});
    // bob becomes a contact and so no longer passes the friends filter. The test feeds in no
    // answer, so the row must go on the client's own change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("friendRow_bob")) == nullptr; },
                                marok::test::waitLimitMilliseconds()));
    // The list is empty only if Ann is hidden too: ShowFriends leaves out close friends as well as
    // contacts.
    EXPECT_TRUE(item(QStringLiteral("emptyListText"))->isVisible());
}

TEST_F(SocialViewTest, InvitesShowTheirDatesAndOpenTheirMenus)
{
    // Opened with no invites stored, so the row below can only come from the page following the
    // storage.
    dialog().showDialog(Tab::Invites);
    marok::friends::TFriendInviteEntry received;
    received.accountID = 80;
    received.characterName = QStringLiteral("Dee");
    received.inviterName = QStringLiteral("Dee");
    received.inviteDate = 1700000000;
    // The invite goes into the second list and the first stays empty.
    friendsStorage().getFriendsInviteStorage()->setInvites({}, {received});
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("inviteRow_Dee")) != nullptr; },
                                marok::test::waitLimitMilliseconds()));
    // The row formats the seconds of inviteDate in local time, which the fixture has set to UTC.
    EXPECT_EQ(findItem(item(QStringLiteral("inviteRow_Dee")), QStringLiteral("dateText"))->property("text").toString(),
              QStringLiteral("2023-11-14, 22:13:20"));
    saveScreenshot(QStringLiteral("social"), QStringLiteral("invites"));
    rightClickItem(item(QStringLiteral("inviteRow_Dee")));
    EXPECT_EQ(menuTexts().first(), qtTrId("friends_accept_invite_contact"));
    // The menu is closed first, so that the next click meets the dialog and not an open menu.
    m_pContextMenu->onRequestClose();
    clickItem(item(QStringLiteral("listType%1").arg(int(TFriendsInvitesPageController::Blacklist))));
    EXPECT_EQ(dialog().invitesPage().shownListType(), TFriendsInvitesPageController::Blacklist);
}

TEST_F(SocialViewTest, AccountSearchSearchesShowsTheAccountAndOpensACharacterWithBack)
{
    dialog().showDialog(Tab::AccountSearch);
    EXPECT_EQ(itemText(QStringLiteral("stateText")), englishText("friends_search_hint"));
    // The text is set as a property, without key presses; what is tested is that the button reads
    // the field at the moment of the click.
    item(QStringLiteral("searchField"))->setProperty("text", QStringLiteral("Ann"));
    // After 810b comes the length, 0300 for 3 with the lowest byte first, and then the letters: 41
    // 6e 6e is "Ann".
    EXPECT_EQ(sentDuring([&] { clickItem(item(QStringLiteral("searchButton"))); }), QStringList{"810b0300416e6e"});
    // The state changes on sending, before any result has come.
    EXPECT_EQ(itemText(QStringLiteral("stateText")), englishText("friends_search_loading"));

    marok::friends::TFriendAccountSearchResult result;
    result.accountID = 78;
    result.isOnline = true;
    result.loyaltyTitle = QStringLiteral("Guardian");
    result.lastGameLogin = 1700000000;
    marok::friends::TFriendCharacterData character;
    character.characterID = 5;
    character.characterName = QStringLiteral("Ann");
    character.vocation = QStringLiteral("Druid");
    character.level = 80;
    character.world = QStringLiteral("Amberfall");
    result.characters = {character};
    result.badges = {marok::friends::TFriendBadge{1, QStringLiteral("First"), QString(), true, true}};
    friendsStorage().getFriendsAccountSearchStorage()->setSearchResult(result);
    // The signal carries no data, so its listeners must find the result in the storage already.
    // Emitted before setSearchResult, it would have the page read the old state.
    Q_EMIT friendsStorage().getFriendsAccountSearchStorage()->receivedAccountSearchResults();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("characterRow_Ann")) != nullptr; },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(itemText(QStringLiteral("loyaltyText")), QStringLiteral("Guardian"));
    // The same moment as in the invites, but shown here as a date without the time of day.
    EXPECT_EQ(itemText(QStringLiteral("lastLoginText")), englishText("friends_last_login").arg("2023-11-14"));
    saveScreenshot(QStringLiteral("social"), QStringLiteral("accountsearch"));
    // 4e000000 is 78, the account of the result, not the 5 of its character.
    EXPECT_EQ(sentDuring([&] { clickItem(item(QStringLiteral("inviteButton"))); }), QStringList{"81034e000000"});
    // The button goes off as soon as the invite is sent, with no answer needed, so a second click
    // cannot send it again.
    EXPECT_FALSE(item(QStringLiteral("inviteButton"))->isEnabled());

    // One click sends two messages for character 5 (05000000) that differ in the last byte, 00 and
    // then 09. The list is compared in order, so swapping them fails.
    EXPECT_EQ(sentDuring([&] { clickItem(item(QStringLiteral("characterRow_Ann"))); }),
              (QStringList{"e50500000000", "e50500000009"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("characterInfoPage")) != nullptr; },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_TRUE(item(QStringLiteral("backButton"))->isVisible());
    saveScreenshot(QStringLiteral("social"), QStringLiteral("accountsearch-character"));
    clickItem(item(QStringLiteral("backButton")));
    // Back leaves the character but not the dialog, and the button hides itself again.
    EXPECT_FALSE(dialog().accountSearchPage().showCharacterInfo());
    EXPECT_FALSE(item(QStringLiteral("backButton"))->isVisible());
}

TEST_F(SocialViewTest, BadgesAndPrivacyBoxesAskTheServerAndFollowItsAnswer)
{
    // The badges differ in their first flag, true for 2 and false for 3, and that decides below
    // whether the box can be clicked.
    friendsStorage().setBadges(
        {marok::friends::TFriendBadge{2, QStringLiteral("Explorer"), QStringLiteral("Saw it all"), true, false},
         marok::friends::TFriendBadge{3, QStringLiteral("Hoarder"), QStringLiteral("Kept it all"), false, false}});
    dialog().showDialog(Tab::Badges);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("visibleBox_2")) != nullptr; },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_FALSE(item(QStringLiteral("visibleBox_3"))->isEnabled());
    saveScreenshot(QStringLiteral("social"), QStringLiteral("badges"));
    EXPECT_EQ(sentDuring([&] { clickItem(item(QStringLiteral("visibleBox_2"))); }), QStringList{"810d0200000001"});
    // The box follows the storage and does not flip itself on a click. No answer is fed in here,
    // so it has to stay unchecked.
    EXPECT_FALSE(item(QStringLiteral("visibleBox_2"))->property("checked").toBool()) << "until the server says so";
    clickItem(item(QStringLiteral("badgeFilter%1").arg(int(TFriendsBadgesPageController::ShowLocked))));
    EXPECT_EQ(dialog().badgesPage().badgeFilter(), TFriendsBadgesPageController::ShowLocked);

    // One record for each row of boxes, its first number being the one at the end of the box
    // names, 0 to 3.
    friendsStorage().setVisibilitySettings(
        {{0, false, false, true}, {1, false, false, false}, {2, true, false, false}, {3, false, true, false}});
    clickItem(tabItem(Tab::FriendsConfiguration));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("inspectBox_3")) != nullptr; },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_TRUE(item(QStringLiteral("inspectBox_3"))->property("checked").toBool());
    // Checked and disabled together: the player sees that row 3 has this on but cannot change it.
    EXPECT_FALSE(item(QStringLiteral("inspectBox_3"))->isEnabled());
    saveScreenshot(QStringLiteral("social"), QStringLiteral("privacy"));
    // 03 is the row, followed by three flags, all 01. The stored record 3 has one true flag, so
    // the message carries the row as a whole and not just the box clicked.
    EXPECT_EQ(sentDuring([&] { clickItem(item(QStringLiteral("characterInfoBox_3"))); }), QStringList{"811003010101"});
}

// A friend-system page with fields: where Tab enters it, its round, and a key on one of its
// stops with what that sends.
struct TPageTabCase
{
    // Names the case in a failure and, with its spaces turned into hyphens, in the screenshot's
    // file name.
    const char* name;
    Tab tab;
    const char* entry;
    // The stops in the order Tab reaches them after the entry. The entry itself comes last, which
    // closes the round.
    QStringList stops;
    // Has to be one of the stops, or the search for it by Tab ends without focus and the case
    // fails.
    const char* keyStop;
    Qt::Key key;
    QStringList sent;
};

// Each page with fields: Tab goes round its fields, boxes and buttons and the dialog's, each
// drawing its focus, and a key on a stop does what a click on it does.
TEST_F(SocialViewTest, TabGoesRoundEachPageAndItsKeysActAsItsClicks)
{
    friendsStorage().setBadges(
        {marok::friends::TFriendBadge{2, QStringLiteral("Explorer"), QStringLiteral("Saw it all"), true, false},
         marok::friends::TFriendBadge{3, QStringLiteral("Hoarder"), QStringLiteral("Kept it all"), false, false}});
    friendsStorage().setVisibilitySettings(
        {{0, false, false, true}, {1, false, false, false}, {2, true, false, false}, {3, false, true, false}});
    // The character list needs at least one row, since Return on it opens the current character.
    marok::friends::TFriendAccountSearchResult result;
    result.accountID = 78;
    marok::friends::TFriendCharacterData character;
    character.characterID = 5;
    character.characterName = QStringLiteral("Ann");
    result.characters = {character};
    // Disabled boxes are no stops: visibleBox_3 and inspectBox_3 are missing from the rounds. The
    // messages are the ones the click tests above expect for the same items.
    const TPageTabCase cases[] = {
        {"account search",
         Tab::AccountSearch,
         "searchField",
         {"searchButton", "inviteButton", "blacklistButton", "characterList", "closeButton", "searchField"},
         "characterList",
         Qt::Key_Return,
         {"e50500000000", "e50500000009"}},
        {"badges",
         Tab::Badges,
         "badgeFilter0",
         {"badgeFilter1", "badgeFilter2", "badgeFilter3", "badgeFilter4", "visibleBox_2", "closeButton",
          "badgeFilter0"},
         "visibleBox_2",
         Qt::Key_Space,
         {"810d0200000001"}},
        {"privacy",
         Tab::FriendsConfiguration,
         "characterInfoBox_0",
         {"accountInfoBox_0", "inspectBox_0", "characterInfoBox_1", "accountInfoBox_1", "characterInfoBox_2",
          "accountInfoBox_2", "characterInfoBox_3", "accountInfoBox_3", "closeButton", "characterInfoBox_0"},
         "characterInfoBox_3",
         Qt::Key_Space,
         {"811003010101"}},
    };
    for (const TPageTabCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The dialog is not closed between cases, so each page also has to take over the focus
        // from the one before.
        dialog().showDialog(testCase.tab);
        // The result is handed in after the page is shown; its buttons and its character list are
        // stops of the round.
        if (testCase.tab == Tab::AccountSearch) {
            friendsStorage().getFriendsAccountSearchStorage()->setSearchResult(result);
            Q_EMIT friendsStorage().getFriendsAccountSearchStorage()->receivedAccountSearchResults();
        }
        const QString entry = QString::fromLatin1(testCase.entry);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(entry) != nullptr; }, marok::test::waitLimitMilliseconds()));
        // The search field is entered by a click, the other pages by a single Tab from wherever
        // opening the page left the focus.
        if (testCase.tab == Tab::AccountSearch)
            clickItem(item(entry));
        else
            QTest::keyClick(&window(), Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(entry)->hasActiveFocus(); })) << "the page is entered at it";
        expectTabRoundBothWays(testCase.stops);

        const QString keyStop = QString::fromLatin1(testCase.keyStop);
        // At most one full round of presses, so a stop that is never reached fails below and does
        // not loop for ever. On the badges page visibleBox_2 is five presses from badgeFilter0,
        // within the seven allowed.
        for (int press = 0; press < testCase.stops.size() && !item(keyStop)->hasActiveFocus(); ++press)
            QTest::keyClick(&window(), Qt::Key_Tab);
        ASSERT_TRUE(item(keyStop)->hasActiveFocus());
        saveScreenshot(QStringLiteral("social"),
                       QStringLiteral("tab-")
                           + QString::fromLatin1(testCase.name).replace(QLatin1Char(' '), QLatin1Char('-')));
        // Only the key press is recorded, so nothing sent while the page was opened or walked
        // through can mix in.
        EXPECT_EQ(sentDuring([&] { QTest::keyClick(&window(), testCase.key); }), testCase.sent);
    }
}

}  // namespace socialview_test
