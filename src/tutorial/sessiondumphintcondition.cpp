/*
 * Turns the JSON of a tutorial condition into a hint that shows markers, waits for the player's
 * matching action and then clears the markers. createFromJsonObject picks a builder by condition
 * type; the builder makes the expected action, then queues markers, texts and mouse trails in the
 * order they will be published. In playback the hint moves from NotShown through Waiting to
 * Fulfilled: takeGameActionsToPublish makes the first step and handleGameAction the second. Taking
 * the actions once more after the match marks the hint done.
 */
#include "tutorial/sessiondumphintcondition.h"

#include "chat/chatgameactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gameactions/tutorialactions.h"
#include "input/playermovementintent.h"
#include "tutorial/gameactionmatching.h"
#include "tutorial/sessiondumphintsreading.h"

#include <stdexcept>
#include <utility>

namespace marok::tutorial {

namespace {

using marok::gameactions::IGameActionContext;

// Must equal the attack id in gameactionmatching.cpp, which picks the comparison by it.
constexpr int HINT_ATTACK_ACTION_TYPE_ID = 33;
// A field's x of 65535 names the inventory or a container instead of the map.
constexpr int NOT_ON_MAP_X = 65535;
constexpr int FIRST_CONTAINER_Y = 64;
constexpr qint32 MOUSE_HINT_MOVE = 1;
constexpr qint32 MOUSE_HINT_USE_WITH = 2;
const QString DEFAULT_TEXT_ANCHOR = QStringLiteral("topLeft");

// The id is narrowed to 16 bits, so it keeps its value from 0 to 65535.
std::shared_ptr<IGameActionContext> objectType(int typeId)
{
    return std::make_shared<marok::gameactions::TObjectApperanceTypeGameActionContext>(quint16(typeId));
}

std::shared_ptr<IGameActionContext> locationAt(const QJsonObject& data, const QString& key)
{
    return TSessiondumpHintCondition::createLocationContextFromJsonObject(requireObject(data, key));
}

std::shared_ptr<marok::gameactions::IGameAction> createTextHintFromJsonObject(const QJsonObject& textHint,
                                                                              quint32 markerId)
{
    // The JSON holds a translation id, not display text; qtTrId returns the id itself when no
    // translation is found. The UTF-8 temporary lives until the call has returned, so constData
    // stays valid for it.
    const QString text = qtTrId(requireString(textHint, QStringLiteral("text")).toUtf8().constData());
    const QJsonValue border = textHint.value(QStringLiteral("border"));
    const QJsonValue anchor = textHint.value(QStringLiteral("textanchor"));
    // Anchor and border are optional, and a value of the wrong JSON type counts as absent: a
    // border of 0 is a number, not a bool, so the border stays true.
    return std::make_shared<marok::gameactions::TGameActionAddHintAtTutorialMarker>(
        markerId, text, anchor.isString() ? anchor.toString() : DEFAULT_TEXT_ANCHOR,
        border.isBool() ? border.toBool() : true);
}

// Links two markers by id, so both must have been added to the hint before the trail is.
std::shared_ptr<marok::gameactions::IGameAction> mouseTrail(quint32 from, quint32 to, qint32 kind)
{
    marok::gameactions::TMouseTrailHint hint;
    hint.fromMarkerId = from;
    hint.toMarkerId = to;
    hint.mouseHintKind = kind;
    return std::make_shared<marok::gameactions::TGameActionAddMouseTrailHintAtTutorialMarker>(hint);
}

}  // namespace

TSessiondumpHintCondition::TSessiondumpHintCondition(
    std::shared_ptr<marok::gameactions::IGameAction> pExpectedGameAction)
    : TSessiondumpHintBase(Condition)
    , m_pExpectedGameAction(std::move(pExpectedGameAction))
{
}

// Advances the hint as well as reading it: the first call returns the queued actions, calls while
// waiting return nothing, and a call after the player's match returns the removal of the markers.
TGameActions TSessiondumpHintCondition::takeGameActionsToPublish()
{
    switch (m_state) {
    case NotShown:
        m_state = Waiting;
        return m_gameActions;
    case Waiting:
        return {};
    case Fulfilled:
        break;
    }
    // Done is set here and not at the match, so the hint stays pending until the removal of its
    // markers has been handed out.
    setDone();
    return {std::make_shared<marok::gameactions::TGameActionRemoveAllTutorialMarkers>()};
}

void TSessiondumpHintCondition::handleGameAction(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction)
{
    // An action made before the hint was shown does not count, and after the match further actions
    // change nothing.
    if (m_state == Waiting && matchesExpectedGameAction(m_pExpectedGameAction, pGameAction))
        m_state = Fulfilled;
}

std::shared_ptr<marok::gameactions::IGameAction> TSessiondumpHintCondition::getExpectedGameAction() const
{
    return m_pExpectedGameAction;
}

TGameActions TSessiondumpHintCondition::getGameActions() const
{
    return m_gameActions;
}

void TSessiondumpHintCondition::addGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    m_gameActions.push_back(std::move(pGameAction));
}

quint32 TSessiondumpHintCondition::addMarker(std::shared_ptr<IGameActionContext> pLocation,
                                             std::shared_ptr<IGameActionContext> pObject)
{
    auto pMarker = std::make_shared<marok::gameactions::TGameActionAddGUITutorialMarker>(std::move(pLocation),
                                                                                         std::move(pObject));
    // The id is read before the move, which leaves pMarker empty.
    const quint32 markerId = pMarker->getMarkerId();
    addGameAction(std::move(pMarker));
    return markerId;
}

// Marker id 0 means there is no such marker, so its text is skipped. Both texts are optional, and
// one that is not a JSON object is ignored. Call this after addMarker, as it needs the ids.
void TSessiondumpHintCondition::createTextHintsFromJsonObject(const QJsonObject& data, quint32 firstMarkerId,
                                                              quint32 secondMarkerId)
{
    const QJsonValue textHint = data.value(QStringLiteral("texthint"));
    if (firstMarkerId != 0 && textHint.isObject())
        addGameAction(createTextHintFromJsonObject(textHint.toObject(), firstMarkerId));
    const QJsonValue destinationTextHint = data.value(QStringLiteral("destinationtexthint"));
    if (secondMarkerId != 0 && destinationTextHint.isObject())
        addGameAction(createTextHintFromJsonObject(destinationTextHint.toObject(), secondMarkerId));
}

// Decodes the three numbers of a location into inventory, container or map. With x 65535, y 3 is
// inventory slot 3, while y 66 and z 5 is slot 5 of container 2.
std::shared_ptr<IGameActionContext> TSessiondumpHintCondition::createLocationContextFromJsonObject(
    const QJsonObject& location)
{
    const int x = requireInteger(location, QStringLiteral("x"));
    const int y = requireInteger(location, QStringLiteral("y"));
    const int z = requireInteger(location, QStringLiteral("z"));
    if (x == NOT_ON_MAP_X && y < FIRST_CONTAINER_Y)
        return std::make_shared<marok::gameactions::TLocationInventoryGameActionContext>(y);
    // y is at least 64 here. The container number is kept in 8 bits, so y from 64 to 319 gives 0
    // to 255.
    if (x == NOT_ON_MAP_X)
        return std::make_shared<marok::gameactions::TLocationContainerWithSlotGameActionContext>(
            quint8(y - FIRST_CONTAINER_Y), z);
    const marok::worldmap::TWorldMapCoordinate coordinate(x, y, z);
    // Presence alone decides, so a stackposition that is there must pass requireInteger.
    if (location.contains(QStringLiteral("stackposition")))
        return std::make_shared<marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext>(
            coordinate, quint8(requireInteger(location, QStringLiteral("stackposition"))));
    return std::make_shared<marok::gameactions::TLocationWorldMapCoordinateContext>(coordinate);
}

// Both members are fetched before the type is compared, so they are required of unknown types as
// well. The comparison is case-sensitive.
std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createFromJsonObject(const QJsonObject& hint)
{
    const QJsonObject data = requireObject(hint, QStringLiteral("conditiondata"));
    const QString type = requireString(hint, QStringLiteral("conditiontype"));
    if (type == QLatin1String("AUTOWALK"))
        return createAutowalkHintFromJsonObject(data);
    if (type == QLatin1String("MOVE"))
        return createMoveHintFromJsonObject(data);
    if (type == QLatin1String("ATTACK"))
        return createAttackOrGreetHintFromJsonObject(data, HINT_ATTACK_ACTION_TYPE_ID);
    if (type == QLatin1String("GREET"))
        return createAttackOrGreetHintFromJsonObject(data, marok::gameactions::TGameActionStartTalkingToNPC::TYPE_ID);
    if (type == QLatin1String("USE"))
        return createUseHintFromJsonObject(data, marok::gameactions::TGameActionUse::TYPE_ID);
    if (type == QLatin1String("OPEN_IN_NEW_WINDOW"))
        return createUseHintFromJsonObject(data, marok::gameactions::TGameActionOpenInNewWindow::TYPE_ID);
    if (type == QLatin1String("TALK"))
        return createTalkHintFromJsonObject(data);
    if (type == QLatin1String("USE_WITH"))
        return createUseWithHintFromJsonObject(data);
    // An unknown condition type is no error here but gives null, which the caller has to test for.
    return nullptr;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createAutowalkHintFromJsonObject(
    const QJsonObject& data)
{
    const auto pLocation = locationAt(data, QStringLiteral("coordinate"));
    // The walk needs a field on the map; a location that is not of that context class is rejected
    // with INVALID_HINT.
    const auto pField = std::dynamic_pointer_cast<marok::gameactions::TLocationWorldMapCoordinateContext>(pLocation);
    if (!pField)
        throw std::invalid_argument(INVALID_HINT);
    auto pHint = std::make_shared<TSessiondumpHintCondition>(
        marok::input::createMoveToCoordinateGameAction(pField->coordinate(), true));
    const quint32 markerId = pHint->addMarker(pLocation);
    pHint->createTextHintsFromJsonObject(data, markerId, 0);
    return pHint;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createMoveHintFromJsonObject(
    const QJsonObject& data)
{
    const int typeId = requireInteger(data, QStringLiteral("objecttypeid"));
    const int amount = requireInteger(data, QStringLiteral("amount"));
    const auto pSource = locationAt(data, QStringLiteral("source"));
    const auto pDestination = locationAt(data, QStringLiteral("destination"));
    // The object goes in as the move's target and the destination as its extra context, the places
    // where moveMatches looks for them.
    auto pMove = std::make_shared<marok::gameactions::TGameActionMoveObject>(pSource, objectType(typeId), amount);
    pMove->setExtra(pDestination);
    auto pHint = std::make_shared<TSessiondumpHintCondition>(std::move(pMove));
    const quint32 sourceMarkerId = pHint->addMarker(pSource);
    const quint32 destinationMarkerId = pHint->addMarker(pDestination);
    // Trail and texts come after both markers in the list, as they name the markers' ids.
    pHint->addGameAction(mouseTrail(sourceMarkerId, destinationMarkerId, MOUSE_HINT_MOVE));
    pHint->createTextHintsFromJsonObject(data, sourceMarkerId, destinationMarkerId);
    return pHint;
}

// One builder for two actions on a creature: the type id decides the expected action, while the
// markers are the same. Another id throws before a hint is made.
std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject(
    const QJsonObject& data, int actionType)
{
    std::shared_ptr<marok::gameactions::IGameAction> pExpected;
    const quint32 creatureId = quint32(requireInteger(data, QStringLiteral("creatureid")));
    if (actionType == HINT_ATTACK_ACTION_TYPE_ID)
        pExpected = std::make_shared<marok::gameactions::TGameActionCreature>(HINT_ATTACK_ACTION_TYPE_ID, creatureId);
    else if (actionType == marok::gameactions::TGameActionStartTalkingToNPC::TYPE_ID)
        pExpected = std::make_shared<marok::gameactions::TGameActionStartTalkingToNPC>(creatureId);
    else
        throw std::invalid_argument(
            "TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject: Invalid game action type");
    auto pHint = std::make_shared<TSessiondumpHintCondition>(std::move(pExpected));
    const auto pCreature = std::make_shared<marok::gameactions::TObjectCreatureGameActionContext>(creatureId);
    // The same creature is marked twice, once on the world map and once in the battle list, each
    // marker with its own id.
    const quint32 mapMarkerId = pHint->addMarker(
        std::make_shared<marok::gameactions::TLocationWorldMapGameActionContext>(), pCreature);
    const quint32 battleListMarkerId = pHint->addMarker(
        std::make_shared<marok::gameactions::TLocationBattleListGameActionContext>(), pCreature);
    // This hint with empty text is added to the battle list marker whether or not the JSON has a
    // destinationtexthint; that one, when present, is queued after it.
    pHint->addGameAction(std::make_shared<marok::gameactions::TGameActionAddHintAtTutorialMarker>(
        battleListMarkerId, QString(), DEFAULT_TEXT_ANCHOR, true));
    pHint->createTextHintsFromJsonObject(data, mapMarkerId, battleListMarkerId);
    return pHint;
}

// Use and open in new window differ only in the class of the expected action; each gets the
// location and the object type that useMatches compares exactly.
std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createUseHintFromJsonObject(
    const QJsonObject& data, int actionType)
{
    const int typeId = requireInteger(data, QStringLiteral("usetypeid"));
    const auto pLocation = locationAt(data, QStringLiteral("coordinate"));
    std::shared_ptr<marok::gameactions::IGameAction> pExpected;
    if (actionType == marok::gameactions::TGameActionUse::TYPE_ID)
        pExpected = std::make_shared<marok::gameactions::TGameActionUse>(pLocation, objectType(typeId));
    else if (actionType == marok::gameactions::TGameActionOpenInNewWindow::TYPE_ID)
        pExpected = std::make_shared<marok::gameactions::TGameActionOpenInNewWindow>(pLocation, objectType(typeId));
    else
        throw std::invalid_argument("TSessiondumpHintCondition::createUseHintFromJsonObject: Invalid game action type");
    auto pHint = std::make_shared<TSessiondumpHintCondition>(std::move(pExpected));
    const quint32 markerId = pHint->addMarker(pLocation);
    pHint->createTextHintsFromJsonObject(data, markerId, 0);
    return pHint;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createTalkHintFromJsonObject(
    const QJsonObject& data)
{
    const QString text = requireString(data, QStringLiteral("text"));
    // Just the text matters to the match; talkMatches does not look at the other two arguments.
    auto pHint = std::make_shared<TSessiondumpHintCondition>(
        std::make_shared<marok::gameactions::TGameActionSendChatMessageToNpc>(text, QString(), quint16(0)));
    // The marker is placed by the keyword in the NPC chat, since a talk condition has no
    // coordinate.
    const quint32 markerId = pHint->addMarker(
        std::make_shared<marok::gameactions::TLocationNPCChatKeywordGameActionContext>(text));
    pHint->createTextHintsFromJsonObject(data, markerId, 0);
    return pHint;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createUseWithHintFromJsonObject(
    const QJsonObject& data)
{
    const int typeId = requireInteger(data, QStringLiteral("objecttypeid"));
    const int targetTypeId = requireInteger(data, QStringLiteral("targettypeid"));
    const auto pSource = locationAt(data, QStringLiteral("coordinate"));
    const auto pTarget = locationAt(data, QStringLiteral("multiusetarget"));
    // setTarget completes the expected action: useWithMatches needs both target contexts to accept
    // a match.
    auto pUseWith = std::make_shared<marok::gameactions::TGameActionUseWith>(pSource, objectType(typeId));
    pUseWith->setTarget(pTarget, objectType(targetTypeId));
    auto pHint = std::make_shared<TSessiondumpHintCondition>(std::move(pUseWith));
    const quint32 sourceMarkerId = pHint->addMarker(pSource);
    const quint32 targetMarkerId = pHint->addMarker(pTarget);
    pHint->createTextHintsFromJsonObject(data, sourceMarkerId, 0);
    pHint->addGameAction(mouseTrail(sourceMarkerId, targetMarkerId, MOUSE_HINT_USE_WITH));
    return pHint;
}

}  // namespace marok::tutorial
