#include "quickloot/quicklootgameactionhandler.h"

namespace marok::quickloot {

TQuickLootGameActionHandler::TQuickLootGameActionHandler(
    std::shared_ptr<marok::quickloot::TQuickLootProtocolMessageHandler> pQuickLootProtocolMessageHandler,
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, QObject* pParent)
    : QObject(pParent)
    , m_pQuickLootProtocolMessageHandler(std::move(pQuickLootProtocolMessageHandler))
    , m_pQuickLootBlackWhitelistStorage(std::move(pQuickLootBlackWhitelistStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TQuickLootGameActionHandler::~TQuickLootGameActionHandler() = default;

void TQuickLootGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::quickloot
