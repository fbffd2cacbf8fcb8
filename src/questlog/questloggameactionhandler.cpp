#include "questlog/questloggameactionhandler.h"

namespace marok::questlog {

TQuestLogGameActionHandler::TQuestLogGameActionHandler(
    std::shared_ptr<marok::questlog::TQuestLogStorage> pQuestLogStorage, QObject* pParent)
    : QObject(pParent)
    , m_pQuestLogStorage(std::move(pQuestLogStorage))
{
}

TQuestLogGameActionHandler::~TQuestLogGameActionHandler() = default;

void TQuestLogGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::questlog
