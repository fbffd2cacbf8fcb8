#pragma once

#include "qmlcomponents/scenegraph/drawcommandnodes.h"
#include "qmlcomponents/scenegraph/highlightshader.h"

#include <QColor>
#include <QRect>
#include <QSGSimpleTextureNode>

#include <memory>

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

}  // namespace marok::qmlcomponents
