#pragma once

#include "authentication/authenticationtypes.h"
#include "authentication/iplayedcharactersource.h"
#include "shared/network/jsondocumentuploaderbase.h"

#include <QJsonDocument>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace shared {
class IClockService;
}
namespace marok::config {
class TClientOptions;
class TMarokConfig;
}  // namespace marok::config

namespace marok::authentication {

class TAuthenticationJsonDocumentHelper;

// The embedded resource whose "id" and "dateOfCurrentChanges" decide whether the emergency
// dialog follows a login.
inline const QString IMPORTANT_BALANCING_MESSAGE_RESOURCE = QStringLiteral(":/data/ImportantBalancingMessageData.json");

// Registers the component's embedded resources (a static library registers none by itself).
void initAuthenticationResources();

// Posts the web login and turns each answer of the login service into one signal. It keeps the
// last answer (characters, worlds, session data and what the post-login dialogs need) for the
// rest of the client; every answer replaces it, a failed one leaves it reset.
class TLoginRequestUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    static constexpr int ERROR_MISSING_TWO_FACTOR_TOKEN = 6;
    static constexpr int ERROR_MISSING_EMAIL_LOGIN_CODE = 8;
    static constexpr int ERROR_TOO_MANY_EMAIL_CODE_REQUESTS = 9;
    static constexpr int ERROR_EMAIL_CODE_REQUESTED_RECENTLY = 10;
    // An emergency message is news for this long after its changes.
    static constexpr quint32 EMERGENCY_MESSAGE_PERIOD_SECONDS = 28 * 24 * 60 * 60;

    // The uploader owns the sender. The options (none: no emergency dialog) are the client's and
    // must outlive the uploader.
    TLoginRequestUploader(const QUrl& url, std::shared_ptr<TAuthenticationJsonDocumentHelper> pJsonHelper,
                          std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                          std::shared_ptr<::shared::IClockService> pClock,
                          marok::config::TClientOptions* pClientOptions, QObject* pParent = nullptr);
    ~TLoginRequestUploader() override;

    virtual void uploadLoginRequest(const TAccountLoginData& loginData);
    virtual void clearTutorialFlag(const QString& characterName);
    virtual void setTournamentTicketPurchaseState(qint32 state);
    // Dropping the session (an empty pointer) first copies how the played character looks now.
    // A game session is the source; the uploader sees no more of it than that.
    virtual void setGameSession(std::shared_ptr<IPlayedCharacterSource> pGameSession);
    virtual void refreshPlayedCharacter();

    // The emergency dialog follows a login while its changes are at most 28 days old and the
    // player has not yet seen its version. Times are seconds since the epoch.
    static bool isEmergencyMessageDue(qint64 nowSeconds, int messageId, int dateOfCurrentChanges, int shownVersion);

    const QUrl& getUrl() const { return m_url; }
    const std::shared_ptr<TAuthenticationJsonDocumentHelper>& getJsonHelper() const { return m_pJsonHelper; }
    const TCharacterList& getCharacters() const { return m_characters; }
    const TWorldList& getWorlds() const { return m_worlds; }
    const TPlaySessionData& getPlaySessionData() const { return m_playSessionData; }
    const std::optional<TSurveyInvitationData>& getSurvey() const { return m_survey; }
    const TCharacterTradeDuePayments& getDuePayments() const { return m_duePayments; }
    bool getShowReturnerReward() const { return m_showReturnerReward; }
    bool getShowEmergencyMessage() const { return m_showEmergencyMessage; }
    bool getShowResendButton() const { return m_showResendButton; }

Q_SIGNALS:
    void loginSuccessful(marok::authentication::TCharacterList CharacterList, marok::authentication::TWorldList Worlds,
                         marok::authentication::TPlaySessionData PlaySessionData);
    void loginFailed(QString ErrorMessage);
    void loginFailedDueToMissingTwoFactorToken();
    void loginFailedDueToMissingEMailLoginCode();
    void loginFailedDueToInvalidServerResponse();
    void tooManyEmailCodeRequests();
    void alreadyRequestedEMailCodeRecently();
    void emailCodeRequestSuccessful(bool Value);

public Q_SLOTS:
    // The judged answer of the base; the base's own onFinished takes the raw network outcome.
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    void resetAnswer();
    void takeLoginAnswer(const QJsonObject& answer);
    void dispatchFailure(const QJsonObject& answer);
    bool emergencyMessageDueNow() const;

    QUrl m_url;
    std::shared_ptr<TAuthenticationJsonDocumentHelper> m_pJsonHelper;
    std::shared_ptr<::shared::IClockService> m_pClock;
    marok::config::TClientOptions* m_pClientOptions;
    std::shared_ptr<IPlayedCharacterSource> m_pGameSession;
    TCharacterList m_characters;
    TWorldList m_worlds;
    TPlaySessionData m_playSessionData;
    std::optional<TSurveyInvitationData> m_survey;
    TCharacterTradeDuePayments m_duePayments;
    bool m_showReturnerReward = false;
    bool m_showEmergencyMessage = false;
    bool m_showResendButton = false;
};

// The uploader of the client: the login service address from the configuration, a JSON helper
// and a POST sender of its own.
std::unique_ptr<TLoginRequestUploader> makeLoginRequestUploader(const marok::config::TMarokConfig& config,
                                                                std::shared_ptr<::shared::IClockService> pClock,
                                                                marok::config::TClientOptions* pClientOptions);

}  // namespace marok::authentication
