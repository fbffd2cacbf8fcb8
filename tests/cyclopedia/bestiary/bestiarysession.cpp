/*
 * Loads the asset kit, wires a session over it and pushes message bodies through as network
 * packets. TBestiaryServices puts in the factory that makes TNotingOutfit, which is what lets
 * walkingStep read a step back from a look. TBestiarySession ties a receive road to the session's
 * message queue and counts the road's protocol errors, and receive judges a packet by whether that
 * count grew.
 */
#include "bestiarysession.h"

#include "kitassetroad.h"

#include "game/gamesessionmetainfo.h"
#include "network/gameservernetworkpacket.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"

#include <gtest/gtest.h>

namespace marok::test {

std::optional<std::pair<qint64, qint64>> walkingStep(
    const std::shared_ptr<marok::appearances::TOutfitAppearanceInstance>& pLook)
{
    const auto pNoting = std::dynamic_pointer_cast<TNotingOutfit>(pLook);
    return pNoting ? pNoting->movement : std::nullopt;
}

TBestiaryServices::TBestiaryServices()
    : pRoad(assetkit::loadKitAssetRoad())
{
    EXPECT_NE(pRoad, nullptr);
    // EXPECT records the failure but does not stop the constructor, so the null road must be
    // caught before it is dereferenced.
    if (!pRoad)
        return;
    services.pAppearancesManager = pRoad->m_pAppearancesManager;
    services.pAppearanceInstanceFactory = std::make_shared<TNotingOutfitFactory>(pRoad->m_pAppearancesManager);
}

TBestiaryServices::~TBestiaryServices() = default;

TBestiarySession::TBestiarySession(const TGameSessionServices& services)
    : m_pSession(std::make_shared<TWiredSession>(services, TWiredSessionOptions{true, false}))
{
    m_pSession->initialize(std::make_shared<marok::game::TGameserverGameSessionMetaInfo>());
    m_pRoad = std::make_unique<marok::protocol::TGameserverReceiveRoad>(*m_pSession->getProtocolMessageQueue(),
                                                                        nullptr);
    // Without a context object the lambda runs directly inside the emit, so m_errors is up to date
    // when handleNetworkPacket returns.
    QObject::connect(m_pRoad.get(), &marok::protocol::TGameserverReceiveRoad::protocolError, [this] { ++m_errors; });
}

TBestiarySession::~TBestiarySession() = default;

bool TBestiarySession::receive(const QByteArray& body)
{
    marok::network::TGameserverNetworkPacket packet;
    packet.payload = marok::network::TGameserverNetworkPacketRawDataProcessor(nullptr, nullptr).addInnerLength(body);
    packet.sequenceNumber = 1;
    packet.connectionType = marok::network::EConnectionType::Unprotected;
    const int errorsBefore = m_errors;
    m_pRoad->handleNetworkPacket(packet);
    return m_errors == errorsBefore;
}

}  // namespace marok::test
