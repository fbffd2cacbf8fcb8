/*
 * Hands out the texture of a sprite, from the cache when it has one, else by resolving the sprite,
 * cutting its image and making a texture of that part. The budget is adjusted before a new texture
 * enters the cache, strongly for atlas textures and under the software renderer, weakly otherwise.
 * The window's beforeRendering signal advances the cache's frame, which allows one trim per frame;
 * game actions can drop single sprites.
 */
#include "renderer/spritetextureprovider.h"

#include "config/qtrenderer.h"
#include "config/rendererchoice.h"
#include "renderer/spritetexture.h"
#include "renderer/spritetexturecache.h"
#include "sprites/appearanceinstancespriteinfo.h"
#include "sprites/qttextureatlastexturecreator.h"
#include "sprites/sprite.h"
#include "sprites/spritegameactions.h"
#include "sprites/spriteresolver.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>

#include <algorithm>

namespace marok::renderer {

namespace {

bool processUsesSoftwareRenderer()
{
    // The static is set on the first call, so a later change of the active renderer is not seen
    // here.
    static const bool software = config::activeRenderer() == config::EQtRenderer::Software;
    return software;
}

// Where in the sprite's image the texture comes from: the sprite info's own rectangle for an
// appearance-instance sprite, else the whole image; always within the image.
QRect sourceRectangle(const sprites::ISpriteIdentifier& identifier, const QImage& image)
{
    QRect rect = image.rect();
    if (identifier.getType() == appearances::IAppearanceInstanceSpriteInfo::SPRITE_IDENTIFIER_TYPE) {
        const QRect own = static_cast<const appearances::IAppearanceInstanceSpriteInfo&>(identifier).getBoundingRect();
        // A rectangle wholly outside the image gives an empty result, for which createTexture
        // makes no texture.
        if (own.isValid())
            rect = own.intersected(image.rect());
    }
    return rect;
}

bool rowHasVisiblePixel(const QRgb* pRow, int left, int right, int* pFirstVisible)
{
    for (int x = left; x <= right; ++x) {
        if (qAlpha(pRow[x]) != 0) {
            *pFirstVisible = x;
            return true;
        }
    }
    return false;
}

}  // namespace

TSpriteTextureProvider::TSpriteTextureProvider(QQuickWindow* pMainWindow,
                                               std::shared_ptr<sprites::TSpriteResolver> pSpriteResolver,
                                               QObject* pParent)
    : QObject(pParent)
    , m_pTextureCreator(std::make_shared<sprites::TQtTextureAtlasTextureCreator>(pMainWindow))
    , m_pCache(std::make_shared<TSpriteTextureCache>())
    , m_pMainWindow(pMainWindow)
    , m_pSpriteResolver(std::move(pSpriteResolver))
    , m_softwareRenderer(processUsesSoftwareRenderer())
{
    if (m_pMainWindow != nullptr)
        connect(m_pMainWindow, &QQuickWindow::beforeRendering, this, &TSpriteTextureProvider::onBeforeRenderNewFrame);
}

// Without a window no signal is connected, so the cache's frame advances only when
// onBeforeRenderNewFrame is called directly.
TSpriteTextureProvider::TSpriteTextureProvider(std::shared_ptr<sprites::TQtTextureAtlasTextureCreator> pTextureCreator,
                                               std::shared_ptr<sprites::TSpriteResolver> pSpriteResolver,
                                               bool softwareRenderer, QObject* pParent)
    : QObject(pParent)
    , m_pTextureCreator(std::move(pTextureCreator))
    , m_pCache(std::make_shared<TSpriteTextureCache>())
    , m_pMainWindow(nullptr)
    , m_pSpriteResolver(std::move(pSpriteResolver))
    , m_softwareRenderer(softwareRenderer)
{
}

TSpriteTextureProvider::~TSpriteTextureProvider() = default;

void TSpriteTextureProvider::onBeforeRenderNewFrame()
{
    m_pCache->startFrame();
}

std::shared_ptr<TSpriteTexture> TSpriteTextureProvider::getOrCreateTexture(const sprites::ISpriteIdentifier& identifier)
{
    if (std::shared_ptr<TSpriteTexture> pCached = m_pCache->find(identifier))
        return pCached;
    if (!m_pSpriteResolver || !m_pTextureCreator)
        return nullptr;
    // A failure is not remembered: a sprite that cannot be resolved is tried again at each call.
    const std::shared_ptr<sprites::TSprite> pSprite = m_pSpriteResolver->resolve(identifier);
    if (!pSprite)
        return nullptr;
    return createTexture(identifier, *pSprite);
}

std::shared_ptr<TSpriteTexture> TSpriteTextureProvider::createTexture(const sprites::ISpriteIdentifier& identifier,
                                                                      const sprites::TSprite& sprite)
{
    const QImage image = sprite.toImage();
    if (image.isNull())
        return nullptr;
    QRect rect = sourceRectangle(identifier, image);
    if (sprite.isTrimToContent())
        rect = cutToVisiblePart(image, rect);
    if (rect.isEmpty())
        return nullptr;
    const QImage part = image.copy(rect);
    const std::shared_ptr<QSGTexture> pQtTexture = sprite.isAtlasAllowed()
        ? m_pTextureCreator->createTextureFromImage(part)
        : m_pTextureCreator->createNonAtlasTextureFromImage(part);
    if (!pQtTexture)
        return nullptr;
    // An atlas request can still yield a standalone texture, so the result is asked and not the
    // sprite.
    const bool atlasTexture = pQtTexture->isAtlasTexture();
    // The offset is the cut's position in the full image, so a trimmed texture keeps its place
    // within the sprite.
    auto pTexture = std::make_shared<TSpriteTexture>(pQtTexture, rect.topLeft(), sprite.scale());
    // A temporary texture leaves before the budget step: it neither changes the budget nor starts
    // a trim.
    if (sprite.isDoNotCache()) {
        pTexture->setDoNotCache(true);
        return pTexture;
    }
    // Must precede the insertion: the atlas case adds the new texture's pixels to the used ones,
    // which would otherwise contain them already.
    applyBudget(*pTexture, atlasTexture);
    if (atlasTexture || m_softwareRenderer)
        m_pCache->insertStrong(identifier, pTexture);
    else
        m_pCache->insertWeak(identifier, pTexture);
    return pTexture;
}

void TSpriteTextureProvider::applyBudget(const TSpriteTexture& texture, bool atlasTexture)
{
    TSpriteTextureCache& cache = *m_pCache;
    // With 1000 pixels used, a refused image sets the budget to 1000 and the trim frees more than
    // 200 if enough can go. Without this return, a second refusal in the frame would lower the
    // budget to what is left.
    if (cache.hasEvictedThisFrame())
        return;
    if (m_softwareRenderer) {
        cache.setBudget(SOFTWARE_RENDERER_BUDGET);
        if (cache.getUsedPixels() >= cache.getBudget())
            cache.trim(TSpriteTextureCache::EVICTION_FRACTION);
    } else if (!atlasTexture) {
        // Qt's atlas was full or refused the image: what is used now is what fits.
        cache.setBudget(cache.getUsedPixels());
        cache.trim(TSpriteTextureCache::EVICTION_FRACTION);
    } else {
        // The budget never shrinks here: at 1000 with 900 used, a texture of 200 raises it to
        // 1100, one of 50 leaves it.
        cache.setBudget(std::max(cache.getBudget(), cache.getUsedPixels() + TSpriteTextureCache::pixelCount(texture)));
    }
}

QRect TSpriteTextureProvider::cutToVisiblePart(const QImage& image, const QRect& rect)
{
    const QRect within = rect.intersected(image.rect());
    if (within.isEmpty())
        return within;
    const QImage argb = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied
            || image.format() == QImage::Format_RGB32
        ? image
        : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int left = within.right() + 1;
    int top = -1;
    int bottom = -1;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto* pRow = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        int firstVisible = 0;
        if (!rowHasVisiblePixel(pRow, within.left(), within.right(), &firstVisible))
            continue;
        left = std::min(left, firstVisible);
        if (top < 0)
            top = y;
        bottom = y;
    }
    // A wholly transparent sprite gets one pixel, since an empty rectangle would make
    // createTexture give up and leave nothing to cache.
    if (top < 0)
        return QRect(within.topLeft(), QSize(1, 1));
    // Only left, top and bottom move in; the right edge stays. In a 10 by 10 image with visible
    // pixels at (3,2) and (5,7), the result starts at (3,2) and is 7 wide and 6 high.
    return QRect(QPoint(left, top), QPoint(within.right(), bottom));
}

void TSpriteTextureProvider::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // The type number alone does not make the class: another action may carry the same number.
    using TRemoval = gameactions::TGameActionRemoveSpriteIdentifierFromCache;
    const auto* pRemove = pGameAction && pGameAction->getType() == TRemoval::TYPE_ID
        ? dynamic_cast<const TRemoval*>(pGameAction.get())
        : nullptr;
    if (pRemove != nullptr && pRemove->getSpriteIdentifier() != nullptr)
        m_pCache->remove(*pRemove->getSpriteIdentifier());
    // Sent for every action, null and unrelated ones included, and only after the removal is done.
    Q_EMIT gameActionHandled(pGameAction);
}

}  // namespace marok::renderer
