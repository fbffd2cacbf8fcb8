// The team finder through a live wired session: the server's bytes enter through its receive
// road, applicants on the player's black list are rejected at once, and the requests leave as
// the client translator's bytes.
#include "serverbodywriter.h"
#include "serverbytesroad.h"

#include "chat/whiteblacklist.h"
#include "main/casenames.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfindersettingsmessage.h"
#include "teamfinder/teamfinderstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace teamfindersession_test {

using namespace marok::teamfinder;
using marok::test::TWireWriter;

// Runs the team finder inside a session, with raw message bodies as input and sent bytes as
// output. The body builders write opcode 45 for the team list and 44 for the leader's own team. A
// received body passes through the handler into the storage, and the tests read the storage, count
// signals or compare what was sent as hex. The fixture shares one black and white list between the
// test and the handler, so entries have to be in the list before the leader's data arrives.
// Numbers travel with the low byte first.
constexpr quint32 TEAM_OF_LEA = 70000;

// Levels 10 to any, every vocation bit and two more, size 5 with 2 free, at once, boss 0x0102.
void writeLeasTeamSettings(TWireWriter& writer)
{
    // Nothing in the bytes labels a field, so order and width are the format: one wrong width
    // shifts all that follows. Vocation n is bit n; 0x3F sets bits 0 to 5, of which 1 to 4 are
    // read as vocations.
    writer.u16(10).u16(0).u8(0x3F).u16(5).u16(2).u32(1).u8(1).u16(0x0102);
}

QByteArray teamListBody()
{
    TWireWriter writer(45);
    // The first 0 marks a body that carries the data, where updateBody writes 1. The count of
    // teams follows and has to match the entries written.
    writer.u8(0).u16(1).u32(TEAM_OF_LEA).text(QStringLiteral("Lea"));
    writeLeasTeamSettings(writer);
    // The team's status comes after its settings; 1 reads back as TeamFinderStatusRequest.
    writer.u8(1);
    return writer.bytes();
}

struct TWireMember
{
    quint32 id;
    QString name;
    quint8 status;
};

QByteArray leaderDataBody(const std::vector<TWireMember>& members)
{
    TWireWriter writer(44);
    writer.u8(0);
    writeLeasTeamSettings(writer);
    writer.u16(members.size());
    // The number of members is written before them, so an empty list gives a count of 0 and
    // nothing after it. The level-sized 120 and the 2 are the same for every member, and no test
    // here looks at them.
    for (const TWireMember& member : members)
        writer.u32(member.id).text(member.name).u16(120).u8(2).u8(member.status);
    return writer.bytes();
}

QByteArray updateBody(quint8 opcode)
{
    TWireWriter writer(opcode);
    // The 1 says that new data can be asked for, and nothing follows it.
    writer.u8(1);
    return writer.bytes();
}

class TeamFinderSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_road.session().setWhiteBlacklist(m_pList);
        m_pHandler = m_road.session().getTeamFinderProtocolMessageHandler();
        m_pStorage = m_road.session().getTeamFinderStorage();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them.
        ASSERT_TRUE(m_pHandler && m_pStorage);
        // It has to be the same object and not an equal one: the tests change m_pList later and
        // expect the handler to see it.
        ASSERT_EQ(m_pHandler->getWhiteBlacklist(), m_pList);
    }

    // Runs the action and gives one hex string for each piece of bytes sent meanwhile. An empty
    // list therefore means that nothing was sent.
    QStringList hexSentDuring(const std::function<void()>& act)
    {
        QStringList hex;
        for (const QByteArray& bytes : m_road.session().bytesSentDuring(act))
            hex << QString::fromLatin1(bytes.toHex());
        return hex;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    marok::test::TServerBytesRoad m_road;
    std::shared_ptr<marok::chat::TWhiteBlacklist> m_pList = std::make_shared<marok::chat::TWhiteBlacklist>(nullptr);
    std::shared_ptr<TTeamFinderProtocolMessageHandler> m_pHandler;
    std::shared_ptr<TTeamFinderStorage> m_pStorage;
};

TEST_F(TeamFinderSession, TheTeamListKeepsWholeTeamIdsAndSignalsOnlyChanges)
{
    QSignalSpy teams(m_pStorage.get(), &TTeamFinderStorage::teamsChanged);
    m_road.receive(teamListBody());
    ASSERT_EQ(m_pStorage->getTeams().size(), 1u);
    const TTeamData team = m_pStorage->getTeams()[0];
    // 70000 needs more than 16 bits; cut to 16 it would read 4464.
    EXPECT_EQ(team.Id, TEAM_OF_LEA);
    EXPECT_EQ(team.LeaderName, QStringLiteral("Lea"));
    EXPECT_EQ(team.Status, TeamFinderStatusRequest);
    EXPECT_EQ(team.Parameters.MinLevel, 10);
    EXPECT_EQ(team.Parameters.MaxLevel, 0);
    EXPECT_EQ(team.Parameters.Vocations, (std::set<quint8>{1, 2, 3, 4}));
    EXPECT_EQ(team.Parameters.TeamSize, 5);
    EXPECT_EQ(team.Parameters.FreeSlots, 2);
    EXPECT_EQ(team.Parameters.StartTime, 1u);
    // The two bytes of the id differ, so a swapped byte order would show as 0x0201.
    EXPECT_EQ(team.Parameters.Activity, TTeamActivity(TTeamActivityBoss{0x0102}));
    // The received settings have no byte for this flag, unlike the sent ones, so it stays false.
    EXPECT_FALSE(team.Parameters.IncludeParty);
    EXPECT_EQ(teams.count(), 1);
    m_road.receive(teamListBody());
    // The same list a second time leaves the count at 1.
    EXPECT_EQ(teams.count(), 1);
}

TEST_F(TeamFinderSession, UpdatesOnlyAnnounceNewData)
{
    QSignalSpy own(m_pHandler.get(), &TTeamFinderProtocolMessageHandler::ownTeamUpdateAvailable);
    QSignalSpy list(m_pHandler.get(), &TTeamFinderProtocolMessageHandler::teamLisUpdateAvailable);
    QSignalSpy parameters(m_pStorage.get(), &TTeamFinderStorage::teamParametersChanged);
    QSignalSpy teams(m_pStorage.get(), &TTeamFinderStorage::teamsChanged);
    m_road.receive(updateBody(44));
    m_road.receive(updateBody(45));
    EXPECT_EQ(own.count(), 1);
    EXPECT_EQ(list.count(), 1);
    // The handler announces the news, but the storage has received no data and stays quiet.
    EXPECT_EQ(parameters.count(), 0);
    EXPECT_EQ(teams.count(), 0);
}

struct TRejectionCase
{
    const char* name;
    bool listActive;
    quint8 annStatus;
    bool rejected;
};

class TeamFinderRejection
    : public TeamFinderSession
    , public ::testing::WithParamInterface<TRejectionCase>
{
};

TEST_P(TeamFinderRejection, RejectsOnlyBlacklistedApplicantsWhileTheListIsActive)
{
    const TRejectionCase& c = GetParam();
    m_pList->addToBlacklist(QStringLiteral("Ann"), false);
    m_pList->setFilterEnabled(c.listActive);
    QSignalSpy filtered(m_pList.get(), &marok::chat::TWhiteBlacklist::messageFiltered);
    const QStringList sent = hexSentDuring([&] {
        m_road.receive(leaderDataBody({{7, QStringLiteral("Ann"), c.annStatus}, {8, QStringLiteral("Bo"), 3}}));
    });
    // Opcode 2c, action 02, member 7 as 07000000, then status 04 for rejected.
    EXPECT_EQ(sent, c.rejected ? QStringList{"2c020700000004"} : QStringList());
    EXPECT_EQ(filtered.count(), c.rejected ? 1 : 0);
    const auto members = m_pStorage->getMembers();
    // A rejected applicant is not removed from the list. Ann stays in it with her status changed,
    // and Bo keeps his.
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].Name, QStringLiteral("Ann"));
    EXPECT_EQ(members[0].Status, c.rejected ? int(TeamFinderStatusRejected) : int(c.annStatus));
    EXPECT_EQ(members[1].Status, TeamFinderStatusAccepted);
    EXPECT_EQ(m_pStorage->getTeamParameters().MinLevel, 10);
}

// The second and third case each differ from the first in one condition, the list switched off or
// a status of 2, and either is enough to prevent the rejection.
const TRejectionCase REJECTION_CASES[] = {
    {"BlacklistedApplicant", true, 1, true},
    {"ListInactive", false, 1, false},
    {"InvitedNotApplying", true, 2, false},
};

INSTANTIATE_TEST_SUITE_P(Applicants, TeamFinderRejection, ::testing::ValuesIn(REJECTION_CASES),
                         marok::test::TCaseNameMember());

TEST_F(TeamFinderSession, AWhitelistedApplicantStays)
{
    m_pList->addToBlacklist(QStringLiteral("Ann"), false);
    m_pList->addToWhitelist(QStringLiteral("Ann"), false);
    // Ann is on both lists and applies with status 1, yet nothing is sent.
    EXPECT_TRUE(hexSentDuring([&] { m_road.receive(leaderDataBody({{7, QStringLiteral("Ann"), 1}})); }).isEmpty());
}

TEST_F(TeamFinderSession, RequestsUpdateTheStorageFirstAndLeaveAsTheirBytes)
{
    // The team and the member have to be in the storage first, because the status checks below
    // read these entries. Ann is not on the black list here, so her arrival sends nothing.
    m_road.receive(teamListBody());
    m_road.receive(leaderDataBody({{7, QStringLiteral("Ann"), 1}}));
    EXPECT_EQ(hexSentDuring([&] { m_pHandler->sendRequestTeamList(); }), QStringList{"2d00"});
    // 2d is opcode 45 and 01 the action. 70000 is 0x00011170, which gives 70110100 with the low
    // byte first.
    EXPECT_EQ(hexSentDuring([&] { m_pHandler->sendApplyToTeam(TEAM_OF_LEA); }), QStringList{"2d0170110100"});
    EXPECT_EQ(m_pStorage->getTeams()[0].Status, TeamFinderStatusRequest);
    EXPECT_EQ(hexSentDuring([&] { m_pHandler->sendCancelApplication(TEAM_OF_LEA); }), QStringList{"2d0270110100"});
    EXPECT_EQ(m_pStorage->getTeams()[0].Status, TeamFinderStatusNotInTeam);
    EXPECT_EQ(hexSentDuring([&] { m_pHandler->sendRequestTeamData(); }), QStringList{"2c00"});
    EXPECT_EQ(hexSentDuring([&] { m_pHandler->sendChangeMemberStatus(7, TeamFinderStatusAccepted); }),
              QStringList{"2c020700000003"});
    EXPECT_EQ(m_pStorage->getMembers()[0].Status, TeamFinderStatusAccepted);
    // 99 is 0x63. The request leaves although the storage has no such member to update.
    EXPECT_EQ(hexSentDuring([&] { m_pHandler->sendChangeMemberStatus(99, TeamFinderStatusInvited); }),
              QStringList{"2c026300000002"})
        << "an unknown member is still asked for";

    TTeamParameters parameters;
    parameters.MinLevel = 20;
    // Bits 1 and 3 make 2 + 8 = 10, the 0a in the bytes below.
    parameters.Vocations = {1, 3};
    parameters.TeamSize = 4;
    parameters.FreeSlots = 2;
    parameters.StartTime = TTeamParameters::START_IMMEDIATELY;
    parameters.Activity = TTeamActivityQuest{2};
    parameters.IncludeParty = true;
    marok::protobuf::protocol::GameclientMessageTeamFinderAssembleTeam create;
    create.set_action(marok::protobuf::protocol::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
    writeTeamSettingsToMessage(*create.mutable_settings(), parameters);
    // The signal is emitted directly, so this covers the way from the signal to the bytes. After
    // opcode and action come lowest level 20 (1400), highest level 0, vocations, size 4, free
    // slots 2, the party flag, the start time, activity kind 3 and quest 2.
    EXPECT_EQ(hexSentDuring([&] { Q_EMIT m_pHandler->sendTeamFinderAssembleTeam(create); }),
              QStringList{"2c03"
                          "1400"
                          "0000"
                          "0a"
                          "0400"
                          "0200"
                          "01"
                          "01000000"
                          "03"
                          "0200"});

    // What is written reads back the same.
    TTeamParameters read;
    // Starts from a default record, whose values differ from those written, so a field that was
    // not read back would make the two unequal.
    readTeamSettingsFromMessage(read, create.settings());
    EXPECT_EQ(read, parameters);
}

}  // namespace teamfindersession_test
