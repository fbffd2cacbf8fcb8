/*
 * Builds the records that describe a game session before it starts, one function for each way a
 * session can begin: a login to the game server, the tutorial from a catalogue, or a playback
 * action. Each function creates its own record, runs it through fillCommonGameSessionMetaInfo for
 * the configuration values they share, and adds what is particular to its kind. Nothing is kept
 * between calls; the caller gets a shared pointer, which is null only for a tutorial with an empty
 * catalogue.
 */
#include "client/gamesessionmetainfos.h"

#include "authentication/gameserverloginpublickey.h"
#include "config/marokconfig.h"
#include "config/marokconfigkeys.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/sessionactions.h"
#include "protocol/protocolmessagequeueconfiguration.h"
#include "sessiondump/sessiondumpcatalog.h"

#include <algorithm>
#include <limits>

namespace marok::client {

// Writes through the record's queue configuration pointer instead of replacing it, so that object
// must already exist when this is called.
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
    // Only this live record has its movement settings replaced from the configuration; both
    // playback functions leave theirs as constructed.
    pMetaInfo->movementConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext =
        configuration.getMaxMillisecondsToFinishCurrentMovementBeforeSendNext();
    pMetaInfo->movementConfiguration->minPercentageOfCurrentMovementBeforeSendNext =
        configuration.getMinPercentageOfCurrentMovementBeforeSendNext();
    pMetaInfo->gameserverLoginPublicKeyModulus = marok::authentication::gameserverLoginPublicKeyModulus(configuration);
    // The setting is unsigned but the field is an int, so it is capped first: 3000000000 becomes
    // 2147483647 instead of turning negative in the cast.
    pMetaInfo->loginAnswerTimeoutMilliseconds = int(
        std::min<quint32>(configuration.getUIntWithMinimum(marok::config::GAMESERVER_LOGIN_TIMEOUT_SETTING),
                          std::numeric_limits<int>::max()));
    // The setting counts units of 1024 bytes. Widening before the multiplication matters: 4194304
    // * 1024 is 4294967296, which would wrap to 0 in 32 bits.
    pMetaInfo->receiveBacklogLimitBytes =
        qint64(configuration.getUIntWithMinimum(marok::config::RECEIVE_BACKLOG_LIMIT_SETTING)) * 1024;
    marok::authentication::TGameserverLoginRequestData& request = pMetaInfo->loginRequestData;
    // The account fields are copied one by one because assigning the whole login would also carry
    // over the secrets this record must not hold. A field added to the login type reaches the
    // request only if it is copied here too.
    request.accountLoginData.email = login.email;
    request.accountLoginData.stayLoggedIn = login.stayLoggedIn;
    request.accountLoginData.sessionKey = login.sessionKey;
    request.accountLoginData.credentialGuard = login.credentialGuard;
    request.characterLoginData = character;
    request.assetsVersion = contentCatalogVersion;
    return pMetaInfo;
}

std::shared_ptr<marok::game::TTutorialSessiondumpGameSessionMetaInfo> makeTutorialGameSessionMetaInfo(
    const marok::config::TMarokConfig& configuration, const marok::sessiondump::TSessiondumpCatalog& catalog,
    const marok::authentication::TAccountLoginData& login, const marok::authentication::TCharacterLoginData& character)
{
    // Must come before front(), which is undefined on an empty list. Callers have to check the
    // result for null.
    if (catalog.getEntries().empty())
        return nullptr;
    const marok::sessiondump::TSessiondumpCatalogEntry& entry = catalog.getEntries().front();
    auto pMetaInfo = std::make_shared<marok::game::TTutorialSessiondumpGameSessionMetaInfo>();
    pMetaInfo->sessiondumpUrl = entry.url;
    pMetaInfo->hintsUrl = entry.hintsUrl;
    pMetaInfo->fileSize = entry.fileSize;
    pMetaInfo->durationMilliseconds = entry.durationMilliseconds;
    // The autoplay index belongs to the catalogue as a whole here, whereas a start action carries
    // it in its entry.
    pMetaInfo->autoplayIndex = catalog.getAutoplayIndex();
    pMetaInfo->characterId = 0;
    fillCommonGameSessionMetaInfo(*pMetaInfo, configuration);
    pMetaInfo->characterName = character.characterName;
    pMetaInfo->characterIsMale = character.isMale;
    pMetaInfo->tutorialProgressUrl = configuration.getUrl(marok::config::TUTORIAL_PROGRESS_WEB_SERVICE_KEY, QUrl());
    // The session key of the login doubles as the client session id of the tutorial.
    pMetaInfo->clientSessionId = login.sessionKey;
    return pMetaInfo;
}

std::shared_ptr<marok::game::TSessiondumpGameSessionMetaInfo> makeSessiondumpGameSessionMetaInfo(
    const marok::config::TMarokConfig& configuration, const marok::gameactions::TGameActionSessiondumpStart& action)
{
    // Both branches convert to the base pointer, but the object keeps its real type, which is what
    // lets the cast further down recognise a tutorial.
    auto pMetaInfo = action.getKind() == marok::gameactions::TGameActionSessiondumpStart::TUTORIAL
        ? std::make_shared<marok::game::TTutorialSessiondumpGameSessionMetaInfo>()
        : std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>();
    const marok::gameactions::TGameActionSessiondumpStart::TEntry& entry = action.getEntry();
    pMetaInfo->sessiondumpUrl = entry.sessiondumpUrl;
    pMetaInfo->hintsUrl = entry.hintsUrl;
    pMetaInfo->fileSize = entry.fileSize;
    pMetaInfo->durationMilliseconds = entry.durationMilliseconds;
    pMetaInfo->autoplayIndex = entry.autoplayIndex;
    pMetaInfo->characterId = entry.characterId;
    fillCommonGameSessionMetaInfo(*pMetaInfo, configuration);
    // Set only on this path, so a tutorial built from the catalogue keeps the default and the two
    // origins can be told apart.
    pMetaInfo->startedBySessiondumpStartAction = true;
    // A tutorial without a login reports its progress where a logged-in one does.
    if (const auto pTutorial = std::dynamic_pointer_cast<marok::game::TTutorialSessiondumpGameSessionMetaInfo>(
            pMetaInfo))
        pTutorial->tutorialProgressUrl = configuration.getUrl(marok::config::TUTORIAL_PROGRESS_WEB_SERVICE_KEY, QUrl());
    return pMetaInfo;
}

}  // namespace marok::client
