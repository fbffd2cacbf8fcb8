#pragma once

#include "qmlcomponents/scenegraph/drawcommandnodes.h"
#include "qmlcomponents/scenegraph/qsgnodepool.h"
#include "qmlcomponents/scenegraph/spritenodes.h"
#include "renderer/scenegraphdrawcommand.h"

#include <QSGTransformNode>

#include <memory>
#include <vector>

namespace marok::renderer {
class TSpriteScenegraphDrawCommand;
class TSpriteTexture;
class TSpriteTextureProvider;
}  // namespace marok::renderer
namespace marok::sprites {
class ISpriteIdentifier;
}

namespace marok::qmlcomponents {

// The root of an item's scene-graph subtree, kept in step with the item's draw-command tree from
// paint to paint: nodes are matched to commands by position and kind, updated in place when they
// fit (a Qt setter runs only for a changed value) and recycled through one pool per kind when
// they don't. It keeps the textures of the last pass alive until the next pass ends.
class TQSGScenegraphDrawCommandsNode : public QSGTransformNode
{
public:
    explicit TQSGScenegraphDrawCommandsNode(renderer::TSpriteTextureProvider* pTextureProvider);
    ~TQSGScenegraphDrawCommandsNode() override;

    // One pass; true when the item must paint again on the next frame.
    bool updateFromDrawCommands(const std::unique_ptr<renderer::IScenegraphDrawCommand>& pTree);
    // The node that now stands where `pFound` stood (appended to `pParent` when there was none),
    // or null when the command makes none.
    QSGNode* convertDrawCommand(QSGNode* pParent, QSGNode* pFound, const renderer::IScenegraphDrawCommand& command);
    // Takes the node's children out and recycles them, then returns the node to its kind's pool;
    // a node of no kind is deleted. The node must have no parent.
    void recycleNode(QSGNode* pNode);
    void recycleChildren(QSGNode* pNode);
    // Empty while the sprite is not available; kept for this pass unless it is temporary.
    std::shared_ptr<renderer::TSpriteTexture> lookupTexture(const sprites::ISpriteIdentifier& identifier);

    // Whether sprite nodes keep Qt's own rect() (see TQSGSpriteNode::setKeepsQtRect); they do
    // unless the renderer is known to read only their geometry.
    void setKeepsQtRect(bool keepsQtRect) { m_keepsQtRect = keepsQtRect; }

    // For tests and measurements: how many nodes wait in each pool, by kind.
    std::size_t pooledNodeCount(int nodeKind) const;
    std::size_t texturesOfLastPassCount() const { return m_texturesOfLastPass.size(); }

private:
    // Puts the node where `pFound` stood (which is recycled), or appends it when there was none.
    void putInPlace(QSGNode* pParent, QSGNode* pFound, QSGNode* pNode);
    QSGNode* convertSpriteCommand(QSGNode* pParent, QSGNode* pFound, int foundKind,
                                  const renderer::TSpriteScenegraphDrawCommand& command);
    void updateNodeFromCommand(QSGNode* pNode, const renderer::IScenegraphDrawCommand& command);
    void convertChildren(QSGNode* pNode, const renderer::IScenegraphDrawCommand& command);
    void recycleFollowing(QSGNode* pParent, QSGNode* pLastKept);
    // Lays the plain sprites from `first` on in one batch node, which stands where `pFound` stood;
    // returns how many commands it took (at least one).
    std::size_t convertSpriteRun(QSGNode* pParent, QSGNode* pFound,
                                 const renderer::TScenegraphDrawCommandWithChilds::TChildren& children,
                                 std::size_t first);
    // Lists the texture among those this pass keeps alive, once per pass: most textures show on
    // many sprites of a frame, and one reference per pass keeps them alive.
    void keepForThisPass(const std::shared_ptr<renderer::TSpriteTexture>& pTexture)
    {
        if (pTexture->getListedByPass() != m_pass)
            listForThisPass(pTexture);
    }
    void listForThisPass(const std::shared_ptr<renderer::TSpriteTexture>& pTexture);

    bool m_repaint = false;
    // The running pass's number, unique among all nodes of this class.
    quint64 m_pass = 0;
    bool m_keepsQtRect = true;
    renderer::TSpriteTextureProvider* m_pTextureProvider;
    TQSGNodePool<TQSGNodeWithChildren> m_groupNodes;
    TQSGNodePool<TQSGSpriteNode> m_spriteNodes;
    TQSGNodePool<TQSGHighlightedSpriteNode> m_highlightedSpriteNodes;
    TQSGNodePool<TQSGOpacityNode> m_opacityNodes;
    TQSGNodePool<TQSGTransformNode> m_transformNodes;
    TQSGNodePool<TQSGColoredRectangleNode> m_coloredRectangleNodes;
    TQSGNodePool<TQSGSpriteBatchNode> m_spriteBatchNodes;
    std::vector<std::shared_ptr<renderer::TSpriteTexture>> m_texturesOfThisPass;
    std::vector<std::shared_ptr<renderer::TSpriteTexture>> m_texturesOfLastPass;
};

}  // namespace marok::qmlcomponents
