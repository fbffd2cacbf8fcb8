/*
 * Translates between the game side of the skill wheel and its protobuf messages, in both
 * directions. Outgoing requests are filled in locally and handed to a signal, so the handler needs
 * no queue of its own. An incoming grid is checked, converted and published as a game action,
 * while an incoming balance goes into the shared storage, whose own signal tells the listeners.
 */
#include "skillwheel/skillwheelprotocolmessagehandler.h"

#include "gameactions/gameaction.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/gameserver_teamfinder_skillgrid.pb.h"
#include "protocol/protocolenumconversions.h"
#include "skillwheel/skillwheelstorage.h"

#include <algorithm>
#include <stdexcept>

namespace marok::skillwheel {

namespace pb = marok::protobuf::protocol;

namespace skillwheelprotocolmessagehandler {

// The client's open modes are the protocol's: read only, edit, add points.
int convertSkillWheelOpenMode(int protocolOpenMode)
{
    // Only 0, 1 and 2 pass; 3 or -1 throws, so an unknown mode never gets into the dialog's data.
    if (protocolOpenMode < 0 || protocolOpenMode > 2)
        throw std::runtime_error("unhandled enum value");
    return protocolOpenMode;
}

}  // namespace skillwheelprotocolmessagehandler

TSkillWheelProtocolMessageHandler::TSkillWheelProtocolMessageHandler(
    std::shared_ptr<TSkillWheelStorage> pSkillWheelStorage, QObject* pParent)
    : QObject(pParent)
    , m_pSkillWheelStorage(std::move(pSkillWheelStorage))
{
}

TSkillWheelProtocolMessageHandler::~TSkillWheelProtocolMessageHandler() = default;

void TSkillWheelProtocolMessageHandler::requestSkillGrid(int creatureId)
{
    pb::GameclientMessageRequestSkillGrid message;
    // The field is unsigned: an id held as a negative int leaves as its 32-bit counterpart, -1 as
    // 4294967295.
    message.set_creature_id(static_cast<quint32>(creatureId));
    Q_EMIT sendRequestSkillGrid(message);
}

void TSkillWheelProtocolMessageHandler::applySkillGrid(const marok::gameactions::TSkillWheelTilePoints& points)
{
    pb::GameclientMessageApplySkillGrid message;
    message.mutable_tile_points()->Reserve(marok::gameactions::SKILL_WHEEL_TILE_COUNT);
    // Only the values are sent, in array order, so its position is all that ties a value to its
    // tile. The clamp has to come before the cast: -1 becomes 0 this way, where the bare cast
    // would give 4294967295, and 70000 becomes 65535.
    for (const int tilePoints : points)
        message.add_tile_points(static_cast<quint32>(std::clamp(tilePoints, 0, 0xFFFF)));
    Q_EMIT sendApplySkillGrid(message);
}

void TSkillWheelProtocolMessageHandler::requestSkillGridViaCyclopedia(int creatureId)
{
    pb::GameclientMessageOpenCyclopediaCharacterInfo message;
    message.set_character_id(static_cast<quint32>(creatureId));
    message.set_data_type(static_cast<pb::CharacterInfoData>(
        marok::protocol::convertCyclopediaCharacterInfoType(SKILL_WHEEL_CHARACTER_INFO_TYPE)));
    Q_EMIT sendRequestSkillGridViaCyclopedia(message);
}

void TSkillWheelProtocolMessageHandler::handleSkillGridMessage(const pb::GameserverMessageSkillGrid& Message)
{
    // A grid the parser stopped short of (the server's "no wheel" flag) or one of another size
    // cannot be laid on the wheel's tiles.
    if (Message.tile_points_size() != marok::gameactions::SKILL_WHEEL_TILE_COUNT) {
        Q_EMIT publishGameAction(
            std::make_shared<marok::gameactions::TGameActionSimple>(marok::gameactions::NO_SKILL_WHEEL_ACTION_ID));
        return;
    }
    // From here on the list has exactly one value per tile, which keeps the copy below inside its
    // array. Both converters can throw, and they run before the publish, so a grid with an unknown
    // mode or vocation publishes nothing.
    marok::gameactions::TSkillWheelDialogData data;
    data.openMode = skillwheelprotocolmessagehandler::convertSkillWheelOpenMode(Message.open_mode());
    data.vocation = static_cast<quint8>(marok::protocol::convertVocation(Message.vocation()));
    data.creatureId = Message.character_id();
    data.totalPoints = Message.total_skill_points();
    // The wire carries 16-bit values, so every one fits.
    std::transform(Message.tile_points().begin(), Message.tile_points().end(), data.tilePoints.begin(),
                   [](quint32 tilePoints) { return static_cast<int>(tilePoints); });
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionOpenOrUpdateSkillWheelDialog>(data));
}

void TSkillWheelProtocolMessageHandler::handleResourceBalanceMessage(
    const pb::GameserverMessageResourceBalance& Message)
{
    // Balances of other resources use the same message and are ignored here; without a storage the
    // balance is dropped as well.
    if (Message.resource_type() != pb::RESOURCE_UNSPENT_SKILL_POINTS || !m_pSkillWheelStorage)
        return;
    m_pSkillWheelStorage->setUnspentSkillPoints(Message.points());
}

}  // namespace marok::skillwheel
