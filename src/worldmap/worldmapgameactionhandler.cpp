#include "worldmap/worldmapgameactionhandler.h"

namespace marok::worldmap {

TWorldMapGameActionHandler::TWorldMapGameActionHandler(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapGameActionHandler::~TWorldMapGameActionHandler() = default;

void TWorldMapGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::worldmap
