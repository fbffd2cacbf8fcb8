// The player's state icons: which states become icons, in which order, with which pictures and
// tooltips.
#include "gamewindow/panels/playerstateinfo.h"
#include "main/casenames.h"
#include "main/quickviewfixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace marok::gamewindow::test {

namespace playerstateinfo_test {

// The cases fill this by position, so a new member belongs at the end, or each row of the table
// has to change.
struct TStatesCase
{
    std::string name;
    std::vector<int> stateIds;
    bool inRestingArea = false;
    bool hasBonus = false;
    bool atGuildWar = false;
    bool hungry = false;
    quint8 playerKillerFlag = 0;
    // The icons in their order; a run of equal sort keys may come in either order, so each run
    // is compared as a set.
    std::vector<std::vector<QString>> iconRuns;
};

QString flagIcon(int id)
{
    return QStringLiteral("image://playerstate-flags/%1").arg(id);
}

// The strip counts from 0 and the flag from 1, so flag 1 shows image 0 and flag 6 shows image 5.
// Flag 0 gives no icon.
QString pkIcon(int stripImage)
{
    return QStringLiteral("image://playerstate-playerkiller-flags/%1").arg(stripImage);
}

// Must stay above the table, which copies it: globals of one file are initialised from top to
// bottom.
const QString GUILD_WAR_ICON = QStringLiteral("image://playerstate-guildwar-flag/0");

// State 7 is dropped when 13 is present. The resting area is icon 28 with a bonus and 27 without;
// 28 shares its sort key with 14, so the two form one run. State 40 has no place of its own in the
// order and comes last.
const TStatesCase STATES_CASES[] = {
    {"FightingLeftOutWhilePzBlocked", {7, 13}, false, false, false, false, 0, {{flagIcon(13)}}},
    {"FightingAlone", {7}, false, false, false, false, 0, {{flagIcon(7)}}},
    {"RestingAreaWithBonusBesideProtectionZone", {14}, true, true, false, false, 0, {{flagIcon(28), flagIcon(14)}}},
    {"RestingAreaWithoutBonus", {}, true, false, false, false, 0, {{flagIcon(27)}}},
    {"OrderedBySortKeyNotByInput", {6, 0}, false, false, false, false, 0, {{flagIcon(0)}, {flagIcon(6)}}},
    {"RootedBeforeDrunk", {3, 19}, false, false, false, false, 0, {{flagIcon(19)}, {flagIcon(3)}}},
    {"PlayerKillerFlagOne", {}, false, false, false, false, 1, {{pkIcon(0)}}},
    {"PlayerKillerFlagSix", {}, false, false, false, false, 6, {{pkIcon(5)}}},
    {"HungerAfterGuildWarAndFlagBeforeUnlisted",
     {40},
     false,
     false,
     true,
     true,
     3,
     {{pkIcon(2)}, {GUILD_WAR_ICON}, {flagIcon(29)}, {flagIcon(40)}}},
    {"NothingGivesNothing", {}, false, false, false, false, 0, {}},
};

}  // namespace playerstateinfo_test

class PlayerStateIcons : public ::testing::TestWithParam<playerstateinfo_test::TStatesCase>
{
protected:
    void SetUp() override { marok::test::installClientTranslation(); }
};

TEST_P(PlayerStateIcons, ComeInTheOrderOfTheirSortKeys)
{
    const auto& statesCase = GetParam();
    QList<QObject*> list;
    buildPlayerStateInfos(statesCase.stateIds, list, statesCase.inRestingArea, statesCase.hasBonus,
                          statesCase.atGuildWar, statesCase.hungry, statesCase.playerKillerFlag,
                          QStringLiteral("bonus"));
    // The builder fills the list with plain pointers; taking them over here frees the icons even
    // when a check fails.
    std::vector<std::unique_ptr<QObject>> owned(list.begin(), list.end());

    std::vector<std::vector<QString>> runs;
    std::size_t index = 0;
    for (const auto& expectedRun : statesCase.iconRuns) {
        std::vector<QString> run;
        // Takes as many icons as the expected run has, but never reads past the end. For the run
        // of 28 and 14 it takes two and sorts them, so either order matches.
        for (std::size_t i = 0; i < expectedRun.size() && index < owned.size(); ++i, ++index)
            run.push_back(qobject_cast<TStateQMLInfo*>(owned[index].get())->imageSource());
        std::sort(run.begin(), run.end());
        runs.push_back(run);
    }
    std::vector<std::vector<QString>> expected = statesCase.iconRuns;
    for (auto& run : expected)
        std::sort(run.begin(), run.end());
    // Catches icons left over after the last run. Missing ones show up in the next comparison, as
    // runs that are too short.
    EXPECT_EQ(owned.size(), index);
    EXPECT_EQ(runs, expected);
}

INSTANTIATE_TEST_SUITE_P(States, PlayerStateIcons, ::testing::ValuesIn(playerstateinfo_test::STATES_CASES),
                         marok::test::TCaseNameMember());

TEST(PlayerStateTooltips, SayTheStateTheFlagAndTheComposedEffects)
{
    marok::test::installClientTranslation();
    QList<QObject*> list;
    // Six icons come out: one for each of the three states, then the resting area, the flag and
    // the guild war. The bonus text passed in becomes the resting area's tooltip unchanged.
    buildPlayerStateInfos({0, 17, 22}, list, true, true, true, false, 7, QStringLiteral("<b>double</b> regeneration"));
    std::vector<std::unique_ptr<QObject>> owned(list.begin(), list.end());
    QStringList tooltips;
    for (const auto& pItem : owned)
        tooltips << qobject_cast<TStateQMLInfo*>(pItem.get())->tooltip();

    // The two-argument form of arg fills both places in one pass, so a percent sign in the first
    // effect's text cannot be taken for the second place.
    const QString hexEffects = qtTrId("playerstatus_hex_intense")
                                   .arg(qtTrId("playerstatus_hex_lesser_effect"),
                                        qtTrId("playerstatus_hex_intense_effect"));
    const QString hazardEffects =
        qtTrId("playerstatus_hrspawnoffurthermonsters")
            .arg(qtTrId("playerstatus_hrmonsterteleport_effect").arg(10),
                 qtTrId("playerstatus_hrspawnoffurthermonsters_effect").arg(QStringLiteral("0.5")));
    // The empty string belongs to player killer flag 7, which still gets an icon but has no text.
    EXPECT_EQ(tooltips,
              (QStringList{qtTrId("playerstatus_poisoned"), QStringLiteral("<b>double</b> regeneration"), hexEffects,
                           hazardEffects, QString(), qtTrId("playerstatus_guildwar")}));
    // A percent sign left over would mean that the text has more places than the effects filled.
    EXPECT_FALSE(hexEffects.contains(QLatin1Char('%')));
    EXPECT_TRUE(playerStateTooltip(27).isEmpty());
    EXPECT_TRUE(playerStateTooltip(99).isEmpty());
}

}  // namespace marok::gamewindow::test
