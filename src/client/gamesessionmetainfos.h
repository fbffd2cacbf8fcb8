#pragma once

#include "authentication/authenticationtypes.h"
#include "gameactions/sessionactions.h"

#include <memory>

namespace marok::config {
class TMarokConfig;
}
namespace marok::game {
class TGameSessionMetaInfo;
class TGameserverGameSessionMetaInfo;
class TSessiondumpGameSessionMetaInfo;
class TTutorialSessiondumpGameSessionMetaInfo;
}  // namespace marok::game
namespace marok::sessiondump {
class TSessiondumpCatalog;
}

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

// The tutorial of one character from the first entry of the tutorial catalogue, or none when
// the catalogue has no entry. It plays with the settings of no real character (id 0) and keeps
// the fresh movement settings.
std::shared_ptr<marok::game::TTutorialSessiondumpGameSessionMetaInfo> makeTutorialGameSessionMetaInfo(
    const marok::config::TMarokConfig& configuration, const marok::sessiondump::TSessiondumpCatalog& catalog,
    const marok::authentication::TAccountLoginData& login, const marok::authentication::TCharacterLoginData& character);

// The playback a session-dump start action asks for: a tutorial for its tutorial kind, else a
// plain session dump, with the action's entry copied unchanged.
std::shared_ptr<marok::game::TSessiondumpGameSessionMetaInfo> makeSessiondumpGameSessionMetaInfo(
    const marok::config::TMarokConfig& configuration, const marok::gameactions::TGameActionSessiondumpStart& action);

}  // namespace marok::client
