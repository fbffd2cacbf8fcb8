// The skill rows as the updater fills them from the player's data. Texts are compared as their
// ids; a translator that appends the arguments makes the filled-in values visible.
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/iexperienceperhourprovider.h"
#include "game/skillswidgetentrydata.h"
#include "shared/player/playerdataprovider.h"
#include "shared/player/premiumstatusprovider.h"
#include "uihelpers/experiencegain.h"
#include "uihelpers/skillentryupdater.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using namespace marok::game;
using marok::shared::TSkillEntryUpdater;
using EColor = TSkillsWidgetEntryData::EValueColorType;

// Every text reads as its id followed by its arguments in brackets.
class TArgumentsTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty, so one that makes its texts in code has
    // to say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // For texts looked up by id, the source text is the id. Arguments replace the placeholders
        // and unused ones stay visible, so "skill_progress_tooltip[60|%2|%3]" shows that exactly
        // one value was passed.
        return QString(sourceText) + "[%1|%2|%3]";
    }
};

// Player data held in public fields where a test needs to vary it, and fixed values elsewhere. The
// updater shares this object, so a changed field takes effect at the next update.
class TPlayerDataDouble : public IPlayerDataProvider
{
public:
    quint32 getCurrentHitpoints() const override { return hitpoints; }
    quint32 getMaxHitpoints() const override { return 2000; }
    quint32 getCurrentMana() const override { return 50; }
    quint32 getMaxMana() const override { return 100; }
    quint8 getSoulpoints() const override { return 100; }
    TSpeedRecord getSpeed() const override { return speed; }
    quint64 getExperience() const override { return 4200; }
    quint16 getLevel() const override { return 8; }
    quint8 getLevelPercent() const override { return 40; }
    const TExperienceGainFactors& getExperienceGainFactors() const override { return factors; }
    quint32 getFreeCapacity() const override { return freeCapacity; }
    quint32 getTotalCapacity() const override { return totalCapacity; }
    quint32 getBaseCapacity() const override { return baseCapacity; }
    // at() throws std::out_of_range for a kind that is not in the map. This is how the double
    // reports a skill the player data lacks.
    TSkillValue getSkill(int kind) const override { return skills.at(kind); }
    TSkillValue getOnslaught() const override { return onslaught; }
    TSkillValue getRuse() const override { return {}; }
    TSkillValue getMomentum() const override { return {}; }
    const TDamageTypeValues& getDamageTypeValues() const override { return damageTypes; }
    TMinutes32 getStamina() const override { return TMinutes32(stamina); }
    TSeconds64 getFoodTime() const override { return TSeconds64(foodSeconds); }
    TMinutes32 getOfflineTrainingTime() const override { return TMinutes32(0); }
    int getTournamentPlaytimeType() const override { return 0; }
    ::shared::TSeconds getDailyRemainingTournamentPlaytime() const override { return 89; }
    ::shared::TSeconds getEntireRemainingTournamentPlaytime() const override { return 0; }
    void setTournamentPlaytime(int, ::shared::TSeconds, ::shared::TSeconds) override { }
    TSeconds64 getStoreExperienceBoostTime() const override { return TSeconds64(storeBoostSeconds); }
    quint8 getStoreExperienceBoostByte() const override { return 0; }

    quint32 hitpoints = 1500;
    TSpeedRecord speed;
    // Judging by the tests below, the first factor is the base rate, the third the store boost and
    // the fourth the hunting multiplier. With these values the rate is 100%.
    TExperienceGainFactors factors{1.0, 0.0, 0.0, 1.0, 0.0};
    // Capacities are stored as hundredths of what the row shows: 40000 reads as "400".
    quint32 freeCapacity = 40000;
    quint32 totalCapacity = 50000;
    quint32 baseCapacity = 50000;
    std::map<int, TSkillValue> skills;
    TSkillValue onslaught{};
    TDamageTypeValues damageTypes;
    // 2520 minutes, or 42 hours, is a full stamina bar.
    quint32 stamina = 2520;
    quint64 foodSeconds = 0;
    quint64 storeBoostSeconds = 0;
};

class TPremium : public IPremiumStatusProvider
{
public:
    bool isPremium() const override { return premium; }
    bool premium = false;
};

class SkillEntryUpdater : public ::testing::Test
{
protected:
    // Translators are registered for the whole application, so the fixture removes its own again;
    // tests that run without it expect texts to read as bare ids.
    SkillEntryUpdater() { QCoreApplication::installTranslator(&m_translator); }
    ~SkillEntryUpdater() override { QCoreApplication::removeTranslator(&m_translator); }

    // Creates the row for a kind on first use and updates that same row on later calls, so what
    // one update leaves behind is there for the next. The reference stays valid as other rows are
    // added to the map, but it also shows later updates: check a result before updating the same
    // kind again.
    TSkillsWidgetEntryData& updated(int kind)
    {
        m_rows.try_emplace(kind, kind, TSkillsWidgetEntryData::NONE);
        TSkillsWidgetEntryData& row = m_rows.at(kind);
        m_updater.updateEntry(row);
        return row;
    }

    TArgumentsTranslator m_translator;
    std::shared_ptr<TPlayerDataDouble> m_pPlayer = std::make_shared<TPlayerDataDouble>();
    std::shared_ptr<TPremium> m_pPremium = std::make_shared<TPremium>();
    // Has to be declared after the player and premium doubles, because members are initialized in
    // order of declaration and this one copies both pointers. Its change tracker lives as long as
    // the fixture and so remembers the rate between updates.
    TSkillEntryUpdater m_updater{m_pPlayer, std::make_shared<marok::shared::TNullExperiencePerHourProvider>(),
                                 m_pPremium, std::make_shared<marok::shared::TExperienceGainChangeTracker>()};
    std::map<int, TSkillsWidgetEntryData> m_rows;
};

TEST_F(SkillEntryUpdater, TheGainRateIsColouredAgainstOneHundredPercent)
{
    struct TCase
    {
        double base;
        QString value;
        EColor color;
    };
    // All four cases update the same row, so the colour has to be set anew each time. Exactly 100%
    // is neutral, and 0% has a colour of its own instead of the one for a reduced rate.
    for (const TCase& testCase : {TCase{1.0, "100%", TSkillsWidgetEntryData::DEFAULT},
                                  TCase{1.5, "150%", TSkillsWidgetEntryData::MODIFIER_POSITIVE},
                                  TCase{0.5, "50%", TSkillsWidgetEntryData::MODIFIER_NEGATIVE},
                                  TCase{0.0, "0%", TSkillsWidgetEntryData::MODIFIER_ZERO}}) {
        SCOPED_TRACE(testCase.value.toStdString());
        m_pPlayer->factors = {testCase.base, 0.0, 0.0, 1.0, 0.0};
        const TSkillsWidgetEntryData& row = updated(SkillKindExperienceGain);
        EXPECT_EQ(row.getValueString(), testCase.value);
        EXPECT_EQ(row.getValueStringColor(), testCase.color);
    }
}

TEST_F(SkillEntryUpdater, TheChangeHighlightLastsOneUpdateAndNeverComesFromTheNullTracker)
{
    m_pPlayer->factors = {1.5, 0.0, 0.0, 1.0, 0.0};
    // The first update moves the tracker from its initial 0 to the new rate and sets the
    // highlight. The second sees the same rate and must clear it on the same row.
    EXPECT_TRUE(updated(SkillKindExperienceGain).getChangeHighlight());
    EXPECT_FALSE(updated(SkillKindExperienceGain).getChangeHighlight());

    // The same rate of 150% with a tracker that reports no changes leaves a new row without
    // highlight. This updater also has no premium provider, which the row has to cope with.
    TSkillEntryUpdater dialogUpdater(m_pPlayer, std::make_shared<marok::shared::TNullExperiencePerHourProvider>(),
                                     nullptr, std::make_shared<marok::shared::TNullExperienceGainChangeTracker>());
    TSkillsWidgetEntryData row(SkillKindExperienceGain, TSkillsWidgetEntryData::NONE);
    dialogUpdater.updateEntry(row);
    EXPECT_FALSE(row.getChangeHighlight());
}

TEST_F(SkillEntryUpdater, StaminaPicksItsTextAndBarColourByTheMinutesLeft)
{
    struct TCase
    {
        quint32 minutes;
        const char* tooltipId;
        QColor color;
    };
    // The cases sit on both sides of each limit: 840 minutes (14 hours) is the last with the malus
    // text, and 2340 (39 hours) the last before the premium text. At 0 the bar has the same red as
    // at 840 and only the text differs.
    for (const TCase& testCase : {TCase{0, "no_stamina_left_tooltip", QColor(255, 0, 0)},
                                  TCase{840, "stamina_left_malus_tooltip", QColor(255, 0, 0)},
                                  TCase{841, "stamina_left_tooltip", QColor(192, 96, 0)},
                                  TCase{2340, "stamina_left_tooltip", QColor(192, 96, 0)},
                                  TCase{2341, "stamina_left_premium_tooltip", QColor(0, 255, 0)}}) {
        SCOPED_TRACE(testCase.minutes);
        m_pPlayer->stamina = testCase.minutes;
        const TSkillsWidgetEntryData& row = updated(SkillKindStamina);
        // Only the start is compared, because the translator appends the arguments to the id.
        EXPECT_TRUE(row.getTooltip().startsWith(testCase.tooltipId)) << row.getTooltip().toStdString();
        EXPECT_EQ(row.getProgressBarColor(), testCase.color);
        // The bar shows the share of 2520 minutes, so 840 gives one third. The comparison allows
        // for float rounding.
        EXPECT_FLOAT_EQ(float(row.getProgressBarValue()), float(testCase.minutes) / 2520.0f);
    }
}

TEST_F(SkillEntryUpdater, TheStoreBoostShowsPausedOrRunningOnlyWhileTimeIsLeft)
{
    m_pPlayer->storeBoostSeconds = 0;
    // A boost factor of 0.5 alone is not enough: with no seconds left the tooltip does not mention
    // the store boost.
    m_pPlayer->factors = {1.0, 0.0, 0.5, 1.0, 0.0};
    EXPECT_FALSE(updated(SkillKindExperienceGain).getTooltip().contains("xp_gain_storeboost"));

    // The factor 0.5 appears as 50 percent. 3601 seconds are one second over an hour, and the
    // remaining time is rounded up to the next minute, hence 01:01.
    m_pPlayer->storeBoostSeconds = 3601;
    EXPECT_TRUE(updated(SkillKindExperienceGain).getTooltip().contains("xp_gain_storeboost_running_tooltip[50|01:01|"));

    // Time is still left but the boost adds nothing, which selects the paused text.
    m_pPlayer->factors = {1.0, 0.0, 0.0, 1.0, 0.0};
    EXPECT_TRUE(updated(SkillKindExperienceGain).getTooltip().contains("xp_gain_storeboost_paused_tooltip[0|"));
}

TEST_F(SkillEntryUpdater, TheHuntingBonusTimeCountsOnlyForPremiumAccounts)
{
    m_pPlayer->factors = {1.0, 0.0, 0.0, 1.5, 0.0};
    // 2400 minutes are 60 above the 2340 where the premium range of the stamina row begins, hence
    // 01:00 with premium. Without it the bonus is still listed, but with no time left.
    m_pPlayer->stamina = 2400;
    EXPECT_TRUE(updated(SkillKindExperienceGain).getTooltip().contains("xp_gain_hunting_bonus_tooltip[1.5|00:00|"));
    m_pPremium->premium = true;
    EXPECT_TRUE(updated(SkillKindExperienceGain).getTooltip().contains("xp_gain_hunting_bonus_tooltip[1.5|01:00|"));
    // A multiplier below 1 selects the malus text, even for a premium account.
    m_pPlayer->factors = {1.0, 0.0, 0.0, 0.5, 0.0};
    EXPECT_TRUE(updated(SkillKindExperienceGain).getTooltip().contains("xp_gain_hunting_malus_tooltip[0.5|"));
}

TEST_F(SkillEntryUpdater, CapacityAddsItsBreakdownOnlyWhenTheTotalDiffersFromTheBase)
{
    // Total and base are both 50000, so the tooltip consists of the plain text alone. Its third
    // argument is itself a translated text, which is why unfilled placeholders appear inside it.
    const TSkillsWidgetEntryData& plain = updated(SkillKindCapacity);
    EXPECT_EQ(plain.getValueString(), "400");
    EXPECT_EQ(plain.getTooltip(), "x_of_y_foos_left_tooltips[400|500|capacity[%1|%2|%3]]");
    EXPECT_EQ(plain.getValueStringColor(), TSkillsWidgetEntryData::DEFAULT);

    // 60000 against a base of 50000 puts the breakdown "600 = 500" on top, and the plain text
    // follows after a line break.
    m_pPlayer->totalCapacity = 60000;
    const TSkillsWidgetEntryData& raised = updated(SkillKindCapacity);
    EXPECT_TRUE(raised.getTooltip().startsWith("600 = 500")) << raised.getTooltip().toStdString();
    EXPECT_TRUE(raised.getTooltip().endsWith("\nx_of_y_foos_left_tooltips[400|600|capacity[%1|%2|%3]]"));
    EXPECT_EQ(raised.getValueStringColor(), TSkillsWidgetEntryData::MODIFIER_POSITIVE);

    // The total is still raised, but having no free capacity outranks the colour for a raised
    // value.
    m_pPlayer->freeCapacity = 0;
    EXPECT_EQ(updated(SkillKindCapacity).getValueStringColor(), TSkillsWidgetEntryData::MODIFIER_ZERO);
}

TEST_F(SkillEntryUpdater, AnEmptyStomachShowsZeroTimeAndTheHungryText)
{
    const TSkillsWidgetEntryData& hungry = updated(SkillKindFood);
    EXPECT_EQ(hungry.getValueString(), "00:00");
    EXPECT_TRUE(hungry.getTooltip().startsWith("food_hungry_tooltip"));

    // 125 seconds are passed to the text as 2 minutes and 5 seconds. From the update below on, the
    // earlier reference shows the fed state too, as both refer to one row.
    m_pPlayer->foodSeconds = 125;
    const TSkillsWidgetEntryData& fed = updated(SkillKindFood);
    EXPECT_TRUE(fed.getTooltip().startsWith("food_tooltip[time_minutes_and_seconds[2|5|"));
}

TEST_F(SkillEntryUpdater, CombatPercentRowsFormatTheirPairAndStayEmptyWhenTheDataLacksThem)
{
    // The skills map is still empty, so the lookup throws inside the double. The updater must
    // absorb that and leave the row's texts empty.
    TSkillsWidgetEntryData& missing = updated(SkillKindLifeLeechAmount);
    EXPECT_EQ(missing.getValueString(), QString());
    EXPECT_EQ(missing.getTooltip(), QString());

    // Both skills are set before either row is updated, because the tooltip names the pair: chance
    // 10, then amount 2.50. The amount is coloured as reduced since 2.5 is below its base of 3.0.
    // It has two decimals, while the chance has none.
    m_pPlayer->skills[SkillKindLifeLeechChance] = {10.0, 10.0, 10.0, 0.0};
    m_pPlayer->skills[SkillKindLifeLeechAmount] = {2.5, 3.0, 3.0, 0.0};
    const TSkillsWidgetEntryData& amount = updated(SkillKindLifeLeechAmount);
    EXPECT_EQ(amount.getValueString(), "2.50%");
    EXPECT_EQ(amount.getValueStringColor(), TSkillsWidgetEntryData::MODIFIER_NEGATIVE);
    EXPECT_TRUE(amount.getTooltip().startsWith("life_leech_tooltip[10|2.50|"));
    const TSkillsWidgetEntryData& chance = updated(SkillKindLifeLeechChance);
    EXPECT_EQ(chance.getValueString(), "10%");
    EXPECT_EQ(chance.getValueStringColor(), TSkillsWidgetEntryData::DEFAULT);
}

TEST_F(SkillEntryUpdater, FightingBonusRowsHideAtZero)
{
    // The default value is all zeros, which hides the row. The second update has to make the same
    // row visible again.
    EXPECT_FALSE(updated(SkillKindOnslaught).isEntryVisible());
    m_pPlayer->onslaught = {1.25, 0.0, 0.5, 0.0};
    const TSkillsWidgetEntryData& row = updated(SkillKindOnslaught);
    EXPECT_TRUE(row.isEntryVisible());
    EXPECT_EQ(row.getValueString(), "1.25%");
    EXPECT_EQ(row.getValueStringColor(), TSkillsWidgetEntryData::MODIFIER_POSITIVE);
}

TEST_F(SkillEntryUpdater, PlainRowsAndRowsThatNeedTheStatisticsProvider)
{
    EXPECT_EQ(updated(SkillKindHitpoints).getValueString(), "1,500");
    EXPECT_EQ(updated(SkillKindHitpoints).getTooltip(), "x_of_y_foos_left_tooltips[1,500|2,000|hit_points[%1|%2|%3]]");
    EXPECT_EQ(updated(SkillKindSoulpoints).getValueString(), "100");
    // The level is 40 percent complete and the tooltip gives what remains, 60.
    EXPECT_EQ(updated(SkillKindLevel).getTooltip(), "skill_progress_tooltip[60|%2|%3]");
    // 89 seconds show as one minute: this time is rounded down, unlike that of the store boost.
    EXPECT_EQ(updated(SkillKindDailyRemainingTournamentPlaytime).getValueString(), "00:01");
    // The player double offers no combat statistics, so the row stays as it was created: without
    // text, but visible.
    const TSkillsWidgetEntryData& reflection = updated(SkillKindDamageReflection);
    EXPECT_EQ(reflection.getValueString(), QString());
    EXPECT_TRUE(reflection.isEntryVisible());
}

TEST_F(SkillEntryUpdater, CombatStatisticsRowsShowThePagesValuesAndHideAtZero)
{
    marok::protobuf::protocol::CharacterInfoCombatStatistics page;
    page.set_cleave_percent(25);
    page.set_magic_shield_capacity_flat(1200);
    page.set_magic_shield_capacity_percent(8);
    // Range 1 is left at zero on purpose, as the one row that must be hidden below.
    page.set_perfect_shot_damage_range_1(0);
    page.set_perfect_shot_damage_range_2(2000);
    page.set_perfect_shot_damage_range_3(13);
    page.set_perfect_shot_damage_range_4(14);
    page.set_perfect_shot_damage_range_5(15);
    page.set_damage_reflection(40);
    // From here on the updater reads the page instead of m_pPlayer. The page is moved into the
    // provider and must not be used afterwards.
    m_updater.setPlayerDataProvider(
        std::make_shared<marok::cyclopedia::TCombatPlayerStatisticsProvider>(std::move(page)));

    struct TCase
    {
        int kind;
        const char* value;
        const char* tooltip;
        bool visible;
    };
    // The two magic shield rows show different values but share a tooltip with both. The perfect
    // shot tooltips end with the range number, so the kind after range 1 gives 2. At zero a row is
    // hidden, although its value and tooltip are still filled in.
    const TCase cases[] = {
        {SkillKindCleave, "25%", "cleave_percent_tooltip[25|%2|%3]", true},
        {SkillKindMagicShieldCapacityFlat, "1,200", "magic_shield_capacity_tooltip[1,200|8|%3]", true},
        {SkillKindMagicShieldCapacityPercent, "8%", "magic_shield_capacity_tooltip[1,200|8|%3]", true},
        {SkillKindPerfectShotRange1, "+0", "perfect_shot_extra_damage_tooltip[0|1|%3]", false},
        {SkillKindPerfectShotRange1 + 1, "+2,000", "perfect_shot_extra_damage_tooltip[2,000|2|%3]", true},
        {SkillKindPerfectShotRange5, "+15", "perfect_shot_extra_damage_tooltip[15|5|%3]", true},
        {SkillKindDamageReflection, "40", "damage_reflection_tooltip[40|%2|%3]", true},
    };
    for (const TCase& testCase : cases) {
        const TSkillsWidgetEntryData& row = updated(testCase.kind);
        EXPECT_EQ(row.getValueString(), testCase.value) << testCase.kind;
        EXPECT_EQ(row.getTooltip(), testCase.tooltip) << testCase.kind;
        EXPECT_EQ(row.isEntryVisible(), testCase.visible) << testCase.kind;
    }
}

TEST_F(SkillEntryUpdater, NothingChangesUntilEveryProviderIsThere)
{
    // Starts without player data, so the update has to leave the row untouched. Setting that
    // provider later is enough for the hitpoints row; the premium provider stays null throughout.
    TSkillEntryUpdater updater(nullptr, std::make_shared<marok::shared::TNullExperiencePerHourProvider>(), nullptr,
                               std::make_shared<marok::shared::TExperienceGainChangeTracker>());
    TSkillsWidgetEntryData row(SkillKindHitpoints, TSkillsWidgetEntryData::NONE);
    updater.updateEntry(row);
    EXPECT_EQ(row.getValueString(), QString());
    updater.setPlayerDataProvider(m_pPlayer);
    updater.updateEntry(row);
    EXPECT_EQ(row.getValueString(), "1,500");
}

}  // namespace
