/*
 * Holds the links of a session and picks the next one to start by walking them in creation order.
 */
#include "network/dualconnectioninfo.h"

#include <algorithm>

namespace marok::network {

TDualConnectionInfo::TDualConnectionInfo(TConnections connections)
    : m_connections(std::move(connections))
{
}

TDualConnectionInfo::~TDualConnectionInfo() = default;

TGameserverNetworkPacketConnection* TDualConnectionInfo::takeIdleConnection() const
{
    TGameserverNetworkPacketConnection* idle = nullptr;
    for (const auto& pConnection : m_connections) {
        const int state = pConnection->getState();
        // The walk ends at a link that is logging in: an unconnected link behind it is not
        // offered, while one found before it still is. With the first link at LoginSent and the
        // second unconnected, the result is nullptr.
        if (state == TGameserverNetworkPacketConnection::Connecting
            || state == TGameserverNetworkPacketConnection::LoginSent)
            break;
        if (!idle && pConnection->isUnconnected())
            idle = pConnection.get();
    }
    return idle;
}

int TDualConnectionInfo::connectedCount() const
{
    return static_cast<int>(std::count_if(m_connections.cbegin(), m_connections.cend(),
                                          [](const auto& pConnection) { return pConnection->isConnected(); }));
}

const TDualConnectionInfo::TConnections& TDualConnectionInfo::connections() const
{
    return m_connections;
}

}  // namespace marok::network
