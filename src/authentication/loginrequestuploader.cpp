#include "authentication/loginrequestuploader.h"

#include "authentication/authenticationjsondocumenthelper.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "shared/clock/clockservice.h"

#include <QDebug>
#include <QFile>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <limits>

static void registerAuthenticationResource()
{
    Q_INIT_RESOURCE(authentication);
}

namespace marok::authentication {

namespace {

QString vocationTextId(quint8 profession, bool isPromoted)
{
    static const char* const baseIds[] = {"knight", "paladin", "sorcerer", "druid"};
    static const char* const promotedIds[] = {"knight_promoted", "paladin_promoted", "sorcerer_promoted",
                                              "druid_promoted"};
    if (profession < 1 || profession > 4)
        return qtTrId("none");
    return qtTrId(isPromoted ? promotedIds[profession - 1] : baseIds[profession - 1]);
}

QJsonObject readImportantBalancingMessage()
{
    QFile file(IMPORTANT_BALANCING_MESSAGE_RESOURCE);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    return document.object();
}

// What a login answer lacks of what a login needs: a session with its key to enter the world,
// and the play data with the characters and worlds to choose from. Empty when it has it all.
QString missingLoginMembers(const QJsonObject& answer)
{
    const QJsonValue session = answer.value(QStringLiteral("session"));
    if (!session.isObject())
        return QStringLiteral("it has no \"session\" object");
    const QJsonValue sessionKey = session.toObject().value(QStringLiteral("sessionkey"));
    if (!sessionKey.isString() || sessionKey.toString().isEmpty())
        return QStringLiteral("its \"session\" has no \"sessionkey\"");
    const QJsonObject playData = answer.value(QStringLiteral("playdata")).toObject();
    for (const QString& key : {QStringLiteral("characters"), QStringLiteral("worlds")}) {
        if (!playData.value(key).isArray())
            return QStringLiteral("its \"playdata\" has no \"%1\" list").arg(key);
    }
    return QString();
}

}  // namespace

void initAuthenticationResources()
{
    registerAuthenticationResource();
}

TLoginRequestUploader::TLoginRequestUploader(const QUrl& url,
                                             std::shared_ptr<TAuthenticationJsonDocumentHelper> pJsonHelper,
                                             std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                                             std::shared_ptr<::shared::IClockService> pClock,
                                             marok::config::TClientOptions* pClientOptions, QObject* pParent)
    : TJsonDocumentUploaderBase(pParent, std::move(pSender))
    , m_url(url)
    , m_pJsonHelper(std::move(pJsonHelper))
    , m_pClock(std::move(pClock))
    , m_pClientOptions(pClientOptions)
{
    registerAuthenticationMetaTypes();
    initAuthenticationResources();
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TLoginRequestUploader::onFinished);
}

TLoginRequestUploader::~TLoginRequestUploader() = default;

void TLoginRequestUploader::uploadLoginRequest(const TAccountLoginData& loginData)
{
    upload(m_url, m_pJsonHelper->createLoginRequest(loginData));
}

void TLoginRequestUploader::clearTutorialFlag(const QString& characterName)
{
    for (TCharacterListEntry& character : m_characters) {
        if (character.name == characterName)
            character.tutorial = false;
    }
}

void TLoginRequestUploader::setTournamentTicketPurchaseState(qint32 state)
{
    m_playSessionData.tournamentTicketPurchaseState = state;
}

void TLoginRequestUploader::setGameSession(std::shared_ptr<IPlayedCharacterSource> pGameSession)
{
    if (!pGameSession)
        refreshPlayedCharacter();
    m_pGameSession = std::move(pGameSession);
}

void TLoginRequestUploader::refreshPlayedCharacter()
{
    if (!m_pGameSession)
        return;
    const std::optional<TPlayedCharacter> state = m_pGameSession->getPlayedCharacter();
    if (!state)
        return;
    const auto entry = std::find_if(
        m_characters.begin(), m_characters.end(),
        [&state](const TCharacterListEntry& character) { return character.name == state->name; });
    if (entry == m_characters.end())
        return;
    if (state->outfit) {
        entry->outfitId = state->outfit->lookType;
        entry->headColor = state->outfit->headColor;
        entry->torsoColor = state->outfit->torsoColor;
        entry->legsColor = state->outfit->legsColor;
        entry->detailColor = state->outfit->detailColor;
        entry->addon1 = state->outfit->addon1;
        entry->addon2 = state->outfit->addon2;
    }
    entry->level = qint32(quint16(state->level));
    entry->vocation = vocationTextId(state->profession, state->isPromoted);
    entry->remainingDailyTournamentPlaytime = state->remainingDailyTournamentPlaytime;
    entry->remainingEntireTournamentPlaytime = state->remainingEntireTournamentPlaytime;
    if (state->dailyRewardReadyToPickUp && entry->dailyRewardState != 2)
        entry->dailyRewardState = *state->dailyRewardReadyToPickUp ? 1 : 0;
}

void TLoginRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    resetAnswer();
    const QJsonObject answer = ReplyFromServerJD.object();
    if (!UploadSuccessful) {
        dispatchFailure(answer);
        return;
    }
    bool emailCodeRequestWasSuccessful = false;
    if (m_pJsonHelper->parseEMailCodeRequestAnswer(answer, emailCodeRequestWasSuccessful)) {
        Q_EMIT emailCodeRequestSuccessful(emailCodeRequestWasSuccessful);
        return;
    }
    const QString missing = missingLoginMembers(answer);
    if (!missing.isEmpty()) {
        // No login without them: an answer the client cannot read, as one that is no JSON.
        m_lastErrorCode = MALFORMED_ERROR_CODE;
        m_lastErrorText = QStringLiteral("The login answer cannot be read: %1").arg(missing);
        dispatchFailure(answer);
        return;
    }
    takeLoginAnswer(answer);
    Q_EMIT loginSuccessful(m_characters, m_worlds, m_playSessionData);
}

void TLoginRequestUploader::resetAnswer()
{
    m_characters.clear();
    m_worlds.clear();
    m_playSessionData = TPlaySessionData();
}

void TLoginRequestUploader::takeLoginAnswer(const QJsonObject& answer)
{
    m_pJsonHelper->parseCharactersAndWorlds(answer, m_characters, m_worlds);
    m_pJsonHelper->parsePlaySessionData(answer, m_playSessionData);
    TSurveyInvitationData survey;
    if (m_pJsonHelper->parseSurveyInvitation(answer, survey))
        m_survey = survey;
    else
        m_survey.reset();
    m_duePayments.clear();
    m_pJsonHelper->parseCharacterTradePayments(answer, m_duePayments);
    m_showReturnerReward = m_pJsonHelper->parseReturnerNotification(answer);
    m_showEmergencyMessage = m_pClientOptions && emergencyMessageDueNow();
}

bool TLoginRequestUploader::isEmergencyMessageDue(qint64 nowSeconds, int messageId, int dateOfCurrentChanges,
                                                  int shownVersion)
{
    // Unsigned on purpose: a date in the future wraps to a huge age and shows nothing.
    const quint32 ageSeconds = quint32(nowSeconds) - quint32(dateOfCurrentChanges);
    return ageSeconds <= EMERGENCY_MESSAGE_PERIOD_SECONDS && quint32(shownVersion) < quint32(messageId);
}

bool TLoginRequestUploader::emergencyMessageDueNow() const
{
    const qint64 nowSeconds = m_pClock ? m_pClock->currentTimestampMilliseconds() / 1000 : 0;
    const QJsonObject message = readImportantBalancingMessage();
    return isEmergencyMessageDue(nowSeconds, message.value(QStringLiteral("id")).toInt(),
                                 message.value(QStringLiteral("dateOfCurrentChanges")).toInt(),
                                 m_pClientOptions->getIntOption(marok::config::EClientOption::EmergencyDialogVersion));
}

void TLoginRequestUploader::dispatchFailure(const QJsonObject& answer)
{
    // The text the login shows, from the service or the network, never the request's data.
    qWarning().noquote()
        << QStringLiteral("The login failed (error code %1): %2").arg(getLastErrorCode()).arg(getLastErrorText());
    switch (getLastErrorCode()) {
    case ERROR_MISSING_TWO_FACTOR_TOKEN:
        Q_EMIT loginFailedDueToMissingTwoFactorToken();
        break;
    case ERROR_MISSING_EMAIL_LOGIN_CODE:
        m_pJsonHelper->parseShowResendButton(answer, m_showResendButton);
        Q_EMIT loginFailedDueToMissingEMailLoginCode();
        break;
    case ERROR_TOO_MANY_EMAIL_CODE_REQUESTS:
        Q_EMIT tooManyEmailCodeRequests();
        break;
    case ERROR_EMAIL_CODE_REQUESTED_RECENTLY:
        Q_EMIT alreadyRequestedEMailCodeRecently();
        break;
    case JSON_PARSE_ERROR_CODE:
    case MALFORMED_ERROR_CODE:
        Q_EMIT loginFailedDueToInvalidServerResponse();
        break;
    default:
        Q_EMIT loginFailed(getLastErrorText());
        break;
    }
}

std::unique_ptr<TLoginRequestUploader> makeLoginRequestUploader(const marok::config::TMarokConfig& config,
                                                                std::shared_ptr<::shared::IClockService> pClock,
                                                                marok::config::TClientOptions* pClientOptions)
{
    auto pSender = std::make_unique<::shared::TJsonDocumentHttpPostSender>();
    pSender->setAddressOrigin(
        config.describeSetting(marok::config::URLS_SECTION, marok::config::LOGIN_WEB_SERVICE_KEY));
    const quint32 deadline = config.getUIntWithMinimum(marok::config::LOGIN_ANSWER_DEADLINE_SETTING);
    pSender->setAnswerDeadline(int(std::min<quint32>(deadline, std::numeric_limits<int>::max())));
    const auto& limit = marok::config::LOGIN_ANSWER_LIMIT_SETTING;
    pSender->setAnswerLimit(qint64(config.getUIntWithMinimum(limit)) * 1024,
                            config.describeSetting(limit.section, limit.key));
    return std::make_unique<TLoginRequestUploader>(config.getLoginWebServiceUrl(),
                                                   std::make_shared<TAuthenticationJsonDocumentHelper>(),
                                                   std::move(pSender), std::move(pClock), pClientOptions);
}

}  // namespace marok::authentication
