// The skill wheel's perk texts and view data against the real grid library and spell table, with
// text ids that show their arguments: the numbers each perk text is given, the summaries of a
// wheel, the records the wheel item draws and the summary model's row changes.
#include "skillwheeltestsupport.h"

#include "gamewindow/skillwheel/skillwheelperktexts.h"
#include "gamewindow/skillwheel/skillwheeltally.h"
#include "gamewindow/skillwheel/skillwheelviewdata.h"
#include "main/casenames.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace skillwheeltexts_test {

using namespace marok::gamewindow;
using skillwheeltest::DRUID;
using skillwheeltest::TTextIds;
using skillwheeltest::wheelOf;

// While a test of this fixture runs, a translated text comes back as its id plus places for its
// arguments, so expectations check which text was chosen and which numbers it got, not the
// wording. A comparison without TTextIds::read has to spell out the unfilled places.
class SkillWheelTexts : public ::testing::Test
{
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    static QStringList labels(const std::vector<TPerkInfo>& rows)
    {
        QStringList texts;
        for (const TPerkInfo& row : rows)
            texts << TTextIds::read(row.label);
        return texts;
    }
    // Keeps only the part before the first 0x9c, the character Qt puts between the length variants
    // of one text. An empty effect stays in the list, so positions match those of labels().
    static QStringList effects(const std::vector<TPerkInfo>& rows)
    {
        QStringList texts;
        for (const TPerkInfo& row : rows)
            texts << TTextIds::read(row.effect).section(QChar(0x9c), 0, 0);
        return texts;
    }

    TTextIds m_translator;
};

struct TSmallPerkCase
{
    const char* name;
    int perk;
    int points;
    int vocation;
    const char* text;
};

// Adds only the parameter interface, because SkillWheelTexts already derives from ::testing::Test
// and TestWithParam would bring in that base a second time.
class SmallPerkEffect
    : public SkillWheelTexts
    , public ::testing::WithParamInterface<TSmallPerkCase>
{
};

TEST_P(SmallPerkEffect, writesTheGainOfThePoints)
{
    const TSmallPerkCase& row = GetParam();
    EXPECT_EQ(TTextIds::read(smallPerkEffect(row.perk, row.points, row.vocation)), QString::fromUtf8(row.text));
}

// The rows fix the gain per point: ten points of mitigation give 0.30%, so 0.03% each; a knight's
// seven give 21 hit points, three each; a druid's 1000 give 2000 capacity, two each. Perk 2 has
// two gains, for a paladin 2 hit points and 3 mana per point, joined by a line break. Perk 5 gets
// the fallback text.
INSTANTIATE_TEST_SUITE_P(
    Rows, SmallPerkEffect,
    ::testing::Values(TSmallPerkCase{"MitigationWithoutPointsHasNoDecimals", 4, 0, DRUID, "0% mitigation_multiplier"},
                      TSmallPerkCase{"MitigationOfTenPoints", 4, 10, DRUID, "0.30% mitigation_multiplier"},
                      TSmallPerkCase{"KnightHitPoints", 0, 7, 0, "+21 hit_points"},
                      TSmallPerkCase{"DruidCapacityIsGrouped", 3, 1000, DRUID, "+2,000 capacity"},
                      TSmallPerkCase{"PaladinHitPointsAndMana", 2, 10, 1, "+20 hit_points<br>+30 mana"},
                      TSmallPerkCase{"UnknownPerk", 5, 10, DRUID, "dummy_unknown"}),
    marok::test::TCaseNameMember());

TEST_F(SkillWheelTexts, leechSummariesAddUpTheirFullTiles)
{
    // Mana leech sits on tiles 4, 6, 19 and 33, life leech on 2, 16, 29 and 31.
    const auto wheel = wheelOf(DRUID, {{4, 150}, {6, 150}, {19, 75}, {2, 100}, {16, 75}, {29, 150}, {33, 99}});
    // Tile 33 holds points but is not full at 99, so only tiles 4, 6 and 19 count and the sum
    // stays at 0.75.
    EXPECT_EQ(TTextIds::read(mediumPerkSummaryEffect(5, wheel)),
              QStringLiteral("skill_wheel_dialog_perk_percent_bonus_effect_format(0.75)"));
    // Three full life leech tiles, 2, 16 and 29, at 0.75 each give 2.25. Their different sizes,
    // 100, 75 and 150 points, do not change the bonus.
    EXPECT_EQ(TTextIds::read(mediumPerkSummaryEffect(6, wheel)),
              QStringLiteral("skill_wheel_dialog_perk_percent_bonus_effect_format(2.25)"));
    EXPECT_EQ(TTextIds::read(mediumPerkTileEffect(6)),
              QStringLiteral("skill_wheel_dialog_perk_percent_bonus_effect_format(0.75) perk_name_LifeLeech"));
}

TEST_F(SkillWheelTexts, augmentationLabelsFollowTheFullTiles)
{
    // Exevo tera hur's augmentation (30) is the druid's perk of tiles 12 and 28.
    struct TRow
    {
        int fullTiles;
        const char* first;
        const char* second;
        const char* summary;
    };
    // The stages become active in order: one full tile activates the first augmentation only, two
    // activate both. The summary counts the full tiles and has just the fallback text for none.
    for (const TRow& row : {TRow{0, "inactive", "inactive", "dummy_unknown"},
                            TRow{1, "active", "inactive", "skill_wheel_dialog_aug_count1"},
                            TRow{2, "active", "active", "skill_wheel_dialog_aug_count2"}}) {
        auto wheel = wheelOf(DRUID, {});
        if (row.fullTiles >= 1)
            wheel.allocation.points[12] = 100;
        if (row.fullTiles >= 2)
            wheel.allocation.points[28] = 100;
        const QStringList lines = mediumPerkDescriptions(30, wheel, true);
        ASSERT_EQ(lines.size(), 2) << row.fullTiles;
        EXPECT_TRUE(TTextIds::read(lines[0]).startsWith(
            QStringLiteral("skill_wheel_dialog_augmentation1_%1: ").arg(QLatin1String(row.first))))
            << lines[0].toStdString();
        EXPECT_TRUE(TTextIds::read(lines[1]).startsWith(
            QStringLiteral("skill_wheel_dialog_augmentation2_%1: ").arg(QLatin1String(row.second))))
            << lines[1].toStdString();
        EXPECT_EQ(TTextIds::read(mediumPerkSummaryEffect(30, wheel)), QLatin1String(row.summary));
    }
    // Without labels the lines are the spell improvements alone: stage 1 mean damage, stage 2
    // life leech of 5.
    EXPECT_EQ(mediumPerkDescriptions(30, wheelOf(DRUID, {}), false),
              (QStringList{QStringLiteral("perk_description_augmentation_mean_damage(%1,%2,%3,%4,%5,%6)"),
                           QStringLiteral("perk_description_augmentation_life_leech(5,%2,%3,%4,%5,%6)")}));
}

TEST_F(SkillWheelTexts, largePerkDescriptionHighlightsTheValuesOfItsLevel)
{
    const QString grey = QStringLiteral("#3f3f3f");
    const QString white = QStringLiteral("#ffffff");
    const QString levelTwo = TTextIds::read(largePerkDescription(0, 2));
    // Each value is followed by its colour, so level 2 puts white after the second value only. The
    // percent signs of the values survive read(), which removes one only when a digit follows it.
    EXPECT_TRUE(levelTwo.contains(QStringLiteral("(20%,%1,25%,%2,30%,%1)").arg(grey, white))) << levelTwo.toStdString();
    EXPECT_TRUE(levelTwo.contains(
        QStringLiteral("(time_hour_short(30),%1,time_hour_short(20),%2,time_hour_short(10),%1)").arg(grey, white)))
        << levelTwo.toStdString();
    EXPECT_TRUE(levelTwo.startsWith(QStringLiteral("perk_description_GiftOfLife(")));
    // At level 0 no step of the perk is reached, so no value is white.
    EXPECT_FALSE(TTextIds::read(largePerkDescription(0, 0)).contains(white));
    EXPECT_TRUE(TTextIds::read(largePerkDescription(12, 3))
                    .startsWith(QStringLiteral("perk_description_AvatarOfVocation(15,")));
    EXPECT_EQ(TTextIds::read(largePerkName(13)), QStringLiteral("dummy_unknown"));
    EXPECT_EQ(TTextIds::read(largePerkShortDescription(9)), QStringLiteral("perk_description_short_AvatarOfVocation"));
}

TEST_F(SkillWheelTexts, aSpellMissingFromTheTableEndsItsStage)
{
    // Has to stay an id that the spell table lacks, and 105 one that it has, or the two lists
    // below would not differ.
    constexpr int UNKNOWN_SPELL = 65000;
    constexpr int EXORI_GRAN = 105;
    const std::vector<skillwheel::TSpellAugmentation> known{{2, {{EXORI_GRAN, 1}}}, {4, {{EXORI_GRAN, 1}}}};
    // The same list without the unknown spell gives both texts, so the shorter result below comes
    // from that spell alone.
    EXPECT_EQ(augmentationStageTexts(known).size(), 2);
    const std::vector<skillwheel::TSpellAugmentation> broken{
        {2, {{EXORI_GRAN, 1}}}, {3, {{UNKNOWN_SPELL, 1}}}, {4, {{EXORI_GRAN, 1}}}};
    const QStringList texts = augmentationStageTexts(broken);
    // The text before the unknown spell stays and the one after it is lost: the walk stops at the
    // gap instead of skipping it.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("perk_description_augmentation_mean_damage")));
    // A cost reduction larger than the spell's cost shows no cost rather than a wrapped one.
    EXPECT_EQ(TTextIds::read(augmentationStageTexts({{1, {{EXORI_GRAN, 100000}}}}).value(0)),
              QStringLiteral("perk_description_augmentation_mana_costs(0)"));
}

TEST_F(SkillWheelTexts, summariesOfTheScenarioWheel)
{
    const auto wheel = wheelOf(DRUID, {{14, 50}, {13, 75}, {12, 40}});
    const auto small = smallPerkSummary(&wheel);
    // Partly filled tiles count for small perks. A druid gets 1 hit point, 6 mana and 2 capacity
    // per point, so 40 points on tile 12 give +40, 75 on tile 13 give +450 and 50 on tile 14 give
    // +100.
    EXPECT_EQ(effects(small), (QStringList{"+40", "+450", "+100", "0%"}));
    EXPECT_EQ(labels(small).mid(0, 3), (QStringList{"hit_points", "mana", "capacity"}));
    EXPECT_EQ(TTextIds::read(small[3].additionalInfo), QStringLiteral("skill_wheel_dialog_mitigation_perk_info"));

    const auto medium = mediumPerkSummary(&wheel);
    // Medium perks need a full tile: 13 gives the magic bonus and 14 the earth resistance, while
    // tile 12 with 40 of 100 brings no augmentation row. The resistance sits below a header row,
    // whose effect is empty.
    EXPECT_EQ(labels(medium),
              (QStringList{"perk_name_SkillBonusMagic",
                           "skill_wheel_dialog_resistance:", "subentry_prefix(damagetype_earth)"}));
    EXPECT_EQ(effects(medium), (QStringList{"+1", "", "skill_wheel_dialog_perk_percent_bonus_effect_format(2)"}));

    const auto large = largePerkSummary(&wheel);
    // Four rows for the quarters, then damage and healing. The 165 points spent reach no large
    // perk, so both bonuses are 0.
    ASSERT_EQ(large.size(), 6u);
    EXPECT_EQ(labels(large).mid(4), (QStringList{"damage", "healing"}));
    EXPECT_EQ(effects(large).mid(4), (QStringList{"+0", "+0"}));
    EXPECT_TRUE(smallPerkSummary(nullptr).empty());
    EXPECT_TRUE(mediumPerkSummary(nullptr).empty());
    EXPECT_TRUE(largePerkSummary(nullptr).empty());
}

TEST_F(SkillWheelTexts, largeSummaryAddsTheQuartersBonuses)
{
    auto wheel = wheelOf(DRUID, {});
    skillwheeltest::spendOnQuarter(wheel, 0, 250);
    skillwheeltest::spendOnQuarter(wheel, 1, 260);
    skillwheeltest::spendOnQuarter(wheel, 2, 1000);
    const auto large = largePerkSummary(&wheel);
    // The steps at 250, 500 and 1000 points give 4, 9 and 20. With 250, 260 and 1000 points the
    // quarters add 4 + 4 + 20 = 28; the 10 points above 250 add nothing.
    EXPECT_EQ(effects(large).mid(4), (QStringList{"+28", "+28"}));
    // The rows are sorted by their labels, whatever the quarters' order.
    QStringList sorted = labels(large).mid(0, 4);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(labels(large).mid(0, 4), sorted);
}

TEST_F(SkillWheelTexts, mediumSummaryWithoutResistancesHasNoHeader)
{
    const auto wheel = wheelOf(DRUID, {{13, 75}});
    // Tile 13 gives a magic bonus and no resistance, so the header would have nothing below it and
    // is left out.
    EXPECT_EQ(labels(mediumPerkSummary(&wheel)), QStringList{"perk_name_SkillBonusMagic"});
}

TEST_F(SkillWheelTexts, recordsOfTilesAndQuarters)
{
    const auto wheel = wheelOf(DRUID, {{14, 50}, {13, 75}, {12, 40}});
    const TSkillWheelTileQMLInfo partial(wheel, 12);
    EXPECT_DOUBLE_EQ(partial.fillPercent(), 0.4);
    EXPECT_TRUE(partial.unlocked());
    EXPECT_EQ(partial.mediumPerkId(), 30);
    EXPECT_EQ(partial.smallPerkId(), 0);
    // Tile 8 touches the full tile 13; tile 0 in the outer corner touches nothing full.
    const TSkillWheelTileQMLInfo reachable(wheel, 8);
    EXPECT_DOUBLE_EQ(reachable.fillPercent(), 0.0);
    EXPECT_TRUE(reachable.unlocked());
    EXPECT_FALSE(TSkillWheelTileQMLInfo(wheel, 0).unlocked());
    // 36 is one past the last tile. This record throws runtime_error, while the quarter's record
    // and the tally throw out_of_range, which does not derive from it.
    EXPECT_THROW(TSkillWheelTileQMLInfo(wheel, 36), std::runtime_error);

    const TSkillWheelLargePerkQMLInfo quarter(wheel, 0);
    EXPECT_EQ(quarter.level(), 0);
    EXPECT_NEAR(quarter.fillPercent(), 0.66, 1e-9);

    struct TRow
    {
        int points;
        int level;
        double fill;
    };
    // The fill is the progress from the reached threshold to the next. 600 points are level 2 and
    // 100 of the 500 points between 500 and 1000, so 0.2. Exactly 250 starts level 1 at 0.0, and
    // at 1000 no threshold is left, so the fill is 1.0. Below level 1 it runs from zero, as in 165
    // / 250 = 0.66 above.
    for (const TRow& row : {TRow{600, 2, 0.2}, TRow{1000, 3, 1.0}, TRow{250, 1, 0.0}}) {
        auto spent = wheelOf(DRUID, {});
        skillwheeltest::spendOnQuarter(spent, 3, row.points);
        const TSkillWheelLargePerkQMLInfo record(spent, 3);
        EXPECT_EQ(record.level(), row.level) << row.points;
        EXPECT_NEAR(record.fillPercent(), row.fill, 1e-9) << row.points;
        EXPECT_EQ(record.largePerkId(), 12);
    }
    EXPECT_THROW(TSkillWheelLargePerkQMLInfo(wheel, 4), std::out_of_range);
}

TEST_F(SkillWheelTexts, tileInformationOfAnAugmentationWithoutFullTiles)
{
    const auto wheel = wheelOf(DRUID, {{14, 50}, {13, 75}, {12, 40}});
    TTileInformation information;
    // The spy has to exist before fill(), which signals once for the whole record and not once per
    // value.
    QSignalSpy changed(&information, &TTileInformation::changed);
    information.fill(wheel, 12);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(information.currentSkillPoints(), 40);
    EXPECT_EQ(information.maximumSkillPoints(), 100);
    EXPECT_TRUE(information.canBeDecreased());
    EXPECT_TRUE(information.canBeIncreased());
    EXPECT_FALSE(information.mediumPerkUnlocked());
    EXPECT_TRUE(TTextIds::read(information.aug1InfoHover())
                    .startsWith(QStringLiteral("skill_wheel_dialog_augmentation1_inactive")));
    EXPECT_TRUE(information.mediumPerkAdditional().isEmpty());
    EXPECT_EQ(TTextIds::read(information.smallPerkHover()),
              QStringLiteral("skill_wheel_dialog_small_perk_per_point<br>+1 hit_points"));
    information.clear();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(information.maximumSkillPoints(), 0);
    EXPECT_TRUE(information.aug1Info().isEmpty());

    TLargePerkInformation quarter;
    quarter.fill(wheel, 0);
    // 50 + 75 + 40, since the three tiles lie in quarter 0.
    EXPECT_EQ(quarter.currentSkillPoints(), 165);
    EXPECT_EQ(quarter.nextSkillPointThreshold(), 250);
    EXPECT_EQ(TTextIds::read(quarter.perkName()), QStringLiteral("perk_name_GiftOfLife"));
    // The two argument lists belong together: 250 points give +4, 500 give +9 and 1000 give +20.
    EXPECT_EQ(TTextIds::read(quarter.largePerkHover()),
              QStringLiteral("skill_wheel_dialog_unlock_large_perk_info(250,500,1000)<br><br>"
                             "skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info(4,9,20)"));
}

// The one pass the dialog counts a wheel with agrees with the grid library's own answers, for
// every vocation, and follows a change of vocation on the same tally.
TEST_F(SkillWheelTexts, tallyAgreesWithTheGridLibrary)
{
    // One tally counts the wheels in turn, so numbers left over from the wheel before would show
    // as a difference.
    TSkillWheelTally tally;
    for (int vocation = 0; vocation < 4; ++vocation) {
        auto scenario = wheelOf(vocation, {{14, 50}, {13, 75}, {12, 40}});
        auto full = wheelOf(vocation, {});
        for (int tile = 0; tile < skillwheel::TILE_COUNT; ++tile)
            full.allocation.points[static_cast<std::size_t>(tile)] =
                skillwheel::defaultGridConfiguration.getMaximumPoints(tile);
        // Set after the loop, which would otherwise put tile 0 back to its maximum.
        full.allocation.points[0] = 199;
        auto quarters = wheelOf(vocation, {});
        skillwheeltest::spendOnQuarter(quarters, 1, 600);
        skillwheeltest::spendOnQuarter(quarters, 2, 250);
        for (const auto* pWheel : {&scenario, &full, &quarters}) {
            tally.count(*pWheel);
            const skillwheel::TGridConfiguration& grid = *pWheel->configuration;
            EXPECT_EQ(tally.vocation(), vocation);
            // Runs one step past both ends. Below zero the tally has to answer 0, and the library
            // is not asked there.
            for (int kind = -1; kind <= TSkillWheelTally::SMALL_PERK_COUNT; ++kind) {
                EXPECT_EQ(tally.pointsOfSmallPerk(kind), kind >= 0 ? pWheel->getPointsOfStatKind(kind) : 0)
                    << vocation << " kind " << kind;
            }
            for (int perk = -1; perk <= 40; ++perk)
                EXPECT_EQ(tally.fullTilesOf(perk), pWheel->countFullTilesOfType(perk)) << vocation << " perk " << perk;
            for (int quarter = 0; quarter < skillwheel::QUADRANT_COUNT; ++quarter) {
                EXPECT_EQ(tally.quarterPoints(quarter), pWheel->getQuadrantPoints(quarter)) << quarter;
                EXPECT_EQ(tally.quarterLevel(quarter), grid.getLargePerkStage(pWheel->getQuadrantPoints(quarter)));
                EXPECT_EQ(tally.largePerk(quarter), grid.getLargePerk(quarter, vocation));
            }
            for (int tile = 0; tile < skillwheel::TILE_COUNT; ++tile) {
                EXPECT_EQ(tally.mediumPerk(tile), grid.getPerk(tile, vocation)) << tile;
                EXPECT_EQ(tally.smallPerk(tile), grid.getStatKind(tile, vocation)) << tile;
                EXPECT_EQ(tally.maximumPoints(tile), grid.getMaximumPoints(tile)) << tile;
            }
        }
    }
    // Unlike the perk lookups above, tile and quarter numbers outside the wheel throw instead of
    // giving 0.
    EXPECT_THROW(tally.tilePoints(36), std::out_of_range);
    EXPECT_THROW(tally.quarterPoints(-1), std::out_of_range);
}

TEST_F(SkillWheelTexts, perkInfoModelKeepsRowsThatStay)
{
    TPerkInfoModel model;
    const auto rows = [](int count) { return std::vector<TPerkInfo>(std::size_t(count), TPerkInfo{"a", "b", "c"}); };
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.setEntries(rows(4));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 3);
    EXPECT_EQ(changed.count(), 0);

    model.setEntries(rows(5));
    // Growing from 4 to 5 rows reports the first four as changed. Shrinking from 5 to 3 removes
    // rows 3 and 4 and reports the first three as changed. The kept rows are not reset, so a view
    // can keep their delegates.
    model.setEntries(rows(3));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 3);
    EXPECT_EQ(removed[0][2].toInt(), 4);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[1][0].value<QModelIndex>().row(), 0);
    EXPECT_EQ(changed[1][1].value<QModelIndex>().row(), 2);

    const QHash<int, QByteArray> roles = model.roleNames();
    // Qt::UserRole is 256, so the model's roles start right after it. QML binds to the names
    // exactly as spelled here, and changing a spelling would break the delegates that use it.
    EXPECT_EQ(roles.value(257), "lable");
    EXPECT_EQ(roles.value(258), "effekt");
    EXPECT_EQ(roles.value(259), "additionalInfo");
    EXPECT_EQ(model.index(1).data(258).toString(), QStringLiteral("b"));
    // Neither a role outside the three nor a row past the last gives data; index(7) is already an
    // invalid index with three rows.
    EXPECT_FALSE(model.index(1).data(Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.index(7).data(257).isValid());
}

}  // namespace skillwheeltexts_test
