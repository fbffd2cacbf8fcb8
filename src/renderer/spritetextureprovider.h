#pragma once

#include "gameactions/gameaction.h"

#include <QObject>
#include <QRect>

#include <memory>

class QImage;
class QQuickWindow;

namespace marok::sprites {
class ISpriteIdentifier;
class TQtTextureAtlasTextureCreator;
class TSprite;
class TSpriteResolver;
}  // namespace marok::sprites

namespace marok::renderer {

class TSpriteTexture;
class TSpriteTextureCache;

// Turns resolved sprites into textures of the main window's scene graph and keeps them in its
// cache (root-context property "SpriteTextureProvider"). Textures go into Qt's atlas where they
// may; the cache learns its budget from the atlas. GUI thread, or the render thread while the GUI
// thread waits for it.
class TSpriteTextureProvider : public QObject
{
    Q_OBJECT

public:
    // The software budget: under the software renderer every texture counts against it.
    static constexpr quint64 SOFTWARE_RENDERER_BUDGET = 0x1000000;

    // Textures of the window; the renderer is the process's active one, read once per process.
    TSpriteTextureProvider(QQuickWindow* pMainWindow, std::shared_ptr<sprites::TSpriteResolver> pSpriteResolver,
                           QObject* pParent = nullptr);
    // With its own texture creator and renderer kind (benchmarks, tests).
    TSpriteTextureProvider(std::shared_ptr<sprites::TQtTextureAtlasTextureCreator> pTextureCreator,
                           std::shared_ptr<sprites::TSpriteResolver> pSpriteResolver, bool softwareRenderer,
                           QObject* pParent = nullptr);
    ~TSpriteTextureProvider() override;

    QQuickWindow* getMainWindow() const { return m_pMainWindow; }
    std::shared_ptr<sprites::TSpriteResolver> getSpriteResolver() const { return m_pSpriteResolver; }
    TSpriteTextureCache& getCache() const { return *m_pCache; }
    bool isSoftwareRenderer() const { return m_softwareRenderer; }

    // The texture of the sprite, from the cache or made now; empty while the sprite is not
    // available or Qt makes no texture. A placeholder sprite's texture is temporary: used for
    // this frame and not kept.
    std::shared_ptr<TSpriteTexture> getOrCreateTexture(const sprites::ISpriteIdentifier& identifier);

    // The part of `rect` that holds visible pixels: transparent rows above and below and
    // transparent columns on the left are cut, the right edge stays. A rectangle without any
    // visible pixel becomes its top-left pixel, so that the sprite still gets a texture once.
    static QRect cutToVisiblePart(const QImage& image, const QRect& rect);

public Q_SLOTS:
    // Drops a sprite's texture when its picture changed (type 276); ignores other actions.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void onBeforeRenderNewFrame();

Q_SIGNALS:
    void gameActionHandled(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<TSpriteTexture> createTexture(const sprites::ISpriteIdentifier& identifier,
                                                  const sprites::TSprite& sprite);
    void applyBudget(const TSpriteTexture& texture, bool atlasTexture);

    std::shared_ptr<sprites::TQtTextureAtlasTextureCreator> m_pTextureCreator;
    std::shared_ptr<TSpriteTextureCache> m_pCache;
    QQuickWindow* const m_pMainWindow;
    std::shared_ptr<sprites::TSpriteResolver> m_pSpriteResolver;
    const bool m_softwareRenderer;
};

}  // namespace marok::renderer
