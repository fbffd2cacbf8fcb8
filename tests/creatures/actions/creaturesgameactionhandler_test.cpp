// Creature actions become client messages, changes of the storage's targets and new actions.
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturesgameactionhandler.h"
#include "creatures/creaturestorage.h"
#include "creatures/iworldmaphighlight.h"
#include "gameactions/combatactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/messageactions.h"
#include "gameactions/objectactions.h"
#include "gameactions/tutorialactions.h"
#include "protobuf/protocol/gameclient_creatures_party.pb.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace marok::protobuf::protocol;
using marok::creatures::TCreaturesGameActionHandler;
using marok::gameactions::TGameActionCreature;

// The id given to the player through setPlayerId in the tests that need one; it differs from OTHER
// so that a mix-up of the two shows.
constexpr quint32 PLAYER = 100;
// The creature that act() aims at by default, hence the 200 in most expected strings.
constexpr quint32 OTHER = 200;

// Records what the handler emits as short strings, so a test can compare the content and the order
// of all output in one step. The collaborators passed as nullptr are not needed here; the
// highlight test builds its own handler with them.
class TCreatureActionsTest : public testing::Test
{
protected:
    TCreatureActionsTest()
        : m_pStorage(std::make_shared<marok::creatures::TCreatureStorage>())
        , m_handler(m_pStorage, nullptr, nullptr, nullptr)
    {
        using H = TCreaturesGameActionHandler;
        // Connecting to a lambda without a context object makes a direct connection, so the record
        // is written while handleGameAction is still running and no event loop is needed. A client
        // message without a connection in this list would go unnoticed by the tests.
        QObject::connect(&m_handler, &H::sendAttack, [this](const GameclientMessageAttack& m) {
            log("Attack", m.creature_id(), m.second_creature_id());
        });
        QObject::connect(&m_handler, &H::sendFollow, [this](const GameclientMessageFollow& m) {
            log("Follow", m.creature_id(), m.second_creature_id());
        });
        QObject::connect(&m_handler, &H::sendLookAtCreature,
                         [this](const GameclientMessageLookAtCreature& m) { log("Look", m.creature_id()); });
        // The second value is the inspect command, which is what tells the five inspect actions of
        // the table apart.
        QObject::connect(&m_handler, &H::sendInspectPlayer, [this](const GameclientMessageInspectPlayer& m) {
            log("Inspect", m.player_id(), quint32(m.command()));
        });
        QObject::connect(&m_handler, &H::sendInviteToParty,
                         [this](const GameclientMessageInviteToParty& m) { log("Invite", m.creature_id()); });
        QObject::connect(&m_handler, &H::sendJoinParty,
                         [this](const GameclientMessageJoinParty& m) { log("Join", m.creature_id()); });
        QObject::connect(&m_handler, &H::sendRevokeInvitation,
                         [this](const GameclientMessageRevokeInvitation& m) { log("Revoke", m.creature_id()); });
        QObject::connect(&m_handler, &H::sendPassLeadership,
                         [this](const GameclientMessagePassLeadership& m) { log("Pass", m.creature_id()); });
        // This message names no creature, so it is recorded with the default numbers as Leave:0,0.
        QObject::connect(&m_handler, &H::sendLeaveParty, [this](const GameclientMessageLeaveParty&) { log("Leave"); });
        // The bool becomes 1 or 0 in the record.
        QObject::connect(&m_handler, &H::sendShareExperience,
                         [this](const GameclientMessageShareExperience& m) { log("Share", m.enabled()); });
        QObject::connect(&m_handler, &H::sendGreet,
                         [this](const GameclientMessageGreet& m) { log("Greet", m.creature_id()); });
        QObject::connect(&m_handler, &H::sendJoinAggression,
                         [this](const GameclientMessageJoinAggression& m) { log("Aggression", m.creature_id()); });
        // Published actions go into both lists: m_published keeps the object for closer checks,
        // and m_sent gets its type, so the order of actions and messages can be compared.
        QObject::connect(&m_handler, &H::publishGameAction, [this](std::shared_ptr<marok::gameactions::IGameAction> p) {
            m_published.push_back(p);
            log("Action", quint32(p->getType()));
        });
    }

    // Writes name:a,b and fills missing numbers with 0. For example, log("Look", 200) gives
    // Look:200,0.
    void log(const std::string& name, quint32 a = 0, quint32 b = 0)
    {
        m_sent.push_back(name + ":" + std::to_string(a) + "," + std::to_string(b));
    }

    // Covers the actions that consist of just a type and a creature id. Others are built in their
    // tests and passed to m_handler directly.
    void act(int type, quint32 id = OTHER)
    {
        m_handler.handleGameAction(std::make_shared<TGameActionCreature>(type, id));
    }

    // Declared before m_handler, which takes this pointer in the constructor's initializer list.
    // Tests change the storage through it and the handler sees the change.
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pStorage;
    TCreaturesGameActionHandler m_handler;
    // Holds client messages and published actions in the order they were emitted.
    std::vector<std::string> m_sent;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_published;
};

using TSent = std::vector<std::string>;

// One row: an action type and the complete output it must cause. An empty list means that nothing
// at all may be emitted.
struct TActionCase
{
    std::string name;
    // Written as a plain number, so the table fixes the ids themselves: renumbering an action
    // makes its row fail.
    int type;
    TSent expected;
};

// Uses WithParamInterface instead of TestWithParam, because the fixture already derives from
// testing::Test and a second such base would be ambiguous.
class TCreatureActionTable
    : public TCreatureActionsTest
    , public testing::WithParamInterface<TActionCase>
{
};

TEST_P(TCreatureActionTable, SendsItsMessage)
{
    // The storage is empty at this point, so the rows also show that these messages are sent from
    // the id alone, without a known creature.
    act(GetParam().type);
    EXPECT_EQ(m_sent, GetParam().expected);
}

// The inspect actions 13 to 17 map to the commands 1 to 5, that is, type minus 12. Attack and
// follow carry the creature id twice. Stopping without a target, and an unknown type, must stay
// silent.
INSTANTIATE_TEST_SUITE_P(
    Ids, TCreatureActionTable,
    testing::Values(TActionCase{"Attack", 33, {"Attack:200,200"}}, TActionCase{"Follow", 35, {"Follow:200,200"}},
                    TActionCase{"Look", 10, {"Look:200,0"}}, TActionCase{"InviteToInspect", 13, {"Inspect:200,1"}},
                    TActionCase{"AskToInspect", 14, {"Inspect:200,2"}},
                    TActionCase{"AllowToInspect", 15, {"Inspect:200,3"}}, TActionCase{"Inspect", 16, {"Inspect:200,4"}},
                    TActionCase{"RevokeInspection", 17, {"Inspect:200,5"}},
                    TActionCase{"InviteToParty", 110, {"Invite:200,0"}}, TActionCase{"JoinParty", 111, {"Join:200,0"}},
                    TActionCase{"RevokeInvitation", 112, {"Revoke:200,0"}},
                    TActionCase{"PassLeadership", 113, {"Pass:200,0"}}, TActionCase{"LeaveParty", 114, {"Leave:0,0"}},
                    TActionCase{"JoinAggression", 109, {"Aggression:200,0"}},
                    TActionCase{"StopAttackingWithoutTarget", 34, {}},
                    TActionCase{"StopFollowingWithoutTarget", 36, {}}, TActionCase{"UnknownId", 999, {}}),
    [](const testing::TestParamInfo<TActionCase>& info) { return info.param.name; });

TEST_F(TCreatureActionsTest, AttackingAnUnknownCreatureStillSendsButSetsNoTarget)
{
    // Makes 200 a known creature, so the first attack does set a target. Attacking 4242 then still
    // sends its message but leaves the target id at 0 instead of keeping 200.
    m_pStorage->createCreature(OTHER);
    act(33);
    act(33, 4242);
    EXPECT_EQ(m_sent, (TSent{"Attack:200,200", "Attack:4242,4242"}));
    EXPECT_EQ(m_pStorage->getAttackTargetId(), 0u);
}

// The real storage keeps one target at a time; this one holds both until they are cleared.
class TTwoTargetStorage : public marok::creatures::TCreatureStorage
{
public:
    // The getters and setters work on plain fields and do not look up creatures, so no creature
    // has to be created for the ids.
    quint32 getAttackTargetId() const override { return attackId; }
    quint32 getFollowTargetId() const override { return followId; }
    // Changes just this one target, so clearing the attack leaves the follow target in place for
    // the second stop.
    void setAttackTarget(quint32 id) override { attackId = id; }
    void setFollowTarget(quint32 id) override { followId = id; }
    // Both targets are set from the start, with different ids, so a mix-up between them would
    // show.
    quint32 attackId = OTHER;
    quint32 followId = 300;
};

TEST(CreatureActions, StopPlayerWithBothTargetsStopsAttackingFirst)
{
    const auto pStorage = std::make_shared<TTwoTargetStorage>();
    TCreaturesGameActionHandler handler(pStorage, nullptr, nullptr, nullptr);
    std::vector<std::string> sent;
    QObject::connect(&handler, &TCreaturesGameActionHandler::sendAttack, [&](const GameclientMessageAttack& m) {
        sent.push_back("Attack:" + std::to_string(m.creature_id()));
    });
    QObject::connect(&handler, &TCreaturesGameActionHandler::sendFollow, [&](const GameclientMessageFollow& m) {
        sent.push_back("Follow:" + std::to_string(m.creature_id()));
    });
    // The same action is sent twice on purpose. The first call finds both targets, stops the
    // attack and clears it; the second finds just the follow target left and stops that.
    handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(192));
    handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(192));
    // Creature id 0 in the message means stop. One message for each call shows that a single stop
    // does not end both.
    EXPECT_EQ(sent, (TSent{"Attack:0", "Follow:0"}));
    EXPECT_EQ(pStorage->attackId, 0u);
    EXPECT_EQ(pStorage->followId, 0u);
}

TEST_F(TCreatureActionsTest, SharedExperienceSendsItsFlag)
{
    // The value 1 switches sharing on and 0 switches it off; the second number of the record is
    // unused and stays 0.
    m_handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionSetSharedExperience>(1));
    m_handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionSetSharedExperience>(0));
    EXPECT_EQ(m_sent, (TSent{"Share:1,0", "Share:0,0"}));
}

TEST_F(TCreatureActionsTest, GreetingReachesThreeFieldsAndNotFour)
{
    const auto pPlayer = m_pStorage->createCreature(PLAYER);
    // The distance is measured from the player, so the storage has to know which creature that is.
    m_pStorage->setPlayerId(PLAYER);
    pPlayer->setPosition({1000, 1000, 7});
    const auto pNpc = m_pStorage->createCreature(OTHER);
    // Three fields away on both axes. This still counts as distance 3, because the larger axis
    // decides and the two are not added up to 6.
    pNpc->setPosition({1003, 997, 7});
    m_handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionStartTalkingToNPC>(OTHER));
    EXPECT_EQ(m_sent, (TSent{"Greet:200,0"}));
    // Cleared so that the checks below see just what the second greeting causes.
    m_sent.clear();
    // Four fields on one axis is one too many: instead of a greeting, a status line is published.
    pNpc->setPosition({1004, 1000, 7});
    m_handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionStartTalkingToNPC>(OTHER));
    ASSERT_EQ(m_published.size(), 1u);
    // The single record is the published action itself, so no Greet message has gone out.
    EXPECT_EQ(m_sent.size(), 1u);
    const auto pStatus = std::dynamic_pointer_cast<marok::gameactions::TGameActionSetStatusLine>(m_published.front());
    ASSERT_TRUE(pStatus);
}

TEST_F(TCreatureActionsTest, UseOnTargetGoesToTheAttackTargetOrBecomesUseWith)
{
    // Two separate contexts of the same type. They differ by identity alone, which is enough to
    // follow each of them into the new action.
    const auto pLocation = std::make_shared<marok::gameactions::TLocationUnknownContext>();
    const auto pObject = std::make_shared<marok::gameactions::TLocationUnknownContext>();
    // No attack target exists yet, so the handler cannot pick a creature and publishes a use-with
    // action instead.
    m_handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionUseOnTarget>(pLocation, pObject));
    // Needed before act(33): attacking a creature the storage does not know sets no target.
    m_pStorage->createCreature(OTHER);
    act(33);
    m_handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionUseOnTarget>(pLocation, pObject));
    ASSERT_EQ(m_published.size(), 2u);
    const auto pUseWith = std::dynamic_pointer_cast<marok::gameactions::TGameActionUseWith>(m_published[0]);
    ASSERT_TRUE(pUseWith);
    // The second constructor argument comes back as the source location and the first as the
    // source object. Keep this crossing in mind when changing either constructor.
    EXPECT_EQ(pUseWith->getSourceLocation(), pObject);
    EXPECT_EQ(pUseWith->getSourceObject(), pLocation);
    const auto pOnCreature = std::dynamic_pointer_cast<marok::gameactions::TGameActionUseOnCreature>(m_published[1]);
    ASSERT_TRUE(pOnCreature);
    // The value of the new action is the id of the creature it is used on, here the attack target
    // 200.
    EXPECT_EQ(pOnCreature->getValue(), int(OTHER));
}

TEST_F(TCreatureActionsTest, UseOnYourselfNeedsThePlayersId)
{
    const auto pLocation = std::make_shared<marok::gameactions::TLocationUnknownContext>();
    // One context serves for both arguments, since this test looks just at the creature id.
    m_handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionUseOnYourself>(pLocation, pLocation));
    EXPECT_TRUE(m_published.empty());
    // Setting the id is enough: no creature is created for the player, and the action is still
    // published with 100 as its value.
    m_pStorage->setPlayerId(PLAYER);
    m_handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionUseOnYourself>(pLocation, pLocation));
    ASSERT_EQ(m_published.size(), 1u);
    const auto pOnCreature = std::dynamic_pointer_cast<marok::gameactions::TGameActionUseOnCreature>(m_published[0]);
    ASSERT_TRUE(pOnCreature);
    EXPECT_EQ(pOnCreature->getValue(), int(PLAYER));
}

// Remembers what the world map was asked to highlight.
class TRecordingHighlight : public marok::creatures::IWorldMapHighlight
{
public:
    void setHighlightedInstance(std::shared_ptr<marok::appearances::TAppearanceInstance> pInstance) override
    {
        // Null is recorded as well, because a call with null is what the handler makes when
        // nothing is to be drawn.
        calls.push_back(std::move(pInstance));
    }
    // Keeps each call rather than the last one, so the test can also check how many were made.
    std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>> calls;
};

TEST(CreatureActions, HighlightMarksTheCreatureAndDrawsItsPlaceholderOnlyWhenTheOptionIsOn)
{
    // The fields are independent inputs apart from drawn, which is the expected result and is true
    // just when the other two are.
    struct TCase
    {
        const char* name;
        bool creatureExists;
        bool optionOn;
        bool drawn;
    };
    for (const TCase& testCase :
         {TCase{"known creature, option on", true, true, true}, TCase{"known creature, option off", true, false, false},
          TCase{"unknown creature, option on", false, true, false}}) {
        // Adds the case name to failure messages, as all cases share the same lines.
        SCOPED_TRACE(testCase.name);
        const auto pStorage = std::make_shared<marok::creatures::TCreatureStorage>();
        const auto pHighlight = std::make_shared<TRecordingHighlight>();
        const auto pOptions = std::make_shared<marok::config::TClientOptions>();
        pOptions->setBoolOption(marok::config::EClientOption::MouseHighlightTarget, testCase.optionOn);
        // The highlight and the options are the third and fourth arguments; the shared fixture
        // leaves both null.
        TCreaturesGameActionHandler handler(pStorage, nullptr, pHighlight, pOptions);
        // Stays null for an unknown creature, so it may be dereferenced just in the drawn case.
        const auto pCreature = testCase.creatureExists ? pStorage->createCreature(OTHER) : nullptr;

        handler.handleGameAction(std::make_shared<TGameActionCreature>(37, OTHER));

        // The storage remembers the highlighted creature even with the option off, because the
        // option governs just the drawing. An unknown creature leaves the id at 0.
        EXPECT_EQ(pStorage->getHighlightedCreatureId(), testCase.creatureExists ? OTHER : 0u);
        // One call is expected in each case, also when nothing is drawn: the null passed then
        // replaces whatever was highlighted before.
        ASSERT_EQ(pHighlight->calls.size(), 1u);
        if (testCase.drawn) {
            EXPECT_EQ(pHighlight->calls.front(), pCreature->getPlaceholderInstance());
        } else {
            EXPECT_EQ(pHighlight->calls.front(), nullptr);
        }
    }
}

TEST_F(TCreatureActionsTest, GreetingSwitchesTheChatToTheLocalChannelFirst)
{
    // Any recognizable action will do, because the handler publishes what it was given; 43 is its
    // type in the record below.
    const auto pLocalChannel = std::make_shared<marok::gameactions::TGameActionSimple>(43);
    // Optional for the handler: the greeting test above does not set it and sees the Greet message
    // alone.
    m_handler.setLocalChatChannelAction(pLocalChannel);
    m_pStorage->createCreature(PLAYER)->setPosition({1000, 1000, 7});
    m_pStorage->setPlayerId(PLAYER);
    // One field from the player and so within reach; otherwise a status line would come instead of
    // the greeting.
    m_pStorage->createCreature(OTHER)->setPosition({1001, 1000, 7});

    m_handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionStartTalkingToNPC>(OTHER));

    // The order is the point: the channel action has to be published before the greeting is sent.
    EXPECT_EQ(m_sent, (TSent{"Action:43,0", "Greet:200,0"}));
    ASSERT_EQ(m_published.size(), 1u);
    // Compares pointers, so the very action that was set is published and not a copy of it.
    EXPECT_EQ(m_published.front(), pLocalChannel);
}

TEST_F(TCreatureActionsTest, TutorialMarkerOnACreatureIsPublishedAgainAtTheCreaturesField)
{
    using marok::gameactions::TGameActionAddGUITutorialMarker;
    using marok::gameactions::TObjectCreatureGameActionContext;
    // Three different numbers, so swapped coordinates would be noticed.
    m_pStorage->createCreature(OTHER)->setPosition({1002, 998, 6});
    // Says world map without naming a field. The handler has to fill in the field from the
    // creature's position.
    const auto pOnMap = std::make_shared<marok::gameactions::TLocationWorldMapGameActionContext>();
    const auto pCreature = std::make_shared<TObjectCreatureGameActionContext>(OTHER);
    const auto pMarker = std::make_shared<TGameActionAddGUITutorialMarker>(pOnMap, pCreature, 7);

    m_handler.handleGameAction(pMarker);

    ASSERT_EQ(m_published.size(), 1u);
    const auto pPlaced = std::dynamic_pointer_cast<TGameActionAddGUITutorialMarker>(m_published.front());
    ASSERT_TRUE(pPlaced);
    // A new action must be made, since changing the given one would alter it for its other
    // holders.
    EXPECT_NE(pPlaced, pMarker);
    // The cast succeeds just if the plain world map location was replaced by one that carries a
    // coordinate.
    const auto pField = std::dynamic_pointer_cast<marok::gameactions::TLocationWorldMapCoordinateContext>(
        pPlaced->getLocation());
    ASSERT_TRUE(pField);
    EXPECT_EQ(pField->coordinate(), marok::worldmap::TWorldMapCoordinate(1002, 998, 6));
    // Object context and marker id are taken over as they are; the location is the one part that
    // changes.
    EXPECT_EQ(pPlaced->getObject(), pCreature);
    EXPECT_EQ(pPlaced->getMarkerId(), 7u);
    // The original keeps its context: other handlers share it.
    EXPECT_EQ(pMarker->getLocation(), pOnMap);

    // The published marker already names a field and is left alone when it comes back.
    m_published.clear();
    // A published action can reach this handler again. If it were published anew each time, the
    // two would loop without end.
    m_handler.handleGameAction(pPlaced);
    EXPECT_TRUE(m_published.empty());
}

TEST_F(TCreatureActionsTest, TutorialMarkersThatNameNoKnownCreatureOnTheMapAreIgnored)
{
    using marok::gameactions::TGameActionAddGUITutorialMarker;
    // The creature exists, so in the rows that use pKnown it is the location that makes the
    // handler ignore the marker.
    m_pStorage->createCreature(OTHER);
    const auto pOnMap = std::make_shared<marok::gameactions::TLocationWorldMapGameActionContext>();
    const auto pInventory = std::make_shared<marok::gameactions::TLocationInventoryGameActionContext>(1);
    const auto pKnown = std::make_shared<marok::gameactions::TObjectCreatureGameActionContext>(OTHER);
    const auto pUnknown = std::make_shared<marok::gameactions::TObjectCreatureGameActionContext>(4242);
    const auto pNotACreature = std::make_shared<marok::gameactions::TLocationUnknownContext>();
    // Each of the four markers breaks one condition: a location in the inventory, an unknown
    // creature id, an object that is no creature, and no location at all.
    m_handler.handleGameAction(std::make_shared<TGameActionAddGUITutorialMarker>(pInventory, pKnown, 1));
    m_handler.handleGameAction(std::make_shared<TGameActionAddGUITutorialMarker>(pOnMap, pUnknown, 2));
    m_handler.handleGameAction(std::make_shared<TGameActionAddGUITutorialMarker>(pOnMap, pNotACreature, 3));
    // A null location has to be tolerated and must not be dereferenced.
    m_handler.handleGameAction(std::make_shared<TGameActionAddGUITutorialMarker>(nullptr, pKnown, 4));
    // One check at the end covers all four, since a single published action from any of them would
    // make the list non-empty.
    EXPECT_TRUE(m_published.empty());
}

}  // namespace
