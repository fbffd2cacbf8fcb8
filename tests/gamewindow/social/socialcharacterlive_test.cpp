// The character information tab and the social dialog's friend pages against the fake game
// server: the bytes the client sends, and what the server's answers make the pages show.
#include "livesession.h"
#include "socialdialogfixture.h"

#include "cyclopedia/characterinfostorage.h"
#include "fakeloginserver.h"
#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/social/friendsaccountsearchpagecontroller.h"
#include "gamewindow/social/friendsbadgespagecontroller.h"
#include "gamewindow/social/friendsconfigurationpagecontroller.h"
#include "gamewindow/social/friendsfriendlistpagecontroller.h"
#include "gamewindow/social/friendsinvitespagecontroller.h"
#include "main/scopedtimezone.h"
#include "main/testwaits.h"
#include "shared/clock/clockservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace socialcharacterlive_test {

using namespace marok::gamewindow;
using marok::test::waitLimitMilliseconds;
using Tab = TSocialDialogController::EDialogTab;

const QString SESSION_KEY = QStringLiteral("5ec1a1-friends");
const QString CHARACTER = QStringLiteral("Ayla");

// Builds one entry of the server's script: the client body `on` is answered with `bodies`, each a
// hex string. No caller passes `once`, so each entry is marked for a single use and a repeated
// request cannot count on a second answer.
QJsonObject answer(const char* on, std::initializer_list<const char*> bodies, bool once = true)
{
    QJsonArray hex;
    for (const char* body : bodies)
        hex.append(QString::fromLatin1(body));
    return QJsonObject{{"on", QString::fromLatin1(on)}, {"bodies", hex}, {"once", once}};
}

// Runs both dialogs over one live session to a fake server: the controllers send real messages,
// m_server records them for the tests to compare, and its scripted answers come back through the
// session into the controllers' models.
class SocialCharacterLiveTest : public marok::gamewindow::test::SocialDialogTest
{
protected:
    void SetUp() override
    {
        SocialDialogTest::SetUp();
        // The session double of the view fixture gives way to a live session.
        m_pPart->connectToGameSession(nullptr);
        // The client needs the modulus of the server's key for its meta information, so the pair
        // is made first. A failed ASSERT here skips the test body, but TearDown still runs, which
        // is why it checks m_pLive.
        const QString modulus = m_server.makeKeyPair();
        ASSERT_FALSE(modulus.isEmpty());
        // Each key has to match a request the controllers send. Requests such as page 2 of the
        // deaths have no entry, so the tests check them by the sent bytes alone.
        const QJsonArray answers{
            answer("e5000000000317000100", {"da030001000200010000f153651300536c61696e2062792061204772657920526174"}),
            answer("e5000000000b", {"da0903"}),
            answer("e50000000006", {"da0601"}),
            answer("e50000000007", {"da0702"}),
            answer("8100",
                   {"740203004d000000e90300000300626f620000000900416d62657266616c6c06004b6e696768743200c90001"
                    "0203040002000000004e000000ea0300000300416e6e0000000900416d62657266616c6c06004b6e696768"
                    "743200c900010203040001000000004f000000eb03000003006369640000000900416d62657266616c6c0600"
                    "4b6e696768743200c90001020304000300000000"}),
            answer("8101",
                   {"7403020000500000000300446565000000030044656500f15365015100000003004576650000000300416e6e3c"
                    "f15365"}),
            answer("810b", {"740002"}),
            answer("810f", {"74080400010001010000000200000003000100"}),
        };
        ASSERT_TRUE(m_server.start(
            QJsonObject{{"outcome", "success"},
                        {"answers", answers},
                        {"expect", QJsonObject{{"session_key", SESSION_KEY}, {"character_name", CHARACTER}}}}));
        m_pLive = std::make_shared<marok::test::TLiveSession>(m_services, std::make_shared<::shared::TClockService>());
        m_pLive->initialize(marok::test::loopbackMetaInfo(m_server, modulus, SESSION_KEY, CHARACTER));
        QObject::connect(m_pLive.get(), &marok::game::IGameSession::connectionError, m_pLive.get(),
                         [](const QString& error) { ADD_FAILURE() << error.toStdString(); });
        // Connected before connectToGameserver(), so that the login signal cannot come before the
        // flag is listening.
        QObject::connect(m_pLive.get(), &marok::game::IGameSession::gameLoginSuccessful, m_pLive.get(),
                         [this] { m_loggedIn = true; });
        m_pLive->connectToGameserver();
        m_pLive->start();
        // The timer drives the session's network work while the tests wait in the event loop.
        marok::test::startNetworkTick(m_tick, *m_pLive);
        m_pPart->connectToGameSession(m_pLive);
        m_pCharacterTab = std::make_unique<TCharacterInfoDialogController>(&engine(), m_pDialogPlaceholder,
                                                                           m_services.pClientOptions);
        m_pCharacterTab->connectToGameSession(m_pLive);
        ASSERT_TRUE(waitFor([this] { return m_loggedIn; }));
    }

    void TearDown() override
    {
        // The timer works on the session, so it stops first. The controllers let go of the session
        // next, and only then does it stop, followed by the base fixture.
        m_tick.stop();
        m_pCharacterTab.reset();
        m_pPart->connectToGameSession(nullptr);
        if (m_pLive)
            m_pLive->stop();
        SocialDialogTest::TearDown();
    }

    // The client bodies the server reported, from the given count on.
    QStringList framesFrom(int first)
    {
        QStringList bodies = m_server.frameBodies(first);
        // Only the character information's and the friend system's messages; pings and the like
        // are the session's own.
        return bodies.filter(QRegularExpression(QStringLiteral("^(e5|81)")));
    }
    // Counts pings too, which makes it the right start for framesFrom(), where the cut comes
    // before the filter.
    int frameCount() { return m_server.events("frame").size(); }
    // The bodies the client sends while `act` runs, once the server has seen them all.
    QStringList sends(const std::function<void()>& act, int expected)
    {
        const int first = frameCount();
        act();
        // A timeout is not reported here: the caller's comparison then fails and shows what did
        // arrive. With 0 expected the condition holds at once, and the pause below is the whole
        // check that nothing was sent.
        static_cast<void>(
            QTest::qWaitFor([&] { return framesFrom(first).size() >= expected; }, waitLimitMilliseconds()));
        // Anything sent by mistake arrives with or just after the expected bodies.
        QTest::qWait(200);
        return framesFrom(first);
    }
    bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, waitLimitMilliseconds()); }

    marok::test::TFakeLoginGameServer m_server;
    std::shared_ptr<marok::test::TLiveSession> m_pLive;
    QTimer m_tick;
    bool m_loggedIn = false;
    std::unique_ptr<TCharacterInfoDialogController> m_pCharacterTab;
    TCharacterInfoDialogController& characterTab() const { return *m_pCharacterTab; }
    // The invite dates are shown in local time, so a fixed zone keeps their expected text the same
    // on each machine.
    const marok::test::TScopedTimeZone m_utc{"UTC"};
};

TEST_F(SocialCharacterLiveTest, TheOwnCharactersTabAsksPagesThroughItsListsAndReportsTheServersErrors)
{
    // 1. Showing, the general statistics, the same category again, showing again.
    EXPECT_EQ(sends([&] { characterTab().showDialogTab(); }, 2), (QStringList{"e50000000000", "e50000000009"}));
    EXPECT_EQ(sends([&] { characterTab().setDialogCategory(TCharacterInfoDialogController::GeneralStats); }, 2),
              (QStringList{"e50000000001", "e5000000000a"}));
    // StatsMainMenu sends nothing and leaves the general statistics as the category that the next
    // show asks for.
    EXPECT_TRUE(
        sends([&] { characterTab().setDialogCategory(TCharacterInfoDialogController::StatsMainMenu); }, 0).isEmpty());
    // Showing again repeats the first request of the opening and adds the two of the current
    // category; the second request of the first show is not sent again.
    EXPECT_EQ(sends([&] { characterTab().showDialogTab(); }, 3),
              (QStringList{"e50000000000", "e50000000001", "e5000000000a"}));

    // 2. The deaths, page 1 of 2, and the paging.
    EXPECT_EQ(sends([&] { characterTab().setDialogCategory(TCharacterInfoDialogController::Deaths); }, 1),
              QStringList{"e5000000000317000100"});
    // The answer arrives through the event loop, so the page numbers below are read only once the
    // list has its entry.
    ASSERT_TRUE(waitFor([&] { return characterTab().deaths().size() == 1; }));
    EXPECT_EQ(characterTab().deaths()[0]->property("description").toString(), QStringLiteral("Slain by a Grey Rat"));
    EXPECT_EQ(characterTab().currentPage(), 1);
    EXPECT_EQ(characterTab().numberOfPages(), 2);
    EXPECT_TRUE(sends([&] { characterTab().previousPaginatedPage(); }, 0).isEmpty());
    // The body ends in the page number with its low byte first: 0100 for page 1 above, 0200 for
    // page 2 here.
    EXPECT_EQ(sends([&] { characterTab().nextPaginatedPage(); }, 1), QStringList{"e5000000000317000200"});
    // Page 2 has no scripted answer, so the storage is told directly that page 2 of 2 is shown.
    // That puts the tab at the upper end, where next sends nothing.
    m_pLive->getCharacterInfoStorage()->setDeathsPaging(2, 2);
    EXPECT_TRUE(sends([&] { characterTab().nextPaginatedPage(); }, 0).isEmpty());

    // 3. No permission to inspect: the message, and the signal only after OK.
    QSignalSpy inspection(&characterTab(), &TCharacterInfoDialogController::noPermissionsToInspectCharacter);
    characterTab().setDialogCategory(TCharacterInfoDialogController::Titles);
    ASSERT_TRUE(waitFor([&] { return characterTab().errorDialog().dialogItem() != nullptr; }));
    EXPECT_EQ(findItem(characterTab().errorDialog().dialogItem(), QStringLiteral("messageText"))->property("text"),
              englishText("charinfo_error_no_permission_for_inspect"));
    EXPECT_EQ(inspection.count(), 0);
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-no-permission"));
    clickItem(findItem(characterTab().errorDialog().dialogItem(), QStringLiteral("button0")));
    EXPECT_EQ(inspection.count(), 1);

    // Errors 1 and 2 signal at once.
    QSignalSpy noData(&characterTab(), &TCharacterInfoDialogController::errorLoadingCharacter);
    QSignalSpy noSummary(&characterTab(), &TCharacterInfoDialogController::noPermissionsToViewCharacter);
    // Both spies exist before the category changes, so an answer cannot slip past them. The first
    // signal is awaited before the next request, which ties each signal to its category.
    characterTab().setDialogCategory(TCharacterInfoDialogController::Items);
    ASSERT_TRUE(waitFor([&] { return noData.count() == 1; }));
    characterTab().setDialogCategory(TCharacterInfoDialogController::OutfitsMountsSummonSkins);
    ASSERT_TRUE(waitFor([&] { return noSummary.count() == 1; }));
}

TEST_F(SocialCharacterLiveTest, TheFriendPagesSendTheirActionsAndShowTheServersLists)
{
    // 1. The friend list, its filter, a move at once, and an unfriending after Yes only.
    EXPECT_EQ(sends([&] { dialog().showDialog(Tab::FriendList); }, 1), QStringList{"8100"});
    auto& friendList = dialog().friendListPage();
    ASSERT_TRUE(waitFor([&] { return friendList.friendListProxy().rowCount() == 3; }));
    EXPECT_EQ(names(friendList.friendListProxy()), (QStringList{"Ann", "bob", "cid"}));
    friendList.setShowFilter(TFriendsFriendListPageController::ShowFriends);
    EXPECT_EQ(names(friendList.friendListProxy()), QStringList{"bob"});
    friendList.showContextMenuForAccountID(77);
    // The body carries account 77 as 4d000000, four bytes with the lowest first, and then the new
    // group.
    EXPECT_EQ(sends([&] { chooseMenuEntry("friends_changefriendgroup_contacts"); }, 1), QStringList{"810a4d00000001"});
    // Bob has left the filtered list without an answer from the server: the client moves him
    // itself, and ShowFriends has no other row.
    EXPECT_EQ(friendList.friendListProxy().rowCount(), 0);
    friendList.setShowFilter(TFriendsFriendListPageController::ShowAll);
    friendList.showContextMenuForAccountID(78);
    chooseMenuEntry("friends_unfriend");
    // The dialog's signal stands in for a click on No. After it the menu has to be opened anew for
    // the second try.
    EXPECT_TRUE(sends([&] { Q_EMIT friendList.confirmationDialog().discardClicked(false); }, 0).isEmpty());
    friendList.showContextMenuForAccountID(78);
    chooseMenuEntry("friends_unfriend");
    EXPECT_EQ(sends([&] { Q_EMIT friendList.confirmationDialog().acceptClicked(false); }, 1),
              QStringList{"81094e000000"});

    // 2. The invites: Dee received, Eve sent; blacklisting the inviter sends two actions.
    EXPECT_EQ(sends([&] { dialog().requestTabSwitch(Tab::Invites); }, 2), (QStringList{"8101", "8102"}));
    auto& invites = dialog().invitesPage();
    // The one answer to 8101 fills both lists, as 8102 has none in the script. The wait for the
    // received list therefore covers the sent one read below.
    ASSERT_TRUE(waitFor([&] { return invites.receivedInvitesModel().rowCount() == 1; }));
    const QModelIndex dee = invites.receivedInvitesModel().index(0, 0);
    EXPECT_EQ(dee.data(TInviteListModel::MaincharNameRole).toString(), QStringLiteral("Dee"));
    EXPECT_EQ(dee.data(TInviteListModel::InviteDateRole).toString(), QStringLiteral("2023-11-14, 22:13:20"));
    EXPECT_EQ(invites.sentInvitesModel().index(0, 0).data(TInviteListModel::MaincharNameRole).toString(),
              QStringLiteral("Eve"));
    invites.showContextMenuForReceivedInvite(80);
    // Both bodies carry account 80 as 50000000, and they have to go out in this order.
    EXPECT_EQ(sends([&] { chooseMenuEntry("friends_blacklist_inviter"); }, 2),
              (QStringList{"810550000000", "810750000000"}));
    EXPECT_EQ(invites.receivedInvitesModel().rowCount(), 1) << "until the server's next lists";

    // 3. A search without result: the empty page with its no-result text.
    EXPECT_TRUE(sends([&] { dialog().requestTabSwitch(Tab::AccountSearch); }, 0).isEmpty());
    auto& search = dialog().accountSearchPage();
    // The name goes out as its length, 0300 for 3, followed by its letters.
    EXPECT_EQ(sends([&] { search.onClickedSearchForCharacter(QStringLiteral("Ann")); }, 1),
              QStringList{"810b0300416e6e"});
    ASSERT_TRUE(waitFor([&] { return search.showNoResultsFound(); }));
    EXPECT_TRUE(search.showEmptyTab());
    EXPECT_FALSE(search.showLoadingComponent());
    EXPECT_EQ(search.accountCharacterList()->model().rowCount(), 0);

    // 4. Badges and privacy.
    EXPECT_EQ(sends([&] { dialog().requestTabSwitch(Tab::Badges); }, 1), QStringList{"810c"});
    // The badge id 2 goes out as four bytes and the visibility as one, 01 for shown.
    EXPECT_EQ(sends([&] { dialog().badgesPage().updateBadgeVisibility(2, true); }, 1), QStringList{"810d0200000001"});
    EXPECT_EQ(sends([&] { dialog().requestTabSwitch(Tab::FriendsConfiguration); }, 1), QStringList{"810f"});
    const auto& settings = dialog().configurationPage().settingsModel();
    ASSERT_TRUE(waitFor([&] { return settings.rowCount() == 4; }));
    // Taken only after the wait, because the row exists once the answer is in and an earlier index
    // would be invalid.
    const QModelIndex closeFriends = settings.index(3, 0);
    EXPECT_EQ(closeFriends.data(TVisibilitySettingsModel::SettingTypeRole).toInt(), 3);
    EXPECT_TRUE(closeFriends.data(TVisibilitySettingsModel::AllowInspectRole).toBool());
    // Inspecting is allowed for this group while its switch is disabled, so the value and whether
    // it can be edited are separate roles.
    EXPECT_FALSE(closeFriends.data(TVisibilitySettingsModel::EnableAllowInspectRole).toBool());
    // The group and the three switches follow in argument order: 3, true, false, true become 03 01
    // 00 01.
    EXPECT_EQ(sends([&] { dialog().configurationPage().setFriendGroupSetting(3, true, false, true); }, 1),
              QStringList{"811003010001"});
}

}  // namespace socialcharacterlive_test
