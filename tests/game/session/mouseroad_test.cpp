// A click's way to the server: the session's providers list the candidates of what is under the
// mouse, the mouse bindings pick one, and the session's router carries it to the handler whose
// message the client translator writes.
#include "wiredsession.h"

#include "appearances/appearancesmanager.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/gameactionrouter.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/lootactions.h"
#include "gameactions/objectactions.h"
#include "input/mouseinputmapper.h"
#include "kitappearances.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <vector>

namespace {

using marok::gameactions::TGameActions;

// Four bytes that differ enough to show their order: in little-endian this id is 07 00 00 40, the
// run that both monster tests look for in the sent message.
constexpr quint32 MONSTER_ID = 0x40000007;
constexpr quint16 KIT_MONSTER_CORPSE = 163;

// The fixture holds a live session whose creature storage knows one rat, and a mapper of its own
// with the built-in control schemes. A test takes its candidates from the session's provider, lets
// the mapper choose among them, and hands the choice back to the same session's router.
class MouseRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSession = std::make_shared<marok::test::TWiredSession>(m_services, marok::test::TWiredSessionOptions{true});
        m_pSession->initialize(std::make_shared<marok::game::TGameserverGameSessionMetaInfo>());
        // The provider is later given nothing but MONSTER_ID, so the creature, with its name and
        // type, has to be in the session's storage before candidates are asked for.
        auto pMonster = marok::creatures::TCreature::create(MONSTER_ID);
        pMonster->setName(QStringLiteral("rat"));
        pMonster->setCreatureType(1);
        m_pSession->getCreatureStorage()->addCreature(pMonster);
        // GoogleTest builds a new fixture for each test, so the loot scheme that one test applies
        // to this mapper does not carry over to the others.
        marok::input::insertBuiltInControlSchemes(m_mapper);
    }

    TGameActions monsterCandidates() const
    {
        TGameActions candidates;
        m_pSession->genericObjectProvider()->appendCreatureGameActions(candidates, MONSTER_ID);
        return candidates;
    }

    // Joins choice and dispatch, and leaves the type of the chosen action in m_chosenType. Read
    // that member after the call; before it, the value is still 0.
    std::vector<QByteArray> bytesOfClick(int button, int modifiers, const TGameActions& candidates)
    {
        const auto pChosen = m_mapper.getGameActionForMouseInput(marok::input::MOUSE_INPUT_AREA_GAME_WORLD, button,
                                                                 modifiers, candidates);
        // ASSERT macros need a function returning void, so the null choice is reported with
        // ADD_FAILURE and an early return. The caller then goes on with no bytes and with
        // m_chosenType unchanged.
        if (!pChosen) {
            ADD_FAILURE() << "the click means nothing";
            return {};
        }
        m_chosenType = pChosen->getType();
        return m_pSession->bytesSentDuring([&] { m_pSession->getGameActionRouter()->handleGameAction(pChosen); });
    }

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TWiredSession> m_pSession;
    marok::input::TMouseInputToGameActionMapper m_mapper;
    int m_chosenType = 0;
};

TEST_F(MouseRoad, ClassicRightClickOnAMonsterAttacks)
{
    const auto bytes = bytesOfClick(Qt::RightButton, Qt::NoModifier, monsterCandidates());
    EXPECT_EQ(m_chosenType, 33);
    // The attack opcode, then the creature id twice.
    EXPECT_EQ(bytes, (std::vector<QByteArray>{QByteArray::fromHex("a10700004007000040")}));
    // The attack has an effect on the client's side too: the storage holds the monster as attack
    // target once the router has handled the action.
    EXPECT_EQ(m_pSession->getCreatureStorage()->getAttackTargetId(), MONSTER_ID);
}

TEST_F(MouseRoad, ShiftLeftClickOnAMonsterLooksAtIt)
{
    const auto bytes = bytesOfClick(Qt::LeftButton, Qt::ShiftModifier, monsterCandidates());
    EXPECT_EQ(m_chosenType, 10);
    ASSERT_EQ(bytes.size(), 1u);
    // The opcode is the look-at-creature message's; the creature id follows.
    EXPECT_TRUE(bytes.front().endsWith(QByteArray::fromHex("07000040"))) << bytes.front().toHex().constData();
}

TEST_F(MouseRoad, RightClickLootingPutsQuickLootFirstOnACorpse)
{
    const auto pManager = std::make_shared<marok::appearances::TAppearancesManager>();
    marok::test::appearances::loadKitAppearances(*pManager);
    const marok::worldmap::TWorldMapCoordinate field(100, 200, 7);
    const marok::appearances::TPatternObjectAppearanceInstance corpse(
        pManager->getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS, KIT_MONSTER_CORPSE), field, {});
    // This test stops at the mapper's choice; nothing is routed or sent. One candidate list serves
    // both lookups below, so a different result can come only from the changed loot scheme.
    TGameActions candidates;
    m_pSession->genericObjectProvider()->appendObjectGameActions(
        candidates, corpse,
        std::make_shared<marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext>(field, 1), false,
        false);

    const auto pClassic = m_mapper.getGameActionForMouseInput(0, Qt::RightButton, Qt::NoModifier, candidates);
    ASSERT_NE(pClassic, nullptr);
    EXPECT_EQ(pClassic->getType(), marok::gameactions::TGameActionOpen::TYPE_ID);

    m_mapper.applyLootControlScheme(marok::input::LOOT_SCHEME_RIGHT);
    const auto pLooting = m_mapper.getGameActionForMouseInput(0, Qt::RightButton, Qt::NoModifier, candidates);
    ASSERT_NE(pLooting, nullptr);
    EXPECT_EQ(pLooting->getType(), marok::gameactions::TGameActionQuickLoot::TYPE_ID);
}

}  // namespace
