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

private:
    QRect m_targetRect{0, 0, 0, 0};
    // What rect() holds, in whole pixels; it outlives a reuse as rect() does.
    QRect m_drawnRect;
    std::shared_ptr<renderer::TSpriteTexture> m_pTexture;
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
