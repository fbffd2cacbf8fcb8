#pragma once

#include "qmlcomponents/scenegraph/drawcommandnodes.h"
#include "qmlcomponents/scenegraph/highlightshader.h"
#include "renderer/spritetexture.h"
#include "sprites/spriteidentifierhash.h"

#include <QColor>
#include <QRect>
#include <QSGGeometryNode>
#include <QSGSimpleTextureNode>
#include <QSGTextureMaterial>

#include <cstdint>
#include <memory>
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

// Whether a texture remembered with the identifier it was made for still serves `identifier`. A
// texture the cache dropped is temporary now and must be asked for again.
inline bool rememberedTextureServes(const std::shared_ptr<renderer::TSpriteTexture>& pTexture,
                                    const std::unique_ptr<sprites::ISpriteIdentifier>& pMadeFor,
                                    const sprites::ISpriteIdentifier& identifier)
{
    return pTexture && !pTexture->isDoNotCache() && pMadeFor && sprites::isSameSpriteIdentifier(*pMadeFor, identifier);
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
    std::unique_ptr<sprites::ISpriteIdentifier> m_pIdentifier;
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
        bool atlas = false;
        quintptr value = 0;
        bool operator==(const TTextureKey& other) const { return atlas == other.atlas && value == other.value; }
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
    // Whether the next place showed `identifier` in the last pass with a texture still good to show.
    bool nextShows(const sprites::ISpriteIdentifier& identifier) const
    {
        if (std::size_t(m_count) >= m_sprites.size())
            return false;
        const TBatchedSprite& sprite = m_sprites[std::size_t(m_count)];
        return rememberedTextureServes(sprite.pTexture, sprite.pIdentifier, identifier);
    }
    const std::shared_ptr<renderer::TSpriteTexture>& nextTexture() const { return m_sprites[m_count].pTexture; }
    TTextureKey nextTextureKey() const { return m_sprites[m_count].key; }
    // Whether a texture of that key may join the run.
    bool fits(const TTextureKey& key) const { return !m_hasKey || key == m_key; }
    // Lays the next place again with the texture it showed (nextShows() was true), at
    // `targetRect`: the path of nearly every sprite of a frame.
    void layNextAsShown(const QRect& targetRect)
    {
        TBatchedSprite& sprite = m_sprites[std::size_t(m_count)];
        if (!m_hasKey) {
            m_key = sprite.key;
            m_hasKey = true;
        }
        if (sprite.targetRect != targetRect || m_count >= m_laidCount) {
            sprite.targetRect = targetRect;
            writeVertices(m_count);
            m_geometryChanged = true;
        }
        ++m_count;
    }
    // Lays the next sprite; an empty texture lays an empty place. `pTexture` may be nextTexture().
    void layNext(const sprites::ISpriteIdentifier& identifier, const QRect& targetRect,
                 const std::shared_ptr<renderer::TSpriteTexture>& pTexture, bool lookedUp);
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
        std::unique_ptr<sprites::ISpriteIdentifier> pIdentifier;
        std::shared_ptr<renderer::TSpriteTexture> pTexture;
        TTextureKey key;
        QRect targetRect;
        // The texture's scene rectangle and its part of its atlas (normalised), read once per
        // texture: laying the vertices then touches nothing but this list.
        QRect contentRect;
        float sourceLeft = 0;
        float sourceTop = 0;
        float sourceRight = 0;
        float sourceBottom = 0;
    };

    void bindMaterialTexture(const std::shared_ptr<renderer::TSpriteTexture>& pTexture);
    void reserveGeometry(int sprites);
    void writeVertices(int place)
    {
        QSGGeometry::TexturedPoint2D* pVertices = m_geometry.vertexDataAsTexturedPoint2D() + 4 * place;
        const TBatchedSprite& sprite = m_sprites[std::size_t(place)];
        if (!sprite.pTexture) {
            for (int vertex = 0; vertex < 4; ++vertex)
                pVertices[vertex].set(0, 0, 0, 0);
            return;
        }
        const auto left = float(sprite.targetRect.left() + sprite.contentRect.left());
        const auto top = float(sprite.targetRect.top() + sprite.contentRect.top());
        const float right = left + float(sprite.contentRect.width());
        const float bottom = top + float(sprite.contentRect.height());
        pVertices[0].set(left, top, sprite.sourceLeft, sprite.sourceTop);
        pVertices[1].set(left, bottom, sprite.sourceLeft, sprite.sourceBottom);
        pVertices[2].set(right, top, sprite.sourceRight, sprite.sourceTop);
        pVertices[3].set(right, bottom, sprite.sourceRight, sprite.sourceBottom);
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
