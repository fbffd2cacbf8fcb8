#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace marok::config {
class TMarokConfig;
}

namespace marok::gameactions {
class IGameAction;
class TGameActionOpenGetPremiumUrl;
class TGameActionOpenSurveyUrl;
}  // namespace marok::gameactions

namespace marok::input {

class TWebBrowserLauncher;

// Opens the configured web pages that game actions ask for in the system browser. Only http and
// https addresses reach the browser; anything else is logged and dropped. A page that no browser
// could open is told with its address, so that the player can open it by hand.
class TOpenWebsiteGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // Answers whether the page could be opened.
    using TUrlOpener = std::function<bool(const QUrl&)>;

    // Without an opener the URL goes to the desktop's browser, whose failure comes after the action
    // has been handled; tests pass their own.
    explicit TOpenWebsiteGameActionHandler(std::shared_ptr<marok::config::TMarokConfig> pConfiguration,
                                           TUrlOpener opener = nullptr, QObject* pParent = nullptr);
    ~TOpenWebsiteGameActionHandler() override;

    // The address a web-page action asks for; an empty URL for other actions and unset keys.
    QUrl urlFor(const gameactions::IGameAction& gameAction) const;

Q_SIGNALS:
    // No browser took the page (none installed, none could start, or it found none). The address
    // is the one to show the player: without user information or the survey's token.
    void pageNotOpened(QUrl Url);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void handleOpenGetPremiumUrlGameAction(
        std::shared_ptr<marok::gameactions::TGameActionOpenGetPremiumUrl> pGameAction);
    void handleOpenSurveyUrlGameAction(std::shared_ptr<marok::gameactions::TGameActionOpenSurveyUrl> pGameAction);

private:
    QUrl configuredUrl(const QString& key) const;
    void open(const QUrl& url);
    void tellNotOpened(const QUrl& url);

    std::shared_ptr<marok::config::TMarokConfig> m_pConfiguration;
    TUrlOpener m_opener;
    TWebBrowserLauncher* m_pLauncher = nullptr;
};

}  // namespace marok::input
