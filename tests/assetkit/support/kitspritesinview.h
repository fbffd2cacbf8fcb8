#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceGenericStoragesManager;
class TAppearancesManager;
}  // namespace marok::appearances
namespace marok::assets {
struct TAssetLoadingRoad;
}
namespace marok::renderer {
class TSpriteTextureProvider;
}

namespace marok::test::assetkit {

// The kit's appearances and sprite sheets behind a view test's engine, as the running client
// gives them to its views: the object and creature pictures of the views draw the kit's sprites.
// The engine's context names them for as long as this lives. The kit is read once per test
// program; the textures and instances are each view test's own.
class TKitSpritesInView
{
public:
    // Loads the kit (a failure fails the running test and leaves the views without sprites).
    TKitSpritesInView(QQmlEngine& engine, QQuickWindow& window);
    ~TKitSpritesInView();
    TKitSpritesInView(const TKitSpritesInView&) = delete;
    TKitSpritesInView& operator=(const TKitSpritesInView&) = delete;

    // The kit's appearances; null when the kit did not load.
    std::shared_ptr<marok::appearances::TAppearancesManager> appearances() const;

private:
    QQmlEngine* m_pEngine;
    // The program's one road, or null when it did not load.
    marok::assets::TAssetLoadingRoad* m_pRoad;
    std::unique_ptr<marok::renderer::TSpriteTextureProvider> m_pTextures;
    std::unique_ptr<marok::appearances::TAppearanceInstanceGenericStoragesManager> m_pStorages;
};

}  // namespace marok::test::assetkit
