#pragma once

#include <QMetaType>

namespace marok::network {

// The route a game-server link takes; the numbers are those of the protocol's CONNECTION_TYPE.
enum class EConnectionType : int {
    Protected = 0,
    Unprotected = 1,
};

// Which routes have a link in use.
enum class EConnectionsUsed : int {
    None = 0,
    UnprotectedOnly = 1,
    ProtectedOnly = 2,
    Both = 3,
};

}  // namespace marok::network

Q_DECLARE_METATYPE(marok::network::EConnectionType)
Q_DECLARE_METATYPE(marok::network::EConnectionsUsed)
