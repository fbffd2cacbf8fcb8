#include "quickloot/quicklootprotocolmessagehandler.h"

namespace marok::quickloot {

TQuickLootProtocolMessageHandler::TQuickLootProtocolMessageHandler(
    std::shared_ptr<TQuickLootStorage> pQuickLootStorage,
    std::shared_ptr<marok::config::TCharacterConfigurationManagerBase> pCharacterConfigurationManager,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper, QObject* pParent)
    : QObject(pParent)
    , m_pQuickLootStorage(std::move(pQuickLootStorage))
    , m_pCharacterConfigurationManager(std::move(pCharacterConfigurationManager))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
{
}

TQuickLootProtocolMessageHandler::~TQuickLootProtocolMessageHandler() = default;

void TQuickLootProtocolMessageHandler::handleUpdateLootContainersMessage(
    const marok::protobuf::protocol::GameserverMessageUpdateLootContainers&)
{
}

}  // namespace marok::quickloot
