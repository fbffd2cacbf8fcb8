// The team finder's two pages in the real social dialog: what the player sees, and that typing,
// clicks on rows, buttons and menu entries reach the pages and the server.
#include "teamfinderpagefixture.h"

#include "clientkeyfilters.h"

#include "gameactions/socialactions.h"
#include "main/scopedtimezone.h"
#include "main/testwaits.h"
#include "teamfinder/teamfinderstorage.h"

#include <QDateTime>
#include <QQuickItem>
#include <QTest>

#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace teamfinderview_test {

using namespace marok::gamewindow;
using namespace marok::teamfinder;
using Tab = TSocialDialogController::EDialogTab;

// Puts the page tests behind the key filters of a real client and adds the waiting, typing and
// cell lookups that the tests below share. The parameterised fixtures further down derive from it,
// so a change here reaches them too.
class TeamFinderViewTest : public marok::gamewindow::test::TeamFinderPageTest
{
protected:
    // The filter manager is a member of the base fixture and has to be filled first, so that it is
    // already there while the base SetUp runs.
    void SetUp() override
    {
        // Its fields are typed into through the filters a player's keys meet.
        m_pEventFilterManager = marok::gamewindow::test::makeClientEventFilterManager();
        TeamFinderPageTest::SetUp();
    }
    // Keeps the event loop running until the condition holds or the time limit passes, and returns
    // false on a timeout, so callers wrap it in ASSERT_TRUE. Conditions should look items up
    // afresh by name, because list rows come and go as a filter changes and a kept pointer may
    // outlive its row.
    bool waitFor(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, marok::test::waitLimitMilliseconds());
    }
    // Types at the field's cursor and does not clear what the field already holds; a test that
    // wants to replace the content empties the field first. The ASSERT leaves this helper alone,
    // not the calling test, which carries on after a missing field.
    void focusAndType(const QString& objectName, const QString& text)
    {
        QQuickItem* pField = item(objectName);
        ASSERT_NE(pField, nullptr) << objectName.toStdString();
        pField->forceActiveFocus();
        typeLatin1(text);
    }
    // Reads a cell through its row, because cell names such as activityName repeat in each row. A
    // row or cell that isn't there gives the text <missing>, so the comparison fails with a
    // readable message and no null pointer is followed.
    QString textIn(const QString& rowName, const char* cellName)
    {
        QQuickItem* pRow = item(rowName);
        QQuickItem* pCell = pRow != nullptr ? findItem(pRow, QString::fromLatin1(cellName)) : nullptr;
        return pCell != nullptr ? pCell->property("text").toString() : QStringLiteral("<missing>");
    }

    // Built with the fixture, hence before SetUp. The field tests decode the sent start time as
    // UTC, and that gives back the typed hour and minute when local time is UTC as well.
    const marok::test::TScopedTimeZone m_utc{"UTC"};
};

// One long walk, since each stage needs the state the last one left: choose an activity, start the
// team, fill its member list, answer an applicant, and take the team off the list again, which
// brings the form back.
TEST_F(TeamFinderViewTest, TheAssemblePageListsATeamForTheActivityTheSearchFindsAndManagesItsMembers)
{
    // Messages are compared as hex text, two digits a byte. Here 2c is followed by a byte for the
    // request: 00 on showing the tab, 03 for the start, 02 for a member's status and 01 for
    // unlisting.
    EXPECT_EQ(sentDuring([&] { dialog().showDialog(Tab::AssembleTeam); }), QStringList{"2c00"});
    QQuickItem* pPage = item(QStringLiteral("assemblePage"));
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->property("controller").value<QObject*>(), &assemblePage());
    EXPECT_EQ(findItem(item(QStringLiteral("tab7")), QStringLiteral("tabText"))->property("text").toString(),
              englishText("social_assembleteam_tab_caption"));
    EXPECT_FALSE(item(QStringLiteral("premiumRequiredText"))->isVisible());
    EXPECT_TRUE(item(QStringLiteral("startTeamButton"))->isVisible());
    // The start stays disabled until an activity is chosen; the same button is checked again after
    // the click on the row.
    EXPECT_FALSE(item(QStringLiteral("startTeamButton"))->isEnabled());
    EXPECT_EQ(itemText(QStringLiteral("memberTableEmptyText")), englishText("teamfinder_no_team"));

    // Two words in any case find the maze's heart only; a click chooses it.
    focusAndType(QStringLiteral("activitySearchField"), QStringLiteral("maze HEART"));
    EXPECT_EQ(assemblePage().activitiesProxy().nameFilter(), QStringLiteral("maze HEART"));
    // The proxy's count is awaited before the row, because activityRow_0 is also the name of the
    // first row in a longer list and could be found before the search has narrowed it.
    ASSERT_TRUE(waitFor([&] { return assemblePage().activitiesProxy().rowCount() == 1; }));
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("activityRow_0")) != nullptr; }));
    EXPECT_EQ(textIn(QStringLiteral("activityRow_0"), "activityName"), QStringLiteral("Maze Heart"));
    clickItem(item(QStringLiteral("activityRow_0")));
    EXPECT_TRUE(item(QStringLiteral("startTeamButton"))->isEnabled());
    saveScreenshot(QStringLiteral("teamfinder"), QStringLiteral("assemble-form"));

    // The form goes to the settings only with the start.
    item(QStringLiteral("teamSizeField"))->setProperty("text", QString());
    focusAndType(QStringLiteral("teamSizeField"), QStringLiteral("5"));
    EXPECT_EQ(assemblePage().settings().teamSize(), QString());
    item(QStringLiteral("startImmediately"))->setProperty("checked", true);
    QStringList sent = sentDuring([&] { clickItem(item(QStringLiteral("startTeamButton"))); });
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].startsWith(QStringLiteral("2c03"))) << sent[0].toStdString();
    // No level, no vocation, size 5 with the free slots completed to 4, at once, hunt 4/42.
    EXPECT_EQ(sent[0],
              QStringLiteral("2c03"
                             "0000"
                             "0000"
                             "00"
                             "0500"
                             "0400"
                             "00"
                             "01000000"
                             "02"
                             "0400"
                             "2a00"));
    // The start also has to leave its parameters in the storage. The copy is kept because the next
    // stage changes just its free slots.
    const TTeamParameters stored = teamFinderStorage().getTeamParameters();
    EXPECT_EQ(stored.TeamSize, 5);
    EXPECT_EQ(stored.FreeSlots, 4);
    EXPECT_EQ(stored.Activity, TTeamActivity(TTeamActivityHunt{4, 42}));

    // Listed: the activity line, the members with their counts, and the menu of an applicant.
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("listedActivityText"))->isVisible(); }));
    EXPECT_EQ(itemText(QStringLiteral("listedActivityText")),
              englishText("teamfinder_activity") + QStringLiteral(": ") + englishText("teamfinder_activty_hunt")
                  + QStringLiteral(": Maze Heart"));
    EXPECT_FALSE(item(QStringLiteral("activityTable"))->isVisible());
    // Two slots free of five with one accepted member: two come from outside the team finder.
    TTeamParameters twoFree = stored;
    // With size 5, 2 slots free and 1 accepted member, 5 - 2 - 1 = 2 places are taken by players
    // the list doesn't name. They appear below as 2x any and as the 2 in 1+2/5.
    twoFree.FreeSlots = 2;
    teamFinderStorage().setTeamParameters(twoFree);
    teamFinderStorage().setMembers({test::teamMember(7, "Kai", 4, TeamFinderStatusAccepted),
                                    test::teamMember(9, "Ovo", 1, TeamFinderStatusRequest)});
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("memberRow_Ovo")) != nullptr; }));
    // Ovo is handed over second but has to stand above Kai, so the table sorts its rows and
    // doesn't keep the order of the storage.
    EXPECT_LT(item(QStringLiteral("memberRow_Ovo"))->y(), item(QStringLiteral("memberRow_Kai"))->y());
    EXPECT_TRUE(findItem(item(QStringLiteral("memberRow_Kai")), QStringLiteral("leaderIcon"))->isVisible());
    EXPECT_EQ(itemText(QStringLiteral("composition_druid")), QStringLiteral("1x ") + englishText("druid"));
    EXPECT_EQ(itemText(QStringLiteral("composition_any")), QStringLiteral("2x ") + englishText("any"));
    // Accepted members, plus those from outside, over the team size. Ovo's open request is not
    // counted until it is accepted.
    EXPECT_EQ(itemText(QStringLiteral("acceptedCountText")), QStringLiteral("1+2/5"));
    EXPECT_EQ(itemText(QStringLiteral("statusCount_1")), QStringLiteral("1"));
    // The leader's row offers no edit button; the applicant's, once chosen, does.
    clickItem(item(QStringLiteral("memberRow_Kai")));
    EXPECT_FALSE(findItem(item(QStringLiteral("memberRow_Kai")), QStringLiteral("editButton"))->isVisible());
    clickItem(item(QStringLiteral("memberRow_Ovo")));
    // Looked up inside Ovo's row, since Kai's row has an editButton of the same name that merely
    // isn't visible.
    QQuickItem* pEdit = findItem(item(QStringLiteral("memberRow_Ovo")), QStringLiteral("editButton"));
    ASSERT_TRUE(pEdit->isVisible());
    saveScreenshot(QStringLiteral("teamfinder"), QStringLiteral("assemble-listed"));
    clickItem(pEdit);
    EXPECT_EQ(menuTexts(),
              QStringList({englishText("accept"), englishText("temfinder_invite"), englishText("temfinder_reject")}));
    // The body is the member's id in four bytes, low byte first, then one byte for the chosen
    // answer: 09000000 is Ovo's id 9.
    EXPECT_EQ(sentDuring([&] { chooseMenuEntry("accept"); }),
              QStringList{"2c0209000000"
                          "03"});
    EXPECT_EQ(sentDuring([&] { clickItem(item(QStringLiteral("unlistTeamButton"))); }), QStringList{"2c01"});
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("activityTable"))->isVisible(); }));
}

// Follows the join page from the action that opens it, through its filters, to the request to join
// and the notice shown without premium. Lia's team passes the starting filter and Rud's doesn't,
// so the two rows show which way each filter change works.
TEST_F(TeamFinderViewTest, TheSocialActionOpensTheJoinPageWhoseFilterAndMenuReachTheList)
{
    // The page is reached through a game action this time, not by showing the tab directly; the
    // action's 5 has to land on the JoinTeam tab and send the same kind of opening request.
    const QStringList sent = sentDuring(
        [&] { dialog().handleGameAction(std::make_shared<marok::gameactions::TGameActionOpenSocialDialog>(5)); });
    EXPECT_EQ(sent, QStringList{"2d00"});
    ASSERT_EQ(dialog().dialogTab(), Tab::JoinTeam);
    QQuickItem* pPage = item(QStringLiteral("joinPage"));
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->property("controller").value<QObject*>(), &joinPage());
    EXPECT_EQ(findItem(item(QStringLiteral("tab6")), QStringLiteral("tabText"))->property("text").toString(),
              englishText("social_jointeam_tab_caption"));
    // The filter starts from the player.
    EXPECT_EQ(itemText(QStringLiteral("levelFilterField")), QStringLiteral("100"));
    EXPECT_TRUE(item(QStringLiteral("want_druid"))->property("checked").toBool());
    EXPECT_FALSE(item(QStringLiteral("want_knight"))->property("checked").toBool());
    EXPECT_EQ(itemText(QStringLiteral("teamTableEmptyText")), englishText("teamfinder_no_teams"));

    TTeamData lia = test::listedTeam(7, "Lia", TTeamActivityBoss{501});
    TTeamData rud = test::listedTeam(8, "Rud", TTeamActivityHunt{1, 11});
    // Above the player's level of 100, which the filter starts with, so this team is hidden until
    // the filter level is raised.
    rud.Parameters.MinLevel = 150;
    teamFinderStorage().setTeams({lia, rud});
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("teamRow_Lia")) != nullptr; }));
    // Checked after Lia's row has appeared. Before that, a missing row could just mean that the
    // list was not filled yet.
    EXPECT_EQ(item(QStringLiteral("teamRow_Rud")), nullptr);
    EXPECT_EQ(textIn(QStringLiteral("teamRow_Lia"), "teamActivityName"), QStringLiteral("Mire Matron"));
    EXPECT_EQ(textIn(QStringLiteral("teamRow_Lia"), "levelRangeText"), englishText("any"));
    EXPECT_EQ(textIn(QStringLiteral("teamRow_Lia"), "teamSizeText"), QStringLiteral("2/5"));
    EXPECT_EQ(textIn(QStringLiteral("teamRow_Lia"), "vocationText"), englishText("spelllist_all_vocations"));
    EXPECT_EQ(textIn(QStringLiteral("teamRow_Lia"), "startTimeText"), englishText("teamfinder_start_time_immediately"));

    // A higher level shows Rud's team; typing reaches the filter at each key.
    focusAndType(QStringLiteral("levelFilterField"), QStringLiteral("5"));
    // The 5 lands behind the 100 already in the field, giving 1005, which is above Rud's minimum
    // of 150.
    EXPECT_EQ(joinPage().teamsProxy().filterLevel(), QStringLiteral("1005"));
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("teamRow_Rud")) != nullptr; }));
    focusAndType(QStringLiteral("teamSearchField"), QStringLiteral("reed"));
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("teamRow_Lia")) == nullptr; }));
    // Rud's team still matches, so the list isn't empty and its text has to stay hidden.
    EXPECT_FALSE(item(QStringLiteral("teamTableEmptyText"))->isVisible());
    item(QStringLiteral("teamSearchField"))->setProperty("text", QString());
    // Waiting for Lia's return makes sure that the next search starts from the full list.
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("teamRow_Lia")) != nullptr; }));
    // Every team filtered out: the list says so, not that there are none.
    focusAndType(QStringLiteral("teamSearchField"), QStringLiteral("qqq"));
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("teamTableEmptyText"))->isVisible(); }));
    EXPECT_EQ(itemText(QStringLiteral("teamTableEmptyText")), englishText("teamfinder_all_filtered_caption"));
    saveScreenshot(QStringLiteral("teamfinder"), QStringLiteral("join-all-filtered"));
    item(QStringLiteral("teamSearchField"))->setProperty("text", QString());
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("teamRow_Lia")) != nullptr; }));
    // The box was checked from the start, so this click clears it. Lia's team takes all vocations
    // and its row must remain for the click that follows.
    clickItem(item(QStringLiteral("want_druid")));
    EXPECT_FALSE(joinPage().teamsProxy().druidWanted());

    clickItem(item(QStringLiteral("teamRow_Lia")));
    QQuickItem* pEdit = findItem(item(QStringLiteral("teamRow_Lia")), QStringLiteral("editButton"));
    ASSERT_TRUE(pEdit->isVisible());
    saveScreenshot(QStringLiteral("teamfinder"), QStringLiteral("join"));
    clickItem(pEdit);
    EXPECT_EQ(menuTexts(), QStringList{englishText("temfinder_join")});
    // After 2d01 comes Lia's id 7 in four bytes, low byte first.
    EXPECT_EQ(sentDuring([&] { chooseMenuEntry("temfinder_join"); }), QStringList{"2d0107000000"});

    // Without premium: the notice and the way to the store.
    m_pPremium->setPremiumData(false, 0);
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("premiumRequiredText"))->isVisible(); }));
    clickItem(item(QStringLiteral("getPremiumButton")));
    // The count runs over the whole test, so it also shows that none of the earlier steps
    // published an action.
    ASSERT_EQ(m_published.size(), 1u);
    EXPECT_EQ(m_published[0]->getType(), 223);
    saveScreenshot(QStringLiteral("teamfinder"), QStringLiteral("join-nopremium"));
}

}  // namespace teamfinderview_test

namespace teamfinderview_test {

// A number field of the team form, what is typed into it and what it shows then; the start goes
// out with the click on the start (or update) button, and the body carries what the field showed.
struct TFieldCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // The field's object name. A name beginning with start is treated as a part of the start time,
    // which changes how the test prepares the form and reads the field.
    const char* field;
    // Replaces the field's whole content, since the test selects everything before typing.
    const char* typed;
    // Whether Return follows the typing. Without it, the click on the start button has to take
    // over the typed text by itself.
    bool pressReturn;
    const char* shown;
};

// The two kinds of field limit their input differently. A level field stops taking digits after
// the fourth, so 12345 becomes 1234. An hour or minute is brought down to its maximum: 24 and
// 12345 both become 23, and 60 becomes 59. Zero is kept in both kinds.
const TFieldCase FIELD_CASES[] = {
    {"minLevelOne", "minLevelField", "1", false, "1"},
    {"minLevelOneAndReturn", "minLevelField", "1", true, "1"},
    {"minLevelFiveDigits", "minLevelField", "12345", false, "1234"},
    {"minLevelFiveDigitsAndReturn", "minLevelField", "12345", true, "1234"},
    {"minLevelMaximum", "minLevelField", "9999", false, "9999"},
    {"minLevelZero", "minLevelField", "0", false, "0"},
    {"maxLevelFiveDigits", "maxLevelField", "12345", false, "1234"},
    {"maxLevelZeroAndReturn", "maxLevelField", "0", true, "0"},
    {"hourOne", "startHour", "1", false, "1"},
    {"hourOneAndReturn", "startHour", "1", true, "1"},
    {"hourFiveDigits", "startHour", "12345", false, "23"},
    {"hourFiveDigitsAndReturn", "startHour", "12345", true, "23"},
    {"hourMaximum", "startHour", "23", false, "23"},
    {"hourAboveMaximum", "startHour", "24", false, "23"},
    {"hourAboveMaximumAndReturn", "startHour", "24", true, "23"},
    {"hourZero", "startHour", "0", false, "0"},
    {"hourZeroAndReturn", "startHour", "0", true, "0"},
    {"minuteOne", "startMinute", "1", false, "1"},
    {"minuteMaximum", "startMinute", "59", false, "59"},
    {"minuteAboveMaximum", "startMinute", "60", false, "59"},
    {"minuteAboveMaximumAndReturn", "startMinute", "60", true, "59"},
    {"minuteFiveDigits", "startMinute", "12345", false, "59"},
    {"minuteZeroAndReturn", "startMinute", "0", true, "0"},
};

class TeamFinderFieldTest
    : public TeamFinderViewTest
    , public ::testing::WithParamInterface<TFieldCase>
{
};

// The start's body: the levels, no vocations, size and slots, party, then the start time.
quint32 littleEndianAt(const QString& body, int byteOffset, int bytes)
{
    // Goes from the highest byte down, multiplying by 256 at each step: 2a00 gives 0, then 0 * 256
    // + 42 = 42. Two hex digits make a byte, hence the doubled offset. Bytes past the end of the
    // body read as 0, and more than four bytes would overflow the result.
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value * 256 + body.mid(2 * (byteOffset + i), 2).toUInt(nullptr, 16);
    return value;
}

// Compares three things for each case: what was typed, what the field then shows, and what the
// start sends. The sent number is checked against the shown text, so the player gets the value on
// the screen even where the input was cut or limited.
TEST_P(TeamFinderFieldTest, TheStartSendsWhatTheTypedFieldShows)
{
    const TFieldCase& testCase = GetParam();
    const QString fieldName = QString::fromLatin1(testCase.field);
    const bool timeField = fieldName.startsWith(QLatin1String("start"));
    EXPECT_EQ(sentDuring([&] { dialog().showDialog(Tab::AssembleTeam); }), QStringList{"2c00"});
    focusAndType(QStringLiteral("activitySearchField"), QStringLiteral("maze HEART"));
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("activityRow_0")) != nullptr; }));
    clickItem(item(QStringLiteral("activityRow_0")));
    // An immediate start sends 1 in place of a time, so the hour and minute can be read back only
    // when a start at a set time is chosen.
    if (timeField)
        clickItem(item(QStringLiteral("startAtTime")));
    else
        clickItem(item(QStringLiteral("startImmediately")));
    QQuickItem* pField = item(fieldName);
    ASSERT_NE(pField, nullptr);
    clickItem(pField);
    ASSERT_TRUE(pField->hasActiveFocus());
    // Selects the field's present content so that the typed digits replace it.
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    typeLatin1(QString::fromLatin1(testCase.typed));
    if (testCase.pressReturn)
        QTest::keyClick(&window(), Qt::Key_Return);
    // The hour and minute fields are read through the text their content draws, the level fields
    // through their text property.
    const QString shown = timeField ? shownContentText(pField) : pField->property("text").toString();
    EXPECT_EQ(shown, QString::fromLatin1(testCase.shown));
    const QStringList sent = sentDuring([&] { clickItem(item(QStringLiteral("startTeamButton"))); });
    ASSERT_EQ(sent.size(), 1);
    ASSERT_TRUE(sent[0].startsWith(QStringLiteral("2c03"))) << sent[0].toStdString();
    // Drops the four digits of 2c03, so the offsets below count from the first byte of the body.
    const QString body = sent[0].mid(4);
    if (fieldName == QLatin1String("minLevelField")) {
        EXPECT_EQ(QString::number(littleEndianAt(body, 0, 2)), shown) << body.toStdString();
    } else if (fieldName == QLatin1String("maxLevelField")) {
        EXPECT_EQ(QString::number(littleEndianAt(body, 2, 2)), shown) << body.toStdString();
    } else {
        // The start time begins at byte 10, after two levels of 2 bytes, 1 byte of vocations, size
        // and slots of 2 each and 1 byte for the party: 2 + 2 + 1 + 2 + 2 + 1 = 10. The date is
        // left out of the comparison, and so is the part of the time that this case didn't type.
        const QTime sentTime = QDateTime::fromSecsSinceEpoch(littleEndianAt(body, 10, 4), Qt::UTC).time();
        const int sentPart = fieldName == QLatin1String("startHour") ? sentTime.hour() : sentTime.minute();
        EXPECT_EQ(QString::number(sentPart), shown) << body.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, TeamFinderFieldTest, ::testing::ValuesIn(FIELD_CASES),
                         [](const ::testing::TestParamInfo<TFieldCase>& info) { return info.param.name; });

}  // namespace teamfinderview_test

namespace teamfinderview_test {

// Checks the order of the Tab stops in both directions and that each stop draws its focus. An
// activity is chosen first because the start button is disabled without one, and a disabled item
// is passed over by Tab.
TEST_F(TeamFinderViewTest, TabGoesOnceRoundTheAssembleFormDrawingEachFocus)
{
    dialog().showDialog(Tab::AssembleTeam);
    focusAndType(QStringLiteral("activitySearchField"), QStringLiteral("maze HEART"));
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("activityRow_0")) != nullptr; }));
    clickItem(item(QStringLiteral("activityRow_0")));
    clickItem(item(QStringLiteral("startAtTime")));
    clickItem(item(QStringLiteral("minLevelField")));
    ASSERT_TRUE(item(QStringLiteral("minLevelField"))->hasActiveFocus());
    // The form in reading order, the field it started from last.
    const QStringList stops{"maxLevelField",       "sharedExperienceButton",
                            "need_druid",          "need_knight",
                            "need_paladin",        "need_sorcerer",
                            "teamSizeField",       "freeSlotsField",
                            "startImmediately",    "startAtTime",
                            "startHour",           "startMinute",
                            "showBosses",          "showHunts",
                            "showQuests",          "showOther",
                            "activitySearchField", "activityTable",
                            "startTeamButton",     "closeButton",
                            "minLevelField"};
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        const QStringList expected = forward ? stops : backwardRound(stops);
        QStringList names;
        for (const TTabStop& stop : tabRound(forward, 60)) {
            names.append(stop.name);
            EXPECT_TRUE(stop.focusDrawn) << stop.name.toStdString() << " draws no focus";
        }
        EXPECT_EQ(names, expected);
    }
}

}  // namespace teamfinderview_test

namespace teamfinderview_test {

// Keys pressed on the activity list after Tab reached it from the search, and the activity the
// start then goes out for; none when the keys only walked the rows without picking one.
struct TActivityKeysCase
{
    const char* name;
    // No row is current when Tab reaches the list, so the first Down goes to row 0 and the second
    // to row 1, Maze Gate. Five Downs on four rows must stay on Stone Maze; a list that wrapped
    // round would be back at Maze Depths.
    std::vector<Qt::Key> keys;
    // Must be one of the names in the test's table of areas, or null for a case that picks
    // nothing.
    const char* startedActivity;
};

// The search "maze" lists the maze's three hunts and the maze itself, in that order.
const TActivityKeysCase ACTIVITY_KEYS_CASES[] = {
    {"DownAndSpacePickTheFirst", {Qt::Key_Down, Qt::Key_Space}, "Maze Depths"},
    {"DownTwiceAndReturn", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "Maze Gate"},
    {"EndAndEnterPickTheLast", {Qt::Key_End, Qt::Key_Enter}, "Stone Maze"},
    {"UpFromTheEnd", {Qt::Key_End, Qt::Key_Up, Qt::Key_Space}, "Maze Heart"},
    {"HomeAfterEnd", {Qt::Key_End, Qt::Key_Home, Qt::Key_Return}, "Maze Depths"},
    {"DownStopsAtTheLast",
     {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space},
     "Stone Maze"},
    {"WalkingPicksNothing", {Qt::Key_Down, Qt::Key_Down}, nullptr},
};

class TeamFinderActivityKeysTest
    : public TeamFinderViewTest
    , public ::testing::WithParamInterface<TActivityKeysCase>
{
protected:
    // Presses Tab until the named item has the keyboard; false when a whole round never reaches it.
    bool tabTo(const char* objectName)
    {
        // Looks before it presses, so an item that already has the focus costs no key. Sixty
        // presses are well over the 21 stops of the form's round.
        for (int press = 0; press < 60; ++press) {
            QQuickItem* pItem = item(QString::fromLatin1(objectName));
            if (pItem != nullptr && pItem->hasActiveFocus())
                return true;
            QTest::keyClick(&window(), Qt::Key_Tab);
        }
        return false;
    }
};

// The team started with the keyboard alone: Tab to the search, type, Tab to the list, its keys,
// Tab to Start Team and Return.
TEST_P(TeamFinderActivityKeysTest, StartTeamWorksFromTheKeyboardAlone)
{
    const TActivityKeysCase& testCase = GetParam();
    dialog().showDialog(Tab::AssembleTeam);
    ASSERT_TRUE(tabTo("activitySearchField"));
    typeLatin1(QStringLiteral("maze"));
    // The keys walk whatever rows are there, so the list must have shrunk to its four matches
    // first; End would otherwise land on another activity.
    ASSERT_TRUE(waitFor([&] { return assemblePage().activitiesProxy().rowCount() == 4; }));
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(item(QStringLiteral("activityTable"))->hasActiveFocus());
    for (const Qt::Key key : testCase.keys)
        QTest::keyClick(&window(), key);
    // The button is checked before Return is pressed, because Return in the list picks the current
    // row and would enable it. That Return may choose an activity but must not send a start.
    if (testCase.startedActivity == nullptr) {
        EXPECT_FALSE(item(QStringLiteral("startTeamButton"))->isEnabled());
        EXPECT_TRUE(sentDuring([&] { QTest::keyClick(&window(), Qt::Key_Return); }).isEmpty());
        return;
    }
    // The picked row's index in the filtered list, which is also the number in the row's object
    // name. A negative value means that nothing was picked.
    const int picked = item(QStringLiteral("activityTable"))->property("selectedIndex").toInt();
    ASSERT_GE(picked, 0);
    EXPECT_EQ(textIn(QStringLiteral("activityRow_%1").arg(picked), "activityName"),
              QString::fromLatin1(testCase.startedActivity));
    saveScreenshot(QStringLiteral("teamfinder"),
                   QStringLiteral("activity-keys-%1").arg(QString::fromLatin1(testCase.name)));
    // Tab can stop on this button only because the pick has enabled it.
    ASSERT_TRUE(tabTo("startTeamButton"));
    const QStringList sent = sentDuring([&] { QTest::keyClick(&window(), Qt::Key_Return); });
    ASSERT_EQ(sent.size(), 1);
    ASSERT_TRUE(sent[0].startsWith(QStringLiteral("2c03"))) << sent[0].toStdString();
    // The body ends with the activity's kind (a hunt) and its area.
    const std::map<QString, QString> areas{{"Maze Gate", "0204002900"},
                                           {"Maze Heart", "0204002a00"},
                                           {"Maze Depths", "0204002b00"},
                                           {"Stone Maze", "0204000000"}};
    // In 0204002a00 the 02 is the kind, 0400 is 4 and 2a00 is 42, the same hunt 4/42 as in the
    // first test. Stone Maze, the area as a whole, has 0 as its second number. A case whose name
    // is not in the map makes at() throw.
    EXPECT_TRUE(sent[0].endsWith(areas.at(QString::fromLatin1(testCase.startedActivity)))) << sent[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Keys, TeamFinderActivityKeysTest, ::testing::ValuesIn(ACTIVITY_KEYS_CASES),
                         [](const ::testing::TestParamInfo<TActivityKeysCase>& info) { return info.param.name; });

}  // namespace teamfinderview_test
