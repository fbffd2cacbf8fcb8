#include "gamewindow/store/storebuttoncontroller.h"

#include "game/igamesession.h"
#include "store/storegameactions.h"
#include "store/storeprotocolmessagehandler.h"

namespace marok::gamewindow {

TStoreButtonController::TStoreButtonController() = default;

TStoreButtonController::~TStoreButtonController() = default;

void TStoreButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    TSidebarButtonController::connectToGameSession(std::move(pGameSession));
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getStoreProtocolMessageHandler())
        m_sessionConnections.addConnection(connect(pHandler.get(),
                                                   &store::TStoreProtocolMessageHandler::storeButtonDeeplinkChanged,
                                                   this, &TStoreButtonController::onStoreDeeplinkChanged));
}

void TStoreButtonController::onOpenStoreButtonClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(m_storeDeeplink));
}

void TStoreButtonController::onStoreDeeplinkChanged(const store::TStoreOpenParameters& StoreDeeplink)
{
    m_storeDeeplink = StoreDeeplink;
}

}  // namespace marok::gamewindow
