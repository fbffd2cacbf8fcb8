// The team finder's form objects through their Qt properties: the settings with their texts and
// checks, and the start time on a fake clock in a time zone the test fixes.
#include "gamewindow/teamfinder/teamsettings.h"
#include "gamewindow/teamfinder/teamstarttimemanager.h"
#include "main/casenames.h"
#include "main/fakeclock.h"
#include "main/scopedtimezone.h"
#include "teamfinder/teamfindertypes.h"

#include <QDateTime>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

namespace teamsettings_test {

using marok::teamfinder::TTeamParameters;
using marok::teamfinder::TTeamSettings;
using marok::teamfinder::TTeamStartTimeManager;

// Local time is UTC while a test runs, whatever the machine's zone.
class TeamFinderForms : public ::testing::Test
{
protected:
    // Gives whole seconds since the epoch for a day in March 2026. The clock below is set in
    // milliseconds, hence its factor of 1000.
    static qint64 utcSeconds(int day, int hour, int minute)
    {
        return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch();
    }

    // The clock stands at 10 March, 23:50. That is close enough to midnight for 23:30 to be past
    // and 23:55 still ahead on the same day.
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(utcSeconds(10, 23, 50)
                                                                                                  * 1000);

private:
    // The tests compare the local hour and date with values made in UTC, so the zone has to be
    // fixed for them to match. It is declared after the clock, which is harmless because
    // utcSeconds names UTC itself.
    marok::test::TScopedTimeZone m_utcZone{"UTC"};
};

// A case fills freshly made settings and names the expected error ids. The list is compared as a
// whole, so an additional error fails the case too.
struct TValidationCase
{
    const char* name;
    std::function<void(TTeamSettings&)> fill;
    quint32 memberCount;
    QStringList errors;
};

const TValidationCase VALIDATION_CASES[] = {
    {"FreeSlotsFitTheSize",
     [](TTeamSettings& s) {
         // With no members counted, one place must still remain beside the free ones: 3 free of 4
         // passes, while 3 free of 3 in the next case does not.
         s.setFreeSlots("3");
         s.setTeamSize("4");
     },
     0,
     {}},
    {"FreeSlotsExceedTheSize",
     [](TTeamSettings& s) {
         s.setFreeSlots("3");
         s.setTeamSize("3");
     },
     0,
     {"teamfinder_freespots_error"}},
    {"MembersCountAgainstTheSize",
     [](TTeamSettings& s) {
         // Three members and one free slot need four places, which is more than the size of 3.
         // Without members the same form would pass.
         s.setFreeSlots("1");
         s.setTeamSize("3");
     },
     3,
     {"teamfinder_freespots_error"}},
    {"NoMaximumLevel",
     [](TTeamSettings& s) {
         // A maximum of 0 means no upper limit, so it is not compared with the minimum of 200.
         s.setMinLevel("200");
         s.setMaxLevel("0");
     },
     0,
     {}},
    {"MaximumBelowMinimum",
     [](TTeamSettings& s) {
         s.setMinLevel("200");
         s.setMaxLevel("100");
     },
     0,
     {"teamfinder_levelrange_error"}},
    {"NoStartTime",
     [](TTeamSettings& s) { s.startTimeManager()->setStartImmediately(false); },
     0,
     {"teamfinder_starttime_error"}},
    {"MoreMembersThanTheSize", [](TTeamSettings& s) { s.setTeamSize("2"); }, 3, {"teamfinder_teamsize_error"}},
};

class TeamSettingsValidation
    : public TeamFinderForms
    , public ::testing::WithParamInterface<TValidationCase>
{
};

TEST_P(TeamSettingsValidation, ReportsWhatCannotBeSent)
{
    const TValidationCase& c = GetParam();
    TTeamSettings settings(m_pClock);
    // The case changes just the fields it is about. The untouched ones keep their defaults, which
    // raise no error of their own.
    c.fill(settings);
    EXPECT_EQ(settings.validationErrors(c.memberCount), c.errors);
}

INSTANTIATE_TEST_SUITE_P(Settings, TeamSettingsValidation, ::testing::ValuesIn(VALIDATION_CASES),
                         marok::test::TCaseNameMember());

TEST_F(TeamFinderForms, TextPropertiesStoreTheirNumbersAndSignalOnlyChanges)
{
    TTeamSettings settings(m_pClock);
    QSignalSpy changed(&settings, &TTeamSettings::changed);
    EXPECT_EQ(settings.property("teamSize").toString(), QString());
    EXPECT_EQ(settings.property("minLevel").toString(), QString());
    // Text that is no number is stored as 0, which differs from an empty text: that one is written
    // as 0xFFFF and reads back as empty.
    ASSERT_TRUE(settings.setProperty("teamSize", "abc"));
    EXPECT_EQ(settings.property("teamSize").toString(), QStringLiteral("0"));
    TTeamParameters parameters;
    settings.toParameters(parameters);
    EXPECT_EQ(parameters.TeamSize, 0);
    settings.setProperty("teamSize", "");
    settings.toParameters(parameters);
    EXPECT_EQ(parameters.TeamSize, 0xFFFF);
    EXPECT_EQ(settings.property("teamSize").toString(), QString());
    settings.setProperty("teamSize", "");
    settings.setProperty("knightNeeded", true);
    // The two signals come from abc and from the first empty text. The second empty text changes
    // nothing, and knightNeeded was already true.
    EXPECT_EQ(changed.count(), 2) << "writes of the same value stay quiet";
    settings.setProperty("minLevel", "35");
    settings.setProperty("paladinNeeded", false);
    EXPECT_EQ(settings.property("minLevel").toString(), QStringLiteral("35"));
    EXPECT_EQ(changed.count(), 4);

    // The activity is not part of the form. It is set beforehand to show that toParameters leaves
    // it as it was.
    parameters.Activity = marok::teamfinder::TTeamActivityHunt{12, 5};
    settings.toParameters(parameters);
    EXPECT_EQ(parameters.MinLevel, 35);
    // The set holds the vocations still wanted: turning the paladin off takes out 2 and leaves the
    // other three.
    EXPECT_EQ(parameters.Vocations, (std::set<quint8>{1, 3, 4}));
    EXPECT_EQ(parameters.StartTime, 1u) << "start immediately is on at first";
    EXPECT_TRUE(parameters.IncludeParty);
    EXPECT_EQ(parameters.Activity, marok::teamfinder::TTeamActivity(marok::teamfinder::TTeamActivityHunt{12, 5}));
}

TEST_F(TeamFinderForms, SetFromParametersLoadsTheFormAndSignalsOnce)
{
    TTeamSettings settings(m_pClock);
    // Done before the spies are attached, so that its own signals are not counted below.
    settings.startTimeManager()->setStartImmediately(false);
    QSignalSpy changed(&settings, &TTeamSettings::changed);
    QSignalSpy timeChanged(settings.startTimeManager(), &TTeamStartTimeManager::timeChanged);
    TTeamParameters parameters;
    parameters.MinLevel = 80;
    parameters.MaxLevel = 120;
    parameters.Vocations = {2, 4};
    parameters.TeamSize = 6;
    parameters.FreeSlots = 3;
    parameters.StartTime = utcSeconds(11, 18, 0);
    parameters.IncludeParty = true;
    settings.setFromParameters(parameters);
    // Seven values are loaded, yet listeners hear of it once, after which they can read the whole
    // form.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(timeChanged.count(), 1);
    EXPECT_EQ(settings.property("maxLevel").toString(), QStringLiteral("120"));
    EXPECT_EQ(settings.property("freeSlots").toString(), QStringLiteral("3"));
    EXPECT_TRUE(settings.property("druidNeeded").toBool());
    EXPECT_TRUE(settings.property("paladinNeeded").toBool());
    EXPECT_FALSE(settings.property("knightNeeded").toBool());
    EXPECT_TRUE(settings.property("includeParty").toBool()) << "an edited team keeps its party setting";
    EXPECT_EQ(settings.startTimeManager()->property("hour").toInt(), 18);
    // Writing into a fresh object and comparing it with the source shows that no loaded field is
    // lost or altered on the way back.
    TTeamParameters written;
    settings.toParameters(written);
    EXPECT_EQ(written, parameters);
}

TEST_F(TeamFinderForms, StartTimesLieAheadAndAtOnceIsNoStoredTime)
{
    TTeamStartTimeManager manager(m_pClock);
    QSignalSpy timeChanged(&manager, &TTeamStartTimeManager::timeChanged);
    EXPECT_EQ(manager.property("hour").toInt(), -1);
    // No translation is installed in this fixture, so the text id itself comes back.
    EXPECT_EQ(manager.property("localTimeString").toString(), QStringLiteral("teamfinder_not_time_selected"));

    manager.setTime(23, 30);
    manager.setProperty("startImmediately", false);
    // At 23:50 the time 23:30 lies behind, so it is taken as tomorrow's, 11 March. Below, 23:55 is
    // still ahead and stays on the 10th.
    EXPECT_EQ(manager.getStartTime(), quint32(utcSeconds(11, 23, 30))) << "23:30 has passed today";
    EXPECT_EQ(manager.property("minute").toInt(), 30);
    EXPECT_EQ(manager.property("localDateString").toString(),
              QLocale().toString(QDate(2026, 3, 11), QStringLiteral("ddd yyyy-MM-dd")));
    manager.setTime(23, 55);
    EXPECT_EQ(manager.getStartTime(), quint32(utcSeconds(10, 23, 55)));
    // Two calls of setTime and the switch of startImmediately make three signals.
    EXPECT_EQ(timeChanged.count(), 3);

    // A negative hour clears the time, whatever the minute is, and the start time becomes 0.
    manager.setTime(-1, 30);
    EXPECT_EQ(manager.getStartTime(), 0u);
    EXPECT_EQ(timeChanged.count(), 4);
    manager.setTime(-1, 30);
    EXPECT_EQ(timeChanged.count(), 5) << "a chosen time always signals";

    // The value 1 stands for an immediate start and is not a moment to store. It does not turn
    // startImmediately on either: the start time stays 0 until the property is set below.
    manager.setStartTime(1);
    EXPECT_EQ(timeChanged.count(), 5) << "1 is kept as no time, which it already was";
    EXPECT_EQ(manager.getStartTime(), 0u);
    manager.setProperty("startImmediately", true);
    EXPECT_EQ(manager.getStartTime(), 1u);
}

}  // namespace teamsettings_test
