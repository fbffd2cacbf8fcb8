/*
 * Sorts the published game actions by their type number and turns those of the forge into calls on
 * the protocol handler or the storage. Fusions and transfers pass their values straight through.
 * Paging through the history reads the current page and the page count from the storage, so it
 * depends on the last history that the protocol handler stored there.
 */
#include "exaltation/exaltationgameactionhandler.h"

#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationstorage.h"
#include "gameactions/dialogactions.h"

namespace marok::exaltation {

namespace {

// These kinds are recognised by number alone. They share a switch with the TYPE_ID values of the
// fusion and transfer actions, so no two of them may be equal.
constexpr int EXALTATION_FORGE_DIALOG_CLOSED_ACTION = 292;
constexpr int EXALTATION_FORGE_OPEN_HISTORY_ACTION = 295;
constexpr int EXALTATION_FORGE_NEXT_HISTORY_PAGE_ACTION = 296;
constexpr int EXALTATION_FORGE_PREVIOUS_HISTORY_PAGE_ACTION = 297;

}  // namespace

TExaltationGameActionHandler::TExaltationGameActionHandler(
    std::shared_ptr<marok::exaltation::TExaltationProtocolMessageHandler> pExaltationProtocolMessageHandler,
    std::shared_ptr<marok::exaltation::TExaltationStorage> pExaltationStorage, QObject* pParent)
    : QObject(pParent)
    , m_pExaltationProtocolMessageHandler(std::move(pExaltationProtocolMessageHandler))
    , m_pExaltationStorage(std::move(pExaltationStorage))
{
}

TExaltationGameActionHandler::~TExaltationGameActionHandler() = default;

void TExaltationGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    using namespace marok::gameactions;
    switch (pGameAction->getType()) {
    case EXALTATION_FORGE_DIALOG_CLOSED_ACTION:
        handleExaltationForgeDialogClosedGameAction();
        break;
    case TGameActionExaltationForgeFusion::TYPE_ID:
        // The number alone does not prove the class. An action that carries this type but is no
        // fusion object fails the cast and is ignored.
        if (const auto* pFusion = dynamic_cast<const TGameActionExaltationForgeFusion*>(pGameAction.get()))
            handleExaltationForgeFusionGameAction(*pFusion);
        break;
    case TGameActionExaltationForgeTransfer::TYPE_ID:
        if (const auto* pTransfer = dynamic_cast<const TGameActionExaltationForgeTransfer*>(pGameAction.get()))
            handleExaltationForgeTransferGameAction(*pTransfer);
        break;
    case EXALTATION_FORGE_OPEN_HISTORY_ACTION:
        // Pages count from 0, so opening the history starts at its first page, whatever page was
        // shown before.
        m_pExaltationProtocolMessageHandler->openHistory(0);
        break;
    case EXALTATION_FORGE_NEXT_HISTORY_PAGE_ACTION:
        handleExaltationForgeHistoryNextPageGameAction();
        break;
    case EXALTATION_FORGE_PREVIOUS_HISTORY_PAGE_ACTION:
        handleExaltationForgeHistoryPreviousPageGameAction();
        break;
    default:
        break;
    }
}

void TExaltationGameActionHandler::handleExaltationForgeDialogClosedGameAction()
{
    // Works on the storage alone; no message goes to the server from here.
    m_pExaltationStorage->reset();
}

void TExaltationGameActionHandler::handleExaltationForgeTransferGameAction(
    const marok::gameactions::TGameActionExaltationForgeTransfer& action)
{
    // Only the source's tier is passed on, since the transfer message has a single tier field and
    // it belongs to the source.
    m_pExaltationProtocolMessageHandler->transfer(action.getSourceObjectTypeId(), action.getSourceTier(),
                                                  action.getTargetObjectTypeId());
}

void TExaltationGameActionHandler::handleExaltationForgeFusionGameAction(
    const marok::gameactions::TGameActionExaltationForgeFusion& action)
{
    m_pExaltationProtocolMessageHandler->fuse(action.getObjectTypeId(), action.getTier(),
                                              action.getResourceObjectTypeId(), action.getIncreaseSuccessChance(),
                                              action.getImproveTierLoss());
}

void TExaltationGameActionHandler::handleExaltationForgeHistoryNextPageGameAction()
{
    // Calculated in int, where 65535 plus 1 gives 65536 instead of wrapping to page 0. With 3
    // pages, page 1 leads to page 2, and page 2 is the last, so nothing is asked for. A page count
    // of 0 asks for nothing either.
    const int nextPage = int(m_pExaltationStorage->getHistoryCurrentPage()) + 1;
    if (nextPage < int(m_pExaltationStorage->getHistoryPageCount()))
        m_pExaltationProtocolMessageHandler->openHistory(static_cast<quint16>(nextPage));
}

void TExaltationGameActionHandler::handleExaltationForgeHistoryPreviousPageGameAction()
{
    const quint16 currentPage = m_pExaltationStorage->getHistoryCurrentPage();
    // Page 0 has to be caught before the subtraction, because -1 cast to quint16 would ask for
    // page 65535.
    if (currentPage > 0)
        m_pExaltationProtocolMessageHandler->openHistory(static_cast<quint16>(currentPage - 1));
}

}  // namespace marok::exaltation
