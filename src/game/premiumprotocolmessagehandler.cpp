/*
 * Translates two server messages into client state: basic player data goes into the attached
 * premium time storage, and a premium trigger becomes a signal carrying a checked feature list.
 * The storage has to be attached before the player data arrives, because nothing is kept for
 * later.
 */
#include "game/premiumprotocolmessagehandler.h"

#include "game/premiumtimestorage.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"

namespace marok::game {

TPremiumProtocolMessageHandler::TPremiumProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TPremiumProtocolMessageHandler::~TPremiumProtocolMessageHandler() = default;

void TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage(
    const marok::protobuf::protocol::GameserverMessagePlayerDataBasic& Message)
{
    if (m_pPremiumTimeStorage)
        m_pPremiumTimeStorage->setPremiumData(Message.is_premium(), Message.premium_until());
}

// An out-of-range number makes toPremiumFeature throw, and the exception passes on to the caller.
// A trigger without features still emits, with an empty list.
void TPremiumProtocolMessageHandler::handlePremiumTriggerMessage(
    const marok::protobuf::protocol::GameserverMessagePremiumTrigger& Message)
{
    // Every value is converted before anything is emitted, so a bad one drops the whole trigger.
    std::vector<EPremiumFeature> features;
    features.reserve(static_cast<std::size_t>(Message.features_size()));
    for (const int feature : Message.features())
        features.push_back(toPremiumFeature(feature));
    Q_EMIT newPremiumFeatureList(features);
}

void TPremiumProtocolMessageHandler::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

}  // namespace marok::game
