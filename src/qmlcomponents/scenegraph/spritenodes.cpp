/*
 * Draws sprite commands as textured geometry in three forms: one sprite per node, the same with a
 * highlight material, and a run of sprites sharing one geometry. The plain and the batch form
 * remember what they last laid out and touch geometry only on a difference, while the highlighted
 * one refreshes its material at every update. A batch run is beginRun, layNext for each sprite in
 * drawing order, then endRun, which clears what a longer earlier run left and binds the texture.
 * Nodes hold shared references to their textures, and resetForReuse drops them.
 */
#include "qmlcomponents/scenegraph/spritenodes.h"

#include "renderer/scenegraphdrawcommand.h"
#include "renderer/spritetexture.h"
#include "shared/highlightpulse.h"
#include "sprites/spriteidentifierhash.h"

#include <QSGTexture>

#include <algorithm>
#include <cstring>

namespace marok::qmlcomponents {

QColor highlightColourOfMode(int highlightMode)
{
    switch (highlightMode) {
    case 1:
        return QColor(255, 225, 55);
    case 2:
        return QColor(255, 0, 0);
    case 3:
        return QColor(0, 255, 0);
    // Other modes give an invalid colour.
    default:
        return QColor();
    }
}

TQSGSpriteNode::TQSGSpriteNode() = default;

TQSGSpriteNode::~TQSGSpriteNode() = default;

void TQSGSpriteNode::resetForReuse()
{
    // m_drawnRect stays, since the geometry still lies there; with the texture gone, the next one
    // given counts as new and the place is worked out again.
    m_pTexture.reset();
    m_identifier.reset();
    m_targetRect = QRect(0, 0, 0, 0);
}

bool TQSGSpriteNode::showsTextureFor(const sprites::ISpriteIdentifier& identifier) const
{
    return rememberedTextureServes(m_pTexture, m_identifier, identifier);
}

void TQSGSpriteNode::rememberIdentifier(const sprites::ISpriteIdentifier& identifier)
{
    m_identifier.remember(identifier);
}

void TQSGSpriteNode::setKeepsQtRect(bool keepsQtRect)
{
    if (keepsQtRect == m_keepsQtRect)
        return;
    m_keepsQtRect = keepsQtRect;
    // While the setting was off, only the geometry followed the sprite, so Qt's rect has to catch
    // up. Switching it off needs no such step.
    if (m_keepsQtRect && m_pTexture)
        setRect(QRectF(m_drawnRect));
}

void TQSGSpriteNode::updateFromCommand(const renderer::TSpriteScenegraphDrawCommand& command,
                                       const std::shared_ptr<renderer::TSpriteTexture>& pTexture)
{
    bool geometryChanged = false;
    bool textureChanged = false;
    if (command.getTargetRect() != m_targetRect) {
        m_targetRect = command.getTargetRect();
        geometryChanged = true;
    }
    // A null texture, or one without a Qt texture, leaves the former picture standing; a changed
    // target still moves it.
    if (pTexture && pTexture != m_pTexture && pTexture->getTexture()) {
        m_pTexture = pTexture;
        QSGTexture* pQtTexture = m_pTexture->getTexture().get();
        setTexture(pQtTexture);
        // As Qt's setRect maps the whole texture.
        m_normalizedSourceRect = pQtTexture->convertToNormalizedSourceRect(
            QRectF(QPointF(0, 0), QSizeF(pQtTexture->textureSize())));
        // Textures differ in their scene rect, so a new one can shift the drawn place even at the
        // same target.
        geometryChanged = true;
        textureChanged = true;
    }
    const bool smoothFiltering = command.getSmoothFiltering() != 0;
    if (smoothFiltering != m_smoothFiltering) {
        m_smoothFiltering = smoothFiltering;
        setFiltering(smoothFiltering ? QSGTexture::Linear : QSGTexture::Nearest);
    }
    // A move made while there is no texture is not lost: m_targetRect has it already, and the
    // first texture to arrive sets geometryChanged itself.
    if (!geometryChanged || !m_pTexture)
        return;
    const QRect& content = m_pTexture->getSceneRect();
    // Only the target's top left counts, not its size. QRect corners are inclusive: a target at
    // (100, 50) with content from (3, 4) to (12, 23) is drawn from (103, 54) to (112, 73), still
    // 10 by 20 pixels.
    const QRect drawn(QPoint(m_targetRect.left() + content.left(), m_targetRect.top() + content.top()),
                      QPoint(m_targetRect.left() + content.right(), m_targetRect.top() + content.bottom()));
    if (m_keepsQtRect) {
        // Whole pixels: comparing them exactly is the fuzzy comparison of their doubles, and cheaper.
        if (drawn != m_drawnRect) {
            m_drawnRect = drawn;
            setRect(QRectF(drawn));
        }
        return;
    }
    // Qt's setTexture laid the geometry out at Qt's own rect, which this node does not keep.
    if (drawn != m_drawnRect || textureChanged) {
        m_drawnRect = drawn;
        QSGGeometry::updateTexturedRectGeometry(geometry(), QRectF(drawn), m_normalizedSourceRect);
        // The vertices were written past Qt's setters, so Qt has to be told here.
        markDirty(QSGNode::DirtyGeometry);
    }
}

TQSGHighlightedSpriteNode::TQSGHighlightedSpriteNode()
    : m_pHighlightMaterial(TSpriteDrawCommandHighlightShader::createMaterial())
    , m_pPlainMaterial(material())
{
    // Qt takes the opaque material only at an inherited opacity of 1 and the other one below it;
    // a highlight must not vanish while its sprite fades, and the shader applies the opacity.
    setMaterial(m_pHighlightMaterial.get());
    setOpaqueMaterial(m_pHighlightMaterial.get());
}

TQSGHighlightedSpriteNode::~TQSGHighlightedSpriteNode()
{
    // Members are destroyed before the base class part, which must not be left pointing at the
    // highlight material.
    setOpaqueMaterial(nullptr);
    setMaterial(m_pPlainMaterial);
}

void TQSGHighlightedSpriteNode::resetForReuse()
{
    // A pooled node must not keep its texture alive: the cache could never evict it.
    TQSGSpriteNode::resetForReuse();
    // The state holds a bare pointer, which must not outlast the reference the base class has just
    // dropped.
    m_pHighlightMaterial->state()->pTexture = nullptr;
}

const TSpriteDrawCommandHighlightShaderState& TQSGHighlightedSpriteNode::getHighlightState() const
{
    return *m_pHighlightMaterial->state();
}

void TQSGHighlightedSpriteNode::updateFromCommand(const renderer::TSpriteScenegraphDrawCommand& command,
                                                  const std::shared_ptr<renderer::TSpriteTexture>& pTexture)
{
    // Goes first, because the texture and rectangle below are read back from what it settled on.
    TQSGSpriteNode::updateFromCommand(command, pTexture);
    TSpriteDrawCommandHighlightShaderState& state = *m_pHighlightMaterial->state();
    // Asks the node and not pTexture, since the base may have kept its former texture.
    state.pTexture = getSpriteTexture() ? getSpriteTexture()->getTexture().get() : nullptr;
    // This is Qt's own rect, which follows the drawn place only while setKeepsQtRect is on.
    state.rectangle = rect();
    state.colour = highlightColourOfMode(command.getHighlightMode());
    state.colour.setAlphaF(double(marok::shared::highlightPulseOpacity.load(std::memory_order_relaxed)));
    // Marked without a comparison: the pulse's opacity can change while the command stays the
    // same.
    markDirty(QSGNode::DirtyMaterial);
}

TQSGSpriteBatchNode::TTextureKey TQSGSpriteBatchNode::textureKeyOf(const renderer::TSpriteTexture& texture)
{
    QSGTexture* pQtTexture = texture.getTexture().get();
    if (pQtTexture == nullptr)
        return TTextureKey{};
    // The pieces of one atlas bind the atlas's texture, as Qt's own renderer compares them.
    if (pQtTexture->isAtlasTexture())
        return TTextureKey{(quintptr(pQtTexture->textureId()) << 1) | 1u};
    // An object's address is even through its alignment, so it cannot equal an atlas key, whose
    // lowest bit is set: texture id 5 gives 11.
    return TTextureKey{quintptr(pQtTexture)};
}

TQSGSpriteBatchNode::TQSGSpriteBatchNode()
    : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0, QSGGeometry::UnsignedShortType)
{
    // Separate triangles let sprites that do not touch share one draw. The 16-bit indices reach
    // 65536 vertices, so at most 16384 sprites of four vertices each.
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&m_geometry);
    setMaterial(&m_material);
    setOpaqueMaterial(&m_opaqueMaterial);
    m_material.setFiltering(QSGTexture::Nearest);
    m_opaqueMaterial.setFiltering(QSGTexture::Nearest);
}

TQSGSpriteBatchNode::~TQSGSpriteBatchNode() = default;

void TQSGSpriteBatchNode::resetForReuse()
{
    // A pooled node must not keep its textures alive: the cache could never evict them.
    beginRun(m_smoothFiltering);
    // An empty run: endRun releases the texture of every laid place and blanks its vertices, while
    // the allocation stays for the next use.
    endRun();
    // Needed separately, because endRun leaves the material's texture bound when a run has none.
    bindMaterialTexture(nullptr);
}

void TQSGSpriteBatchNode::bindMaterialTexture(const std::shared_ptr<renderer::TSpriteTexture>& pTexture)
{
    // Read before the member changes, for the comparison at the end; Qt has to be told when the
    // answer differs.
    const bool wasBlocked = isSubtreeBlocked();
    m_pMaterialTexture = pTexture;
    QSGTexture* pQtTexture = pTexture ? pTexture->getTexture().get() : nullptr;
    if (m_material.texture() != pQtTexture) {
        // Qt's setTexture derives the Blending flag from the texture's alpha channel, so the flags
        // below must be set after it, at each change.
        m_material.setTexture(pQtTexture);
        m_opaqueMaterial.setTexture(pQtTexture);
        // Sprites of one batch overlap and must be drawn in their order: an opaque node would be
        // drawn against the depth buffer, where the first of two sprites at one depth wins.
        m_material.setFlag(QSGMaterial::Blending, true);
        m_opaqueMaterial.setFlag(QSGMaterial::Blending, true);
        markDirty(QSGNode::DirtyMaterial);
    }
    if (wasBlocked != isSubtreeBlocked())
        markDirty(QSGNode::DirtySubtreeBlocked);
}

void TQSGSpriteBatchNode::beginRun(bool smoothFiltering)
{
    // m_laidCount and the sprite records stay: layNext compares against them, and endRun needs to
    // know how far the last run reached.
    m_count = 0;
    m_hasKey = false;
    m_geometryChanged = false;
    if (smoothFiltering != m_smoothFiltering) {
        m_smoothFiltering = smoothFiltering;
        const QSGTexture::Filtering filtering = smoothFiltering ? QSGTexture::Linear : QSGTexture::Nearest;
        m_material.setFiltering(filtering);
        m_opaqueMaterial.setFiltering(filtering);
        markDirty(QSGNode::DirtyMaterial);
    }
}

// Lays one sprite at the next place, comparing it with what the same place held in the last run.
// The caller must stay within MAXIMUM_SPRITES, beyond which the geometry does not grow.
void TQSGSpriteBatchNode::layNext(const TRememberedSpriteIdentifier::TSharedIdentifier& pIdentifier,
                                  const QRect& targetRect, const std::shared_ptr<renderer::TSpriteTexture>& pTexture)
{
    if (std::size_t(m_count) == m_sprites.size())
        m_sprites.emplace_back();
    if (m_count == m_capacity)
        reserveGeometry(m_count + 1);
    TBatchedSprite& sprite = m_sprites[m_count];
    bool changed = false;
    sprite.identifier.remember(pIdentifier);
    // Content edges, source edges and key are worked out only when the texture changes, so a
    // sprite that merely moves reuses them.
    if (sprite.pTexture != pTexture) {
        sprite.pTexture = pTexture;
        if (pTexture) {
            QSGTexture* pQtTexture = pTexture->getTexture().get();
            sprite.key = textureKeyOf(*pTexture);
            const QRect& content = pTexture->getSceneRect();
            sprite.contentLeft = float(content.left());
            sprite.contentTop = float(content.top());
            // Left plus width is the edge after the last pixel, as vertices need it: left 3 and
            // width 10 give 13, where QRect::right() would give 12.
            sprite.contentRight = float(content.left() + content.width());
            sprite.contentBottom = float(content.top() + content.height());
            const QRectF source = pQtTexture != nullptr ? pQtTexture->normalizedTextureSubRect() : QRectF();
            sprite.sourceLeft = float(source.left());
            sprite.sourceTop = float(source.top());
            sprite.sourceRight = float(source.right());
            sprite.sourceBottom = float(source.bottom());
        }
        changed = true;
    }
    if (sprite.targetTopLeft != targetRect.topLeft()) {
        sprite.targetTopLeft = targetRect.topLeft();
        changed = true;
    }
    // The first sprite with a texture decides the run's key; those without one before it do not.
    if (sprite.pTexture && !m_hasKey) {
        m_key = sprite.key;
        m_hasKey = true;
    }
    // Places from m_laidCount on were blanked or never written, so their vertices are needed even
    // if the record matches.
    if (changed || m_count >= m_laidCount) {
        writeVertices(m_count);
        m_geometryChanged = true;
    }
    ++m_count;
}

void TQSGSpriteBatchNode::endRun()
{
    if (m_laidCount > m_count) {
        // Places the run no longer reaches must not keep their textures alive.
        for (int place = m_count; place < m_laidCount; ++place)
            m_sprites[std::size_t(place)].pTexture.reset();
        QSGGeometry::TexturedPoint2D* pVertices = m_geometry.vertexDataAsTexturedPoint2D();
        // Zeroed quads collapse to a point and draw nothing, so the geometry need not shrink.
        // After 10 laid sprites a run of 7 blanks vertices 28 to 39.
        std::memset(static_cast<void*>(pVertices + 4 * m_count), 0,
                    sizeof(QSGGeometry::TexturedPoint2D) * 4 * std::size_t(m_laidCount - m_count));
        m_geometryChanged = true;
    }
    m_laidCount = m_count;
    // Any piece of the run binds the texture they share; a run without one keeps what it bound,
    // and draws nothing with it.
    for (int place = 0; place < m_count; ++place) {
        const auto& pTexture = m_sprites[std::size_t(place)].pTexture;
        if (pTexture && pTexture->getTexture()) {
            // Another piece of the same atlas is bound too, so the reference held belongs to a
            // sprite of this run.
            if (pTexture != m_pMaterialTexture)
                bindMaterialTexture(pTexture);
            break;
        }
    }
    if (m_geometryChanged)
        markDirty(QSGNode::DirtyGeometry);
}

QRect TQSGSpriteBatchNode::drawnRect(int place) const
{
    const TBatchedSprite& sprite = m_sprites[std::size_t(place)];
    // Without a texture the remembered content edges are stale, so the place counts as empty.
    if (!sprite.pTexture)
        return QRect();
    // Whole pixels, exact in floats.
    return QRect(sprite.targetTopLeft + QPoint(int(sprite.contentLeft), int(sprite.contentTop)),
                 QSize(int(sprite.contentRight - sprite.contentLeft), int(sprite.contentBottom - sprite.contentTop)));
}

void TQSGSpriteBatchNode::reserveGeometry(int sprites)
{
    // Doubling keeps reallocations rare: a 17th sprite raises 16 places to 32, with 128 vertices
    // and 192 indices.
    int capacity = std::max(m_capacity, 16);
    while (capacity < sprites)
        capacity *= 2;
    capacity = std::min(capacity, int(MAXIMUM_SPRITES));
    // A new allocation holds nothing: the indices and every place laid before are written again.
    m_geometry.allocate(4 * capacity, 6 * capacity);
    m_capacity = capacity;
    quint16* pIndices = m_geometry.indexDataAsUShort();
    for (int place = 0; place < capacity; ++place) {
        const auto first = quint16(4 * place);
        // Two triangles share the quad's middle vertices; place 2 gets 8, 9, 10 and 10, 9, 11. The
        // indices depend on the place alone, so they are written only here.
        const quint16 quad[6] = {
            first, quint16(first + 1), quint16(first + 2), quint16(first + 2), quint16(first + 1), quint16(first + 3)};
        std::copy(std::begin(quad), std::end(quad), pIndices + 6 * place);
    }
    // The indices cover the whole capacity, so places not yet laid must hold zeros to draw
    // nothing.
    std::memset(static_cast<void*>(m_geometry.vertexDataAsTexturedPoint2D()), 0,
                sizeof(QSGGeometry::TexturedPoint2D) * 4 * std::size_t(capacity));
    // Restores the sprites of the running run from their records. The one being laid is not among
    // them; layNext writes it afterwards.
    for (int place = 0; place < std::min(m_count, m_capacity); ++place)
        writeVertices(place);
    const int laidBefore = m_laidCount;
    for (int place = m_count; place < std::min(laidBefore, m_capacity); ++place)
        writeVertices(place);
    m_geometryChanged = true;
}

}  // namespace marok::qmlcomponents
