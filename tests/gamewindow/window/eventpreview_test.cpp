// The start screen's event preview on a fake clock in "Europe/Berlin": when an event is upcoming
// and when it is current, which upcoming events show, the tooltips, the tournament logo and its
// highlight, and the rebuild at the server save.
#include "gamewindowfixture.h"

#include "gameactions/dialogactions.h"
#include "gamewindow/window/eventpreview.h"
#include "main/casenames.h"
#include "news/events/eventqmlentry.h"

#include <QSignalSpy>

namespace marok::gamewindow::test {

namespace {

// The test dates are written as day offsets from this one. It lies in summer, away from any clock
// change in Berlin, so each local time used with it exists exactly once.
const QDate TODAY(2026, 6, 15);

// The description is derived from the name, so a tooltip's full text can be predicted: "Rain"
// gives "Rain all day". With the default arguments an event is neither seasonal nor special and
// has priority 0.
news::TEventInformation event(const QString& name, const QDate& start, const QDate& end, bool seasonal = false,
                              int special = 0, int priority = 0)
{
    news::TEventInformation information;
    information.name = name;
    information.description = name + QStringLiteral(" all day");
    information.startDate = start;
    information.endDate = end;
    information.isSeasonal = seasonal;
    information.specialEvent = special;
    information.displayPriority = priority;
    information.colorLight = QColor(QStringLiteral("#80c040"));
    information.colorDark = QColor(QStringLiteral("#406020"));
    return information;
}

// Keeps the list's order, so comparing the result checks the order of the events as well as which
// ones are there.
QStringList names(const news::TEventList& events)
{
    QStringList result;
    for (const auto& information : events)
        result.append(information.name);
    return result;
}

// One moment and one schedule with the expected outcome; current and upcoming hold event names in
// the expected order.
struct PreviewCase
{
    std::string name;
    QTime time;
    news::TEventList events;
    QStringList current;
    QStringList upcoming;
    bool newEventToday;
};

class EventPreviewAtTime : public ::testing::TestWithParam<PreviewCase>
{
};

TEST_P(EventPreviewAtTime, SortsTheEventsIntoCurrentAndUpcoming)
{
    const PreviewCase& row = GetParam();
    // The time is passed in as an argument, so these cases need neither a controller nor a clock.
    const TEventPreview preview = buildEventPreview(row.events, berlinTime(TODAY, row.time));
    EXPECT_EQ(names(preview.current), row.current);
    EXPECT_EQ(names(preview.upcoming), row.upcoming);
    EXPECT_EQ(preview.newEventToday, row.newEventToday);
}

// These lists are built from TODAY during static initialisation, which runs in order of definition
// within a file, so they must stay below it.
const news::TEventList STARTS_TODAY{event(QStringLiteral("Harvest"), TODAY, TODAY.addDays(2))};
const news::TEventList ENDS_TODAY{event(QStringLiteral("Rain"), TODAY.addDays(-3), TODAY)};
// Near starts first but is listed second. The first upcoming entry, Far, sets the date that shows
// (TODAY + 3), so AlsoFar joins it and Near is dropped. The different end dates of Far and AlsoFar
// show that only the start date groups them.
const news::TEventList LATER_FIRST{event(QStringLiteral("Far"), TODAY.addDays(3), TODAY.addDays(5)),
                                   event(QStringLiteral("Near"), TODAY.addDays(1), TODAY.addDays(2)),
                                   event(QStringLiteral("AlsoFar"), TODAY.addDays(3), TODAY.addDays(4))};

// The pairs at 9:59:59 and 10:00 pin the save to the second: at 10:00 exactly, a starting event
// already counts as current and an ending one is already gone. Before the save, an event that
// starts today does not yet set newEventToday.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventPreviewAtTime,
    ::testing::Values(
        PreviewCase{"StartingTodayIsUpcomingBeforeTheSave", QTime(9, 59, 59), STARTS_TODAY, {}, {"Harvest"}, false},
        PreviewCase{"StartingTodayIsCurrentFromTheSave", QTime(10, 0), STARTS_TODAY, {"Harvest"}, {}, true},
        PreviewCase{"EndingTodayIsCurrentBeforeTheSave", QTime(9, 59, 59), ENDS_TODAY, {"Rain"}, {}, false},
        PreviewCase{"EndingTodayIsGoneFromTheSave", QTime(10, 0), ENDS_TODAY, {}, {}, false},
        PreviewCase{
            "OnlyTheFirstUpcomingDateInListOrderShows", QTime(12, 0), LATER_FIRST, {}, {"Far", "AlsoFar"}, false}),
    marok::test::TCaseNameMember());

// Winter is running and carries a special value, Spring lies ahead; both would appear in the lists
// if they were not seasonal.
TEST(EventPreview, SeasonalEventsReachOnlyTheTooltipsAndNeverMakeATournament)
{
    const news::TEventList events{event(QStringLiteral("Winter"), TODAY.addDays(-5), TODAY.addDays(5), true, 1),
                                  event(QStringLiteral("Spring"), TODAY.addDays(2), TODAY.addDays(9), true)};
    const TEventPreview preview = buildEventPreview(events, berlinTime(TODAY, QTime(12, 0)));
    EXPECT_TRUE(preview.current.empty());
    EXPECT_TRUE(preview.upcoming.empty());
    EXPECT_FALSE(preview.tournament);
    EXPECT_EQ(preview.currentSeasonalTooltip, QStringLiteral("<u>Winter:</u><br>\nWinter all day"));
    EXPECT_EQ(preview.upcomingSeasonalTooltip, QStringLiteral("<u>Spring:</u><br>\nSpring all day"));
    // The ordinary tooltip stays empty, so a seasonal event is not described twice.
    EXPECT_TRUE(preview.currentTooltip.isEmpty());
}

// Only the event's own name and description are escaped; the underline and line breaks added
// around them remain markup. The blank line stands between items, not after the last. At 11:00 the
// event starting today is already current, so both share one tooltip.
TEST(EventPreview, TooltipsEscapeTheServerTextsAndSeparateTheirItems)
{
    const news::TEventList events{event(QStringLiteral("<b>A & B</b>"), TODAY, TODAY.addDays(1)),
                                  event(QStringLiteral("Second"), TODAY.addDays(-1), TODAY.addDays(1))};
    const TEventPreview preview = buildEventPreview(events, berlinTime(TODAY, QTime(11, 0)));
    EXPECT_EQ(preview.currentTooltip,
              QStringLiteral("<u>&lt;b&gt;A &amp; B&lt;/b&gt;:</u><br>\n&lt;b&gt;A &amp; B&lt;/b&gt; all day<br><br>\n"
                             "<u>Second:</u><br>\nSecond all day"));
}

class EventPreviewInTheController : public GameWindowTest
{
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        createController();
        // Drops whatever was published while the controller was being built, so that
        // publishedTypes() shows only what the test itself causes.
        m_published.clear();
    }

    // Reads the title through Qt's property system, so no cast to the entry type is needed; an
    // object without that property would give an empty string.
    QStringList entryTitles(const QList<QObject*>& entries)
    {
        QStringList titles;
        for (const QObject* pEntry : entries)
            titles.append(pEntry->property("title").toString());
        return titles;
    }
};

TEST_F(EventPreviewInTheController, ATournamentSwitchesTheLogoAndIsHighlightedAfterFourteenDays)
{
    setBerlinTime(TODAY, QTime(12, 0));
    // Taken after the clock is set, since the highlight ages below are counted back from it.
    const QDateTime now = m_pClock->currentDateTime();
    QSignalSpy logo(m_pController.get(), &TGameWindowController::tournamentIsHappeningChanged);
    const news::TEventList tournament{event(QStringLiteral("Cup"), TODAY, TODAY.addDays(1), false, 2)};

    // Thirteen days is still too recent: the logo changes but no highlight is published.
    m_pOptions->setDateTimeOption(config::EClientOption::TournamentButtonLastHighlightDateTime, now.addDays(-13));
    m_pController->onEventScheduleUpdated(tournament);
    EXPECT_TRUE(m_pController->tournamentIsHappening());
    EXPECT_TRUE(m_pController->dragonLogoSource().endsWith(QStringLiteral("client-dragon-logo-tournament.gif")));
    EXPECT_TRUE(publishedTypes().empty());
    m_pController->marokLogoPressed();
    EXPECT_EQ(publishedTypes(), (std::vector<int>{187}));

    m_published.clear();
    // Fifteen days is past the limit, so the same schedule now publishes the highlight.
    m_pOptions->setDateTimeOption(config::EClientOption::TournamentButtonLastHighlightDateTime, now.addDays(-15));
    m_pController->onEventScheduleUpdated(tournament);
    // An assertion rather than an expectation, because front() below needs a published action.
    ASSERT_EQ(publishedTypes(), (std::vector<int>{284}));
    EXPECT_EQ(std::dynamic_pointer_cast<gameactions::TGameActionHighlightTournamentButton>(m_published.front())
                  ->getHighlight(),
              1U);
    // The second update kept the tournament running, so the signal came only with the first.
    EXPECT_EQ(logo.count(), 1);

    // Without a tournament nothing is highlighted, however old the last highlight.
    m_published.clear();
    // Fair is special too, with 3 where Cup has 2, so a non-zero value alone does not make a
    // tournament.
    m_pController->onEventScheduleUpdated({event(QStringLiteral("Fair"), TODAY, TODAY.addDays(1), false, 3)});
    EXPECT_TRUE(publishedTypes().empty());
    EXPECT_EQ(logo.count(), 2);
    EXPECT_TRUE(m_pController->dragonLogoSource().endsWith(QStringLiteral("client-dragon-logo-regular.png")));
}

// Within priority 0, "Zebra" precedes "apple" because Z (90) is less than a (97); a comparison
// that ignores case or follows the locale would swap them.
TEST_F(EventPreviewInTheController, EntriesSortByPriorityThenTitleInCodeUnitOrder)
{
    setBerlinTime(TODAY, QTime(12, 0));
    m_pController->onEventScheduleUpdated(
        {event(QStringLiteral("apple"), TODAY.addDays(-1), TODAY.addDays(1)),
         event(QStringLiteral("Zebra"), TODAY.addDays(-1), TODAY.addDays(1)),
         event(QStringLiteral("First"), TODAY.addDays(-1), TODAY.addDays(1), false, 0, -1),
         event(QStringLiteral("Low"), TODAY.addDays(-1), TODAY.addDays(1), false, 0, 1)});
    // -1 compares as a large unsigned priority.
    EXPECT_EQ(entryTitles(m_pController->eventsScheduleCurrent()), (QStringList{"Zebra", "apple", "Low", "First"}));
}

TEST_F(EventPreviewInTheController, TheWatchRebuildsOnceAtTheFirstTickFromTheSave)
{
    // Six seconds before the save, one timer interval, so the next regular tick falls exactly on
    // 10:00.
    setBerlinTime(TODAY, QTime(9, 59, 54));
    m_pController->onEventScheduleUpdated(STARTS_TODAY);
    EXPECT_EQ(entryTitles(m_pController->eventsScheduleUpcoming()), QStringList{"Harvest"});
    QSignalSpy changed(m_pController.get(), &TGameWindowController::eventScheduleChanged);

    // The slot is called directly in place of a real tick, so the test does not wait; the clock
    // has not moved, hence no rebuild.
    m_pController->onEventsSchedulePreviewUpdateTimerTimeout();
    EXPECT_EQ(changed.count(), 0);
    setBerlinTime(TODAY, QTime(10, 0));
    m_pController->onEventsSchedulePreviewUpdateTimerTimeout();
    // Cleared, then built again.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(entryTitles(m_pController->eventsScheduleCurrent()), QStringList{"Harvest"});
    EXPECT_TRUE(m_pController->newEventToday());
    setBerlinTime(TODAY, QTime(10, 0, 6));
    m_pController->onEventsSchedulePreviewUpdateTimerTimeout();
    // A tick after the save finds the rebuild already done and leaves the entries alone.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(m_pController->getEventPreviewTimer().interval(), 6000);
    EXPECT_TRUE(m_pController->getEventPreviewTimer().isActive());
}

// One event is current and the other upcoming, so both lists must reach the visible items.
TEST_F(EventPreviewInTheController, TheStartFaceListsTheEntries)
{
    setBerlinTime(TODAY, QTime(12, 0));
    m_pController->onEventScheduleUpdated({event(QStringLiteral("Double Loot"), TODAY.addDays(-1), TODAY.addDays(1)),
                                           event(QStringLiteral("Market Day"), TODAY.addDays(2), TODAY.addDays(3))});
    showWindow(QSize(1280, 800));
    EXPECT_NE(textItem(QStringLiteral("Double Loot")), nullptr);
    EXPECT_NE(textItem(QStringLiteral("Market Day")), nullptr);
}

}  // namespace

}  // namespace marok::gamewindow::test
