/*
 * Turns sprite identifiers into pictures and answers the game actions that ask for them. A request
 * is cloned into m_pendingIdentifiers, and a pass then tries to resolve each pending identifier:
 * resolve chooses a method by type, and that method takes pixels from spritesheets, resources,
 * minimap tiles or a painter. A null result means not possible now, so the identifier stays
 * pending until the next request or stored spritesheet starts another pass. A resolved one leaves
 * the set and is published with its sprite.
 */
#include "sprites/spriteresolver.h"

#include "sprites/appearanceinstancespriteinfos.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/compiledart.h"
#include "sprites/effectwrapperspritesheetidentifier.h"
#include "sprites/iminimaptileimages.h"
#include "sprites/minimaptilespritesheetidentifier.h"
#include "sprites/resourcespriteidentifier.h"
#include "sprites/sprite.h"
#include "sprites/spritegameactions.h"
#include "sprites/spritesheetmanager.h"

#include <QPainter>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <map>
#include <vector>

namespace marok::sprites {

const QString HIGHLIGHT_BASEPLATE_RESOURCE_PATH = QStringLiteral(":/cursors/highlight-baseplate.png");

namespace {

constexpr int EMPTY_TILE_SIDE = 256;
constexpr int BASEPLATE_TILE_SIDE = 32;
constexpr int CREATURE_MARK_SIDE = 32;

// Maps a mask pixel to the outfit part it marks: yellow is the head, red the torso, green the legs
// and blue the feet. The match is exact, alpha included, so 0xfffffe00 is no head pixel. Other
// values give white, which leaves the sprite's colour as it is when multiplied.
QColor outfitColourFor(QRgb maskPixel, const appearances::TOutfitColours& colours)
{
    switch (maskPixel) {
    case 0xffffff00:
        return colours.m_head;
    case 0xffff0000:
        return colours.m_torso;
    case 0xff00ff00:
        return colours.m_legs;
    case 0xff0000ff:
        return colours.m_feet;
    default:
        return QColor(Qt::white);
    }
}

// Keeps every pixel a valid premultiplied value: a colour channel never exceeds the alpha.
QImage tint(QImage image, const QColor& colour)
{
    // The loop below reads and writes each line as QRgb values, so the image needs a 32-bit format
    // first.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int colourRed = colour.red();
    const int colourGreen = colour.green();
    const int colourBlue = colour.blue();
    const double colourAlpha = colour.alphaF();
    for (int y = 0; y < image.height(); ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = pLine[x];
            const int alpha = static_cast<int>(colourAlpha * qAlpha(pixel));
            if (alpha <= 0) {
                // A premultiplied pixel without alpha must have zero in its colour channels too.
                pLine[x] = 0;
                continue;
            }
            // Roughly the mean of tint and pixel. Tint 255 and pixel 200 give 455 * 127 / 255 =
            // 226, and with an alpha of 180 the result is capped to 180. Even 255 with 255 yields
            // just 254, so the channel cannot overflow.
            const int red = std::min((colourRed + qRed(pixel)) * 127 / 255, alpha);
            const int green = std::min((colourGreen + qGreen(pixel)) * 127 / 255, alpha);
            const int blue = std::min((colourBlue + qBlue(pixel)) * 127 / 255, alpha);
            pLine[x] = qRgba(red, green, blue, alpha);
        }
    }
    return image;
}

// Replaces every pixel's colour by the given one and keeps just the shape, carried by the source's
// alpha scaled with the colour's alpha. An opaque red pixel under opaque blue becomes opaque blue,
// and a fully transparent one stays transparent.
QImage silhouette(const QImage& source, const QColor& colour)
{
    // Unlike tint, this works on plain ARGB, so the colour can be written unscaled; the conversion
    // at the end does the premultiplying.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const double colourAlpha = colour.alphaF();
    for (int y = 0; y < image.height(); ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = static_cast<int>(qAlpha(pLine[x]) / 255.0 * colourAlpha * 255.0);
            pLine[x] = QColor(colour.red(), colour.green(), colour.blue(), alpha).rgba();
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

TSpriteResolver::TSpriteResolver(std::shared_ptr<TSpritesheetManager> pSpritesheetManager,
                                 std::shared_ptr<IMinimapTileImages> pMinimapTileImages, QObject* pParent)
    : QObject(pParent)
    , m_pSpritesheetManager(std::move(pSpritesheetManager))
    , m_pMinimapTileImages(std::move(pMinimapTileImages))
    , m_emptyTileImage(EMPTY_TILE_SIDE, EMPTY_TILE_SIDE, QImage::Format_ARGB32_Premultiplied)
{
    // Must precede the first resolve, since the highlight baseplate is read from the compiled
    // resources.
    initCompiledArtResources();
    m_emptyTileImage.fill(Qt::black);
    // A newly stored sheet may complete requests that are still waiting, so it starts a pass.
    // Without a manager, sprites that need a sheet resolve to null.
    if (m_pSpritesheetManager)
        connect(m_pSpritesheetManager.get(), &TSpritesheetManager::spritesheetStored, this,
                &TSpriteResolver::runPendingPass);
}

TSpriteResolver::~TSpriteResolver() = default;

// Dispatches on getType and confirms the class with dynamic_cast, so an identifier of another
// class that reports a known type gives null. Resource and appearance sprites leave the switch by
// break and are marked for trimming at the end; the other kinds return directly and keep the flags
// set by their own method.
std::shared_ptr<TSprite> TSpriteResolver::resolve(const ISpriteIdentifier& identifier)
{
    std::shared_ptr<TSprite> pSprite;
    switch (identifier.getType()) {
    case SPRITE_IDENTIFIER_TYPE_RESOURCE: {
        const auto* pResource = dynamic_cast<const TImageResourceSpriteIdentifier*>(&identifier);
        if (pResource == nullptr || pResource->getResourceType() != RESOURCE_TYPE_IMAGE)
            return nullptr;
        pSprite = resolveImageResource(*pResource);
        break;
    }
    case SPRITE_IDENTIFIER_TYPE_APPEARANCE_INSTANCE_SPRITE_INFO: {
        const auto* pSpriteInfo = dynamic_cast<const appearances::IAppearanceInstanceSpriteInfo*>(&identifier);
        if (pSpriteInfo == nullptr)
            return nullptr;
        pSprite = resolveSpriteInfo(*pSpriteInfo);
        break;
    }
    case SPRITE_IDENTIFIER_TYPE_ASSET_SPRITESHEET: {
        const auto* pSheet = dynamic_cast<const TAssetSpritesheetIdentifier*>(&identifier);
        return pSheet ? resolveAssetSpritesheet(*pSheet) : nullptr;
    }
    case SPRITE_IDENTIFIER_TYPE_MINIMAP_TILE: {
        const auto* pTile = dynamic_cast<const TMinimapTileSpritesheetIdentifier*>(&identifier);
        return pTile ? resolveMinimapTile(*pTile) : nullptr;
    }
    case SPRITE_IDENTIFIER_TYPE_EFFECT_WRAPPER: {
        const auto* pWrapper = dynamic_cast<const TEffectWrapperSpritesheetIdentifier*>(&identifier);
        return pWrapper ? resolveEffectWrapper(*pWrapper) : nullptr;
    }
    default:
        return nullptr;
    }
    if (pSprite)
        pSprite->setTrimToContent(true);
    return pSprite;
}

// Second level of the dispatch, by kind of appearance info. resolveLayeredSpriteInfo calls back
// into it for each layer, so layers may be of any kind handled here, layered ones included.
std::shared_ptr<TSprite> TSpriteResolver::resolveSpriteInfo(
    const appearances::IAppearanceInstanceSpriteInfo& spriteInfo)
{
    using namespace appearances;
    switch (spriteInfo.getKind()) {
    case APPEARANCE_INSTANCE_SPRITE_INFO_KIND_SPRITESHEET:
        if (const auto* pInfo = dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo*>(&spriteInfo))
            return resolveSpritesheetSpriteInfo(*pInfo);
        return nullptr;
    case APPEARANCE_INSTANCE_SPRITE_INFO_KIND_MASKED:
        if (const auto* pInfo = dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo*>(&spriteInfo))
            return resolveMaskedSpriteInfo(*pInfo);
        return nullptr;
    case APPEARANCE_INSTANCE_SPRITE_INFO_KIND_LAYERED:
        if (const auto* pInfo = dynamic_cast<const TLayeredAppearanceInstanceSpriteInfo*>(&spriteInfo))
            return resolveLayeredSpriteInfo(*pInfo);
        return nullptr;
    case APPEARANCE_INSTANCE_SPRITE_INFO_KIND_CREATURE_MARK:
        if (const auto* pInfo = dynamic_cast<const TCreatureMarkAppearanceInstanceSpriteInfo*>(&spriteInfo))
            return resolveCreatureMarkSpriteInfo(*pInfo);
        return nullptr;
    case APPEARANCE_INSTANCE_SPRITE_INFO_KIND_HIGHLIGHT_BASEPLATE:
        if (const auto* pInfo = dynamic_cast<const TWorldmapHighlightBaseplateSpriteInfo*>(&spriteInfo))
            return resolveHighlightBaseplateSpriteInfo(*pInfo);
        return nullptr;
    default:
        return nullptr;
    }
}

std::shared_ptr<TSprite> TSpriteResolver::resolveSpritesheetSpriteInfo(
    const appearances::TSpritesheetAppearanceInstanceSpriteInfo& spriteInfo)
{
    const auto& pSprite = spriteInfo.getSprite();
    if (!pSprite || !m_pSpritesheetManager)
        return nullptr;
    TSpritesheetPointer pSheet = m_pSpritesheetManager->getSpritesheet(pSprite->m_spritesheetID);
    if (!pSheet)
        return nullptr;
    // The sprite shares ownership of the sheet, which keeps the pixels alive without copying them
    // here.
    return std::make_shared<TSpriteInSpritesheet>(std::move(pSheet), pSprite->m_rect, pSprite->m_opaque);
}

std::shared_ptr<TSprite> TSpriteResolver::resolveMaskedSpriteInfo(
    const appearances::TMaskedAppearanceInstanceSpriteInfo& spriteInfo)
{
    const auto& pSprite = spriteInfo.getSprite();
    const auto& pMask = spriteInfo.getMask();
    if (!pSprite || !pMask || !m_pSpritesheetManager)
        return nullptr;
    // Both sheets are requested before either is tested, so a missing sprite sheet does not hold
    // back the request for the mask sheet.
    TSpritesheetPointer pSpriteSheet = m_pSpritesheetManager->getSpritesheet(pSprite->m_spritesheetID);
    TSpritesheetPointer pMaskSheet = m_pSpritesheetManager->getSpritesheet(pMask->m_spritesheetID);
    if (!pSpriteSheet || !pMaskSheet)
        return nullptr;
    // `opaque` is false whatever the sprite info says, because the result takes its alpha from
    // this image.
    const QImage sprite = TSpriteInSpritesheet(std::move(pSpriteSheet), pSprite->m_rect, false).toImage();
    const QImage mask = TSpriteInSpritesheet(std::move(pMaskSheet), pMask->m_rect, false).toImage();

    QImage colourMap(mask.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            colourMap.setPixel(x, y, outfitColourFor(mask.pixel(x, y), spriteInfo.getColours()).rgb());

    QImage result(sprite.size(), QImage::Format_ARGB32_Premultiplied);
    const QRect colourMapArea = colourMap.rect();
    // The result has the sprite's size; parts of a larger mask beyond it are ignored.
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            const QRgb spritePixel = sprite.pixel(x, y);
            // A mask smaller than its sprite leaves the rest uncoloured, as white would.
            const QRgb colourPixel = colourMapArea.contains(x, y) ? colourMap.pixel(x, y) : 0xffffffffu;
            // Multiplies channel by channel: an outfit red of 128 on a sprite red of 200 gives
            // 25600 / 255 = 100. A white colour pixel returns the sprite's value unchanged.
            const QRgb coloured = qRgba(qRed(colourPixel) * qRed(spritePixel) / 255,
                                        qGreen(colourPixel) * qGreen(spritePixel) / 255,
                                        qBlue(colourPixel) * qBlue(spritePixel) / 255, qAlpha(spritePixel));
            // The image stores premultiplied values; unpremultiplied ones would glow at edges.
            result.setPixel(x, y, qPremultiply(coloured));
        }
    }
    return std::make_shared<TSingleSprite>(std::move(result));
}

std::shared_ptr<TSprite> TSpriteResolver::resolveLayeredSpriteInfo(
    const appearances::TLayeredAppearanceInstanceSpriteInfo& spriteInfo)
{
    const auto& layers = spriteInfo.getLayers();
    if (layers.empty())
        return nullptr;
    std::vector<std::shared_ptr<TSprite>> sprites;
    sprites.reserve(layers.size());
    for (const auto& pLayer : layers) {
        std::shared_ptr<TSprite> pSprite = pLayer ? resolveSpriteInfo(*pLayer) : nullptr;
        // All or nothing: one unresolved layer makes the whole picture null, so the request keeps
        // waiting instead of being answered with a partial image.
        if (!pSprite)
            return nullptr;
        sprites.push_back(std::move(pSprite));
    }
    // A single layer is returned as it is, without being copied into a new sprite.
    std::shared_ptr<TSprite> pResult = sprites.front();
    QImage accumulated = pResult->toImage();
    for (std::size_t index = 1; index < sprites.size(); ++index) {
        // The first layer may come in another format, such as the RGB32 of an opaque sprite, which
        // has no alpha to blend into.
        accumulated = accumulated.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage layer = sprites[index]->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&accumulated);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Later layers go on top of earlier ones. The target is the first layer's rectangle, so a
        // 64 × 64 layer over a 32 × 32 one is scaled down to 32 × 32.
        painter.drawImage(accumulated.rect(), layer);
        // Painting ends before the image is copied into a sprite, so no painter is active on it at
        // that point.
        painter.end();
        pResult = std::make_shared<TSingleSprite>(accumulated);
    }
    return pResult;
}

// Draws one square frame per colour, from the outside inwards. It needs no sheet and thus does not
// return null; without colours the picture is fully transparent.
std::shared_ptr<TSprite> TSpriteResolver::resolveCreatureMarkSpriteInfo(
    const appearances::TCreatureMarkAppearanceInstanceSpriteInfo& spriteInfo)
{
    QImage image(CREATURE_MARK_SIDE, CREATURE_MARK_SIDE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPen pen;
    pen.setWidth(2);
    // Mitred joins keep the corners of the frames square.
    pen.setJoinStyle(Qt::MiterJoin);
    // The transparent fill leaves the inside of each frame untouched.
    painter.setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
    int index = 0;
    for (const QColor& colour : spriteInfo.getColours()) {
        pen.setColor(colour);
        painter.setPen(pen);
        // The 2 pixel pen lies half on each side of the rectangle. Index 0 draws at 1 with side 30
        // and covers 0 to 32; index 1 draws at 3 with side 26 and covers 2 to 30, directly inside.
        // Index 7 is the last with a positive side, 30 - 28 = 2.
        painter.drawRect(1 + 2 * index, 1 + 2 * index, 30 - 4 * index, 30 - 4 * index);
        ++index;
    }
    painter.end();
    return std::make_shared<TSingleSprite>(std::move(image));
}

std::shared_ptr<TSprite> TSpriteResolver::resolveHighlightBaseplateSpriteInfo(
    const appearances::TWorldmapHighlightBaseplateSpriteInfo& spriteInfo)
{
    // One sprite per tile position, shared by every caller for the life of the process.
    static std::map<int, std::shared_ptr<TSprite>> s_tiles;
    // Decoded once; the strip is a resource of the program and cannot change while it runs.
    static const QImage strip(HIGHLIGHT_BASEPLATE_RESOURCE_PATH);
    // Also protects the remainder below from a division by zero when the image is null.
    if (strip.width() <= 0) {
        qWarning() << "The highlight baseplate" << HIGHLIGHT_BASEPLATE_RESOURCE_PATH << "could not be loaded";
        return nullptr;
    }
    // Tile indices wrap around the strip: if it is 128 wide, index 5 gives 160 % 128 = 32, the
    // same tile as index 1. The cache is keyed by this position, so both share one sprite, and a
    // flag set on it shows for every holder.
    const int x = (spriteInfo.getTileIndex() * BASEPLATE_TILE_SIDE) % strip.width();
    auto it = s_tiles.find(x);
    if (it == s_tiles.end()) {
        QImage tile = strip.copy(x, 0, BASEPLATE_TILE_SIDE, BASEPLATE_TILE_SIDE)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        it = s_tiles.emplace(x, std::make_shared<TSingleSprite>(std::move(tile))).first;
    }
    return it->second;
}

std::shared_ptr<TSprite> TSpriteResolver::resolveImageResource(const TImageResourceSpriteIdentifier& identifier)
{
    // An image that cannot be loaded still gives a sprite, with a null image in it, so the request
    // is answered and does not stay pending. A null source rectangle copies the whole image.
    const QImage image(identifier.getImagePath());
    return std::make_shared<TSingleSprite>(
        image.copy(identifier.getSourceRect()).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

std::shared_ptr<TSprite> TSpriteResolver::resolveAssetSpritesheet(const TAssetSpritesheetIdentifier& identifier)
{
    if (!m_pSpritesheetManager)
        return nullptr;
    const TSpritesheetPointer pSheet = m_pSpritesheetManager->getSpritesheet(identifier.getSpritesheetID());
    if (!pSheet)
        return nullptr;
    // The deep copy makes the sprite independent of the manager's shared sheet.
    auto pSprite = std::make_shared<TSingleSprite>(pSheet->copy(), identifier.getScale());
    pSprite->setAtlasAllowed(false);
    return pSprite;
}

// Does not return null, so a tile request is answered in the pass that handles it. Without a tile
// source or an available tile the answer is the black placeholder; a null image for an unknown
// layer is passed on as it is.
std::shared_ptr<TSprite> TSpriteResolver::resolveMinimapTile(const TMinimapTileSpritesheetIdentifier& identifier)
{
    std::optional<QImage> image = m_pMinimapTileImages
        ? m_pMinimapTileImages->getMinimapTileImage(identifier.getCoordinate(), identifier.getLayer())
        : std::nullopt;
    if (!image)
        return std::make_shared<TSingleSprite>(m_emptyTileImage, identifier.getScale());
    return std::make_shared<TSingleSprite>(std::move(*image), identifier.getScale());
}

// Resolves the wrapped identifier through resolve, which may come back here for nested wrappers;
// effects are then applied from the innermost outwards. If the wrapped picture is not available,
// neither is this one.
std::shared_ptr<TSprite> TSpriteResolver::resolveEffectWrapper(const TEffectWrapperSpritesheetIdentifier& identifier)
{
    const std::shared_ptr<TSprite> pWrapped = resolve(identifier.getWrapped());
    if (!pWrapped)
        return nullptr;
    QImage image = pWrapped->toImage();
    switch (identifier.getEffectMode()) {
    case TEffectWrapperSpritesheetIdentifier::EFFECT_MODE_TINT:
        image = tint(std::move(image), identifier.getColour());
        break;
    case TEffectWrapperSpritesheetIdentifier::EFFECT_MODE_SILHOUETTE:
        image = silhouette(image, identifier.getColour());
        break;
    // An unknown mode leaves the picture unchanged.
    default:
        break;
    }
    // A new TSingleSprite starts with default flags and scale 1, so the wrapped sprite's settings
    // are carried over one by one.
    auto pSprite = std::make_shared<TSingleSprite>(std::move(image), pWrapped->scale());
    pSprite->setAtlasAllowed(pWrapped->isAtlasAllowed());
    pSprite->setTrimToContent(pWrapped->isTrimToContent());
    pSprite->setDoNotCache(pWrapped->isDoNotCache());
    return pSprite;
}

void TSpriteResolver::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == gameactions::TGameActionResolveSprite::TYPE_ID) {
        const auto* pRequest = dynamic_cast<const gameactions::TGameActionResolveSprite*>(pGameAction.get());
        if (pRequest != nullptr && pRequest->getSpriteIdentifier() != nullptr) {
            // The action owns its identifier and may be gone before the sprite can be resolved,
            // hence the clone.
            m_pendingIdentifiers.insert(pRequest->getSpriteIdentifier()->clone());
            runPendingPass();
        }
    }
    // Emitted for null and unrelated actions too. For a request it follows the pass, so an
    // immediate answer is published before this signal.
    Q_EMIT gameActionHandled(pGameAction);
}

void TSpriteResolver::runPendingPass()
{
    // Resolving may decode a sheet in this thread, and a receiver of the answer may ask again:
    // both come back here, and only mark the pass for another round.
    if (m_passRunning) {
        // The running pass reads this flag at the end of its round, so work that arrives in
        // between is not lost.
        m_passRequested = true;
        return;
    }
    m_passRunning = true;
    do {
        // Cleared before the snapshot is taken, so a request arriving during the round sets it
        // again and causes another one.
        m_passRequested = false;
        // A snapshot of plain pointers, because receivers may add identifiers during the round,
        // which would disturb a direct walk over the container. The identifiers themselves stay
        // owned by m_pendingIdentifiers.
        std::vector<const ISpriteIdentifier*> order;
        order.reserve(m_pendingIdentifiers.size());
        for (const auto& pIdentifier : m_pendingIdentifiers)
            order.push_back(pIdentifier.get());
        for (const ISpriteIdentifier* pIdentifier : order) {
            const auto it = m_pendingIdentifiers.find(pIdentifier);
            if (it == m_pendingIdentifiers.end())
                continue;
            std::shared_ptr<TSprite> pSprite;
            try {
                pSprite = resolve(*pIdentifier);
            } catch (const std::exception& error) {
                // A failure is logged and treated like a missing picture: the identifier stays
                // pending, and the round goes on with the next one.
                qCritical() << "Resolving a sprite failed:" << error.what();
            }
            if (!pSprite)
                continue;
            // The entry leaves the set before the answer is published, so a receiver that asks for
            // the same picture again adds a new request. Its identifier then moves into the action
            // without another clone.
            auto node = m_pendingIdentifiers.extract(it);
            Q_EMIT publishGameAction(
                std::make_shared<gameactions::TGameActionSpriteResolved>(std::move(node.value()), std::move(pSprite)));
        }
    } while (m_passRequested);
    m_passRunning = false;
}

}  // namespace marok::sprites
