// The team finder's pages and their lists over a session double: which activities there are and
// how the search and switches show them, what listing, updating, unlisting and the menus store
// and send, how the members are counted, how the join filter and order treat the listed teams,
// and that bad values from the view change and send nothing.
#include "teamfinderpagefixture.h"

#include "game/premiumtimestorage.h"
#include "main/casenames.h"
#include "main/scopedtimezone.h"
#include "store/storegameactions.h"
#include "teamfinder/teamfinderstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace teamfinderpages_test {

using namespace marok::gamewindow;
using namespace marok::teamfinder;

class TeamFinderPages : public marok::gamewindow::test::TeamFinderPageTest
{
protected:
    // The rows of a proxy, each as its role texts joined by a blank.
    static QStringList rows(const QAbstractItemModel& model, std::initializer_list<const char*> roles)
    {
        // Role names are turned back into role numbers through roleNames(). A name the model lacks
        // yields key 0, which is Qt::DisplayRole, so a misspelt role shows up as a wrong text and
        // not as an error.
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (const char* role : roles)
                cells << model.index(row, 0).data(model.roleNames().key(role)).toString();
            texts << cells.join(QLatin1Char(' '));
        }
        return texts;
    }
    // Shows the assemble page and chooses the one activity the search finds.
    int chooseActivity(const QString& search)
    {
        // Activation has to come before the search because it fills the list. With exactly one
        // match left, the proxy row to click is 0, which is what callers get back. The expectation
        // does not stop the test, so a search with several matches still returns 0 after the
        // failure is recorded.
        assemblePage().showDialogTab();
        assemblePage().activitiesProxy().setNameFilter(search);
        EXPECT_EQ(assemblePage().activitiesProxy().rowCount(), 1) << search.toStdString();
        return 0;
    }
    void fillForm(const char* teamSize, const char* freeSlots)
    {
        TTeamSettings& settings = assemblePage().settings();
        settings.setTeamSize(QString::fromLatin1(teamSize));
        settings.setFreeSlots(QString::fromLatin1(freeSlots));
        // A start time is part of valid settings: without this switch or a chosen time the page
        // reports an error and lists nothing.
        settings.startTimeManager()->setStartImmediately(true);
    }
    int huntsOfArea(quint16 areaId) const
    {
        // Counts in the source model and not in the proxy, so neither search text nor kind
        // switches affect the number. The row for a whole area counts too, as it carries the same
        // AreaId with sub-area 0.
        const auto& entries = assemblePage().activitiesProxy().activitiesModel().entries();
        return int(std::count_if(entries.begin(), entries.end(), [areaId](const TActivity& row) {
            const auto* pHunt = std::get_if<TTeamActivityHunt>(&row.activity);
            return pHunt != nullptr && pHunt->AreaId == areaId;
        }));
    }

    // Start times are shown as local clock time, while the expected text is formatted in UTC.
    // Holding the zone for the whole test makes both agree on a machine in any zone.
    const marok::test::TScopedTimeZone m_utc{"UTC"};
};

// ---- The activity list ----

struct TAreaCase
{
    const char* name;
    quint16 areaId;
    // Hunt rows with this area id, the whole-area row included.
    int entries;
};

class TeamFinderActivitiesOfAnArea
    : public TeamFinderPages
    , public ::testing::WithParamInterface<TAreaCase>
{
};

TEST_P(TeamFinderActivitiesOfAnArea, ListTheWholeAreaOnlyBesideTwoOrMoreSubAreas)
{
    assemblePage().showDialogTab();
    // An area without sub-areas gets no row, one sub-area gets just its own row, and from two on
    // the whole area is added: three sub-areas plus the whole make 4.
    EXPECT_EQ(huntsOfArea(GetParam().areaId), GetParam().entries);
}

const TAreaCase AREA_CASES[] = {
    {"NoSubArea", 3, 0},
    {"OneSubArea", 2, 1},
    {"ThreeSubAreas", 4, 4},
};
// The name member becomes part of the test's name, so within one array the names must be unique
// and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Areas, TeamFinderActivitiesOfAnArea, ::testing::ValuesIn(AREA_CASES),
                         marok::test::TCaseNameMember());

TEST_F(TeamFinderPages, TheActivitiesAreTheGeneralOnesTheHuntsTheUnflaggedBossesAndTheQuestsInTypeAndNameOrder)
{
    assemblePage().showDialogTab();
    const auto& entries = assemblePage().activitiesProxy().activitiesModel().entries();
    // Three sub-areas of area 4 in ascending order after the whole area.
    std::vector<TTeamActivity> maze;
    // The hunts are gathered in the model's own order without sorting, so the comparison below
    // checks the order as well as the content. Sub-area 0 stands for the whole area and comes
    // first.
    for (const TActivity& row : entries)
        if (const auto* pHunt = std::get_if<TTeamActivityHunt>(&row.activity); pHunt && pHunt->AreaId == 4)
            maze.push_back(row.activity);
    EXPECT_EQ(maze,
              (std::vector<TTeamActivity>{TTeamActivityHunt{4, 0}, TTeamActivityHunt{4, 41}, TTeamActivityHunt{4, 42},
                                          TTeamActivityHunt{4, 43}}));
    // Compares the whole variant, so both the kind and the ids have to match; a boss and a quest
    // with the same number stay different.
    const auto has = [&](const TTeamActivity& activity) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const TActivity& row) { return row.activity == activity; });
    };
    EXPECT_TRUE(has(TTeamActivityBoss{501}));
    EXPECT_FALSE(has(TTeamActivityBoss{500})) << "a flagged boss";
    EXPECT_TRUE(has(TTeamActivityQuest{1}));
    EXPECT_TRUE(has(TTeamActivityQuest{2}));
    // Id 0 is the general entry of a kind, for a team that names no particular hunt, boss or
    // quest. The last kind has no id at all.
    for (const TTeamActivity& general : {TTeamActivity(TTeamActivityHunt{0, 0}), TTeamActivity(TTeamActivityBoss{0}),
                                         TTeamActivity(TTeamActivityQuest{0}), TTeamActivity(TTeamActivityOther{})})
        EXPECT_TRUE(has(general));

    // No filter is set at this point, so the proxy must show as many rows as the model holds.
    const QStringList shown = rows(assemblePage().activitiesProxy(), {"typeName", "name"});
    EXPECT_EQ(shown.size(), int(entries.size()));
    QStringList sorted = shown;
    // The first word of a row is taken as its type and the rest as its name, and the two are
    // compared as a pair. The type therefore decides first, and the name only among rows of one
    // type.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return std::make_pair(a.section(QLatin1Char(' '), 0, 0), a.section(QLatin1Char(' '), 1))
            < std::make_pair(b.section(QLatin1Char(' '), 0, 0), b.section(QLatin1Char(' '), 1));
    });
    EXPECT_EQ(shown, sorted);
    EXPECT_TRUE(shown.contains(qtTrId("teamfinder_activty_boss") + QStringLiteral(": Mire Matron")));
}

struct TSearchCase
{
    const char* name;
    const char* filter;
    // Runs after the filter text is set; an empty function leaves all kinds shown.
    std::function<void(TActivitiesSortProxyModel&)> switches;
    QStringList shown;  // empty: every activity
    // Needed because an empty list in shown already means that every activity stays.
    bool none;
};

class TeamFinderActivitySearch
    : public TeamFinderPages
    , public ::testing::WithParamInterface<TSearchCase>
{
};

TEST_P(TeamFinderActivitySearch, KeepsRowsWithEveryWordInAnyCaseOfAShownKind)
{
    const TSearchCase& c = GetParam();
    assemblePage().showDialogTab();
    TActivitiesSortProxyModel& proxy = assemblePage().activitiesProxy();
    // Taken before any filter is set, as the number that a search of blanks must leave unchanged.
    const int all = proxy.rowCount();
    QSignalSpy changed(&proxy, &TActivitiesSortProxyModel::filterChanged);
    proxy.setNameFilter(QString::fromLatin1(c.filter));
    if (c.switches)
        c.switches(proxy);
    if (c.none)
        EXPECT_EQ(proxy.rowCount(), 0);
    else if (c.shown.isEmpty())
        EXPECT_EQ(proxy.rowCount(), all);
    else
        EXPECT_EQ(rows(proxy, {"name"}), c.shown);
    // The value held again changes nothing.
    const int emitted = changed.count();
    // The count was read after the text and the switches had been applied, so a further signal
    // could only come from setting the same text twice.
    proxy.setNameFilter(QString::fromLatin1(c.filter));
    EXPECT_EQ(changed.count(), emitted);
}

// A row stays when each word of the search occurs somewhere in its type, name or alias. "mAZE
// heart" leaves only Maze Heart of the four maze rows; "maze bog" leaves none, since no row has
// both words. "fen EDGE" finds Bog Hollow by its alias, although the row shows the name.
const TSearchCase SEARCH_CASES[] = {
    {"Blanks", "   ", {}, {}, false},
    {"TwoWordsInAnyCase", "mAZE heart", {}, {"Maze Heart"}, false},
    {"TheTypeNameWithItsColon", "boss: matron", {}, {"Mire Matron"}, false},
    {"TheAlias", "fen EDGE", {}, {"Bog Hollow"}, false},
    {"OneWordMissing", "maze bog", {}, {}, true},
    {"HuntsOnly", "maze", [](TActivitiesSortProxyModel& p) { p.setShowHunts(false); }, {}, true},
    {"AllKindsOff",
     "",
     [](TActivitiesSortProxyModel& p) {
         // The search text is empty here, so the four switches alone must hide every row.
         p.setShowBosses(false);
         p.setShowHunts(false);
         p.setShowQuests(false);
         p.setShowOther(false);
     },
     {},
     true},
};
INSTANTIATE_TEST_SUITE_P(Search, TeamFinderActivitySearch, ::testing::ValuesIn(SEARCH_CASES),
                         marok::test::TCaseNameMember());

TEST_F(TeamFinderPages, AnEmptyActivityListIsBuiltAgainOnTheNextActivation)
{
    assemblePage().showDialogTab();
    const int all = assemblePage().activitiesProxy().activitiesModel().rowCount();
    // With all four kinds off the proxy has no rows while its source model is still full. It is
    // this empty view that the next activation answers with a rebuild.
    assemblePage().activitiesProxy().setShowBosses(false);
    assemblePage().activitiesProxy().setShowHunts(false);
    assemblePage().activitiesProxy().setShowQuests(false);
    assemblePage().activitiesProxy().setShowOther(false);
    // Created after the first activation, so the signal counted is the one from the second.
    QSignalSpy reset(&assemblePage().activitiesProxy().activitiesModel(), &QAbstractItemModel::dataChanged);
    assemblePage().hideDialogTab();
    assemblePage().showDialogTab();
    EXPECT_EQ(reset.count(), 1) << "rebuilt";
    EXPECT_EQ(assemblePage().activitiesProxy().activitiesModel().rowCount(), all);
    // The rebuild refills the model but leaves the switches as they were, so the view stays empty.
    EXPECT_EQ(assemblePage().activitiesProxy().rowCount(), 0);
}

// ---- Listing, updating and unlisting ----

struct TSizeCase
{
    const char* name;
    const char* teamSize;
    const char* freeSlots;
    quint16 storedSize;
    quint16 storedFree;
};

class TeamFinderListingSizes
    : public TeamFinderPages
    , public ::testing::WithParamInterface<TSizeCase>
{
};

// Lists a team with one or both sizes left blank and checks the completed values twice, in the
// storage and in the bytes sent.
TEST_P(TeamFinderListingSizes, CompleteTheMissingSizeFromTheOther)
{
    const TSizeCase& c = GetParam();
    const int row = chooseActivity(QStringLiteral("maze heart"));
    fillForm(c.teamSize, c.freeSlots);
    const QStringList sent = sentDuring([&] { assemblePage().onStartAssembleTeamClicked(row); });
    const TTeamParameters stored = teamFinderStorage().getTeamParameters();
    EXPECT_EQ(stored.TeamSize, c.storedSize);
    EXPECT_EQ(stored.FreeSlots, c.storedFree);
    EXPECT_EQ(stored.Activity, TTeamActivity(TTeamActivityHunt{4, 42}));
    // Ends the test here if nothing was sent, as the access to sent[0] below would be out of
    // range.
    ASSERT_EQ(sent.size(), 1);
    // Sizes travel as 16 bits with the low byte first: 5 becomes "0500" and NOT_SET becomes
    // "ffff".
    const auto hex16 = [](quint16 value) {
        return QString::fromLatin1(QByteArray(1, char(value & 0xff)).append(char(value >> 8)).toHex());
    };
    // Two hex digits make a byte. Seven bytes stand before the sizes, hence offset 14, and two
    // sizes of two bytes each take 8 digits.
    EXPECT_EQ(sent[0].mid(14, 8), hex16(c.storedSize) + hex16(c.storedFree));
}

// The leader takes one place, so free slots are the size less one: 5 gives 4, and 3 free slots
// give a size of 4. A size of 1 would leave 0 free slots, which is kept as NOT_SET instead.
const TSizeCase SIZE_CASES[] = {
    {"SizeGivesFreeSlots", "5", "", 5, 4},
    {"FreeSlotsGiveSize", "", "3", 4, 3},
    {"SizeOneLeavesFreeSlotsUnset", "1", "", 1, TTeamParameters::NOT_SET},
    {"NeitherStaysUnset", "", "", TTeamParameters::NOT_SET, TTeamParameters::NOT_SET},
};
INSTANTIATE_TEST_SUITE_P(Sizes, TeamFinderListingSizes, ::testing::ValuesIn(SIZE_CASES),
                         marok::test::TCaseNameMember());

TEST_F(TeamFinderPages, InvalidSettingsAreShownJoinedAndNothingIsStoredOrSent)
{
    // The row is a valid one, so only the settings can be the reason for the refusal.
    const int row = chooseActivity(QStringLiteral("maze heart"));
    fillForm("5", "");
    assemblePage().settings().setMinLevel(QStringLiteral("200"));
    assemblePage().settings().setMaxLevel(QStringLiteral("100"));
    // Takes back what fillForm chose. Together with the level range from 200 to 100 this gives two
    // errors at once, which the dialog must join in one text, the level range first.
    assemblePage().settings().startTimeManager()->setStartImmediately(false);
    QSignalSpy stored(&teamFinderStorage(), &TTeamFinderStorage::teamParametersChanged);
    EXPECT_TRUE(sentDuring([&] { assemblePage().onStartAssembleTeamClicked(row); }).isEmpty());
    EXPECT_EQ(stored.count(), 0);
    QQuickItem* pMessage = assemblePage().errorDialog().dialogItem();
    ASSERT_NE(pMessage, nullptr);
    EXPECT_EQ(findItem(pMessage, QStringLiteral("messageText"))->property("text").toString(),
              qtTrId("teamfinder_levelrange_error") + QStringLiteral("<br>\n") + qtTrId("teamfinder_starttime_error"));
    EXPECT_EQ(findItem(pMessage, QStringLiteral("captionText"))->property("text").toString(), qtTrId("error"));
    saveScreenshot(QStringLiteral("teamfinder"), QStringLiteral("assemble-errors"));
    // An update runs through the same check, so the faulty form sends nothing by this way either.
    EXPECT_TRUE(sentDuring([&] { assemblePage().onUpdateTeamSettingsClicked(); }).isEmpty());
}

TEST_F(TeamFinderPages, AnUpdateSendsTheFormAsItIsAndLeavesTheStoredSizesToTheServer)
{
    const int row = chooseActivity(QStringLiteral("maze heart"));
    fillForm("5", "");
    // The first listing completes the blank free slots to 4 and stores them; what it sends is of
    // no interest here.
    sentDuring([&] { assemblePage().onStartAssembleTeamClicked(row); });
    ASSERT_TRUE(assemblePage().assemblyStarted());
    // Free slots are blank again, so the update has to carry ffff for them where the listing
    // carried 4.
    fillForm("5", "");
    // Numbers have their low byte first: 0500 is the team size 5, 01000000 the start time 1 for at
    // once, 0400 the area 4 and 2a00 the sub-area 42. The activity is still the one chosen for the
    // listing.
    EXPECT_EQ(sentDuring([&] { assemblePage().onUpdateTeamSettingsClicked(); }),
              QStringList{"2c03"
                          "0000"
                          "0000"
                          "00"
                          "0500"
                          "ffff"
                          "00"
                          "01000000"
                          "02"
                          "0400"
                          "2a00"});
    // The 4 comes from the listing: the update has not overwritten it with the blank from the
    // form.
    EXPECT_EQ(teamFinderStorage().getTeamParameters().FreeSlots, 4);
    // Unlisting sends only the two-byte message, ends the assembly and clears the form.
    EXPECT_EQ(sentDuring([&] { assemblePage().onUnlistTeamClicked(); }), QStringList{"2c01"});
    EXPECT_FALSE(assemblePage().assemblyStarted());
    EXPECT_EQ(assemblePage().settings().teamSize(), QString());
}

TEST_F(TeamFinderPages, BadValuesFromTheViewAreLoggedAndChangeAndSendNothing)
{
    assemblePage().showDialogTab();
    // The form is valid, so the bad row alone must stop the listing.
    fillForm("5", "");
    // Member 7 has to exist: the later click with status 9 then fails on the status and not on the
    // character.
    teamFinderStorage().setMembers({test::teamMember(7, "Kai", 4, TeamFinderStatusAccepted)});
    QSignalSpy stored(&teamFinderStorage(), &TTeamFinderStorage::teamParametersChanged);
    // One row below the range and one far above it.
    for (const int row : {-1, 100000})
        EXPECT_TRUE(sentDuring([&] { assemblePage().onStartAssembleTeamClicked(row); }).isEmpty()) << row;
    EXPECT_EQ(stored.count(), 0);
    // A character the own team lacks, a status beyond the five, a team the list lacks.
    EXPECT_TRUE(sentDuring([&] { assemblePage().onEditMemberStatusClicked(99, 1); }).isEmpty());
    assemblePage().onEditMemberStatusClicked(7, 9);
    joinPage().showDialogTab();
    joinPage().onJoinLeaveTeamClicked(123, 0);
    // None of the three clicks may open a menu; the check stands after the last of them and so
    // covers them together.
    EXPECT_TRUE(menuTexts().isEmpty());
    // An accepted member of an unknown vocation counts as accepted and by no vocation.
    teamFinderStorage().setMembers({test::teamMember(7, "Kai", 9, TeamFinderStatusAccepted)});
    // The total of accepted members and the four vocation counts are kept apart, so vocation 9
    // raises the first to 1 and leaves the others at 0.
    EXPECT_EQ(assemblePage().membersProxy().countAccepted(), 1u);
    EXPECT_EQ(assemblePage().membersProxy().countDruid() + assemblePage().membersProxy().countKnight()
                  + assemblePage().membersProxy().countPaladin() + assemblePage().membersProxy().countSorcerer(),
              0u);
}

TEST_F(TeamFinderPages, WithoutASessionThePagesSendNothingAndTheLeaderLevelIsTwo)
{
    // Checked while the session is still there, to show that the 2 below comes from the loss of
    // the session.
    EXPECT_EQ(assemblePage().getLeaderlevel(), 100u);
    m_pPart->connectToGameSession(nullptr);
    dialog().setCyclopediaMapStaticDataStorage(m_pMap);
    // Without a player to ask, the page falls back to level 2.
    EXPECT_EQ(assemblePage().getLeaderlevel(), 2u);
    assemblePage().showDialogTab();
    EXPECT_FALSE(assemblePage().assemblyStarted());
    EXPECT_EQ(assemblePage().activityName(), QString());
    // These calls have no session to act on, and it is enough that they return.
    assemblePage().onUnlistTeamClicked();
    assemblePage().onStartAssembleTeamClicked(0);
    joinPage().showDialogTab();
    EXPECT_FALSE(assemblePage().isInParty());
}

TEST_F(TeamFinderPages, PremiumFollowsTheStorageAndItsButtonOpensThePremiumStoreCategory)
{
    QSignalSpy premium(&joinPage(), &TTeamFinderPageBase::premiumTimeChanged);
    EXPECT_TRUE(joinPage().hasPremium());
    // The pages hold the storage and hear of its changes, so the new state must be visible without
    // another activation.
    m_pPremium->setPremiumData(false, 0);
    EXPECT_FALSE(joinPage().hasPremium());
    EXPECT_FALSE(assemblePage().hasPremium());
    EXPECT_GE(premium.count(), 1);
    // A storage given in place of the old one: the old one's changes no longer reach the page.
    auto pOther = std::make_shared<marok::game::TPremiumTimeStorage>(m_services.pClock);
    dialog().setPremiumTimeStorage(pOther);
    // Read after the exchange, because giving the page another storage may signal by itself. From
    // here on only the old storage changes, and the count must stand still.
    const int count = premium.count();
    m_pPremium->setPremiumData(true, 0);
    EXPECT_EQ(premium.count(), count);
    assemblePage().getPremiumClicked();
    ASSERT_EQ(m_published.size(), 1u);
    // The cast gives null for an action of another type, which the assertion catches before the
    // parameters are read.
    const auto* pOpen = dynamic_cast<const marok::gameactions::TGameActionOpenStore*>(m_published[0].get());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getParameters().openType, 1);
    EXPECT_EQ(pOpen->getParameters().categoryDeeplink, 0);
}

// ---- The members ----

TEST_F(TeamFinderPages, MembersAreCountedByStateAndAcceptedOnesByVocationOnEveryRefill)
{
    assemblePage().showDialogTab();
    TTeamMembersSortProxyModel& members = assemblePage().membersProxy();
    QSignalSpy counted(&members, &TTeamMembersSortProxyModel::countChanged);
    // Seven members cover all five states. Ada shares vocation 4 with Kai but is only a request,
    // so she shows whether the vocation counts leave out those not yet accepted.
    const std::vector<TTeamMember> team = {
        test::teamMember(1, "Ulf", 1, TeamFinderStatusAccepted),
        test::teamMember(2, "Ada", 4, TeamFinderStatusRequest),
        test::teamMember(3, "Bo", 2, TeamFinderStatusInvited),
        test::teamMember(4, "Cy", 3, TeamFinderStatusRejected),
        test::teamMember(5, "Kai", 4, TeamFinderStatusAccepted),
        test::teamMember(6, "Dan", 3, TeamFinderStatusNotInTeam),
        test::teamMember(8, "Abe", 2, TeamFinderStatusRequest),
    };
    teamFinderStorage().setMembers(team);
    EXPECT_EQ(counted.count(), 1);
    // Ulf and Kai are accepted, Bo is invited, Cy rejected, Ada and Abe pending, which gives 2, 1,
    // 1, 2; Dan is not in the team and appears in no count. By vocation only the accepted two
    // count: Kai as druid, Ulf as knight.
    EXPECT_EQ((std::vector<uint>{members.countAccepted(), members.countInvited(), members.countRejected(),
                                 members.countPending(), members.countDruid(), members.countKnight(),
                                 members.countPaladin(), members.countSorcerer()}),
              (std::vector<uint>{2, 1, 1, 2, 1, 1, 0, 0}));
    // Requests first, then invited, accepted, rejected, not in the team; names within a state.
    EXPECT_EQ(rows(members, {"name"}), (QStringList{"Abe", "Ada", "Bo", "Kai", "Ulf", "Cy", "Dan"}));
    // The same vector again still announces the counts.
    assemblePage().onTeamMembersChanged();
    EXPECT_EQ(counted.count(), 2);
}

TEST_F(TeamFinderPages, AnotherOwnNameResignalsEveryRowsLeaderFlagAndTheSameNameNothing)
{
    assemblePage().showDialogTab();
    teamFinderStorage().setMembers({test::teamMember(5, "Kai", 4, TeamFinderStatusAccepted),
                                    test::teamMember(6, "Ovo", 1, TeamFinderStatusRequest)});
    TTeamMembersModel& model = assemblePage().membersProxy().membersModel();
    // Ovo stands first because requests come before accepted members. The leader flag is true
    // where the member's name equals the own character's name.
    EXPECT_EQ(rows(assemblePage().membersProxy(), {"name", "isLeader"}), (QStringList{"Ovo false", "Kai true"}));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setOwnCharacterName(QStringLiteral("Kai"));
    EXPECT_EQ(changed.count(), 0);
    // The new name reaches the model with the next activation, which reads it from the creature.
    m_pPlayer->setName(QStringLiteral("Ovo"));
    assemblePage().showDialogTab();
    // One signal spans rows 0 to 1 and names only the leader role, so the view does not have to
    // read the other texts of the rows again.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 1);
    EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>{TTeamMembersModel::IsLeaderRole});
}

struct TMemberMenuCase
{
    const char* name;
    int status;
    QStringList entries;
};

class TeamFinderMemberMenu
    : public TeamFinderPages
    , public ::testing::WithParamInterface<TMemberMenuCase>
{
};

TEST_P(TeamFinderMemberMenu, OffersEveryStateButTheCurrentOne)
{
    const TMemberMenuCase& c = GetParam();
    assemblePage().showDialogTab();
    teamFinderStorage().setMembers({test::teamMember(123456, "Ovo", 1, c.status)});
    // The click passes the character id and the status it has now; the menu leaves out the entry
    // for that status.
    assemblePage().onEditMemberStatusClicked(123456, uint(c.status));
    QStringList expected;
    for (const QString& id : c.entries)
        expected << qtTrId(id.toLatin1().constData());
    EXPECT_EQ(menuTexts(), expected);
    // Each case chooses its first entry, which is to accept, except for an accepted member, whose
    // first entry is to invite.
    const char* first = c.entries[0] == QLatin1String("accept") ? "accept" : "temfinder_invite";
    const QStringList sent = sentDuring([&] { chooseMenuEntry(first); });
    ASSERT_EQ(sent.size(), 1);
    // After 2c02 comes the character id with its low byte first: 123456 is 0x0001e240 and so
    // becomes 40e20100. The last byte is the new status, 3 for accepted or 2 for invited.
    EXPECT_EQ(sent[0], QStringLiteral("2c0240e20100") + (c.status == 3 ? QStringLiteral("02") : QStringLiteral("03")));
    // The stored member takes the new status along with the sending, so the list shows the choice
    // at once.
    EXPECT_EQ(teamFinderStorage().getMembers()[0].Status, c.status == 3 ? 2 : 3);
}

// The entries are text ids in the order of the menu. Neither state 0 nor state 1 can be chosen
// from it, so both offer all three entries.
const TMemberMenuCase MEMBER_MENU_CASES[] = {
    {"NotInTeam", 0, {"accept", "temfinder_invite", "temfinder_reject"}},
    {"Request", 1, {"accept", "temfinder_invite", "temfinder_reject"}},
    {"Invited", 2, {"accept", "temfinder_reject"}},
    {"Accepted", 3, {"temfinder_invite", "temfinder_reject"}},
    {"Rejected", 4, {"accept", "temfinder_invite"}},
};
INSTANTIATE_TEST_SUITE_P(States, TeamFinderMemberMenu, ::testing::ValuesIn(MEMBER_MENU_CASES),
                         marok::test::TCaseNameMember());

// ---- The join page ----

// Lia's team: any level, all vocations, size 5 with 2 taken, at once, Mire Matron.
TTeamData liasTeam()
{
    return test::listedTeam(7, "Lia", TTeamActivityBoss{501});
}

// Seconds since the epoch, used as the base for timed starts. The cases go a second or half an
// hour away from it to test the edges of a time window.
constexpr quint32 T = 1800000000;

struct TJoinFilterCase
{
    const char* name;
    // Changes Lia's team before it is stored; empty leaves it as it is.
    std::function<void(TTeamData&)> team;
    // Runs once the team is already listed, so a change of filter has to re-evaluate rows that
    // exist.
    std::function<void(TTeamsListSortProxyModel&)> filter;
    bool shown;
};

class TeamFinderJoinFilter
    : public TeamFinderPages
    , public ::testing::WithParamInterface<TJoinFilterCase>
{
};

TEST_P(TeamFinderJoinFilter, ShowsOnlyTeamsThatMeetEveryCondition)
{
    const TJoinFilterCase& c = GetParam();
    joinPage().showDialogTab();
    TTeamsListSortProxyModel& proxy = joinPage().teamsProxy();
    // Activation has just set the filter to the player's level 100 and to druids. Without this
    // reset those conditions would also decide the cases.
    proxy.resetFilter();
    TTeamData team = liasTeam();
    if (c.team)
        c.team(team);
    teamFinderStorage().setTeams({team});
    if (c.filter)
        c.filter(proxy);
    EXPECT_EQ(proxy.rowCount(), c.shown ? 1 : 0);
    // The total stays 1 even when the filter hides the team.
    EXPECT_EQ(proxy.numberOfTeams(), 1);
}

const TJoinFilterCase JOIN_FILTER_CASES[] = {
    {"AnyLevelPassesEveryLevel",
     {},
     [](TTeamsListSortProxyModel& p) { p.setFilterLevel(QStringLiteral("9999")); },
     true},
    {"LevelAboveTheRange",
     [](TTeamData& t) {
         // Level 150 lies above 100 to 120, so the team is hidden. The next case sets no maximum,
         // which leaves the range open upwards, and the same 150 passes.
         t.Parameters.MinLevel = 100;
         t.Parameters.MaxLevel = 120;
     },
     [](TTeamsListSortProxyModel& p) { p.setFilterLevel(QStringLiteral("150")); }, false},
    {"LevelAboveAnOpenRange", [](TTeamData& t) { t.Parameters.MinLevel = 100; },
     [](TTeamsListSortProxyModel& p) { p.setFilterLevel(QStringLiteral("150")); }, true},
    {"LevelBelowTheRange", [](TTeamData& t) { t.Parameters.MinLevel = 100; },
     [](TTeamsListSortProxyModel& p) { p.setFilterLevel(QStringLiteral("99")); }, false},
    {"NoVocationWantedHidesNothing", [](TTeamData& t) { t.Parameters.Vocations = {1}; }, {}, true},
    {"DruidWantedHidesKnightsOnly", [](TTeamData& t) { t.Parameters.Vocations = {1}; },
     [](TTeamsListSortProxyModel& p) { p.setDruidWanted(true); }, false},
    {"DruidWantedShowsAllVocations", {}, [](TTeamsListSortProxyModel& p) { p.setDruidWanted(true); }, true},
    {"DruidWantedShowsDruidsAndKnights",
     [](TTeamData& t) {
         // Vocation 4 is the druid. One wanted vocation among those the team takes is enough, so
         // the other one does no harm.
         t.Parameters.Vocations = {1, 4};
     },
     [](TTeamsListSortProxyModel& p) { p.setDruidWanted(true); }, true},
    {"DefaultSizesPassAll", [](TTeamData& t) { t.Parameters.TeamSize = TTeamParameters::NOT_SET; }, {}, true},
    {"TakenSlotsInRangeBesideASmallSize",
     [](TTeamData& t) {
         // A team passes when either of its two numbers is within the limits: the size 4 is below
         // the minimum of 5, but the 5 beside it is not. Lia's 5 and 2 both miss a minimum of 6,
         // while her 2 is enough for a maximum of 3.
         t.Parameters.TeamSize = 4;
         t.Parameters.FreeSlots = 5;
     },
     [](TTeamsListSortProxyModel& p) { p.setMinTeamSize(QStringLiteral("5")); }, true},
    {"SizeAndTakenSlotsBelowTheMinimum",
     {},
     [](TTeamsListSortProxyModel& p) { p.setMinTeamSize(QStringLiteral("6")); },
     false},
    {"SizeAboveTheMaximumTakenSlotsWithin",
     {},
     [](TTeamsListSortProxyModel& p) { p.setMaxTeamSize(QStringLiteral("3")); },
     true},
    {"AtOnceShowsAtOnce", {}, [](TTeamsListSortProxyModel& p) { p.startTime().setStartImmediately(true); }, true},
    {"AtOnceHidesTimed", [](TTeamData& t) { t.Parameters.StartTime = T; },
     [](TTeamsListSortProxyModel& p) { p.startTime().setStartImmediately(true); }, false},
    {"TimeWithJitterShowsItsEnd", [](TTeamData& t) { t.Parameters.StartTime = T + 1800; },
     [](TTeamsListSortProxyModel& p) {
         p.startTime().setStartTime(T);
         // The jitter is in minutes and start times are in seconds, so the window runs from T to T
         // + 30 * 60 = T + 1800, the end included.
         p.setJitterTime(30);
     },
     true},
    {"TimeWithJitterHidesLater", [](TTeamData& t) { t.Parameters.StartTime = T + 1801; },
     [](TTeamsListSortProxyModel& p) {
         p.startTime().setStartTime(T);
         // The same window as above; T + 1801 is one second past its end.
         p.setJitterTime(30);
     },
     false},
    {"TimeHidesAtOnce",
     {},
     [](TTeamsListSortProxyModel& p) {
         // A start at once is stored as 1, far before the window, and is not treated as a match
         // for a chosen time. The window does not reach back either: T - 1 is hidden in the next
         // case.
         p.startTime().setStartTime(T);
         p.setJitterTime(30);
     },
     false},
    {"TimeHidesEarlier", [](TTeamData& t) { t.Parameters.StartTime = T - 1; },
     [](TTeamsListSortProxyModel& p) { p.startTime().setStartTime(T); }, false},
    {"TextOverLeaderAndActivity",
     {},
     [](TTeamsListSortProxyModel& p) { p.setNameFilter(QStringLiteral("lia MATRON")); },
     true},
    {"TextMissing", {}, [](TTeamsListSortProxyModel& p) { p.setNameFilter(QStringLiteral("lia reed")); }, false},
    {"BossesOff", {}, [](TTeamsListSortProxyModel& p) { p.setShowBosses(false); }, false},
    {"HuntsOff", {}, [](TTeamsListSortProxyModel& p) { p.setShowHunts(false); }, true},
};
INSTANTIATE_TEST_SUITE_P(Filter, TeamFinderJoinFilter, ::testing::ValuesIn(JOIN_FILTER_CASES),
                         marok::test::TCaseNameMember());

TEST_F(TeamFinderPages, ListedTeamsAreOrderedByStateKindNameStartAndLeader)
{
    joinPage().showDialogTab();
    joinPage().teamsProxy().resetFilter();
    const auto team = [](quint32 id, const char* leader, TTeamActivity activity, quint32 start, int status) {
        TTeamData t = test::listedTeam(id, leader, activity);
        t.Parameters.StartTime = start;
        t.Status = status;
        return t;
    };
    // The state decides first: request (Pia), accepted (Oli), rejected (Rex), then those the
    // player has no part in. Among these the bosses come before the hunt. The three boss teams
    // share one name, so the start puts Max with 1 before T, and the leader's name puts Amy before
    // Zed.
    teamFinderStorage().setTeams({
        team(1, "Zed", TTeamActivityBoss{501}, T, 0),
        team(2, "Amy", TTeamActivityBoss{501}, T, 0),
        team(3, "Max", TTeamActivityBoss{501}, 1, 0),
        team(4, "Ned", TTeamActivityHunt{1, 11}, 1, 0),
        team(5, "Oli", TTeamActivityQuest{2}, 1, 3),
        team(6, "Pia", TTeamActivityOther{}, 1, 1),
        team(7, "Rex", TTeamActivityBoss{501}, 1, 4),
    });
    EXPECT_EQ(rows(joinPage().teamsProxy(), {"leaderName"}),
              (QStringList{"Pia", "Oli", "Rex", "Max", "Amy", "Zed", "Ned"}));
    // numberOfTeams counts the teams the filter hides.
    joinPage().teamsProxy().setShowBosses(false);
    // Rex, Max, Amy and Zed go with the bosses, which leaves Pia, Oli and Ned.
    EXPECT_EQ(joinPage().teamsProxy().rowCount(), 3);
    EXPECT_EQ(joinPage().teamsProxy().numberOfTeams(), 7);
}

TEST_F(TeamFinderPages, ATeamsRowTellsItsLevelsSizeVocationsAndStart)
{
    joinPage().showDialogTab();
    // Each call replaces the listed teams with one changed copy of Lia's and reads its four texts.
    // value(0) gives an empty string when the filter hides the team, so the comparison fails
    // without an access out of range.
    const auto row = [&](const std::function<void(TTeamParameters&)>& change) {
        TTeamData team = liasTeam();
        change(team.Parameters);
        teamFinderStorage().setTeams({team});
        return rows(joinPage().teamsProxy(), {"levelRange", "teamSizeString", "vocationString", "startTimeString"})
            .value(0);
    };
    // Has to run before the first call of row, since the filter taken from the player could hide a
    // changed team, such as one for levels 30 to 60.
    joinPage().teamsProxy().resetFilter();
    const QString all = qtTrId("spelllist_all_vocations");
    const QString atOnce = qtTrId("teamfinder_start_time_immediately");
    EXPECT_EQ(row([](TTeamParameters&) {}), qtTrId("any") + " 2/5 " + all + " " + atOnce);
    EXPECT_EQ(row([](TTeamParameters& p) {
                  p.MinLevel = 30;
                  p.MaxLevel = 60;
                  // The text names the druid (4) before the sorcerer (3), so it does not follow
                  // the order of the ids.
                  p.Vocations = {3, 4};
              }),
              "30-60 2/5 " + qtTrId("druid") + ", " + qtTrId("sorcerer") + " " + atOnce);
    EXPECT_EQ(row([](TTeamParameters& p) {
                  p.MinLevel = 30;
                  // Without a team size only the 2 is printed, with no slash. A lone minimum reads
                  // "> 30", and all four vocations listed give the same text as none listed.
                  p.TeamSize = TTeamParameters::NOT_SET;
                  p.Vocations = {1, 2, 3, 4};
              }),
              "> 30 2 " + all + " " + atOnce);
    EXPECT_EQ(row([](TTeamParameters& p) {
                  p.MaxLevel = 60;
                  // A timed start shows weekday and clock time in the default locale, where a
                  // start of 1 shows the text for at once.
                  p.StartTime = T;
              }),
              "< 60 2/5 " + all + " " + QLocale().toString(QDateTime::fromSecsSinceEpoch(T, Qt::UTC), "ddd HH:mm"));
}

struct TJoinMenuCase
{
    const char* name;
    int status;
    // Null means that no menu opens for this status.
    const char* entry;
    const char* sent;
};

class TeamFinderJoinMenu
    : public TeamFinderPages
    , public ::testing::WithParamInterface<TJoinMenuCase>
{
};

TEST_P(TeamFinderJoinMenu, OffersToApplyOrToWithdraw)
{
    const TJoinMenuCase& c = GetParam();
    joinPage().showDialogTab();
    TTeamData team = liasTeam();
    // The status is set in the stored team and passed with the click as well, so that both agree
    // as they would for a row in the view.
    team.Status = c.status;
    teamFinderStorage().setTeams({team});
    joinPage().onJoinLeaveTeamClicked(7, uint(c.status));
    if (c.entry == nullptr) {
        EXPECT_TRUE(menuTexts().isEmpty());
        return;
    }
    EXPECT_EQ(menuTexts(), QStringList{qtTrId(c.entry)});
    EXPECT_EQ(sentDuring([&] { chooseMenuEntry(c.entry); }), QStringList{QString::fromLatin1(c.sent)});
    // Applying turns state 0 into a request; withdrawing puts a request, an invitation or an
    // accepted place back to 0.
    EXPECT_EQ(teamFinderStorage().getTeams()[0].Status, c.status == 0 ? 1 : 0);
}

// 2d01 applies and 2d02 withdraws; both are followed by the team id 7 as four bytes, the low byte
// first. A rejected player can do neither.
const TJoinMenuCase JOIN_MENU_CASES[] = {
    {"NotInTeam", 0, "temfinder_join", "2d0107000000"},
    {"Request", 1, "temfinder_leave", "2d0207000000"},
    {"Invited", 2, "temfinder_leave", "2d0207000000"},
    {"Accepted", 3, "temfinder_leave", "2d0207000000"},
    {"Rejected", 4, nullptr, nullptr},
};
INSTANTIATE_TEST_SUITE_P(States, TeamFinderJoinMenu, ::testing::ValuesIn(JOIN_MENU_CASES),
                         marok::test::TCaseNameMember());

TEST_F(TeamFinderPages, TheJoinFilterTakesThePlayerOnceAfterEachNewSession)
{
    TTeamsListSortProxyModel& proxy = joinPage().teamsProxy();
    // Activating the page asks for the list of teams with the message 2d00.
    EXPECT_EQ(sentDuring([&] { joinPage().showDialogTab(); }), QStringList{"2d00"});
    // Level 100 and the druid come from the player set up by the fixture.
    EXPECT_EQ(proxy.filterLevel(), QStringLiteral("100"));
    EXPECT_TRUE(proxy.druidWanted());
    EXPECT_FALSE(proxy.knightWanted());
    // The player's own choices stay across activations.
    proxy.setFilterLevel(QString());
    proxy.setDruidWanted(false);
    joinPage().hideDialogTab();
    joinPage().showDialogTab();
    EXPECT_EQ(proxy.filterLevel(), QString());
    EXPECT_FALSE(proxy.druidWanted());
    // A new session resets the filter; its activation takes the player again.
    m_pPart->connectToGameSession(m_pSession);
    // Connecting counts as a new session even with the same session object. It clears the filter
    // and the mark that the player was taken, and the next activation fills both again.
    EXPECT_FALSE(proxy.druidWanted());
    EXPECT_FALSE(proxy.isInitialisedFromPlayer());
    joinPage().showDialogTab();
    EXPECT_TRUE(proxy.druidWanted());
    // The leader's own team.
    TTeamData own = liasTeam();
    // The own team is recognised by its leader's name being the player's name, Kai.
    own.LeaderName = QStringLiteral("Kai");
    teamFinderStorage().setTeams({own});
    proxy.resetFilter();
    EXPECT_EQ(rows(proxy, {"isLeader"}), QStringList{"true"});
}

TEST_F(TeamFinderPages, WithoutMapDataTheTeamsHaveNoTextsButAreStillFiltered)
{
    m_pPart->connectToGameSession(m_pSession);
    // Set after connecting and on the join page alone, before the activation that would use the
    // map.
    joinPage().setCyclopediaMapStaticDataStorage(nullptr);
    joinPage().showDialogTab();
    joinPage().teamsProxy().resetFilter();
    teamFinderStorage().setTeams({liasTeam()});
    ASSERT_EQ(joinPage().teamsProxy().rowCount(), 1);
    // The row is there, yet it has no data even for the leader's name, which needs nothing from
    // the map. Whoever reads a row must therefore expect an invalid value.
    EXPECT_FALSE(joinPage().teamsProxy().index(0, 0).data(TTeamsListModel::LeaderNameRole).isValid());
}

}  // namespace teamfinderpages_test
