// What a creature's HUD shows from its record: the health colour, the icon rows and the extra
// icons, and which properties announce a change.

#include "gamewindow/mapwindow/creaturehudqmlrenderinfo.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

namespace creaturehudinfo_test {

using marok::creatures::TCreatureOtherIcon;
using marok::worldmap::TCreatureHUDQmlRenderInfo;
using marok::worldmap::TCreatureHUDRenderInfo;

// Each row is a creature's record reduced to what decides the health colour, plus the colour
// expected. The name becomes part of the test's name, so it must be unique in the suite and hold
// only letters, digits or underscores.
struct THealthColorCase
{
    std::string name;
    quint8 healthPercent;
    bool showHealthBar;
    bool hidden;
    quint8 brightness;
    QColor expected;
};

class CreatureHUDHealthColor : public ::testing::TestWithParam<THealthColorCase>
{
};

TEST_P(CreatureHUDHealthColor, FollowsTheBarTheFloorAndTheLight)
{
    const THealthColorCase& c = GetParam();
    TCreatureHUDRenderInfo info;
    info.healthPercent = c.healthPercent;
    info.showHealthBar = c.showHealthBar;
    info.isHiddenByUpperFloor = c.hidden;
    info.healthColorBrightness = c.brightness;
    TCreatureHUDQmlRenderInfo qmlInfo;
    qmlInfo.update(info);
    // QColor compares alpha as well, but the next check names it on its own: low light darkens the
    // channels and must leave the colour opaque, even at brightness 0.
    EXPECT_EQ(qmlInfo.getHealthColor(), c.expected);
    EXPECT_EQ(qmlInfo.getHealthColor().alpha(), 255);
}

// Being hidden wins over the bar switch, and the bar switch wins over the health: 3 percent is
// dark red with the bar on, full green with it off and grey when hidden. 94 and 95 are neighbours,
// so they pin the exact step into full green. The last row scales a channel by the brightness: 192
// * 128 / 255 is 96.4, and 96 is expected.
INSTANTIATE_TEST_SUITE_P(
    Bands, CreatureHUDHealthColor,
    ::testing::Values(THealthColorCase{"Dying", 3, true, false, 255, QColor(96, 0, 0)},
                      THealthColorCase{"Critical", 9, true, false, 255, QColor(192, 0, 0)},
                      THealthColorCase{"Low", 29, true, false, 255, QColor(192, 48, 48)},
                      THealthColorCase{"Half", 59, true, false, 255, QColor(192, 192, 0)},
                      THealthColorCase{"Scratched", 94, true, false, 255, QColor(96, 192, 96)},
                      THealthColorCase{"Full", 95, true, false, 255, QColor(0, 192, 0)},
                      THealthColorCase{"BarOffIsFullGreenWhateverTheHealth", 3, false, false, 255, QColor(0, 192, 0)},
                      THealthColorCase{"HiddenByAnUpperFloorIsGrey", 3, true, true, 255, QColor(192, 192, 192)},
                      THealthColorCase{"HiddenWithTheBarOffIsGrey", 50, false, true, 255, QColor(192, 192, 192)},
                      THealthColorCase{"BrightnessZeroIsBlack", 50, true, false, 0, QColor(0, 0, 0)},
                      THealthColorCase{"HalfLightHalvesInIntegers", 100, true, false, 128, QColor(0, 96, 0)}),
    [](const auto& info) { return info.param.name; });

// An empty list here is an expectation too: that row must come out empty.
struct TIconsCase
{
    std::string name;
    marok::creatures::TCreatureIcons icons;
    QStringList horizontal;
    QStringList vertical;
    // (image, value, showValue) of the extra-icon rows, in row order.
    std::vector<std::tuple<QString, int, bool>> others;
    bool fiendish;
};

// The five flags share one type, so swapped arguments still compile; keep to the order summon,
// speech, guild, party, killer. A flag of 0 means no icon, and a flag n picks image n - 1 in the
// cases below.
marok::creatures::TCreatureIcons iconsOf(quint8 summon, quint8 speech, quint8 guild, quint8 party, quint8 killer,
                                         std::vector<TCreatureOtherIcon> others = {})
{
    marok::creatures::TCreatureIcons icons;
    icons.m_summonRelation = summon;
    icons.m_npcSpeechFlag = speech;
    icons.m_guildFlag = guild;
    icons.m_partyFlag = party;
    icons.m_playerKillerFlag = killer;
    icons.m_otherIcons = std::move(others);
    return icons;
}

class CreatureHUDIcons : public ::testing::TestWithParam<TIconsCase>
{
};

TEST_P(CreatureHUDIcons, RowsAndExtraIcons)
{
    const TIconsCase& c = GetParam();
    TCreatureHUDRenderInfo info;
    // Everything but the icons keeps its default, so the rows can depend on nothing else the test
    // sets.
    info.icons = c.icons;
    TCreatureHUDQmlRenderInfo qmlInfo;
    qmlInfo.update(info);
    EXPECT_EQ(qmlInfo.getHorizontalCreatureIcons(), c.horizontal);
    EXPECT_EQ(qmlInfo.getVerticalCreatureIcons(), c.vertical);
    EXPECT_EQ(qmlInfo.isFiendishMonster(), c.fiendish);
    const auto* pModel = qmlInfo.otherIconModel();
    // This has to stop the test on a mismatch: the loop runs over the model's rows and would read
    // past the end of c.others if the model had more.
    ASSERT_EQ(pModel->rowCount(), int(c.others.size()));
    for (int row = 0; row < pModel->rowCount(); ++row) {
        const QModelIndex index = pModel->index(row);
        EXPECT_EQ(pModel->data(index, marok::worldmap::TCreatureOtherIconModel::ImageRole).toString(),
                  std::get<0>(c.others[std::size_t(row)]));
        EXPECT_EQ(pModel->data(index, marok::worldmap::TCreatureOtherIconModel::ValueRole).toInt(),
                  std::get<1>(c.others[std::size_t(row)]));
        EXPECT_EQ(pModel->data(index, marok::worldmap::TCreatureOtherIconModel::ShowValueRole).toBool(),
                  std::get<2>(c.others[std::size_t(row)]));
    }
}

// The values are the kind, the icon's id and its count. Id 3 leads to image 2, and a player icon
// shows its count even when that is 0.
const TCreatureOtherIcon PLAYER_ICON_NO_COUNT{TCreatureOtherIcon::PLAYER_ICON, 3, 0};
// The counterpart of the player icon above: for a creature icon a count of 0 is passed on but
// marked as not to be shown.
const TCreatureOtherIcon CREATURE_ICON_NO_COUNT{TCreatureOtherIcon::CREATURE_ICON, 2, 0};
const TCreatureOtherIcon CREATURE_ICON_COUNTED{TCreatureOtherIcon::CREATURE_ICON, 4, 7};
// This icon both takes a row of its own and turns on isFiendishMonster().
const TCreatureOtherIcon FIENDISH{TCreatureOtherIcon::CREATURE_ICON, marok::creatures::CREATUREICON_FIENDISH_MONSTER,
                                  0};
// Id 0 means there is no icon, so no row may appear although the count is 9.
const TCreatureOtherIcon NO_ICON{TCreatureOtherIcon::PLAYER_ICON, 0, 9};

// With a speech flag set, the summon, party and killer flags of the same record are left out of
// the row. Without one, party 3, killer 4 and summon 2 give images 2, 3 and 1 in that order. The
// extra icons go in as ids 4, 2 and 0 and come out as images 1 and 3: sorted by id, with id 0
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Rows, CreatureHUDIcons,
    ::testing::Values(
        TIconsCase{"None", iconsOf(0, 0, 0, 0, 0), {}, {}, {}, false},
        TIconsCase{"NpcSpeechStandsAloneInTheRow",
                   iconsOf(1, 2, 0, 3, 4),
                   {"image://creaturestateflags-speech/1"},
                   {},
                   {},
                   false},
        TIconsCase{"PartyKillerSummonInThatOrder",
                   iconsOf(2, 0, 0, 3, 4),
                   {"image://creaturestateflags-party/2", "image://creaturestateflags-playerkiller/3",
                    "image://creaturestateflags-summon/1"},
                   {},
                   {},
                   false},
        TIconsCase{"GuildInTheColumn", iconsOf(0, 0, 5, 0, 0), {}, {"image://creaturestateflags-guild/4"}, {}, false},
        TIconsCase{"OtherPlayerIconWithCountZeroShowsItsValue",
                   iconsOf(0, 0, 0, 0, 0, {PLAYER_ICON_NO_COUNT}),
                   {},
                   {},
                   {{"image://creaturestateflags-otherplayericons/2", 0, true}},
                   false},
        TIconsCase{"OtherCreatureIconWithCountZeroHidesItsValue",
                   iconsOf(0, 0, 0, 0, 0, {CREATURE_ICON_COUNTED, CREATURE_ICON_NO_COUNT, NO_ICON}),
                   {},
                   {},
                   {{"image://creaturestateflags-othercreatureicons/1", 0, false},
                    {"image://creaturestateflags-othercreatureicons/3", 7, true}},
                   false},
        TIconsCase{"FiendishMonster",
                   iconsOf(0, 0, 0, 0, 0, {FIENDISH}),
                   {},
                   {},
                   {{"image://creaturestateflags-othercreatureicons/4", 0, false}},
                   true}),
    [](const auto& info) { return info.param.name; });

TEST(CreatureHUDQmlRenderInfo, AnnouncesOnlyWhatChangedAndMergesTheExtraIcons)
{
    TCreatureHUDQmlRenderInfo qmlInfo;
    TCreatureHUDRenderInfo info;
    info.name = QStringLiteral("Rat");
    info.healthPercent = 80;
    info.showHealthBar = 1;
    info.icons.m_otherIcons = {CREATURE_ICON_COUNTED, PLAYER_ICON_NO_COUNT};
    // This first update sets the baseline. The spies are attached after it, so they count only
    // what later updates announce.
    qmlInfo.update(info);

    QSignalSpy names(&qmlInfo, &TCreatureHUDQmlRenderInfo::nameChanged);
    QSignalSpy health(&qmlInfo, &TCreatureHUDQmlRenderInfo::healthPercentChanged);
    QSignalSpy colour(&qmlInfo, &TCreatureHUDQmlRenderInfo::healthColorChanged);
    QSignalSpy bar(&qmlInfo, &TCreatureHUDQmlRenderInfo::showHealthBarChanged);
    QSignalSpy arcs(&qmlInfo, &TCreatureHUDQmlRenderInfo::showArcsChanged);
    QSignalSpy rows(&qmlInfo, &TCreatureHUDQmlRenderInfo::horizontalCreatureIconsChanged);
    auto* pModel = qmlInfo.otherIconModel();
    QSignalSpy inserted(pModel, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(pModel, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(pModel, &QAbstractItemModel::dataChanged);

    qmlInfo.update(info);
    for (QSignalSpy* pSpy : {&names, &health, &colour, &bar, &arcs, &rows, &inserted, &removed, &changed})
        EXPECT_EQ(pSpy->count(), 0) << "the same record announces nothing";

    // The health stays at 80, yet its signal is expected along with the bar's. The colour changes
    // too, from the band of 80 percent to the green of a bar that is off.
    info.showHealthBar = 0;
    info.arcWidth = 12;
    // One icon counts up, one goes, one comes.
    info.icons.m_otherIcons = {TCreatureOtherIcon{TCreatureOtherIcon::CREATURE_ICON, 4, 8},
                               TCreatureOtherIcon{TCreatureOtherIcon::CREATURE_ICON, 1, 1}};
    // Creature icon 4 is in both lists and only its count goes from 7 to 8, so its row is changed
    // in place. Player icon 3 is removed and creature icon 1 inserted.
    qmlInfo.update(info);
    EXPECT_EQ(names.count(), 0);
    EXPECT_EQ(health.count(), 1) << "the bar's switch re-announces the health";
    EXPECT_EQ(colour.count(), 1);
    EXPECT_EQ(bar.count(), 1);
    EXPECT_EQ(arcs.count(), 1);
    // The flags behind this row were not touched; the only icon difference lies in the extra
    // icons, and the row is still announced once.
    EXPECT_EQ(rows.count(), 1);
    // One signal of each kind shows that the model edits its rows. A model reset would emit none
    // of these three.
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(pModel->rowCount(), 2);
    // The new icon was listed second but has the lower id, so it lands in row 0 and the counted
    // one moves to row 1.
    EXPECT_EQ(pModel->data(pModel->index(0), marok::worldmap::TCreatureOtherIconModel::ImageRole).toString(),
              QStringLiteral("image://creaturestateflags-othercreatureicons/0"));
    EXPECT_EQ(pModel->data(pModel->index(1), marok::worldmap::TCreatureOtherIconModel::ValueRole).toInt(), 8);

    info.icons.m_otherIcons.clear();
    qmlInfo.update(info);
    EXPECT_EQ(pModel->rowCount(), 0);
}

}  // namespace creaturehudinfo_test
