// The team finder's storage with its change rules, and the texts of a team's activity over the
// kit's static data and a small map of areas.
#include "assetkitfiles.h"

#include "assets/staticdata.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "main/casenames.h"
#include "map/map.pb.h"
#include "teamfinder/teamfinderactivitynameresolver.h"
#include "teamfinder/teamfinderactivitytexts.h"
#include "teamfinder/teamfinderstorage.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace teamfinderstorage_test {

using namespace marok::teamfinder;

// Checks when the storage signals and how an activity turns into text. The storage tests feed it
// small teams and members that differ in a few fields and follow three signal counts, which keep
// adding up through a test. The text tests run on static data from the kit and on a map built in
// memory, which a resolver uses to find names. That static data is global: it is loaded before a
// suite and emptied after it.
TTeamData listedTeam(quint32 id, const char* leader)
{
    TTeamData team;
    team.Id = id;
    team.LeaderName = QString::fromLatin1(leader);
    team.Parameters.Vocations = {1, 4};
    team.Parameters.Activity = TTeamActivityHunt{12, 5};
    return team;
}

TTeamMember member(quint32 id, const char* name, int status)
{
    // The 100 and the 1 are the same for all members, so two of them differ by id, name or status.
    return TTeamMember{id, QString::fromLatin1(name), 100, 1, status};
}

struct TStorageSpies
{
    // Has to be built before the calls under test, since a spy counts from the moment it is
    // connected.
    explicit TStorageSpies(TTeamFinderStorage& storage)
        : parameters(&storage, &TTeamFinderStorage::teamParametersChanged)
        , members(&storage, &TTeamFinderStorage::membersChanged)
        , teams(&storage, &TTeamFinderStorage::teamsChanged)
    {
    }
    QSignalSpy parameters;
    QSignalSpy members;
    QSignalSpy teams;
};

TEST(TeamFinderStorage, ResetSignalsMembersOnlyWhenThereWere)
{
    TTeamFinderStorage storage;
    TStorageSpies spies(storage);
    storage.reset();
    EXPECT_EQ(spies.parameters.count(), 1);
    // There were no members to remove, so the reset is silent about them, while the parameters
    // signal even though nothing changed.
    EXPECT_EQ(spies.members.count(), 0);

    TTeamParameters parameters;
    parameters.MinLevel = 50;
    parameters.Activity = TTeamActivityQuest{2};
    storage.setTeamParameters(parameters);
    storage.setTeamParameters(parameters);
    // One signal from the reset and two from setting the same value twice.
    EXPECT_EQ(spies.parameters.count(), 3) << "parameters always signal";
    storage.setMembers({member(7, "Ann", 1)});
    storage.clearOwnTeam();
    // One for setting the member and one for clearing the team.
    EXPECT_EQ(spies.members.count(), 2);
    EXPECT_TRUE(storage.getMembers().empty());
    EXPECT_EQ(storage.getTeamParameters(), TTeamParameters());
    // An unset team size is 0xFFFF and not 0, so code that reads default parameters must not take
    // it for a real size.
    EXPECT_EQ(storage.getTeamParameters().TeamSize, 0xFFFF);
}

TEST(TeamFinderStorage, EqualListsStayQuietAndStatusUpdatesFindTheirEntry)
{
    TTeamFinderStorage storage;
    TStorageSpies spies(storage);
    storage.setTeams({listedTeam(70000, "Lea"), listedTeam(4464, "Kim")});
    storage.setTeams({listedTeam(70000, "Lea"), listedTeam(4464, "Kim")});
    EXPECT_EQ(spies.teams.count(), 1);
    auto differentActivity = listedTeam(70000, "Lea");
    // Differs from the listed team in the sub-area alone, 0 in place of 5.
    differentActivity.Parameters.Activity = TTeamActivityHunt{12, 0};
    storage.setTeams({differentActivity, listedTeam(4464, "Kim")});
    EXPECT_EQ(spies.teams.count(), 2) << "the activity takes part in the comparison";

    // All 32 bits of a team id count: team 70000 is not team 4464.
    storage.setTeamJoinState(70000, TeamFinderStatusRequest);
    EXPECT_EQ(storage.getTeams()[0].Status, TeamFinderStatusRequest);
    EXPECT_EQ(storage.getTeams()[1].Status, TeamFinderStatusNotInTeam);
    storage.setTeamJoinState(70000, TeamFinderStatusRequest);
    // Two signals so far from the lists, then one for each of the two calls with the same state.
    EXPECT_EQ(spies.teams.count(), 4) << "a join state signals also when it stays";
    storage.setTeamJoinState(5, TeamFinderStatusRequest);
    // No team has the id 5, so nothing changes and nothing is announced.
    EXPECT_EQ(spies.teams.count(), 4);

    storage.setMembers({member(7, "Ann", 1), member(8, "Bo", 3)});
    storage.setMembers({member(7, "Ann", 1), member(8, "Bo", 3)});
    EXPECT_EQ(spies.members.count(), 1);
    storage.setMemberStatus(99, TeamFinderStatusRejected);
    EXPECT_EQ(spies.members.count(), 1) << "an unknown member changes nothing";
    storage.setMemberStatus(8, TeamFinderStatusRejected);
    EXPECT_EQ(spies.members.count(), 2);
    EXPECT_EQ(storage.getMembers()[1].Status, TeamFinderStatusRejected);
    // Ann's status 1 is the same as TeamFinderStatusRequest, and the update of member 8 did not
    // touch it.
    EXPECT_EQ(storage.getMembers()[0].Status, TeamFinderStatusRequest);
}

// The kit's bosses and quests, and a map with area 12 holding sub-area 5.
class TeamFinderActivityTexts : public ::testing::Test
{
protected:
    // Runs once for a suite and not for every test, as reading the kit is shared work. A suite
    // derived from this fixture runs it again for itself.
    static void SetUpTestSuite()
    {
        namespace kit = marok::test::assetkit;
        // The catalog's file name is looked up in the manifest. A missing key does not stop the
        // chain but gives an empty name.
        const QString name = kit::manifest()
                                 .value(QLatin1String("staticData"))
                                 .toObject()
                                 .value(QStringLiteral("catalogName"))
                                 .toString();
        marok::assets::storeStaticContentInformation(
            marok::assets::readStaticContentInformation(kit::readKitAsset(QStringLiteral("assets"), name)));
    }
    // Stores empty content so that later suites in the same process do not see the kit's bosses
    // and quests.
    static void TearDownTestSuite() { marok::assets::storeStaticContentInformation({}); }

    void SetUp() override
    {
        namespace map = marok::protobuf::map;
        map::Map message;
        map::Area* pArea = message.add_areas();
        pArea->set_area_id(12);
        // The spaces are deliberate input: the expected text is "Fen Reaches", so they have to be
        // trimmed on the way.
        pArea->set_name("  Fen Reaches ");
        pArea->set_area_type(map::AREA_TYPE_AREA);
        pArea->set_alias("Southern lowlands");
        // Links the area to the sub-area by id; the entry for 5 itself is added below.
        pArea->add_subarea_ids(5);
        map::Area* pSubArea = message.add_areas();
        pSubArea->set_area_id(5);
        pSubArea->set_name("Reed Caves");
        pSubArea->set_area_type(map::AREA_TYPE_SUBAREA);
        pSubArea->set_alias("Below the reeds");
        const std::string bytes = message.SerializeAsString();
        // The length is passed along because serialized bytes can contain zeros, at which a plain
        // C string would end. The byte array takes its own copy, so the local string may go.
        m_pMap->setMapAssetData(QByteArray(bytes.data(), int(bytes.size())));
    }

    // Has to stay above m_resolver, which is initialized from it. The map is still empty at that
    // time and is filled in SetUp, so the resolver's names come from data that arrived after it
    // was built.
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> m_pMap =
        std::make_shared<marok::cyclopedia::TCyclopediaMapStaticDataStorage>();
    TTeamfinderActivityNameResolver m_resolver{m_pMap};
};

struct TActivityTextCase
{
    const char* name;
    TTeamActivity activity;
    int kind;
    // The kind names, and the text for an unspecified activity, are text ids and are compared
    // letter for letter.
    const char* kindName;
    const char* text;
    const char* areaText;
};

// Id 0 and an unknown id are different cases: boss, hunt area or quest 0 gives the unspecified
// text, while hunt area 40 or quest 77 gives an empty one. A hunt with a sub-area takes name and
// alias from it, otherwise from the area. With area 0 and sub-area 5 the name is unspecified, but
// the alias still comes from the sub-area.
const TActivityTextCase ACTIVITY_TEXT_CASES[] = {
    {"None", TTeamActivityNone{}, 0, "dummy_unknown", "", ""},
    {"Boss", TTeamActivityBoss{501}, 1, "teamfinder_activty_boss", "Mire Matron", ""},
    {"BossUnspecified", TTeamActivityBoss{0}, 1, "teamfinder_activty_boss", "teamfinder_unspecified_activity", ""},
    {"HuntWholeArea", TTeamActivityHunt{12, 0}, 2, "teamfinder_activty_hunt", "Fen Reaches", "Southern lowlands"},
    {"HuntSubArea", TTeamActivityHunt{12, 5}, 2, "teamfinder_activty_hunt", "Reed Caves", "Below the reeds"},
    {"HuntUnknownArea", TTeamActivityHunt{40, 0}, 2, "teamfinder_activty_hunt", "", ""},
    {"HuntUnspecified", TTeamActivityHunt{0, 5}, 2, "teamfinder_activty_hunt", "teamfinder_unspecified_activity",
     "Below the reeds"},
    {"Quest", TTeamActivityQuest{2}, 3, "teamfinder_activty_quest", "Roots of the Marsh", ""},
    {"QuestUnknown", TTeamActivityQuest{77}, 3, "teamfinder_activty_quest", "", ""},
    {"QuestUnspecified", TTeamActivityQuest{0}, 3, "teamfinder_activty_quest", "teamfinder_unspecified_activity", ""},
    {"Other", TTeamActivityOther{}, 4, "teamfinder_activty_other", "teamfinder_unspecified_activity", ""},
};

class TeamFinderActivityText
    : public TeamFinderActivityTexts
    , public ::testing::WithParamInterface<TActivityTextCase>
{
};

TEST_P(TeamFinderActivityText, GivesTheKindAndTheNames)
{
    const TActivityTextCase& c = GetParam();
    // The number is checked by itself first, so a wrong kind can be told from a wrong name for the
    // right kind.
    EXPECT_EQ(getActivityType(c.activity), c.kind);
    EXPECT_EQ(activityTypeName(getActivityType(c.activity)), QString::fromLatin1(c.kindName));
    EXPECT_EQ(activityName(c.activity, m_resolver), QString::fromLatin1(c.text));
    EXPECT_EQ(activityAreaText(c.activity, m_resolver), QString::fromLatin1(c.areaText));
}

INSTANTIATE_TEST_SUITE_P(Activities, TeamFinderActivityText, ::testing::ValuesIn(ACTIVITY_TEXT_CASES),
                         marok::test::TCaseNameMember());

TEST_F(TeamFinderActivityTexts, KindsBeyondTheFiveAreUnknown)
{
    // The kinds run from 0 to 4, so 5 and -1 are the nearest numbers outside on either side. Both
    // give the same text as kind 0.
    EXPECT_EQ(activityTypeName(5), QStringLiteral("dummy_unknown"));
    EXPECT_EQ(activityTypeName(-1), QStringLiteral("dummy_unknown"));
}

}  // namespace teamfinderstorage_test
