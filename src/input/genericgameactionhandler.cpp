/*
 * Wires the handler to its shared services at construction and receives actions through a slot
 * that neither reads those services nor emits a signal.
 */
#include "input/genericgameactionhandler.h"

namespace marok::input {

// Handles come by value and are moved into the members, so a caller that moves its own in causes
// no reference count traffic.
TGenericGameActionHandler::TGenericGameActionHandler(
    std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<marok::config::TCharacterConfigurationManager> pCharacterConfigurationManager,
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pMarokFileSystemHelper, QObject* pParent)
    : QObject(pParent)
    , m_pContainerStorage(std::move(pContainerStorage))
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pCharacterConfigurationManager(std::move(pCharacterConfigurationManager))
    , m_pMarokFileSystemHelper(std::move(pMarokFileSystemHelper))
{
}

TGenericGameActionHandler::~TGenericGameActionHandler() = default;

void TGenericGameActionHandler::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    // The parameter is this call's own share in the action, released on return.
    Q_UNUSED(pGameAction);
}

}  // namespace marok::input
