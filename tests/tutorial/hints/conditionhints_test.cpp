// Condition hints: what a hint shows when its time comes, and which actions of the player fulfil
// it.
#include "chat/chatgameactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gameactions/tutorialactions.h"
#include "input/playermovementintent.h"
#include "main/casenames.h"
#include "tutorial/sessiondumphintcondition.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace conditionhints_test {

using marok::tutorial::TSessiondumpHintCondition;
namespace ga = marok::gameactions;
using TContext = std::shared_ptr<ga::IGameActionContext>;

// Builds condition hints from small JSON texts and drives them by hand. A hint starts as not
// shown, moves to waiting when its actions are taken for publishing, and becomes fulfilled when a
// matching player action is handled; the next take then returns the removal of the markers. The
// parameterized cases check the matching for each condition type, and the two single tests check
// the life of an attack hint and the markers, trails and texts of the hints with two ends. The
// helpers build the locations and player actions that the cases compare.
std::shared_ptr<TSessiondumpHintCondition> conditionHint(const char* type, const char* data)
{
    // The data goes in unquoted because it is a JSON object itself. Both placeholders are filled
    // by one arg call, so a percent sign in the data would not be taken for a placeholder.
    const QJsonObject hint = QJsonDocument::fromJson(
                                 QStringLiteral(R"({"type": "CONDITION", "conditiontype": "%1", "conditiondata": %2})")
                                     .arg(QLatin1String(type), QLatin1String(data))
                                     .toUtf8())
                                 .object();
    return TSessiondumpHintCondition::createFromJsonObject(hint);
}

// A map field without a stack position; whether that is enough for a match depends on the
// condition, as the USE and MOVE cases show.
TContext field(int x, int y, int z)
{
    return std::make_shared<ga::TLocationWorldMapCoordinateContext>(marok::worldmap::TWorldMapCoordinate(x, y, z));
}

// The same field with a stack position, which a USE condition compares and a MOVE destination
// ignores.
TContext fieldAt(int x, int y, int z, quint8 stackPosition)
{
    return std::make_shared<ga::TLocationWorldMapCoordinateWithStackPositionContext>(
        marok::worldmap::TWorldMapCoordinate(x, y, z), stackPosition);
}

TContext objectType(quint16 typeId)
{
    return std::make_shared<ga::TObjectApperanceTypeGameActionContext>(typeId);
}

std::shared_ptr<ga::IGameAction> move(TContext source, quint16 typeId, int amount, TContext destination)
{
    auto pMove = std::make_shared<ga::TGameActionMoveObject>(std::move(source), objectType(typeId), amount);
    // The destination is not a constructor argument but the action's extra, so a move built
    // without this call would have no target to compare.
    pMove->setExtra(std::move(destination));
    return pMove;
}

std::shared_ptr<ga::IGameAction> useWith(TContext source, quint16 typeId, TContext target, quint16 targetTypeId)
{
    auto pUseWith = std::make_shared<ga::TGameActionUseWith>(std::move(source), objectType(typeId));
    // Without a target the action keeps only its source, like a use-with whose second object has
    // not been picked; the case UseWithWithoutATarget relies on this.
    if (target)
        pUseWith->setTarget(std::move(target), objectType(targetTypeId));
    return pUseWith;
}

// An x of 65535 means that the position is not on the map: with y 3 the source is inventory slot
// 3. The destination is an ordinary field and names no stack position.
const char* const MOVE_FROM_SLOT_3 = R"({"objecttypeid": 3031, "amount": 5, "source": {"x": 65535, "y": 3, "z": 0},
                                         "destination": {"x": 101, "y": 102, "z": 7}})";
// Shared by the USE and OPEN_IN_NEW_WINDOW cases, so that the two differ in nothing but the
// condition type.
const char* const USE_AT_STACK_1 =
    R"({"usetypeid": 1988, "coordinate": {"x": 101, "y": 102, "z": 7, "stackposition": 1}})";
// The source is inventory slot 5, written with x 65535 as above; the target is a map field without
// a stack position.
const char* const USE_WITH = R"({"objecttypeid": 3003, "targettypeid": 1988,
                                 "coordinate": {"x": 65535, "y": 5, "z": 0},
                                 "multiusetarget": {"x": 101, "y": 102, "z": 7}})";

// One condition and one player action. The type and data describe the hint, and matches tells
// whether the action must fulfil it.
struct TMatchCase
{
    std::string name;
    const char* type;
    const char* data;
    // A function rather than a finished action, so the action is built while the test runs and not
    // when the cases are registered.
    std::function<std::shared_ptr<ga::IGameAction>()> playersAction;
    bool matches;
};

class ConditionHintMatching : public ::testing::TestWithParam<TMatchCase>
{
};

TEST_P(ConditionHintMatching, OnlyTheExpectedActionFulfilsAShownHint)
{
    const TMatchCase& c = GetParam();
    const auto pHint = conditionHint(c.type, c.data);
    ASSERT_TRUE(pHint);
    // Taking the actions is what shows the hint and sets it to waiting. Without this call the hint
    // would ignore the player's action, and every matching case would fail.
    pHint->takeGameActionsToPublish();
    pHint->handleGameAction(c.playersAction());
    // An action that does not match leaves the hint waiting, so the player can still fulfil it
    // later.
    EXPECT_EQ(pHint->getState(), c.matches ? TSessiondumpHintCondition::Fulfilled : TSessiondumpHintCondition::Waiting);
}

// Most negative cases change one detail of a positive one, so a failure points to the field that
// was compared wrongly. For ATTACK that detail is the action type: 33 attacks, 34 follows the same
// creature. NoActionAtAll passes a null pointer, which must be ignored like any other action that
// does not match.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionHintMatching,
    ::testing::Values(
        TMatchCase{"WalkToTheField", "AUTOWALK", R"({"coordinate": {"x": 100, "y": 101, "z": 7}})",
                   [] {
                       return marok::input::createMoveToCoordinateGameAction({100, 101, 7}, true);
                   },
                   true},
        TMatchCase{"WalkElsewhere", "AUTOWALK", R"({"coordinate": {"x": 100, "y": 101, "z": 7}})",
                   [] {
                       // One field further south than the condition asks, with the same x and z.
                       return marok::input::createMoveToCoordinateGameAction({100, 102, 7}, true);
                   },
                   false},
        TMatchCase{"MoveFromInventorySlot3", "MOVE", MOVE_FROM_SLOT_3,
                   [] {
                       return move(std::make_shared<ga::TLocationInventoryGameActionContext>(3), 3031, 5,
                                   field(101, 102, 7));
                   },
                   true},
        TMatchCase{"MoveAnotherAmount", "MOVE", MOVE_FROM_SLOT_3,
                   [] {
                       // Moving 4 of the 5 objects does not count; the amount has to be equal.
                       return move(std::make_shared<ga::TLocationInventoryGameActionContext>(3), 3031, 4,
                                   field(101, 102, 7));
                   },
                   false},
        TMatchCase{"MoveAnotherObjectType", "MOVE", MOVE_FROM_SLOT_3,
                   [] {
                       return move(std::make_shared<ga::TLocationInventoryGameActionContext>(3), 3032, 5,
                                   field(101, 102, 7));
                   },
                   false},
        TMatchCase{"MoveOntoTheFieldWithAStackPosition", "MOVE", MOVE_FROM_SLOT_3,
                   [] {
                       // The condition names no stack position for its destination, so position 2
                       // on the right field still matches.
                       return move(std::make_shared<ga::TLocationInventoryGameActionContext>(3), 3031, 5,
                                   fieldAt(101, 102, 7, 2));
                   },
                   true},
        TMatchCase{"UseExactlyThere", "USE", USE_AT_STACK_1,
                   [] { return std::make_shared<ga::TGameActionUse>(fieldAt(101, 102, 7, 1), objectType(1988)); },
                   true},
        TMatchCase{"UseWithoutTheStackPosition", "USE", USE_AT_STACK_1,
                   [] { return std::make_shared<ga::TGameActionUse>(field(101, 102, 7), objectType(1988)); }, false},
        TMatchCase{"OpenIsNotOpenInNewWindow", "OPEN_IN_NEW_WINDOW", USE_AT_STACK_1,
                   [] { return std::make_shared<ga::TGameActionUse>(fieldAt(101, 102, 7, 1), objectType(1988)); },
                   false},
        TMatchCase{"TalkSameText", "TALK", R"({"text": "hi"})",
                   [] { return std::make_shared<ga::TGameActionSendChatMessageToNpc>("hi", "Ilse", quint16(12)); },
                   true},
        TMatchCase{"TalkIsCaseSensitive", "TALK", R"({"text": "hi"})",
                   [] { return std::make_shared<ga::TGameActionSendChatMessageToNpc>("Hi", "Ilse", quint16(12)); },
                   false},
        TMatchCase{"AttackThatCreature", "ATTACK", R"({"creatureid": 1073741840})",
                   [] { return std::make_shared<ga::TGameActionCreature>(33, 1073741840u); }, true},
        TMatchCase{"FollowIsNoAttack", "ATTACK", R"({"creatureid": 1073741840})",
                   [] { return std::make_shared<ga::TGameActionCreature>(34, 1073741840u); }, false},
        TMatchCase{"GreetAnotherCreature", "GREET", R"({"creatureid": 7})",
                   [] { return std::make_shared<ga::TGameActionStartTalkingToNPC>(8u); }, false},
        TMatchCase{"UseWithOnTheFieldAtAnyStackPosition", "USE_WITH", USE_WITH,
                   [] {
                       // As with MOVE, the target's stack position 3 is ignored because the
                       // condition gives none.
                       return useWith(std::make_shared<ga::TLocationInventoryGameActionContext>(5), 3003,
                                      fieldAt(101, 102, 7, 3), 1988);
                   },
                   true},
        TMatchCase{
            "UseWithWithoutATarget", "USE_WITH", USE_WITH,
            [] { return useWith(std::make_shared<ga::TLocationInventoryGameActionContext>(5), 3003, nullptr, 0); },
            false},
        TMatchCase{"NoActionAtAll", "TALK", R"({"text": "hi"})", [] { return std::shared_ptr<ga::IGameAction>(); },
                   false}),
    marok::test::TCaseNameMember());

TEST(ConditionHint, AnAttackHintShowsTwoMarkersAndAnEmptyHintThenRemovesTheMarkersOnce)
{
    const auto pHint = conditionHint("ATTACK", R"({"creatureid": 1073741840})");
    ASSERT_TRUE(pHint);
    // This is the very action the hint waits for, sent too early: it must not be remembered and
    // fulfil the hint once it is shown.
    pHint->handleGameAction(std::make_shared<ga::TGameActionCreature>(33, 1073741840u));
    EXPECT_EQ(pHint->getState(), TSessiondumpHintCondition::NotShown) << "a match before the hint shows counts nothing";

    // The first take returns the whole display and starts the waiting. The order is fixed: the
    // marker on the map, the one in the battle list, then the text.
    const auto shown = pHint->takeGameActionsToPublish();
    ASSERT_EQ(shown.size(), 3u);
    const auto pMap = std::dynamic_pointer_cast<ga::TGameActionAddGUITutorialMarker>(shown[0]);
    const auto pBattleList = std::dynamic_pointer_cast<ga::TGameActionAddGUITutorialMarker>(shown[1]);
    const auto pText = std::dynamic_pointer_cast<ga::TGameActionAddHintAtTutorialMarker>(shown[2]);
    // Stops the test if one of the casts failed, since the pointers are dereferenced below.
    ASSERT_TRUE(pMap && pBattleList && pText);
    EXPECT_EQ(pMap->getLocation()->getType(), ga::IGameActionContext::WorldMap);
    EXPECT_EQ(pBattleList->getLocation()->getType(), ga::IGameActionContext::BattleList);
    EXPECT_EQ(std::dynamic_pointer_cast<ga::TObjectCreatureGameActionContext>(pBattleList->getObject())->creatureId(),
              1073741840u);
    // Only the distance between the ids is checked, so the test does not depend on the number at
    // which the counting starts.
    EXPECT_EQ(pBattleList->getMarkerId(), pMap->getMarkerId() + 1);
    // The text hangs on the second marker, the one in the battle list.
    EXPECT_EQ(pText->getMarkerId(), pBattleList->getMarkerId());
    // The JSON has no texthint, yet a hint action is still published, with an empty text, the
    // anchor topLeft and a border as its defaults.
    EXPECT_EQ(pText->getText(), QString());
    EXPECT_EQ(pText->getTextAnchor(), QStringLiteral("topLeft"));
    EXPECT_TRUE(pText->hasBorder());
    EXPECT_TRUE(pHint->takeGameActionsToPublish().empty()) << "waiting";

    pHint->handleGameAction(std::make_shared<ga::TGameActionCreature>(33, 1073741840u));
    // After the match the hint has one more thing to publish. A single action removes all markers,
    // so the ids given out above need not be repeated.
    const auto removal = pHint->takeGameActionsToPublish();
    ASSERT_EQ(removal.size(), 1u);
    EXPECT_EQ(removal.front()->getType(), ga::TGameActionRemoveAllTutorialMarkers::TYPE_ID);
    EXPECT_TRUE(pHint->isDone());
    // A follow would not match this hint anyway; the point is that handling further actions after
    // the end does not set the state back.
    pHint->handleGameAction(std::make_shared<ga::TGameActionCreature>(34, 1073741840u));
    EXPECT_EQ(pHint->getState(), TSessiondumpHintCondition::Fulfilled) << "a fulfilled hint stays fulfilled";
}

TEST(ConditionHint, MoveAndUseWithHintsLinkTheirMarkersWithATrailAndPlaceTheirTexts)
{
    // The two texts test opposite things. The source text has a border and an anchor of the wrong
    // JSON type, which must fall back to the defaults; the destination text has valid values that
    // must be taken over.
    const auto pMove = conditionHint("MOVE", R"({"objecttypeid": 3031, "amount": 1,
        "source": {"x": 65535, "y": 70, "z": 4}, "destination": {"x": 101, "y": 102, "z": 7},
        "texthint": {"text": "id_move", "border": "no", "textanchor": 3},
        "destinationtexthint": {"text": "id_drop", "border": false, "textanchor": "bottomRight"}})");
    ASSERT_TRUE(pMove);
    // getGameActions gives the display actions directly, so this test does not need to take the
    // hint through its states.
    const auto moveActions = pMove->getGameActions();
    // Two markers, the trail between them and the two texts, in this order.
    ASSERT_EQ(moveActions.size(), 5u);
    const auto pSource = std::dynamic_pointer_cast<ga::TGameActionAddGUITutorialMarker>(moveActions[0]);
    const auto pContainer = std::dynamic_pointer_cast<ga::TLocationContainerWithSlotGameActionContext>(
        pSource->getLocation());
    ASSERT_TRUE(pContainer);
    // With x 65535 a y from 64 on stands for a container: 70 - 64 gives container 6, and z 4 is
    // the slot in it. A small y such as 3 is an inventory slot instead.
    EXPECT_EQ(pContainer->containerId(), 6);
    EXPECT_EQ(pContainer->slot(), 4);
    const auto trail =
        std::dynamic_pointer_cast<ga::TGameActionAddMouseTrailHintAtTutorialMarker>(moveActions[2])->getHint();
    EXPECT_EQ(trail.fromMarkerId, pSource->getMarkerId());
    // The destination's marker gets the id after the source's, so the trail can be checked without
    // looking at the second marker.
    EXPECT_EQ(trail.toMarkerId, pSource->getMarkerId() + 1);
    // The kind tells the two mouse gestures apart: 1 for a move here, 2 for the use-with below.
    EXPECT_EQ(trail.mouseHintKind, 1);
    const auto pSourceText = std::dynamic_pointer_cast<ga::TGameActionAddHintAtTutorialMarker>(moveActions[3]);
    EXPECT_EQ(pSourceText->getText(), QStringLiteral("id_move")) << "an id without translation shows itself";
    EXPECT_TRUE(pSourceText->hasBorder()) << "not a bool";
    EXPECT_EQ(pSourceText->getTextAnchor(), QStringLiteral("topLeft")) << "not a string";
    const auto pDestinationText = std::dynamic_pointer_cast<ga::TGameActionAddHintAtTutorialMarker>(moveActions[4]);
    // The destination's text sits on the marker where the trail ends.
    EXPECT_EQ(pDestinationText->getMarkerId(), trail.toMarkerId);
    EXPECT_FALSE(pDestinationText->hasBorder());
    EXPECT_EQ(pDestinationText->getTextAnchor(), QStringLiteral("bottomRight"));

    // The same kind of JSON with a destination text, which a use-with hint drops.
    const auto pUseWith = conditionHint("USE_WITH", R"({"objecttypeid": 3003, "targettypeid": 1988,
        "coordinate": {"x": 65535, "y": 5, "z": 0}, "multiusetarget": {"x": 101, "y": 102, "z": 7},
        "texthint": {"text": "id_use"}, "destinationtexthint": {"text": "id_ignored"}})");
    ASSERT_TRUE(pUseWith);
    const auto useWithActions = pUseWith->getGameActions();
    ASSERT_EQ(useWithActions.size(), 4u) << "two markers, the source's text, the trail; no destination text";
    // Here the text comes before the trail, the reverse of the move hint, so the trail is at index
    // 3 and not at 2.
    EXPECT_EQ(useWithActions[2]->getType(), ga::TGameActionAddHintAtTutorialMarker::TYPE_ID);
    EXPECT_EQ(std::dynamic_pointer_cast<ga::TGameActionAddMouseTrailHintAtTutorialMarker>(useWithActions[3])
                  ->getHint()
                  .mouseHintKind,
              2);
}

}  // namespace conditionhints_test
