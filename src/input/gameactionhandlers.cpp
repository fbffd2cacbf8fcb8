/*
 * Sets up two action handlers that share ownership of the services passed to them, so those
 * services live at least as long as the handler. Forward declarations of the service types suffice
 * here, because a shared_ptr receives its deleter when it is first created.
 */
#include "input/gameactionhandlers.h"

namespace marok::input {

// A parent, if given, deletes the handler together with itself; with a null parent the lifetime is
// up to the creator.
TOpenWebsiteGameActionHandler::TOpenWebsiteGameActionHandler(
    std::shared_ptr<marok::config::TMarokConfig> pConfiguration, QObject* pParent)
    : QObject(pParent)
    , m_pConfiguration(std::move(pConfiguration))
{
}

TOpenWebsiteGameActionHandler::~TOpenWebsiteGameActionHandler() = default;

void TOpenWebsiteGameActionHandler::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
}

TClipboardGameActionHandler::TClipboardGameActionHandler(
    std::shared_ptr<marok::shared::TMarokClipboardHelper> pClipboardHelper,
    std::shared_ptr<marok::config::TClientOptions> pOptions, std::shared_ptr<marok::shared::TMarokUrlTools> pUrlTools,
    QObject* pParent)
    : QObject(pParent)
    , m_pClipboardHelper(std::move(pClipboardHelper))
    , m_pOptions(std::move(pOptions))
    , m_pUrlTools(std::move(pUrlTools))
{
}

TClipboardGameActionHandler::~TClipboardGameActionHandler() = default;

void TClipboardGameActionHandler::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
}

}  // namespace marok::input
