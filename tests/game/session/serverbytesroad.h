#pragma once

// A live wired session that takes the server's bytes through its receive road and records the
// game actions published on its router, for the tests of the features that follow the server.
#include "wiredsession.h"

#include "game/gameactionrouter.h"
#include "game/gamesessionmetainfo.h"
#include "network/gameservernetworkpacket.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "protocol/gameserverreceiveroad.h"

#include <QByteArray>
#include <QList>

#include <functional>
#include <memory>
#include <vector>

namespace marok::test::wirebytes {

// Little-endian wire items, written here without the codec under test.
inline QByteArray u8(unsigned value)
{
    return QByteArray(1, static_cast<char>(value & 0xFF));
}
inline QByteArray u16(unsigned value)
{
    return u8(value) + u8(value >> 8);
}
inline QByteArray u32(unsigned value)
{
    return u16(value & 0xFFFF) + u16(value >> 16);
}
inline QByteArray u64(unsigned long long value)
{
    return u32(unsigned(value & 0xFFFFFFFFu)) + u32(unsigned(value >> 32));
}
inline QByteArray text(const QByteArray& utf8)
{
    return u16(unsigned(utf8.size())) + utf8;
}
// A u16 count, then each text.
inline QByteArray texts(const QList<QByteArray>& utf8Texts)
{
    QByteArray bytes = u16(unsigned(utf8Texts.size()));
    for (const QByteArray& utf8 : utf8Texts)
        bytes += text(utf8);
    return bytes;
}

}  // namespace marok::test::wirebytes

namespace marok::test {

// The server's bytes of one message, opcode first, as a session's receive road takes them.
inline void receiveServerBytes(marok::protocol::TGameserverReceiveRoad& road, const QByteArray& body)
{
    marok::network::TGameserverNetworkPacket packet;
    packet.payload = marok::network::TGameserverNetworkPacketRawDataProcessor(nullptr, nullptr).addInnerLength(body);
    packet.sequenceNumber = 1;
    packet.connectionType = marok::network::EConnectionType::Unprotected;
    road.handleNetworkPacket(packet);
}

class TServerBytesRoad
{
public:
    TServerBytesRoad()
        : TServerBytesRoad([](TGameSessionServices&) {})
    {
    }
    // With services the test changes before the session is made (an appearance factory of its own).
    explicit TServerBytesRoad(const std::function<void(TGameSessionServices&)>& adjustServices)
    {
        adjustServices(m_services);
        m_pSession = std::make_shared<TWiredSession>(m_services, TWiredSessionOptions{true, false});
        m_pSession->initialize(std::make_shared<marok::game::TGameserverGameSessionMetaInfo>());
        m_pRoad = std::make_unique<marok::protocol::TGameserverReceiveRoad>(*m_pSession->getProtocolMessageQueue(),
                                                                            nullptr);
        const auto pRouter = m_pSession->getGameActionRouter()->getInternalRouter();
        QObject::connect(pRouter, &marok::game::TInternalGameActionRouter::publishGameActionInternal, pRouter,
                         [this](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
                             m_published.push_back(pAction);
                         });
    }

    void receive(const QByteArray& body) { receiveServerBytes(*m_pRoad, body); }

    // One action as the session's dialogs publish it.
    void act(std::shared_ptr<marok::gameactions::IGameAction> pAction)
    {
        m_pSession->getGameActionRouter()->handleGameAction(std::move(pAction));
    }

    // The published actions of one type, in order.
    template <typename Action = marok::gameactions::IGameAction>
    std::vector<std::shared_ptr<Action>> published(int typeId) const
    {
        std::vector<std::shared_ptr<Action>> actions;
        for (const auto& pAction : m_published) {
            if (pAction->getType() == typeId)
                actions.push_back(std::dynamic_pointer_cast<Action>(pAction));
        }
        return actions;
    }

    TWiredSession& session() { return *m_pSession; }
    TGameSessionServices& services() { return m_services; }
    marok::protocol::TGameserverReceiveRoad& road() { return *m_pRoad; }

private:
    TGameSessionServices m_services;
    std::shared_ptr<TWiredSession> m_pSession;
    std::unique_ptr<marok::protocol::TGameserverReceiveRoad> m_pRoad;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_published;
};

}  // namespace marok::test
