#include "sprites/spriteresolver.h"

#include "sprites/spritesheetmanager.h"

namespace marok::sprites {

TSpriteResolver::TSpriteResolver(std::shared_ptr<TSpritesheetManager> pSpritesheetManager,
                                 std::shared_ptr<minimap::TMinimapTileManager> pMinimapTileManager, QObject* pParent)
    : QObject(pParent)
    , m_pSpritesheetManager(std::move(pSpritesheetManager))
    , m_pMinimapTileManager(std::move(pMinimapTileManager))
{
}

TSpriteResolver::~TSpriteResolver() = default;

void TSpriteResolver::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_EMIT gameActionHandled(pGameAction);
}

}  // namespace marok::sprites
