#include "chat/chatprotocolmessagehandler.h"

namespace marok::chat {

TChatProtocolMessageHandler::TChatProtocolMessageHandler(
    std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage, std::shared_ptr<TTextStorage> pTextStorage,
    std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<marok::shared::TMarokUrlTools> pUrlTools,
    std::weak_ptr<marok::creatures::TCreature> pPlayerCreature, QObject* pParent)
    : QObject(pParent)
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pClockService(std::move(pClockService))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pUrlTools(std::move(pUrlTools))
    , m_pPlayerCreature(std::move(pPlayerCreature))
{
}

TChatProtocolMessageHandler::~TChatProtocolMessageHandler() = default;

void TChatProtocolMessageHandler::handleTalkMessage(const marok::protobuf::protocol::GameserverMessageTalk&) { }

void TChatProtocolMessageHandler::handleMessageMessage(const marok::protobuf::protocol::GameserverMessageMessage&) { }

void TChatProtocolMessageHandler::handleOpenChannelMessage(
    const marok::protobuf::protocol::GameserverMessageOpenChannel&)
{
}

void TChatProtocolMessageHandler::handleOpenOwnChannelMessage(
    const marok::protobuf::protocol::GameserverMessageOpenOwnChannel&)
{
}

void TChatProtocolMessageHandler::handleCloseChannelMessage(
    const marok::protobuf::protocol::GameserverMessageCloseChannel&)
{
}

void TChatProtocolMessageHandler::handleChannelsMessage(const marok::protobuf::protocol::GameserverMessageChannels&) { }

void TChatProtocolMessageHandler::handlePrivateChannelMessage(
    const marok::protobuf::protocol::GameserverMessagePrivateChannel&)
{
}

void TChatProtocolMessageHandler::handleChannelEventMessage(
    const marok::protobuf::protocol::GameserverMessageChannelEvent&)
{
}

void TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage(
    std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = std::move(pPlayer);
}

void TChatProtocolMessageHandler::onWorldTournamentTypeSet(marok::game::EWorldTournamentType TournamentType)
{
    m_worldTournamentType = TournamentType;
}

void TChatProtocolMessageHandler::setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

}  // namespace marok::chat
