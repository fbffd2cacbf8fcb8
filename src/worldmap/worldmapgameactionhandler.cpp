/*
 * Turns move actions that end on a map field into protobuf move messages and emits them through
 * sendMoveObject. handleGameAction picks out the move actions and hands them to
 * handleMoveObjectGameAction, which can also be called directly and so repeats the null check. The
 * context helper fills both positions and the object identifier. An action that does not qualify
 * is dropped without an error to the caller.
 */
#include "worldmap/worldmapgameactionhandler.h"

#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protobufobjectpositionhelper.h"

#include <QLoggingCategory>

namespace marok::worldmap {

namespace {

Q_LOGGING_CATEGORY(lcWorldMapMoves, "marok.worldmap.moves")

}  // namespace

TWorldMapGameActionHandler::TWorldMapGameActionHandler(
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pContextHelper, QObject* pParent)
    : QObject(pParent)
    , m_pContextHelper(std::move(pContextHelper))
{
}

TWorldMapGameActionHandler::~TWorldMapGameActionHandler() = default;

void TWorldMapGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // The type check is what makes the static cast below valid; null is tested first because
    // getType() needs an object.
    if (!pGameAction || pGameAction->getType() != marok::gameactions::TGameActionMoveObject::TYPE_ID)
        return;
    handleMoveObjectGameAction(std::static_pointer_cast<marok::gameactions::TGameActionMoveObject>(pGameAction));
}

void TWorldMapGameActionHandler::handleMoveObjectGameAction(
    std::shared_ptr<marok::gameactions::TGameActionMoveObject> pGameActionMoveObject)
{
    if (!pGameActionMoveObject)
        return;
    const auto pDestination = pGameActionMoveObject->getExtra();
    // The extra context holds the destination. Another kind of destination is an ordinary case
    // here, so it returns without the warnings used below.
    if (!pDestination || pDestination->getType() != marok::gameactions::IGameActionContext::WorldMapCoordinate)
        return;
    if (!pGameActionMoveObject->getSource() || !pGameActionMoveObject->getTarget()) {
        qCWarning(lcWorldMapMoves) << "A move onto the map without the object's place or the object is not sent";
        return;
    }
    if (!m_pContextHelper) {
        qCWarning(lcWorldMapMoves) << "A move onto the map before the session's context helper is not sent";
        return;
    }

    marok::protobuf::protocol::GameclientMessageMoveObject message;
    // The count byte goes out as it is, 0 included.
    message.set_amount(quint8(pGameActionMoveObject->getCount()));
    m_pContextHelper->fillObjectPosition(pDestination, *message.mutable_to_position());
    m_pContextHelper->fillObjectPosition(pGameActionMoveObject->getSource(), *message.mutable_from_position());
    m_pContextHelper->fillObjectIdentifier(pGameActionMoveObject->getTarget(), *message.mutable_object());

    // The comparison reads the filled message and leaves stack positions out. A source without a
    // map position fails has_worldmap() and the move is sent.
    const auto& from = message.from_position();
    const auto& to = message.to_position();
    if (from.has_worldmap() && to.has_worldmap()
        && marok::protocol::protobufMessagesEqual(from.worldmap().coordinate(), to.worldmap().coordinate()))
        return;
    Q_EMIT sendMoveObject(message);
}

}  // namespace marok::worldmap
