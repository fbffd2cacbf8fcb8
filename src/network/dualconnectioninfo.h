#pragma once

#include "network/gameservernetworkpacketconnection.h"

#include <memory>
#include <vector>

namespace marok::network {

// The session's links, in the order it created them. The info owns them.
class TDualConnectionInfo
{
public:
    using TConnections = std::vector<std::unique_ptr<TGameserverNetworkPacketConnection>>;

    explicit TDualConnectionInfo(TConnections connections);
    virtual ~TDualConnectionInfo();

    // The first unconnected link, but none while an earlier link is still logging in.
    virtual TGameserverNetworkPacketConnection* takeIdleConnection() const;
    virtual int connectedCount() const;
    virtual const TConnections& connections() const;

private:
    TConnections m_connections;
};

}  // namespace marok::network
