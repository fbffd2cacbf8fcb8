#pragma once

#include "qmlcomponents/scenegraph/drawcommandnodes.h"
#include "qmlcomponents/scenegraph/highlightshader.h"
#include "renderer/spritetexture.h"
#include "sprites/spriteidentifier.h"

#include <QColor>
#include <QRect>
#include <QSGGeometryNode>
#include <QSGSimpleTextureNode>
#include <QSGTextureMaterial>

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

namespace marok::renderer {
class TSpriteScenegraphDrawCommand;
class TSpriteTexture;
}  // namespace marok::renderer
namespace marok::sprites {
class ISpriteIdentifier;
}

namespace marok::qmlcomponents {

// The opaque colour of a highlight mode (1 yellow, 2 red, 3 green); invalid for any other mode.
QColor highlightColourOfMode(int highlightMode);

// The identifier a texture was looked up for, with its class and type read once: the check of
// every later pass compares as sprites::isSameSpriteIdentifier does. Identifiers are immutable
// values, so one that is shared is kept itself rather than copied; the same object again (the
// frame's records keep their sprite infos from frame to frame) then matches without a call.
class TRememberedSpriteIdentifier
{
public:
    using TSharedIdentifier = std::shared_ptr<const sprites::ISpriteIdentifier>;

    bool matches(const sprites::ISpriteIdentifier& identifier) const
    {
        // Held here, the object cannot have been freed and another made at its address.
        if (&identifier == m_pIdentifier)
            return true;
        if (m_pIdentifier == nullptr)
            return false;
        const std::type_info& identifierClass = typeid(identifier);
        return (&identifierClass == m_pClass || identifierClass == *m_pClass) && identifier.getType() == m_type
            && m_pIdentifier->equals(identifier);
    }
    // Copies `identifier` unless it matches already.
    void remember(const sprites::ISpriteIdentifier& identifier)
    {
        if (matches(identifier))
            return;
        m_pShared.reset();
        m_pCopy = identifier.clone();
        keep(*m_pCopy);
    }
    // Keeps `pIdentifier` itself, also where an equal one was remembered: the next pass then
    // finds the very object.
    void remember(const TSharedIdentifier& pIdentifier)
    {
        if (!pIdentifier || pIdentifier.get() == m_pIdentifier)
            return;
        if (m_pIdentifier == nullptr || !matches(*pIdentifier)) {
            keep(*pIdentifier);
        } else {
            m_pIdentifier = pIdentifier.get();
        }
        m_pShared = pIdentifier;
        m_pCopy.reset();
    }
    void reset()
    {
        m_pShared.reset();
        m_pCopy.reset();
        m_pIdentifier = nullptr;
    }

private:
    void keep(const sprites::ISpriteIdentifier& identifier)
    {
        m_pIdentifier = &identifier;
        m_pClass = &typeid(identifier);
        m_type = identifier.getType();
    }

    // One of the two holds what m_pIdentifier points to.
    TSharedIdentifier m_pShared;
    std::unique_ptr<sprites::ISpriteIdentifier> m_pCopy;
    const sprites::ISpriteIdentifier* m_pIdentifier = nullptr;
    const std::type_info* m_pClass = nullptr;
    int m_type = 0;
};

// Whether a texture remembered with the identifier it was made for still serves `identifier`. A
// texture the cache dropped is temporary now and must be asked for again.
inline bool rememberedTextureServes(const std::shared_ptr<renderer::TSpriteTexture>& pTexture,
                                    const TRememberedSpriteIdentifier& madeFor,
                                    const sprites::ISpriteIdentifier& identifier)
{
    return pTexture && !pTexture->isDoNotCache() && madeFor.matches(identifier);
}

// A sprite: its texture at the command's target position, in the texture's own scene size.
class TQSGSpriteNode
    : public QSGSimpleTextureNode
    , public IQSGScenegraphDrawCommandNode
{
public:
    TQSGSpriteNode();
    ~TQSGSpriteNode() override;

    int getNodeType() const override { return NODE_KIND_SPRITE; }
    void resetForReuse() override;
    // Calls a Qt setter only for what changed; `pTexture` must not be empty.
    virtual void updateFromCommand(const renderer::TSpriteScenegraphDrawCommand& command,
                                   const std::shared_ptr<renderer::TSpriteTexture>& pTexture);

    const std::shared_ptr<renderer::TSpriteTexture>& getSpriteTexture() const { return m_pTexture; }
    // Where the node draws, in whole pixels. Hides Qt's rect(), which follows only while the node
    // keeps it (below).
    QRectF rect() const { return QRectF(m_drawnRect); }

    // Qt's software renderer draws a simple texture node from its rect(), which must then follow
    // every move (the default); an OpenGL renderer reads only the geometry, which the node can
    // move by itself at a fraction of the cost of Qt's setRect.
    void setKeepsQtRect(bool keepsQtRect);

    // Whether the node's texture was made for `identifier` and is still good to show; else the
    // texture must be looked up. Most sprites of a frame are those of the frame before at the same
    // place, and this comparison is cheaper than the cache's lookup.
    bool showsTextureFor(const sprites::ISpriteIdentifier& identifier) const;
    // Notes the identifier the node's texture was looked up for; copies it only when it differs
    // from the one noted before.
    void rememberIdentifier(const sprites::ISpriteIdentifier& identifier);

private:
    QRect m_targetRect{0, 0, 0, 0};
    // What rect() holds, in whole pixels; it outlives a reuse as rect() does.
    QRect m_drawnRect;
    std::shared_ptr<renderer::TSpriteTexture> m_pTexture;
    TRememberedSpriteIdentifier m_identifier;
    // The texture's part of its atlas, in normalised coordinates.
    QRectF m_normalizedSourceRect;
    // What filtering() holds, read without a call into Qt.
    bool m_smoothFiltering = false;
    bool m_keepsQtRect = true;
};

// A sprite with a pulsing highlight colour, drawn by the highlight shader at any inherited
// opacity.
class TQSGHighlightedSpriteNode final : public TQSGSpriteNode
{
public:
    TQSGHighlightedSpriteNode();
    ~TQSGHighlightedSpriteNode() override;

    int getNodeType() const override { return NODE_KIND_HIGHLIGHTED_SPRITE; }
    void resetForReuse() override;
    void updateFromCommand(const renderer::TSpriteScenegraphDrawCommand& command,
                           const std::shared_ptr<renderer::TSpriteTexture>& pTexture) override;

    const TSpriteDrawCommandHighlightShaderState& getHighlightState() const;

private:
    std::unique_ptr<THighlightMaterial> m_pHighlightMaterial;
    // The texture node's own material, given back before the node goes.
    QSGMaterial* m_pPlainMaterial;
};

// Consecutive plain sprites whose textures share one Qt texture (the pieces of one atlas do) in
// one geometry of four vertices per sprite, in the order of their commands: a frame of thousands
// of sprites updates one vertex list instead of thousands of nodes. Only for renderers that draw
// from the geometry alone. The sprite at each place of the run remembers what it showed, so that
// the next pass finds its texture without the cache.
class TQSGSpriteBatchNode final
    : public QSGGeometryNode
    , public IQSGScenegraphDrawCommandNode
{
public:
    // Vertices are numbered with 16 bits.
    static constexpr int MAXIMUM_SPRITES = 16384;

    // Textures of one key may share a batch.
    struct TTextureKey
    {
        // An atlas's texture id shifted left with the lowest bit set, or the address of a texture
        // of its own (whose lowest bit is clear): one comparison per sprite.
        quintptr value = 0;
        bool operator==(const TTextureKey& other) const { return value == other.value; }
    };
    static TTextureKey textureKeyOf(const renderer::TSpriteTexture& texture);

    TQSGSpriteBatchNode();
    ~TQSGSpriteBatchNode() override;

    int getNodeType() const override { return NODE_KIND_SPRITE_BATCH; }
    void resetForReuse() override;
    // Until a sprite gave it a texture the batch draws nothing: a material without a texture
    // must not reach the renderer.
    bool isSubtreeBlocked() const override { return !m_pMaterialTexture; }

    // Starts laying the run anew from its first place.
    void beginRun(bool smoothFiltering);
    bool hasRoom() const { return m_count < MAXIMUM_SPRITES; }
    // What layNextIfShown did.
    enum class ELaidAsShown { Laid, OtherTexture, NotShown };
    // Lays the next place again with the texture it showed, at `targetRect`, when it showed
    // `identifier` in the last pass with a texture still good to show that may join the run: the
    // path of nearly every sprite of a frame. Laid: lastLaidTexture() is that texture. OtherTexture:
    // the run ends before this sprite. NotShown: the sprite's texture must be looked up.
    ELaidAsShown layNextIfShown(const TRememberedSpriteIdentifier::TSharedIdentifier& pIdentifier,
                                const QRect& targetRect)
    {
        // Places beyond those of the last pass hold no texture.
        if (m_count >= m_laidCount)
            return ELaidAsShown::NotShown;
        TBatchedSprite& sprite = m_sprites[std::size_t(m_count)];
        if (!rememberedTextureServes(sprite.pTexture, sprite.identifier, *pIdentifier))
            return ELaidAsShown::NotShown;
        // An equal sprite info made anew is kept in place of the one remembered.
        sprite.identifier.remember(pIdentifier);
        if (!m_hasKey) {
            m_key = sprite.key;
            m_hasKey = true;
        } else if (!(sprite.key == m_key)) {
            return ELaidAsShown::OtherTexture;
        }
        // The texture is the place's own still, and so are the texture coordinates.
        if (sprite.targetTopLeft != targetRect.topLeft()) {
            sprite.targetTopLeft = targetRect.topLeft();
            writePositions(pVerticesOf(m_count), sprite);
            m_geometryChanged = true;
        }
        ++m_count;
        return ELaidAsShown::Laid;
    }
    const std::shared_ptr<renderer::TSpriteTexture>& lastLaidTexture() const
    {
        return m_sprites[std::size_t(m_count - 1)].pTexture;
    }
    // Whether a texture of that key may join the run.
    bool fits(const TTextureKey& key) const { return !m_hasKey || key == m_key; }
    // Lays the next sprite after its texture was looked up; an empty texture lays an empty place.
    void layNext(const TRememberedSpriteIdentifier::TSharedIdentifier& pIdentifier, const QRect& targetRect,
                 const std::shared_ptr<renderer::TSpriteTexture>& pTexture);
    // Empties the places the run no longer reaches and tells the renderer what changed.
    void endRun();

    int spriteCount() const { return m_count; }
    // The Qt texture the batch draws with, null before its first texture.
    QSGTexture* boundTexture() const { return m_material.texture(); }
    // Where the sprite at `place` draws, in whole pixels; empty for an empty place.
    QRect drawnRect(int place) const;

private:
    struct TBatchedSprite
    {
        TRememberedSpriteIdentifier identifier;
        std::shared_ptr<renderer::TSpriteTexture> pTexture;
        TTextureKey key;
        // Where the command's target rectangle starts; its size plays no part in the drawing.
        QPoint targetTopLeft;
        // The texture's scene rectangle from the target's top-left and its part of its atlas
        // (normalised), read once per texture: laying the vertices then touches nothing but this
        // list.
        float contentLeft = 0;
        float contentTop = 0;
        float contentRight = 0;
        float contentBottom = 0;
        float sourceLeft = 0;
        float sourceTop = 0;
        float sourceRight = 0;
        float sourceBottom = 0;
    };

    void bindMaterialTexture(const std::shared_ptr<renderer::TSpriteTexture>& pTexture);
    void reserveGeometry(int sprites);
    QSGGeometry::TexturedPoint2D* pVerticesOf(int place)
    {
        return m_geometry.vertexDataAsTexturedPoint2D() + 4 * place;
    }
    // The positions of the place's four vertices; whole pixels, exact in floats.
    static void writePositions(QSGGeometry::TexturedPoint2D* pVertices, const TBatchedSprite& sprite)
    {
        const auto x = float(sprite.targetTopLeft.x());
        const auto y = float(sprite.targetTopLeft.y());
        pVertices[0].x = pVertices[1].x = x + sprite.contentLeft;
        pVertices[2].x = pVertices[3].x = x + sprite.contentRight;
        pVertices[0].y = pVertices[2].y = y + sprite.contentTop;
        pVertices[1].y = pVertices[3].y = y + sprite.contentBottom;
    }
    void writeVertices(int place)
    {
        QSGGeometry::TexturedPoint2D* pVertices = pVerticesOf(place);
        const TBatchedSprite& sprite = m_sprites[std::size_t(place)];
        if (!sprite.pTexture) {
            for (int vertex = 0; vertex < 4; ++vertex)
                pVertices[vertex].set(0, 0, 0, 0);
            return;
        }
        pVertices[0].tx = pVertices[1].tx = sprite.sourceLeft;
        pVertices[2].tx = pVertices[3].tx = sprite.sourceRight;
        pVertices[0].ty = pVertices[2].ty = sprite.sourceTop;
        pVertices[1].ty = pVertices[3].ty = sprite.sourceBottom;
        writePositions(pVertices, sprite);
    }

    QSGGeometry m_geometry;
    QSGOpaqueTextureMaterial m_opaqueMaterial;
    QSGTextureMaterial m_material;
    std::vector<TBatchedSprite> m_sprites;
    // What the materials bind, alive as long as they do, also after its sprites left the run.
    std::shared_ptr<renderer::TSpriteTexture> m_pMaterialTexture;
    int m_count = 0;
    // Places laid in the last pass: those beyond this pass's count are emptied.
    int m_laidCount = 0;
    // Sprites the geometry has room for; its vertices beyond the laid ones are all zero.
    int m_capacity = 0;
    TTextureKey m_key;
    bool m_hasKey = false;
    bool m_smoothFiltering = false;
    bool m_geometryChanged = false;
};

}  // namespace marok::qmlcomponents
