#include "kitspritesinview.h"

#include "kitassetroad.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "assets/assetloadingroad.h"
#include "renderer/spritetextureprovider.h"
#include "sprites/spriteresolver.h"

#include <QQmlContext>

namespace marok::test::assetkit {

namespace {

// The names the views read, as the game client sets them.
const QString TEXTURE_PROVIDER_NAME = QStringLiteral("SpriteTextureProvider");
const QString STORAGES_NAME = QStringLiteral("AppearanceInstanceGenericStorageManager");

// Read once and kept to the program's end: the managers are only read, and their Qt objects must
// not outlive the application at the end of the static objects.
marok::assets::TAssetLoadingRoad* programKitRoad()
{
    static marok::assets::TAssetLoadingRoad* pRoad = loadKitAssetRoad().release();
    return pRoad;
}

}  // namespace

TKitSpritesInView::TKitSpritesInView(QQmlEngine& engine, QQuickWindow& window)
    : m_pEngine(&engine)
    , m_pRoad(programKitRoad())
{
    if (!m_pRoad)
        return;
    const auto pResolver = std::make_shared<marok::sprites::TSpriteResolver>(m_pRoad->m_pSpritesheetManager, nullptr);
    m_pTextures = std::make_unique<marok::renderer::TSpriteTextureProvider>(&window, pResolver);
    m_pStorages = std::make_unique<marok::appearances::TAppearanceInstanceGenericStoragesManager>(
        std::make_shared<marok::appearances::TAppearanceInstanceFactory>(m_pRoad->m_pAppearancesManager));
    engine.rootContext()->setContextProperty(TEXTURE_PROVIDER_NAME, m_pTextures.get());
    engine.rootContext()->setContextProperty(STORAGES_NAME, m_pStorages.get());
}

TKitSpritesInView::~TKitSpritesInView()
{
    if (!m_pRoad)
        return;
    m_pEngine->rootContext()->setContextProperty(STORAGES_NAME, nullptr);
    m_pEngine->rootContext()->setContextProperty(TEXTURE_PROVIDER_NAME, nullptr);
}

std::shared_ptr<marok::appearances::TAppearancesManager> TKitSpritesInView::appearances() const
{
    return m_pRoad ? m_pRoad->m_pAppearancesManager : nullptr;
}

}  // namespace marok::test::assetkit
