/*
 * Compares the action a tutorial step waits for with the one the player made.
 * matchesExpectedGameAction first demands equal type ids, then picks a comparison by that id, and
 * matchAs casts both actions to the class the comparison needs. The comparisons look at selected
 * fields, and two helpers compare contexts that may be missing.
 */
#include "tutorial/gameactionmatching.h"

#include "chat/chatgameactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/objectactions.h"
#include "input/playermovementintent.h"

namespace marok::tutorial {

namespace {

using marok::gameactions::IGameAction;
using marok::gameactions::IGameActionContext;

// TGameActionCreature gets its type id from whoever constructs it, so the attack is recognised by
// this number. It has to agree with HINT_ATTACK_ACTION_TYPE_ID in the condition hints, or attack
// hints would miss their case in the switch.
constexpr int ATTACK_ACTION_TYPE_ID = 33;

// The null tests come first because the call dereferences the player's context as well; two
// missing contexts therefore give false, not a match.
bool sameTarget(const std::shared_ptr<IGameActionContext>& pExpected,
                const std::shared_ptr<IGameActionContext>& pPlayers)
{
    return pExpected && pPlayers && pExpected->refersToSameTarget(*pPlayers);
}

bool exactlyEqual(const std::shared_ptr<IGameActionContext>& pExpected,
                  const std::shared_ptr<IGameActionContext>& pPlayers)
{
    return pExpected && pPlayers && pExpected->isEqualTo(*pPlayers);
}

// TAction is deduced from the comparison passed in. An equal type id alone does not prove the
// class, so a failed cast on either side gives false.
template <typename TAction>
bool matchAs(const IGameAction& expected, const IGameAction& players,
             bool (*matches)(const TAction& expected, const TAction& players))
{
    const auto* pExpected = dynamic_cast<const TAction*>(&expected);
    const auto* pPlayers = dynamic_cast<const TAction*>(&players);
    return pExpected && pPlayers && matches(*pExpected, *pPlayers);
}

bool movementMatches(const marok::input::TGameActionPlayerMovementIntent& expected,
                     const marok::input::TGameActionPlayerMovementIntent& players)
{
    return expected.getIntent() && players.getIntent() && expected.getIntent()->isEqual(*players.getIntent());
}

bool moveMatches(const marok::gameactions::TGameActionMoveObject& expected,
                 const marok::gameactions::TGameActionMoveObject& players)
{
    // The target is the moved object; the extra context is where it goes.
    const auto pExpectedObject = std::dynamic_pointer_cast<marok::gameactions::TObjectApperanceTypeGameActionContext>(
        expected.getTarget());
    const auto pPlayersObject = std::dynamic_pointer_cast<marok::gameactions::TObjectApperanceTypeGameActionContext>(
        players.getTarget());
    // Both ends of the move, the object's type and the count must agree: with 5 expected, moving 3
    // does not match. The cast results are tested before their ids are read.
    return sameTarget(expected.getSource(), players.getSource()) && sameTarget(expected.getExtra(), players.getExtra())
        && pExpectedObject && pPlayersObject
        && pExpectedObject->getAppearanceTypeId() == pPlayersObject->getAppearanceTypeId()
        && expected.getCount() == players.getCount();
}

bool creatureMatches(const marok::gameactions::TGameActionCreature& expected,
                     const marok::gameactions::TGameActionCreature& players)
{
    return expected.getCreatureId() == players.getCreatureId();
}

bool greetMatches(const marok::gameactions::TGameActionStartTalkingToNPC& expected,
                  const marok::gameactions::TGameActionStartTalkingToNPC& players)
{
    return expected.getCreatureId() == players.getCreatureId();
}

// Serves both use and open in new window; the type id test in matchesExpectedGameAction keeps one
// from matching the other.
bool useMatches(const marok::gameactions::TGameActionUse& expected, const marok::gameactions::TGameActionUse& players)
{
    return exactlyEqual(expected.getLocation(), players.getLocation())
        && exactlyEqual(expected.getObject(), players.getObject());
}

// The whole text is compared, case included: "Hi" does not fulfil "hi". Other fields of the
// message are ignored.
bool talkMatches(const marok::gameactions::TGameActionSendChatMessageToNpc& expected,
                 const marok::gameactions::TGameActionSendChatMessageToNpc& players)
{
    return expected.getText() == players.getText();
}

bool useWithMatches(const marok::gameactions::TGameActionUseWith& expected,
                    const marok::gameactions::TGameActionUseWith& players)
{
    // A use-with that still lacks its target is turned down before the contexts are compared.
    return players.getTargetLocation() && players.getTargetObject()
        && sameTarget(expected.getSourceLocation(), players.getSourceLocation())
        && sameTarget(expected.getTargetLocation(), players.getTargetLocation())
        && exactlyEqual(expected.getSourceObject(), players.getSourceObject())
        && exactlyEqual(expected.getTargetObject(), players.getTargetObject());
}

}  // namespace

bool matchesExpectedGameAction(const std::shared_ptr<IGameAction>& pExpected,
                               const std::shared_ptr<IGameAction>& pPlayers)
{
    // After this test one type id stands for both actions, so the switch can look at expected
    // alone.
    if (!pExpected || !pPlayers || pExpected->getType() != pPlayers->getType())
        return false;
    const IGameAction& expected = *pExpected;
    const IGameAction& players = *pPlayers;
    switch (expected.getType()) {
    case marok::input::TGameActionPlayerMovementIntent::TYPE_ID:
        return matchAs(expected, players, &movementMatches);
    case marok::gameactions::TGameActionMoveObject::TYPE_ID:
        return matchAs(expected, players, &moveMatches);
    case ATTACK_ACTION_TYPE_ID:
        return matchAs(expected, players, &creatureMatches);
    case marok::gameactions::TGameActionStartTalkingToNPC::TYPE_ID:
        return matchAs(expected, players, &greetMatches);
    case marok::gameactions::TGameActionUse::TYPE_ID:
    case marok::gameactions::TGameActionOpenInNewWindow::TYPE_ID:
        return matchAs(expected, players, &useMatches);
    case marok::gameactions::TGameActionSendChatMessageToNpc::TYPE_ID:
        return matchAs(expected, players, &talkMatches);
    case marok::gameactions::TGameActionUseWith::TYPE_ID:
        return matchAs(expected, players, &useWithMatches);
    // An expected action of a type not listed can never be fulfilled, so a new kind of condition
    // needs a case here.
    default:
        return false;
    }
}

}  // namespace marok::tutorial
