#include "container/containergameactionhandler.h"

namespace marok::container {

TContainerGameActionHandler::TContainerGameActionHandler(
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper,
    std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager, QObject* pParent)
    : QObject(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pContainerStorage(std::move(pContainerStorage))
    , m_pObjectAppearanceInstanceInfoStorage(std::move(pObjectAppearanceInstanceInfoStorage))
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TContainerGameActionHandler::~TContainerGameActionHandler() = default;

void TContainerGameActionHandler::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::container
