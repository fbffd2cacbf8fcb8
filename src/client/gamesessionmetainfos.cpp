#include "client/gamesessionmetainfos.h"

#include "authentication/gameserverloginpublickey.h"
#include "config/marokconfig.h"
#include "config/marokconfigkeys.h"
#include "game/gamesessionmetainfo.h"
#include "protocol/protocolmessagequeueconfiguration.h"

namespace marok::client {

void fillCommonGameSessionMetaInfo(marok::game::TGameSessionMetaInfo& metaInfo,
                                   const marok::config::TMarokConfig& configuration)
{
    *metaInfo.protocolMessageQueueConfiguration = marok::protocol::readProtocolMessageQueueConfiguration(configuration);
    metaInfo.maximumNumberOfEffects = configuration.getMaximumNumberOfEffects();
    metaInfo.millisecondsForAmbientLightChange = configuration.getMillisecondsForAmbientLightChange();
    metaInfo.maxChatBacklogLength = configuration.getUIntWithMinimum(marok::config::MAX_CHAT_BACKLOG_LENGTH_SETTING);
}

std::shared_ptr<marok::game::TGameserverGameSessionMetaInfo> makeGameserverGameSessionMetaInfo(
    const marok::config::TMarokConfig& configuration, const marok::authentication::TAccountLoginData& login,
    const marok::authentication::TCharacterLoginData& character, qint32 contentCatalogVersion)
{
    auto pMetaInfo = std::make_shared<marok::game::TGameserverGameSessionMetaInfo>();
    fillCommonGameSessionMetaInfo(*pMetaInfo, configuration);
    pMetaInfo->movementConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext =
        configuration.getMaxMillisecondsToFinishCurrentMovementBeforeSendNext();
    pMetaInfo->movementConfiguration->minPercentageOfCurrentMovementBeforeSendNext =
        configuration.getMinPercentageOfCurrentMovementBeforeSendNext();
    pMetaInfo->gameserverLoginPublicKeyModulus = marok::authentication::gameserverLoginPublicKeyModulus(configuration);
    marok::authentication::TGameserverLoginRequestData& request = pMetaInfo->loginRequestData;
    request.accountLoginData.email = login.email;
    request.accountLoginData.stayLoggedIn = login.stayLoggedIn;
    request.accountLoginData.sessionKey = login.sessionKey;
    request.characterLoginData = character;
    request.assetsVersion = contentCatalogVersion;
    return pMetaInfo;
}

}  // namespace marok::client
