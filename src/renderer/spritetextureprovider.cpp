#include "renderer/spritetextureprovider.h"

namespace marok::renderer {

TSpriteTextureProvider::TSpriteTextureProvider(QQuickWindow* pMainWindow,
                                               std::shared_ptr<sprites::TSpriteResolver> pSpriteResolver,
                                               QObject* pParent)
    : QObject(pParent)
    , m_pMainWindow(pMainWindow)
    , m_pSpriteResolver(std::move(pSpriteResolver))
{
}

TSpriteTextureProvider::~TSpriteTextureProvider() = default;

void TSpriteTextureProvider::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_EMIT gameActionHandled(pGameAction);
}

}  // namespace marok::renderer
