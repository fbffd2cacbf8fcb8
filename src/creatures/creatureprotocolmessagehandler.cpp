#include "creatures/creatureprotocolmessagehandler.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"

#include <QLoggingCategory>
#include <QString>

namespace marok::creatures {

namespace {

Q_LOGGING_CATEGORY(lcCreatureHandler, "marok.creatures.protocol")

void updateCreatureFromProtobuf(TCreature& creature, const marok::protobuf::protocol::CreatureData& data)
{
    if (data.has_name())
        creature.setName(QString::fromStdString(data.name()));
    if (data.has_direction())
        creature.setDirection(quint8(data.direction()));
    if (data.has_speed())
        creature.setSpeed(quint16(qMin<quint32>(data.speed(), 0xFFFF)));
    if (data.has_creature_type())
        creature.setCreatureType(quint8(data.creature_type()));
    if (data.has_unpassable())
        creature.setUnpassable(data.unpassable());
}

}  // namespace

TCreatureProtocolMessageHandler::TCreatureProtocolMessageHandler(
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TCreatureProtocolMessageHandler::~TCreatureProtocolMessageHandler() = default;

void TCreatureProtocolMessageHandler::setMinimapTileStorage(
    std::shared_ptr<marok::minimap::TMinimapTileStorage> pMinimapTileStorage)
{
    m_pMinimapTileStorage = std::move(pMinimapTileStorage);
}

void TCreatureProtocolMessageHandler::updateOrCreateCreatureFromProtobuf(
    const marok::protobuf::protocol::CreatureData& Data)
{
    const quint32 id = Data.creature_id();
    const quint32 known = Data.replaced_creature_id();
    std::shared_ptr<TCreature> pCreature;
    const bool isNew = id != known;
    if (!isNew) {
        pCreature = m_pCreatureStorage->getCreature(id);
        if (!pCreature) {
            qCWarning(lcCreatureHandler).noquote()
                << QStringLiteral("updateOrCreateCreatureFromProtobuf: no creature with id %1 found").arg(id);
            return;
        }
    } else {
        m_pCreatureStorage->removeCreature(known);
        pCreature = m_pCreatureStorage->createCreature(id);
    }
    updateCreatureFromProtobuf(*pCreature, Data);
    if (isNew && pCreature->isPlayer())
        m_pCreatureStorage->announcePlayer(pCreature);
}

void TCreatureProtocolMessageHandler::handleMoveCreatureMessage(
    const marok::protobuf::protocol::GameserverMessageMoveCreature&)
{
}

void TCreatureProtocolMessageHandler::handleLoginSuccessMessage(
    const marok::protobuf::protocol::GameserverMessageLoginSuccess& Message)
{
    m_pCreatureStorage->setPlayerId(Message.player_creature_id());
}

void TCreatureProtocolMessageHandler::handleSessionDumpStartMessage(
    const marok::protobuf::protocol::GameserverMessageSessionDumpStart&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureUpdateMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureUpdate&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureOutfitMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureOutfit&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureHealthMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureHealth&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureSpeedMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureSpeed&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureSkullMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureSkull&)
{
}

void TCreatureProtocolMessageHandler::handleCreaturePartyMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureParty&)
{
}

void TCreatureProtocolMessageHandler::handleInspectionStateMessage(
    const marok::protobuf::protocol::GameserverMessageInspectionState&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureUnpassMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureUnpass&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureMarksMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureMarks&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureData&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureLightMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureLight&)
{
}

void TCreatureProtocolMessageHandler::handleClearTargetMessage(
    const marok::protobuf::protocol::GameserverMessageClearTarget&)
{
}

}  // namespace marok::creatures
