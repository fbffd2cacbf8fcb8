/*
 * Turns game actions whose ids lie in the web-page range into an address and hands that address to
 * an opener. The handling slots get the address from urlFor, which builds it from the
 * configuration or from the action itself, and pass it to open, the one place that checks it and
 * calls the opener. A failure can come back at once as the opener's answer or later as a signal of
 * the launcher; both end in tellNotOpened, which strips private parts before it tells the outside.
 */
#include "input/openwebsitegameactionhandler.h"

#include "config/marokconfig.h"
#include "gameactions/websiteactions.h"
#include "input/webbrowserlauncher.h"

#include <QLoggingCategory>
#include <QUrlQuery>

namespace marok::input {

namespace {

Q_LOGGING_CATEGORY(WEBSITE_ACTIONS_LOG, "marok.input.websiteactions")

constexpr int FIRST_WEBSITE_TYPE_ID = 173;
// Both ends belong to the range: 188 is still handled, 189 is not.
constexpr int LAST_WEBSITE_TYPE_ID = 188;
const QString SURVEY_LANGUAGE_PATH = QStringLiteral("/lang-en");
const QString SURVEY_TOKEN_ITEM = QStringLiteral("token");

// The configuration key of each plain web-page action.
QString urlKeyOf(int typeId)
{
    // An id of the range that has no case here gives an empty key, which urlFor turns into an
    // empty URL and open then logs and drops.
    switch (typeId) {
    case 174:
        return marok::config::MAROK_STORE_GET_COINS_URL_KEY;
    case 175:
        return marok::config::MAROK_PAGE_URL_KEY;
    case 176:
        return marok::config::CREATE_ACCOUNT_URL_KEY;
    case 177:
        return marok::config::ACCESS_ACCOUNT_URL_KEY;
    case 178:
        return marok::config::BRANTEL_URL_KEY;
    case 179:
        return marok::config::MANUAL_URL_KEY;
    case 180:
        return marok::config::FAQ_URL_KEY;
    case 182:
        return marok::config::LOST_ACCOUNT_URL_KEY;
    case 183:
        return marok::config::PREMIUM_FEATURES_URL_KEY;
    case 184:
        return marok::config::LIVE_STREAM_MAROK_URL_KEY;
    case 185:
        return marok::config::VIDEO_STREAM_MAROK_URL_KEY;
    case 186:
        return marok::config::CREATE_TOURNAMENT_CHARACTER_URL_KEY;
    case 187:
        return marok::config::TOURNAMENT_DETAILS_URL_KEY;
    default:
        return QString();
    }
}

QUrl withAppendedText(const QUrl& url, const QString& text)
{
    // The text goes behind the whole address, a query included, and no separator is put in: a
    // configured address ending in "/s/" and the text "7" give "/s/7", one ending in "/s" gives
    // "/s7".
    return QUrl(url.toString() + text);
}

}  // namespace

TOpenWebsiteGameActionHandler::TOpenWebsiteGameActionHandler(
    std::shared_ptr<marok::config::TMarokConfig> pConfiguration, TUrlOpener opener, QObject* pParent)
    : QObject(pParent)
    , m_pConfiguration(std::move(pConfiguration))
    , m_opener(std::move(opener))
{
    // An opener that was passed in is used as it is, and m_pLauncher then stays null.
    if (m_opener)
        return;
    m_pLauncher = new TWebBrowserLauncher(this);
    connect(m_pLauncher, &TWebBrowserLauncher::notOpened, this, &TOpenWebsiteGameActionHandler::tellNotOpened);
    // The launcher reports failure only through notOpened, so this opener answers true at once;
    // answering false as well could tell the player twice. The launcher is a child of this object,
    // so the captured pointer lasts as long as the handler does.
    m_opener = [pLauncher = m_pLauncher](const QUrl& url) {
        pLauncher->open(url);
        return true;
    };
}

TOpenWebsiteGameActionHandler::~TOpenWebsiteGameActionHandler() = default;

void TOpenWebsiteGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    const int typeId = pGameAction->getType();
    if (typeId < FIRST_WEBSITE_TYPE_ID || typeId > LAST_WEBSITE_TYPE_ID)
        return;
    switch (typeId) {
    case gameactions::TGameActionOpenGetPremiumUrl::TYPE_ID:
        // The static casts here and below check nothing at run time: they rely on the action's id
        // naming its class.
        handleOpenGetPremiumUrlGameAction(
            std::static_pointer_cast<gameactions::TGameActionOpenGetPremiumUrl>(pGameAction));
        break;
    case gameactions::TGameActionOpenSurveyUrl::TYPE_ID:
        handleOpenSurveyUrlGameAction(std::static_pointer_cast<gameactions::TGameActionOpenSurveyUrl>(pGameAction));
        break;
    default:
        open(urlFor(*pGameAction));
        break;
    }
}

void TOpenWebsiteGameActionHandler::handleOpenGetPremiumUrlGameAction(
    std::shared_ptr<marok::gameactions::TGameActionOpenGetPremiumUrl> pGameAction)
{
    // The action must not be null; handleGameAction has ruled that out before it calls this.
    open(urlFor(*pGameAction));
}

void TOpenWebsiteGameActionHandler::handleOpenSurveyUrlGameAction(
    std::shared_ptr<marok::gameactions::TGameActionOpenSurveyUrl> pGameAction)
{
    open(urlFor(*pGameAction));
}

QUrl TOpenWebsiteGameActionHandler::urlFor(const gameactions::IGameAction& gameAction) const
{
    switch (gameAction.getType()) {
    case gameactions::TGameActionOpenGetPremiumUrl::TYPE_ID: {
        const auto& premium = static_cast<const gameactions::TGameActionOpenGetPremiumUrl&>(gameAction);
        return withAppendedText(configuredUrl(marok::config::GET_PREMIUM_URL_KEY),
                                QString::number(premium.getSource()));
    }
    case gameactions::TGameActionOpenSurveyUrl::TYPE_ID: {
        const auto& survey = static_cast<const gameactions::TGameActionOpenSurveyUrl&>(gameAction);
        // Survey 7 appends "7/lang-en" to the configured address.
        QUrl url = withAppendedText(configuredUrl(marok::config::LIMESURVEY_URL_KEY),
                                    QString::number(survey.getSurveyId()) + SURVEY_LANGUAGE_PATH);
        // Encoded in full, so that no token can add query items or a fragment of its own.
        QUrlQuery query(url);
        // Percent-encoding yields plain ASCII, so fromLatin1 loses nothing: "a&b" becomes "a%26b"
        // and stays one value. Items that the configured address already has are kept, since the
        // query was read from it.
        query.addQueryItem(SURVEY_TOKEN_ITEM, QString::fromLatin1(QUrl::toPercentEncoding(survey.getUrl())));
        url.setQuery(query);
        return url;
    }
    // This address comes from the action and not from the configuration, so the scheme and host
    // test in open matters most here.
    case gameactions::TGameActionOpenUrl::TYPE_ID:
        return QUrl(static_cast<const gameactions::TGameActionOpenUrl&>(gameAction).getUrl());
    default: {
        const QString key = urlKeyOf(gameAction.getType());
        return key.isEmpty() ? QUrl() : configuredUrl(key);
    }
    }
}

QUrl TOpenWebsiteGameActionHandler::configuredUrl(const QString& key) const
{
    return m_pConfiguration ? m_pConfiguration->getUrl(key, QUrl()) : QUrl();
}

void TOpenWebsiteGameActionHandler::open(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // The host test also stops what is left when a key is unset: premium source 5 appended to an
    // empty address gives just "5", a relative URL without scheme or host.
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // The query is left out of the log because it can carry the survey token.
        qCWarning(WEBSITE_ACTIONS_LOG) << "Not opening a web page whose address is not an http or https URL:"
                                       << url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
        return;
    }
    if (!m_opener(url))
        tellNotOpened(url);
}

void TOpenWebsiteGameActionHandler::tellNotOpened(const QUrl& url)
{
    // The player may read the address out to anyone; the survey's token is theirs alone.
    QUrl shown = url.adjusted(QUrl::RemoveUserInfo);
    QUrlQuery query(shown);
    if (query.hasQueryItem(SURVEY_TOKEN_ITEM)) {
        // Removes every item of that name, and only that name. When nothing else remains, the null
        // string takes the whole query away, so "/7/lang-en?token=x" is shown as "/7/lang-en"
        // without a trailing question mark.
        query.removeAllQueryItems(SURVEY_TOKEN_ITEM);
        shown.setQuery(query.isEmpty() ? QString() : query.query(QUrl::FullyEncoded));
    }
    Q_EMIT pageNotOpened(shown);
}

}  // namespace marok::input
