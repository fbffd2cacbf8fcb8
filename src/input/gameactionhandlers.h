#pragma once

#include "input/gameaction.h"

#include <QObject>

#include <memory>

namespace marok::config {
class TClientOptions;
class TMarokConfig;
}  // namespace marok::config
namespace marok::shared {
class TMarokClipboardHelper;
class TMarokUrlTools;
}  // namespace marok::shared

// The client's own consumers of game actions that reach outside the game: the web browser and
// the clipboard. What each action does joins these classes with the actions' users.

namespace marok::input {

// Opens the web pages that game actions ask for.
class TOpenWebsiteGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TOpenWebsiteGameActionHandler(std::shared_ptr<marok::config::TMarokConfig> pConfiguration,
                                           QObject* pParent = nullptr);
    ~TOpenWebsiteGameActionHandler() override;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::config::TMarokConfig> m_pConfiguration;
};

// Puts the texts of copy actions on the clipboard.
class TClipboardGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TClipboardGameActionHandler(std::shared_ptr<marok::shared::TMarokClipboardHelper> pClipboardHelper,
                                std::shared_ptr<marok::config::TClientOptions> pOptions,
                                std::shared_ptr<marok::shared::TMarokUrlTools> pUrlTools, QObject* pParent = nullptr);
    ~TClipboardGameActionHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::shared::TMarokClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<marok::config::TClientOptions> m_pOptions;
    std::shared_ptr<marok::shared::TMarokUrlTools> m_pUrlTools;
};

}  // namespace marok::input
