// The battle-list rows built from the creature storage: fields, order, sequence numbers of
// returning creatures, icon sources, health colours and the target-frame option override.
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/battlelistrenderprovider.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "shared/displayvalues.h"
#include "shared/geometry/rendervolumesource.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using marok::config::EClientOption;
using marok::creatures::TBattleListDrawCommand;
using marok::creatures::TBattleListRenderProvider;
using marok::creatures::TCreature;
using marok::creatures::TCreatureOtherIcon;
using marok::creatures::TCreatureStorage;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;

// Ids rise from the other player through rat and wolf to the summon. Rows come in id order, so the
// tests can address them by index.
constexpr quint32 PLAYER = 0x10000001;
constexpr quint32 OTHER_PLAYER = 0x10000002;
constexpr quint32 RAT = 0x40000001;
constexpr quint32 WOLF = 0x40000002;
constexpr quint32 SUMMON = 0x40000003;
constexpr quint8 TYPE_PLAYER = 0;
constexpr quint8 TYPE_MONSTER = 1;
constexpr quint8 TYPE_SUMMON = 3;
// Outside the fixed volume below, so a monster moved here leaves the list.
const TWorldMapCoordinate FAR_AWAY(300, 300, 7);

// Covers x 100 to 114 and y 100 to 110 on floor 7, with the player of the fixture at its centre,
// (107, 105).
class TFixedVolume : public marok::worldmap::IRenderVolumeSource
{
public:
    TWorldMapCuboid getRenderVolume() const override
    {
        return TWorldMapCuboid(TWorldMapCoordinate(100, 100, 7), marok::worldmap::TWorldMapExtent(15, 11, 1));
    }
};

// Fails the build of a list after the target-frame flag was switched.
class TFailingStorage : public TCreatureStorage
{
public:
    quint32 getHighlightedCreatureId() const override { throw std::runtime_error("storage failed"); }
};

// Each test changes the storage or the options and then builds the rows anew through one provider.
// That provider remembers which creatures it listed before, so the number and order of the builds
// within a test matter.
class BattleListRenderProvider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The flag is global to the process and some tests overwrite it. It is saved here and put
        // back in TearDown, which runs after a failed assertion too, so that no test passes its
        // value on to the next.
        m_savedFlag = marok::shared::displayValues.showTargetFrame;
        m_pStorage->setPlayerId(PLAYER);
        const auto pPlayer = m_pStorage->createCreature(PLAYER);
        pPlayer->markAsPlayer();
        pPlayer->setCreatureType(TYPE_PLAYER);
        pPlayer->setPosition({107, 105, 7});
        pPlayer->setOnMap();
    }
    void TearDown() override { marok::shared::displayValues.showTargetFrame = m_savedFlag; }

    std::shared_ptr<TCreature> addCreature(quint32 id, quint8 type, const TWorldMapCoordinate& position)
    {
        const auto pCreature = m_pStorage->createCreature(id);
        pCreature->setCreatureType(type);
        pCreature->setHealthPercent(100);
        pCreature->setPosition(position);
        pCreature->setOnMap();
        return pCreature;
    }

    // Keeps the row order, so one comparison checks both which creatures are listed and how they
    // are sorted.
    std::vector<quint32> idsOf(const std::vector<TBattleListDrawCommand>& commands)
    {
        std::vector<quint32> ids;
        for (const auto& command : commands)
            ids.push_back(command.m_creatureId);
        return ids;
    }

    std::shared_ptr<TCreatureStorage> m_pStorage = std::make_shared<TCreatureStorage>();
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    // Built from the storage and options above, which therefore have to be declared before it.
    TBattleListRenderProvider m_provider{m_pStorage, std::make_shared<TFixedVolume>(), m_pOptions};
    bool m_savedFlag = true;
};

// The creatures are created as wolf, rat, summon, other player, so the expected order cannot come
// from the order of creation.
TEST_F(BattleListRenderProvider, RowsInIdOrderWithEveryField)
{
    const auto pWolf = addCreature(WOLF, TYPE_MONSTER, {110, 101, 7});
    pWolf->setName(QStringLiteral("wolf"));
    pWolf->setHealthPercent(50);
    pWolf->setManaPercent(20);
    pWolf->setShowsStatus(true);
    // Icon 5 ends up as image 4, since the image index is the icon number less one. It is also
    // what sets the fiendish flag, which the rat without icons lacks.
    pWolf->addIcon({TCreatureOtherIcon::CREATURE_ICON, 5, 2});
    const auto pRat = addCreature(RAT, TYPE_MONSTER, {105, 106, 7});
    const auto pSummon = addCreature(SUMMON, TYPE_SUMMON, {108, 105, 7});
    pSummon->setMasterId(PLAYER);
    pSummon->setGuildFlag(2);
    pSummon->setPartyFlag(3);
    const auto pOther = addCreature(OTHER_PLAYER, TYPE_PLAYER, {100, 100, 7});
    pOther->setPartyFlag(4);
    pOther->setVocation(2);
    // Taken off the map after addCreature() put it there. The row remains because of the party
    // flag, but is marked as not visible.
    pOther->clearOnMap();
    m_pStorage->setHighlightedCreature(RAT);

    const auto commands = m_provider.createDrawCommands();
    // Has to hold before the rows are picked by index: 0 other player, 1 rat, 2 wolf, 3 summon.
    ASSERT_EQ(idsOf(commands), (std::vector<quint32>{OTHER_PLAYER, RAT, WOLF, SUMMON}));

    const TBattleListDrawCommand& wolf = commands[2];
    EXPECT_EQ(wolf.m_name, pWolf->getName());
    EXPECT_FLOAT_EQ(wolf.m_healthFraction, 0.5f);
    EXPECT_EQ(wolf.m_healthColor, QColor(192, 192, 0));
    EXPECT_FLOAT_EQ(wolf.m_manaFraction, 0.2f);
    EXPECT_TRUE(wolf.m_frameColors.empty());
    EXPECT_TRUE(wolf.m_frameColorNames.isEmpty());
    EXPECT_EQ(wolf.m_icons.m_otherIcons, pWolf->getIcons());
    // Creature icons come first, one entry each, followed by four fixed places for summon, guild,
    // party and player killer. An unused place stays as an empty string, so one icon gives five
    // entries.
    EXPECT_EQ(wolf.m_iconSources, (QList<QString>{"image://creaturestateflags-othercreatureicons/4", "", "", "", ""}));
    EXPECT_EQ(wolf.m_pOutfitInstance, pWolf->getOutfitInstance());
    EXPECT_EQ(wolf.m_tutorialMarkerId, 0u);
    EXPECT_EQ(wolf.m_sequenceNumber, pWolf->getSequenceNumber());
    // The distance is the larger of the two axis differences, not their sum: from (107, 105) to
    // (110, 101) that is 3 and 4. The rat gets 2 from 2 and 1, the other player 7 from 7 and 5.
    EXPECT_EQ(wolf.m_distance, 4u) << "the larger of 3 and 4";
    EXPECT_FALSE(wolf.m_isHighlighted);
    EXPECT_TRUE(wolf.m_showsStatus);
    EXPECT_TRUE(wolf.m_isVisible);
    EXPECT_TRUE(wolf.m_hasFiendishIcon);

    const TBattleListDrawCommand& rat = commands[1];
    EXPECT_TRUE(rat.m_isHighlighted);
    // The highlight set above gives the rat one frame colour. The wolf, neither highlighted nor
    // attacked, has none.
    ASSERT_EQ(rat.m_frameColors.size(), 1u);
    EXPECT_EQ(rat.m_frameColorNames, QList<QString>{rat.m_frameColors[0].name()});
    EXPECT_EQ(rat.m_distance, 2u);
    EXPECT_FALSE(rat.m_hasFiendishIcon);

    const TBattleListDrawCommand& summon = commands[3];
    EXPECT_EQ(summon.m_icons.m_summonRelation, 1) << "the player's own summon";
    EXPECT_EQ(summon.m_icons.m_npcSpeechFlag, 0);
    EXPECT_EQ(summon.m_icons.m_guildFlag, 2);
    EXPECT_EQ(summon.m_icons.m_partyFlag, 3);
    // Each value less one is the image index: relation 1 gives 0, guild flag 2 gives 1, party flag
    // 3 gives 2. There is no player-killer flag, so the last place is empty.
    EXPECT_EQ(summon.m_iconSources,
              (QList<QString>{"image://creaturestateflags-summon/0", "image://creaturestateflags-guild/1",
                              "image://creaturestateflags-party/2", ""}));
    EXPECT_FALSE(summon.m_isPartyPlayer) << "sharing, but not a player";

    const TBattleListDrawCommand& other = commands[0];
    EXPECT_TRUE(other.m_isPartyPlayer);
    EXPECT_FALSE(other.m_isVisible) << "selected for sharing experience, but not on the map";
    EXPECT_EQ(other.m_vocation, 2);
    EXPECT_EQ(other.m_distance, 7u);

    pSummon->setMasterId(OTHER_PLAYER);
    // The relation is worked out on each build from the master's id, so changing the master is
    // enough to turn 1 into 2.
    EXPECT_EQ(m_provider.createDrawCommands()[3].m_icons.m_summonRelation, 2) << "another player's summon";
}

TEST_F(BattleListRenderProvider, IconSources)
{
    // Creature icon 0 and a player icon add no entry, which leaves the four fixed places. Two
    // creature icons add two, which makes six entries.
    const struct
    {
        const char* what;
        quint8 type;
        std::vector<TCreatureOtherIcon> icons;
        quint8 playerKiller;
        QList<QString> sources;
    } cases[] = {
        {"monster without flags", TYPE_MONSTER, {}, 0, {"", "", "", ""}},
        {"player-killer flag 4", TYPE_MONSTER, {}, 4, {"", "", "", "image://creaturestateflags-playerkiller/3"}},
        {"creature icon 0", TYPE_MONSTER, {{TCreatureOtherIcon::CREATURE_ICON, 0, 1}}, 0, {"", "", "", ""}},
        {"player icon", TYPE_PLAYER, {{TCreatureOtherIcon::PLAYER_ICON, 2, 1}}, 0, {"", "", "", ""}},
        {"two creature icons",
         TYPE_MONSTER,
         {{TCreatureOtherIcon::CREATURE_ICON, 1, 1}, {TCreatureOtherIcon::CREATURE_ICON, 3, 1}},
         0,
         {"image://creaturestateflags-othercreatureicons/0", "image://creaturestateflags-othercreatureicons/2", "", "",
          "", ""}},
    };
    for (const auto& c : cases) {
        // The cases share one id, so each round still gives a single row. The player-killer flag
        // is set in each round, so none is left over from the case before.
        const auto pCreature = addCreature(RAT, c.type, {105, 105, 7});
        for (const auto& icon : c.icons)
            pCreature->addIcon(icon);
        pCreature->setPlayerKillerFlag(c.playerKiller);
        const auto commands = m_provider.createDrawCommands();
        ASSERT_EQ(commands.size(), 1u) << c.what;
        EXPECT_EQ(commands[0].m_iconSources, c.sources) << c.what;
        EXPECT_EQ(commands[0].m_icons.m_playerKillerFlag, c.playerKiller) << c.what;
    }
}

// 95 and 94 test one limit from both sides: 95 still has the full green and 94 the paler one. The
// other values each give the colour of their own band.
TEST_F(BattleListRenderProvider, HealthColoursSwitchBelowTheThresholds)
{
    const struct
    {
        quint8 percent;
        QColor color;
    } cases[] = {
        {100, QColor(0, 192, 0)},  {95, QColor(0, 192, 0)}, {94, QColor(96, 192, 96)}, {59, QColor(192, 192, 0)},
        {29, QColor(192, 48, 48)}, {9, QColor(192, 0, 0)},  {3, QColor(96, 0, 0)},
    };
    const auto pRat = addCreature(RAT, TYPE_MONSTER, {105, 105, 7});
    for (const auto& c : cases) {
        pRat->setHealthPercent(c.percent);
        EXPECT_EQ(m_provider.createDrawCommands().at(0).m_healthColor, c.color) << int(c.percent);
    }
}

TEST_F(BattleListRenderProvider, ReturningCreaturesCountAsNew)
{
    const auto pRat = addCreature(RAT, TYPE_MONSTER, {105, 105, 7});
    const auto pWolf = addCreature(WOLF, TYPE_MONSTER, {106, 105, 7});
    const quint32 ratNumber = pRat->getSequenceNumber();
    const quint32 wolfNumber = pWolf->getSequenceNumber();
    // The first build has no earlier list to compare with, so it takes the creatures as they are
    // and gives out no new numbers.
    ASSERT_EQ(m_provider.createDrawCommands().size(), 2u);
    EXPECT_EQ(pRat->getSequenceNumber(), ratNumber) << "the first list keeps the numbers";
    EXPECT_EQ(pWolf->getSequenceNumber(), wolfNumber);

    pRat->setPosition(FAR_AWAY);
    // This build is needed for the rat to count as gone. Had it left and come back between two
    // builds, the provider would have found it in both lists and kept its number.
    EXPECT_EQ(idsOf(m_provider.createDrawCommands()), std::vector<quint32>{WOLF});
    pRat->setPosition({105, 105, 7});
    const auto commands = m_provider.createDrawCommands();
    ASSERT_EQ(idsOf(commands), (std::vector<quint32>{RAT, WOLF}));
    // The rat is now younger than the wolf, although its lower id still puts it in the first row.
    EXPECT_GT(commands[0].m_sequenceNumber, commands[1].m_sequenceNumber);
    EXPECT_GT(pRat->getSequenceNumber(), ratNumber);
    EXPECT_EQ(pWolf->getSequenceNumber(), wolfNumber) << "a creature that stayed keeps its number";
}

TEST_F(BattleListRenderProvider, WithoutAPlayerTheListIsEmptyAndTheKnownIdsStay)
{
    addCreature(RAT, TYPE_MONSTER, {105, 105, 7});
    // From here on the provider knows the rat but not the wolf, which is created afterwards.
    ASSERT_EQ(m_provider.createDrawCommands().size(), 1u);
    const auto pWolf = addCreature(WOLF, TYPE_MONSTER, {106, 105, 7});
    const quint32 wolfNumber = pWolf->getSequenceNumber();

    m_pStorage->setPlayerId(0);
    // The empty result must not clear the known ids. If it did, the next build would count as a
    // first one, the wolf would keep its number and the last check would fail.
    EXPECT_TRUE(m_provider.createDrawCommands().empty());
    m_pStorage->setPlayerId(PLAYER);
    ASSERT_EQ(m_provider.createDrawCommands().size(), 2u);
    EXPECT_GT(pWolf->getSequenceNumber(), wolfNumber)
        << "the rat is still known, so the wolf arrives as a new creature";
}

TEST_F(BattleListRenderProvider, TargetHighlightOptionShowsTheTargetFrameInTheListOnly)
{
    // The rat is attacked but not highlighted, so the red frame checked below comes from its being
    // the target.
    addCreature(RAT, TYPE_MONSTER, {105, 105, 7});
    m_pStorage->setAttackTarget(RAT);
    m_pOptions->setBoolOption(EClientOption::GameWindowShowTargetFrame, false);
    m_pOptions->setBoolOption(EClientOption::GameWindowShowTargetHighlight, true);
    marok::shared::displayValues.showTargetFrame = false;  // as the map follows the first option

    const auto commands = m_provider.createDrawCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].m_frameColors, std::vector<QColor>{QColor(255, 0, 0)});
    EXPECT_EQ(commands[0].m_frameColorNames, QList<QString>{"#ff0000"});
    // The provider turns the flag on for the length of the build and then puts it back. The
    // creature itself, asked outside a build, therefore reports no frame, and the map would draw
    // none.
    EXPECT_FALSE(marok::shared::displayValues.showTargetFrame);
    EXPECT_TRUE(m_pStorage->getCreature(RAT)->getFrameColors().empty());

    m_pOptions->setBoolOption(EClientOption::GameWindowShowTargetHighlight, false);
    EXPECT_TRUE(m_provider.createDrawCommands()[0].m_frameColors.empty()) << "both options off";
}

TEST_F(BattleListRenderProvider, AFailingBuildPutsTheTargetFrameFlagBack)
{
    // The failing storage needs a provider of its own, as the one in the fixture is tied to the
    // ordinary storage.
    const auto pStorage = std::make_shared<TFailingStorage>();
    pStorage->setPlayerId(PLAYER);
    // Without a player the list comes back empty, so one is created to take the build as far as
    // the call that throws.
    pStorage->createCreature(PLAYER)->markAsPlayer();
    TBattleListRenderProvider provider(pStorage, std::make_shared<TFixedVolume>(), m_pOptions);
    m_pOptions->setBoolOption(EClientOption::GameWindowShowTargetHighlight, true);
    // The flag starts as false with the highlight option on, so the build has to switch it. Had it
    // started as true, the last check could not tell a restored flag from one that was left
    // switched.
    marok::shared::displayValues.showTargetFrame = false;
    EXPECT_THROW(provider.createDrawCommands(), std::runtime_error);
    EXPECT_FALSE(marok::shared::displayValues.showTargetFrame);
}

}  // namespace
