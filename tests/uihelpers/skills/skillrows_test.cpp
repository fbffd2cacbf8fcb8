// The experience and skill rows' display data: value, bar, colour class and the tooltip's
// texts. A translator maps the text ids to short templates, so the filled-in values show.
#include "cyclopedia/iexperienceperhourprovider.h"
#include "game/damagetypenames.h"
#include "game/playerdata.h"
#include "shared/player/playerdataprovider.h"
#include "uihelpers/experiencegain.h"
#include "uihelpers/skillrows.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <gtest/gtest.h>

namespace skillrows_test {

using marok::game::TPlayerData;

class TTemplateTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded no file counts as empty, and installTranslator() then returns
    // false and sends no language change event. The table below is the source here, so the answer
    // is fixed.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        static const QHash<QString, QString> TEMPLATES = {
            {"exp_to_levelup_tooltip", "need %1"},
            {"exp_to_levelup_progress_tooltip", "need %1 at %2/h in %3"},
            {"time_hours_and_minutes", "%1h%2m"},
            {"skill_progress_tooltip", "%1% left"},
            {"skill_progress_tooltip_almost_there", "almost"},
            {"special_magic_skillboost_caption", "Boosts:"},
            {"special_magic_skillboost_element", "%1 %2%3"},
        };
        // An id without a template comes back as itself, so a helper that asks for an unlisted id
        // shows that id in its text.
        return TEMPLATES.value(QString::fromLatin1(sourceText), QString::fromLatin1(sourceText));
    }
};

class TFixedExperienceRate : public marok::cyclopedia::IExperiencePerHourProvider
{
public:
    explicit TFixedExperienceRate(double perHour)
        : m_perHour(perHour)
    {
    }
    double getExperiencePerHour() const override { return m_perHour; }
    // Derived from the hourly rate so that both always agree: 1,200 an hour is 20 a minute.
    double getExperiencePerMinute() const override { return m_perHour / 60.0; }

private:
    double m_perHour;
};

class SkillRowsDisplayData : public ::testing::Test
{
protected:
    SkillRowsDisplayData()
    {
        // Qt asks the translator installed last first, and this one answers every id, so it hides
        // any installed earlier.
        QCoreApplication::installTranslator(&m_translator);
        // Level 8 with 4,200 experience: 2,200 are missing to level 9.
        m_player.setExperience(4200);
        m_player.setLevel(8);
        // The bar is checked against this percent, 40 / 100 = 0.4, and not against the experience
        // points.
        m_player.setLevelPercent(40);
    }
    // The destructor body runs before the members are destroyed, so the application drops the
    // translator while it still exists.
    ~SkillRowsDisplayData() override { QCoreApplication::removeTranslator(&m_translator); }

    // Overwrites the axe skill of the shared player, so a loop can call it once per case. The base
    // is passed twice, as the plain base and as the base with loyalty bonus, which means no bonus
    // plays a part.
    marok::shared::TExperienceGainDisplayData skill(double value, double base, double percent, bool precise)
    {
        m_player.setSkill(marok::game::SkillKindAxeFighting, value, base, base, percent);
        return marok::shared::makeSkillProgressDisplayData(&m_player, marok::game::SkillKindAxeFighting, precise);
    }

    TTemplateTranslator m_translator;
    TPlayerData m_player;
};

TEST_F(SkillRowsDisplayData, TheExperienceTooltipNamesThePaceOnlyWhenThePlayerGainsAny)
{
    struct TCase
    {
        const char* name;
        double perHour;
        QString tooltip;
    };
    // A rate of zero selects the short text without a pace. At 1,200 an hour, 2,200 points take
    // 2,200 / 20 = 110 minutes, hence 1h50m. The huge rate exceeds a signed 32-bit integer and
    // leaves less than one whole minute.
    const TCase cases[] = {
        {"no gain", 0.0, "need 2,200"},
        // 30 an hour is 0 a minute once truncated: the long form with no minutes.
        {"tiny gain", 30.0, "need 2,200 at 30/h in 0h0m"},
        {"steady gain", 1200.0, "need 2,200 at 1,200/h in 1h50m"},
        {"huge gain", 3.6e9, "need 2,200 at 3,600,000,000/h in 0h0m"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto data = marok::shared::makeExperienceProgressDisplayData(m_player,
                                                                           TFixedExperienceRate(testCase.perHour));
        EXPECT_EQ(data.tooltip, testCase.tooltip);
        EXPECT_EQ(data.valueString, "4,200");
        EXPECT_DOUBLE_EQ(data.progressBarValue, 0.4);
        // The pace may change only the tooltip: the bar stays red and the value keeps colour class
        // 0 in every case.
        EXPECT_EQ(data.progressBarColor, QColor(192, 0, 0));
        EXPECT_EQ(data.valueStringColor, 0);
    }
    // The null provider must read exactly like a rate of zero.
    EXPECT_EQ(
        marok::shared::makeExperienceProgressDisplayData(m_player, marok::shared::TNullExperiencePerHourProvider())
            .tooltip,
        "need 2,200");
}

TEST_F(SkillRowsDisplayData, ExperienceAtOrPastTheNextLevelMissesNothingAndAFullBarIsOne)
{
    // Level 9 is reached at 4,200 + 2,200 = 6,400, so 9,000 lies 2,600 past it. The missing amount
    // has to stop at 0, neither turning negative nor wrapping. The pace is above zero, so the long
    // text stays.
    m_player.setExperience(9000);
    m_player.setLevelPercent(100);
    const auto data = marok::shared::makeExperienceProgressDisplayData(m_player, TFixedExperienceRate(600.0));
    EXPECT_EQ(data.tooltip, "need 0 at 600/h in 0h0m");
    EXPECT_DOUBLE_EQ(data.progressBarValue, 1.0);
}

TEST_F(SkillRowsDisplayData, TheMissingPercentIsRoundedOrPrecise)
{
    struct TCase
    {
        double percent;
        bool precise;
        QString tooltip;
    };
    // The missing part is 100 minus the percent. 99.4 leaves 0.6, which rounds to 1; 99.6 leaves
    // 0.4, which rounds to 0 and selects the "almost" text. Precise mode keeps two decimals and
    // shows that same 0.4 as 0.40.
    const TCase cases[] = {
        {99.4, false, "1% left"},  {99.6, false, "almost"},       {99.6, true, "0.40% left"},
        {0.0, false, "100% left"}, {12.345, true, "87.66% left"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.tooltip.toStdString());
        const auto data = skill(60, 60, testCase.percent, testCase.precise);
        EXPECT_EQ(data.tooltip, testCase.tooltip);
        // The bar takes the unrounded percent even when the tooltip rounds: 99.6 gives 0.996.
        EXPECT_DOUBLE_EQ(data.progressBarValue, testCase.percent / 100.0);
        EXPECT_EQ(data.progressBarColor, QColor(0, 192, 0));
    }
}

TEST_F(SkillRowsDisplayData, TheValueIsColouredAgainstTheBaseWithLoyaltyBonusAndExplained)
{
    struct TCase
    {
        double value;
        double base;
        int colour;
    };
    // Class 0 is a value at its base, 1 above it and 2 below it. Zero is below its base too but
    // gets class 3, so it must be told apart before the plain comparison.
    for (const TCase& testCase : {TCase{60, 60, 0}, TCase{65, 60, 1}, TCase{55, 60, 2}, TCase{0, 60, 3}}) {
        SCOPED_TRACE(testCase.value);
        const auto data = skill(testCase.value, testCase.base, 50, true);
        EXPECT_EQ(data.valueStringColor, testCase.colour);
        EXPECT_EQ(data.valueString, QString::number(testCase.value));
        // A value off its base is explained above the progress.
        EXPECT_EQ(data.tooltip.contains('\n'), testCase.value != testCase.base) << data.tooltip.toStdString();
        EXPECT_TRUE(data.tooltip.endsWith("50.00% left"));
    }
    // The loyalty bonus counts: above the plain base but not above the base with bonus is plain.
    m_player.setSkill(marok::game::SkillKindAxeFighting, 66, 60, 66, 0);
    EXPECT_EQ(marok::shared::makeSkillProgressDisplayData(&m_player, marok::game::SkillKindAxeFighting, true)
                  .valueStringColor,
              0);
}

TEST_F(SkillRowsDisplayData, MagicLevelBoostsAreListedWithTheirOwnSign)
{
    m_player.damageTypeValues() = {{1, 2}, {3, 0}, {4, -3}};
    // A gain carries a plus, zero no sign and a loss its minus. The names come from the game's own
    // lookup, so the expectation follows its wording.
    const QString expected = QStringLiteral("Boosts:\n%1 +2\n%2 0\n%3 -3")
                                 .arg(marok::game::translatedDamageTypeName(1),
                                      marok::game::translatedDamageTypeName(3),
                                      marok::game::translatedDamageTypeName(4));
    EXPECT_EQ(marok::shared::makeSpecialMagicSkillBoostText(m_player, marok::game::SkillKindMagicLevel), expected);
    // Only the magic level lists boosts; another skill gives an empty text even though the player
    // has some.
    EXPECT_EQ(marok::shared::makeSpecialMagicSkillBoostText(m_player, marok::game::SkillKindAxeFighting), QString());

    // The value equals both bases, so no explanation comes first: the tooltip is the progress, a
    // blank line and the boosts.
    m_player.setSkill(marok::game::SkillKindMagicLevel, 10, 10, 10, 50);
    EXPECT_EQ(marok::shared::makeSkillProgressDisplayData(&m_player, marok::game::SkillKindMagicLevel, true).tooltip,
              "50.00% left\n\n" + expected);

    // With no boosts the caption must go as well, or it would stand above an empty list.
    m_player.damageTypeValues().clear();
    EXPECT_EQ(marok::shared::makeSpecialMagicSkillBoostText(m_player, marok::game::SkillKindMagicLevel), QString());
}

TEST_F(SkillRowsDisplayData, WithoutPlayerDataTheRowKeepsItsDefaults)
{
    const auto data = marok::shared::makeSkillProgressDisplayData(nullptr, marok::game::SkillKindAxeFighting, true);
    EXPECT_TRUE(data.valueString.isEmpty());
    EXPECT_TRUE(data.tooltip.isEmpty());
    // Red is the untouched default. A filled skill row turns green, so this shows that nothing was
    // written for a null player.
    EXPECT_EQ(data.progressBarColor, QColor(192, 0, 0));
}

TEST(SkillRowsIcons, EverySkillKindHasItsFrameOfTheSkillStripAndOtherKindsNone)
{
    // Pairs of skill kind and frame. The frames do not follow the order of the kinds, but together
    // they cover 0 to 8 once each.
    const std::pair<int, int> frames[] = {{1, 1},  {4, 3},  {10, 7}, {11, 2}, {12, 5},
                                          {13, 4}, {14, 6}, {15, 0}, {16, 8}};
    for (const auto& [kind, frame] : frames)
        EXPECT_EQ(marok::shared::skillKindIconUrl(kind), QStringLiteral("image://skills-icons/%1").arg(frame)) << kind;
    // Probes below the first kind, the gap after 1, just past 16 and a negative number.
    for (int kind : {0, 2, 17, -1})
        EXPECT_EQ(marok::shared::skillKindIconUrl(kind), QString()) << kind;
}

}  // namespace skillrows_test
