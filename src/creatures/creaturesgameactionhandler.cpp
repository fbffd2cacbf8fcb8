#include "creatures/creaturesgameactionhandler.h"

namespace marok::creatures {

TCreaturesGameActionHandler::TCreaturesGameActionHandler(
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::shared::TMarokClipboardHelper> pMarokClipboardHelper,
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> pWorldMapRenderProvider,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, QObject* pParent)
    : QObject(pParent)
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pMarokClipboardHelper(std::move(pMarokClipboardHelper))
    , m_pWorldMapRenderProvider(std::move(pWorldMapRenderProvider))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TCreaturesGameActionHandler::~TCreaturesGameActionHandler() = default;

void TCreaturesGameActionHandler::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::creatures
