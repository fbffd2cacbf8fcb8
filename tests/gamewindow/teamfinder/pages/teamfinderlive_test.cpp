// The team finder's pages against the fake game server: the bytes the client sends and what the
// server's answers make the pages show, for Kai, a druid of level 8.
#include "livesession.h"
#include "teamfinderpagefixture.h"

#include "fakeloginserver.h"
#include "game/playerdata.h"
#include "main/testwaits.h"
#include "shared/clock/clockservice.h"
#include "teamfinder/teamfinderstorage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace teamfinderlive_test {

using namespace marok::gamewindow;
using namespace marok::teamfinder;
using marok::test::waitLimitMilliseconds;
using Tab = TSocialDialogController::EDialogTab;

// These two values are used twice, in what the client logs in with and in what the server is told
// to expect, so both sides have to take them from here.
const QString SESSION_KEY = QStringLiteral("7eaf17-teamfinder");
const QString CHARACTER = QStringLiteral("Kai");

// Builds one scripted reply for the fake server: the client body it reacts to and the body it
// sends back, both as hex text, marked to be used once.
QJsonObject answer(const char* on, const char* body)
{
    return QJsonObject{
        {"on", QString::fromLatin1(on)}, {"bodies", QJsonArray{QString::fromLatin1(body)}}, {"once", true}};
}

// Fixture that logs a real client session in at a fake server and connects the dialog's part to
// it. Tests act on the page controllers, compare the bodies the server received, and wait for the
// replies to arrive in the models and the view.
class TeamFinderLiveTest : public marok::gamewindow::test::TeamFinderPageTest
{
protected:
    void SetUp() override
    {
        TeamFinderPageTest::SetUp();
        // The session double of the page fixture gives way to a live session.
        m_pPart->connectToGameSession(nullptr);
        // The key pair comes first, because the client needs its modulus to log in at this server.
        const QString modulus = m_server.makeKeyPair();
        ASSERT_FALSE(modulus.isEmpty());
        // The replies are part of the script handed to start(), so they have to be complete before
        // the server runs.
        const QJsonArray answers{
            answer("2c00",
                   "2c00420078001205000400010000000201000b0002000100001003004b61696400040340e2010003004f766f5a000101"),
            answer("2d00", "2d0001000700000003004c69610000000000050002000100000001f50100"),
        };
        ASSERT_TRUE(m_server.start(
            QJsonObject{{"outcome", "success"},
                        {"answers", answers},
                        {"world_entry", QJsonObject{{"player_creature", true}}},
                        {"expect", QJsonObject{{"session_key", SESSION_KEY}, {"character_name", CHARACTER}}}}));
        m_pLive = std::make_shared<marok::test::TLiveSession>(m_services, std::make_shared<::shared::TClockService>());
        m_pLive->initialize(marok::test::loopbackMetaInfo(m_server, modulus, SESSION_KEY, CHARACTER));
        marok::test::connectAndStartLiveSession(*m_pLive, m_tick);
        m_pPart->connectToGameSession(m_pLive);
        // What the client hands the dialog beside the session.
        dialog().setCyclopediaMapStaticDataStorage(m_pMap);
        dialog().setPremiumTimeStorage(m_pPremium);
        // The login goes on after the calls above return. The join page later presets its filter
        // from the player's level and vocation, so the tests must not begin before the player's
        // data is there.
        ASSERT_TRUE(waitFor([this] {
            return m_pLive->isLoginRampUpFinished() && !m_pLive->getPlayerCreature().expired()
                && m_pLive->getPlayerData()->getLevel() == 8;
        }));
    }

    void TearDown() override
    {
        // The order undoes SetUp: the timer stops driving the session, the dialog lets go of it,
        // and then the session ends.
        m_tick.stop();
        m_pPart->connectToGameSession(nullptr);
        // TearDown also runs after a failed SetUp, which may have ended before the session was
        // made.
        if (m_pLive)
            m_pLive->stop();
        TeamFinderPageTest::TearDown();
    }

    // The team finder's bodies the server saw from the given frame on.
    QStringList framesFrom(int first)
    {
        // The live session sends other bodies as well. Keeping those that begin with 2c or 2d
        // leaves out traffic that has nothing to do with these pages.
        return m_server.frameBodies(first).filter(QRegularExpression(QStringLiteral("^(2c|2d)")));
    }
    // The bodies the client sends while `act` runs, once the server has seen them all.
    QStringList sends(const std::function<void()>& act, int expected)
    {
        // The count is taken before the action, so bodies from earlier steps are not attributed to
        // this one.
        const int first = m_server.events("frame").size();
        act();
        // A timeout is not reported here, because the caller compares the returned list and shows
        // what did arrive.
        static_cast<void>(
            QTest::qWaitFor([&] { return framesFrom(first).size() >= expected; }, waitLimitMilliseconds()));
        // Anything sent by mistake arrives with or just after the expected bodies.
        QTest::qWait(200);
        return framesFrom(first);
    }
    // Runs the event loop until the condition holds and gives false at the limit, so callers have
    // to assert on the result.
    bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, waitLimitMilliseconds()); }

    // Members are destroyed in reverse order, so the timer and the session are gone before the
    // server they talk to.
    marok::test::TFakeLoginGameServer m_server;
    std::shared_ptr<marok::test::TLiveSession> m_pLive;
    QTimer m_tick;
};

TEST_F(TeamFinderLiveTest, TheAssemblePageListsManagesAndUnlistsTheOwnTeamAndTheJoinPageAppliesToLiasTeam)
{
    // 1. The own team: hunt 1/11 with Kai, an accepted druid, and Ovo, who applied.
    EXPECT_EQ(sends([&] { dialog().showDialog(Tab::AssembleTeam); }, 1), QStringList{"2c00"});
    TTeamAssemblePageController& assemble = assemblePage();
    // That the server has seen the request says nothing about its reply having reached the model,
    // hence this second wait.
    ASSERT_TRUE(waitFor([&] { return assemble.membersProxy().rowCount() == 2; }));
    EXPECT_TRUE(assemble.assemblyStarted());
    EXPECT_EQ(assemble.activityName(), qtTrId("teamfinder_activty_hunt") + QStringLiteral(": Reedbank"));
    EXPECT_EQ(assemble.membersProxy().countPending(), 1u);
    EXPECT_EQ(assemble.membersProxy().countDruid(), 1u);
    const QModelIndex kai = assemble.membersProxy().index(1, 0);
    EXPECT_EQ(kai.data(TTeamMembersModel::NameRole).toString(), CHARACTER);
    EXPECT_TRUE(kai.data(TTeamMembersModel::IsLeaderRole).toBool());
    // The row's item is created later than the model's row, so the view is waited for on its own
    // before the screenshot.
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("memberRow_Ovo")) != nullptr; }));
    saveScreenshot(QStringLiteral("teamfinder"), QStringLiteral("live-assemble"));

    // 2. Listing and updating with the same form on the hunt row (1, 11).
    TTeamSettings& settings = assemble.settings();
    // The form is filled before the listing and again before the update, so both start from the
    // same input and differing bodies come from the two calls themselves. The free slots are left
    // empty on purpose.
    const auto fillForm = [&] {
        settings.setMinLevel(QStringLiteral("66"));
        settings.setMaxLevel(QStringLiteral("120"));
        settings.setKnightNeeded(true);
        settings.setDruidNeeded(true);
        settings.setPaladinNeeded(false);
        settings.setSorcererNeeded(false);
        settings.setTeamSize(QStringLiteral("5"));
        settings.setFreeSlots(QString());
        settings.startTimeManager()->setStartImmediately(true);
    };
    fillForm();
    // The lower-case reedbank finds Reedbank, so the filter ignores case. It narrows the list to
    // one activity, which makes row 0 below the wanted one.
    assemble.activitiesProxy().setNameFilter(qtTrId("teamfinder_activty_hunt") + QStringLiteral(": reedbank"));
    ASSERT_EQ(assemble.activitiesProxy().rowCount(), 1);
    EXPECT_EQ(sends([&] { assemble.onStartAssembleTeamClicked(0); }, 1),
              QStringList{"2c0342007800120500040000010000000201000b00"});
    fillForm();
    EXPECT_EQ(sends([&] { assemble.onUpdateTeamSettingsClicked(); }, 1),
              QStringList{"2c0342007800120500ffff00010000000201000b00"});
    EXPECT_EQ(m_pLive->getTeamFinderStorage()->getTeamParameters().TeamSize, 5);
    // The form named no free slots, yet 4 are stored for the size of 5, and the update with its
    // empty field has not changed that.
    EXPECT_EQ(m_pLive->getTeamFinderStorage()->getTeamParameters().FreeSlots, 4);

    // 3. Accepting Ovo from the member menu, then unlisting.
    assemble.onEditMemberStatusClicked(123456, 1);
    // Opening the menu sends nothing by itself; the chosen entry does. The number 123456 is
    // hexadecimal 0001e240 and travels lowest byte first, as 40e20100.
    EXPECT_EQ(sends([&] { chooseMenuEntry("accept"); }, 1), QStringList{"2c0240e2010003"});
    EXPECT_EQ(sends([&] { assemble.onUnlistTeamClicked(); }, 1), QStringList{"2c01"});

    // 4. The join page: the player's level and vocation, Lia's team, applying and withdrawing.
    EXPECT_EQ(sends([&] { dialog().requestTabSwitch(Tab::JoinTeam); }, 1), QStringList{"2d00"});
    TTeamsListSortProxyModel& teams = joinPage().teamsProxy();
    // The filter is preset from the player: level 8, and the druid as the one wanted vocation.
    EXPECT_EQ(teams.filterLevel(), QStringLiteral("8"));
    EXPECT_TRUE(teams.druidWanted());
    EXPECT_FALSE(teams.knightWanted() || teams.paladinWanted() || teams.sorcererWanted());
    ASSERT_TRUE(waitFor([&] { return teams.rowCount() == 1; }));
    const QModelIndex lia = teams.index(0, 0);
    EXPECT_EQ(lia.data(TTeamsListModel::LeaderNameRole).toString(), QStringLiteral("Lia"));
    EXPECT_EQ(lia.data(TTeamsListModel::NameRole).toString(), QStringLiteral("Mire Matron"));
    EXPECT_EQ(lia.data(TTeamsListModel::LevelRangeRole).toString(), qtTrId("any"));
    EXPECT_EQ(lia.data(TTeamsListModel::TeamSizeStringRole).toString(), QStringLiteral("2/5"));
    EXPECT_EQ(lia.data(TTeamsListModel::VocationStringRole).toString(), qtTrId("spelllist_all_vocations"));
    EXPECT_EQ(lia.data(TTeamsListModel::StartTimeStringRole).toString(), qtTrId("teamfinder_start_time_immediately"));
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("teamRow_Lia")) != nullptr; }));
    saveScreenshot(QStringLiteral("teamfinder"), QStringLiteral("live-join"));
    joinPage().onJoinLeaveTeamClicked(7, 0);
    // The argument is the entry's text id, so its spelling has to match the one the menu uses.
    EXPECT_EQ(sends([&] { chooseMenuEntry("temfinder_join"); }, 1), QStringList{"2d0107000000"});
    // The server has no reply scripted for this body, so the new status comes from the client
    // itself. The index is fetched again because a QModelIndex should not be kept across changes
    // of its model.
    EXPECT_EQ(teams.index(0, 0).data(TTeamsListModel::StatusRole).toInt(), TeamFinderStatusRequest);
    joinPage().onJoinLeaveTeamClicked(7, 1);
    // The team is now asked for with status 1, and the menu offers to withdraw instead of to join.
    EXPECT_EQ(sends([&] { chooseMenuEntry("temfinder_leave"); }, 1), QStringList{"2d0207000000"});
}

}  // namespace teamfinderlive_test
