#include "gamewindow/blessings/blessingsdialogcontroller.h"

#include "game/blessingsprotocolmessagehandler.h"
#include "game/igamesession.h"
#include "game/qmlblessingdialogdata.h"
#include "shared/player/premiumstatusprovider.h"

namespace marok::gamewindow {

TBlessingsDialogController::TBlessingsDialogController(
    std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumStatusProvider, QObject* pParent)
    : QObject(pParent)
    , m_pPremiumStatusProvider(std::move(pPremiumStatusProvider))
{
}

TBlessingsDialogController::~TBlessingsDialogController() = default;

void TBlessingsDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_sessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getBlessingsProtocolMessageHandler())
        m_sessionConnections.addConnection(connect(pHandler.get(),
                                                   &game::TBlessingsProtocolMessageHandler::requestBlessingsDialog,
                                                   this, &TBlessingsDialogController::showDialog));
}

void TBlessingsDialogController::showDialog(const marok::game::TBlessingDialogData& BlessingDialogData)
{
    const bool isPremium = m_pPremiumStatusProvider && m_pPremiumStatusProvider->isPremium();
    m_pBlessingDialogData = std::make_unique<game::TQmlBlessingDialogData>(BlessingDialogData, isPremium);
}

void TBlessingsDialogController::requestBlessingsDialog()
{
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getBlessingsProtocolMessageHandler())
        pHandler->sendBlessingsDialogRequest();
}

}  // namespace marok::gamewindow
