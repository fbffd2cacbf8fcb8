#pragma once

#include "authentication/authenticationtypes.h"

#include <memory>

namespace marok::config {
class TMarokConfig;
}
namespace marok::game {
class TGameSessionMetaInfo;
class TGameserverGameSessionMetaInfo;
}  // namespace marok::game

namespace marok::client {

// The four fields every kind of session takes from the configuration: the queue's simulated
// lags, the effect limit, the ambient-light change time and the chat backlog.
void fillCommonGameSessionMetaInfo(marok::game::TGameSessionMetaInfo& metaInfo,
                                   const marok::config::TMarokConfig& configuration);

// A live session's meta information: the common fields, the movement settings and the game
// server's login key from the configuration, and the login of one character. The record keeps
// no password, two-factor token or e-mail code: the game server takes only the session key.
std::shared_ptr<marok::game::TGameserverGameSessionMetaInfo> makeGameserverGameSessionMetaInfo(
    const marok::config::TMarokConfig& configuration, const marok::authentication::TAccountLoginData& login,
    const marok::authentication::TCharacterLoginData& character, qint32 contentCatalogVersion);

}  // namespace marok::client
