#include "qmlcomponents/scenegraph/spritenodes.h"

#include "renderer/scenegraphdrawcommand.h"
#include "renderer/spritetexture.h"
#include "shared/highlightpulse.h"
#include "sprites/spriteidentifierhash.h"

#include <QSGTexture>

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
    default:
        return QColor();
    }
}

TQSGSpriteNode::TQSGSpriteNode() = default;

TQSGSpriteNode::~TQSGSpriteNode() = default;

void TQSGSpriteNode::resetForReuse()
{
    m_pTexture.reset();
    m_pIdentifier.reset();
    m_targetRect = QRect(0, 0, 0, 0);
}

bool TQSGSpriteNode::showsTextureFor(const sprites::ISpriteIdentifier& identifier) const
{
    // A texture the cache dropped is temporary now and must be asked for again.
    return m_pTexture && !m_pTexture->isDoNotCache() && m_pIdentifier
        && sprites::isSameSpriteIdentifier(*m_pIdentifier, identifier);
}

void TQSGSpriteNode::rememberIdentifier(const sprites::ISpriteIdentifier& identifier)
{
    if (!m_pIdentifier || !sprites::isSameSpriteIdentifier(*m_pIdentifier, identifier))
        m_pIdentifier = identifier.clone();
}

void TQSGSpriteNode::setKeepsQtRect(bool keepsQtRect)
{
    if (keepsQtRect == m_keepsQtRect)
        return;
    m_keepsQtRect = keepsQtRect;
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
    if (pTexture && pTexture != m_pTexture && pTexture->getTexture()) {
        m_pTexture = pTexture;
        QSGTexture* pQtTexture = m_pTexture->getTexture().get();
        setTexture(pQtTexture);
        // As Qt's setRect maps the whole texture.
        m_normalizedSourceRect =
            pQtTexture->convertToNormalizedSourceRect(QRectF(QPointF(0, 0), QSizeF(pQtTexture->textureSize())));
        geometryChanged = true;
        textureChanged = true;
    }
    const bool smoothFiltering = command.getSmoothFiltering() != 0;
    if (smoothFiltering != m_smoothFiltering) {
        m_smoothFiltering = smoothFiltering;
        setFiltering(smoothFiltering ? QSGTexture::Linear : QSGTexture::Nearest);
    }
    if (!geometryChanged || !m_pTexture)
        return;
    const QRect& content = m_pTexture->getSceneRect();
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
    setOpaqueMaterial(nullptr);
    setMaterial(m_pPlainMaterial);
}

void TQSGHighlightedSpriteNode::resetForReuse()
{
    // A pooled node must not keep its texture alive: the cache could never evict it.
    TQSGSpriteNode::resetForReuse();
    m_pHighlightMaterial->state()->pTexture = nullptr;
}

const TSpriteDrawCommandHighlightShaderState& TQSGHighlightedSpriteNode::getHighlightState() const
{
    return *m_pHighlightMaterial->state();
}

void TQSGHighlightedSpriteNode::updateFromCommand(const renderer::TSpriteScenegraphDrawCommand& command,
                                                  const std::shared_ptr<renderer::TSpriteTexture>& pTexture)
{
    TQSGSpriteNode::updateFromCommand(command, pTexture);
    TSpriteDrawCommandHighlightShaderState& state = *m_pHighlightMaterial->state();
    state.pTexture = getSpriteTexture() ? getSpriteTexture()->getTexture().get() : nullptr;
    state.rectangle = rect();
    state.colour = highlightColourOfMode(command.getHighlightMode());
    state.colour.setAlphaF(double(marok::shared::highlightPulseOpacity.load(std::memory_order_relaxed)));
    markDirty(QSGNode::DirtyMaterial);
}

}  // namespace marok::qmlcomponents
