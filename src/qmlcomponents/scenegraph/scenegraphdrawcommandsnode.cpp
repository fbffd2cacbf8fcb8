#include "qmlcomponents/scenegraph/scenegraphdrawcommandsnode.h"

#include "config/qtrenderer.h"
#include "config/rendererchoice.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/spritetexture.h"
#include "renderer/spritetextureprovider.h"
#include "sprites/effectwrapperspritesheetidentifier.h"

#include <atomic>
#include <optional>
#include <typeinfo>

namespace marok::qmlcomponents {

namespace {

using renderer::IScenegraphDrawCommand;

bool isContainerDrawCommand(int commandType)
{
    return commandType == renderer::DRAW_COMMAND_TYPE_WITH_CHILDS || commandType == renderer::DRAW_COMMAND_TYPE_CAMERA
        || commandType == renderer::DRAW_COMMAND_TYPE_OPACITY;
}

template <typename TNode>
void giveBackToPool(TQSGNodePool<TNode>& pool, TNode* pNode)
{
    pNode->resetForReuse();
    pool.give(pNode);
}

bool isSpriteHighlightMode(int highlightMode)
{
    return highlightMode >= 1 && highlightMode <= 3;
}

// The command as a sprite that a batch can draw (one with an identifier and no highlight of its
// own), or null.
const renderer::TSpriteScenegraphDrawCommand* asBatchableSpriteCommand(const IScenegraphDrawCommand& command)
{
    // The world map's sprites are all of one class, which spares them the call for the type.
    if (&typeid(command) != &typeid(renderer::TAppearanceInstanceSpriteScenegraphDrawCommand)
        && command.getType() != renderer::DRAW_COMMAND_TYPE_SPRITE)
        return nullptr;
    const auto* pSprite = static_cast<const renderer::TSpriteScenegraphDrawCommand*>(&command);
    return pSprite->getSpriteIdentifier() != nullptr && !isSpriteHighlightMode(pSprite->getHighlightMode()) ? pSprite
                                                                                                            : nullptr;
}

bool conversionUnderSoftwareRenderer()
{
    return config::activeRenderer() == config::EQtRenderer::Software;
}

}  // namespace

int nodeKindOf(QSGNode* pNode)
{
    if (pNode == nullptr)
        return NODE_KIND_NONE;
    // A cross-cast between libraries compares type names along the whole class tree, which was
    // the largest cost of a frame; the exact class by its type-info address costs a load, and
    // every node the conversion makes is of one of these classes.
    struct TKindOfClass
    {
        const std::type_info* pType;
        int kind;
    };
    static const TKindOfClass kinds[] = {
        {&typeid(TQSGSpriteNode), NODE_KIND_SPRITE},
        {&typeid(TQSGNodeWithChildren), NODE_KIND_GROUP},
        {&typeid(TQSGHighlightedSpriteNode), NODE_KIND_HIGHLIGHTED_SPRITE},
        {&typeid(TQSGOpacityNode), NODE_KIND_OPACITY},
        {&typeid(TQSGTransformNode), NODE_KIND_TRANSFORM},
        {&typeid(TQSGColoredRectangleNode), NODE_KIND_COLORED_RECTANGLE},
        {&typeid(TQSGSpriteBatchNode), NODE_KIND_SPRITE_BATCH},
    };
    const std::type_info* pType = &typeid(*pNode);
    for (const TKindOfClass& entry : kinds) {
        if (entry.pType == pType)
            return entry.kind;
    }
    // A foreign node, or one of a class derived from ours.
    const auto* pDrawCommandNode = dynamic_cast<const IQSGScenegraphDrawCommandNode*>(pNode);
    return pDrawCommandNode != nullptr ? pDrawCommandNode->getNodeType() : NODE_KIND_NONE;
}

TQSGScenegraphDrawCommandsNode::TQSGScenegraphDrawCommandsNode(renderer::TSpriteTextureProvider* pTextureProvider)
    : m_pTextureProvider(pTextureProvider)
{
}

TQSGScenegraphDrawCommandsNode::~TQSGScenegraphDrawCommandsNode() = default;

std::size_t TQSGScenegraphDrawCommandsNode::pooledNodeCount(int nodeKind) const
{
    switch (nodeKind) {
    case NODE_KIND_GROUP:
        return m_groupNodes.size();
    case NODE_KIND_TRANSFORM:
        return m_transformNodes.size();
    case NODE_KIND_OPACITY:
        return m_opacityNodes.size();
    case NODE_KIND_SPRITE:
        return m_spriteNodes.size();
    case NODE_KIND_HIGHLIGHTED_SPRITE:
        return m_highlightedSpriteNodes.size();
    case NODE_KIND_COLORED_RECTANGLE:
        return m_coloredRectangleNodes.size();
    case NODE_KIND_SPRITE_BATCH:
        return m_spriteBatchNodes.size();
    default:
        return 0;
    }
}

bool TQSGScenegraphDrawCommandsNode::updateFromDrawCommands(const std::unique_ptr<IScenegraphDrawCommand>& pTree)
{
    m_repaint = false;
    // Numbers unique among every node's passes: a texture listed by another item's pass is listed
    // again by this one.
    static std::atomic<quint64> scenegraphdrawcommandsnodePasses{0};
    m_pass = scenegraphdrawcommandsnodePasses.fetch_add(1, std::memory_order_relaxed) + 1;
    if (!pTree) {
        recycleChildren(this);
    } else if (childCount() == 1) {
        convertDrawCommand(this, firstChild(), *pTree);
    } else {
        recycleChildren(this);
        convertDrawCommand(this, nullptr, *pTree);
    }
    // The older list goes only now, after the nodes took this pass's textures.
    m_texturesOfLastPass.swap(m_texturesOfThisPass);
    m_texturesOfThisPass.clear();
    return m_repaint;
}

void TQSGScenegraphDrawCommandsNode::putInPlace(QSGNode* pParent, QSGNode* pFound, QSGNode* pNode)
{
    if (pFound != nullptr) {
        pParent->insertChildNodeAfter(pNode, pFound);
        pParent->removeChildNode(pFound);
        recycleNode(pFound);
    } else {
        pParent->appendChildNode(pNode);
    }
}

QSGNode* TQSGScenegraphDrawCommandsNode::convertDrawCommand(QSGNode* pParent, QSGNode* pFound,
                                                            const IScenegraphDrawCommand& command)
{
    const int foundKind = nodeKindOf(pFound);
    if (command.needsRepaint() != 0)
        m_repaint = true;
    QSGNode* pNode = pFound;
    switch (command.getType()) {
    case renderer::DRAW_COMMAND_TYPE_WITH_CHILDS:
        if (foundKind != NODE_KIND_GROUP)
            pNode = m_groupNodes.take();
        break;
    case renderer::DRAW_COMMAND_TYPE_CAMERA:
        if (foundKind != NODE_KIND_TRANSFORM)
            pNode = m_transformNodes.take();
        break;
    case renderer::DRAW_COMMAND_TYPE_OPACITY:
        if (foundKind != NODE_KIND_OPACITY)
            pNode = m_opacityNodes.take();
        break;
    case renderer::DRAW_COMMAND_TYPE_COLORED_RECTANGLE:
        if (foundKind != NODE_KIND_COLORED_RECTANGLE)
            pNode = m_coloredRectangleNodes.take();
        break;
    case renderer::DRAW_COMMAND_TYPE_SPRITE:
        // Every sprite command is of the sprite class or derived from it.
        return convertSpriteCommand(pParent, pFound, foundKind,
                                    static_cast<const renderer::TSpriteScenegraphDrawCommand&>(command));
    default:
        // A command this conversion does not know keeps the found node and draws nothing new.
        recycleChildren(pFound);
        return pFound;
    }
    // A new node joins the tree complete: a renderer reads a node as soon as it is added.
    updateNodeFromCommand(pNode, command);
    if (pNode != pFound)
        putInPlace(pParent, pFound, pNode);
    convertChildren(pNode, command);
    return pNode;
}

void TQSGScenegraphDrawCommandsNode::updateNodeFromCommand(QSGNode* pNode, const IScenegraphDrawCommand& command)
{
    switch (command.getType()) {
    case renderer::DRAW_COMMAND_TYPE_CAMERA: {
        auto* pTransform = static_cast<TQSGTransformNode*>(pNode);
        const QMatrix4x4& matrix = static_cast<const renderer::TCameraScenegraphDrawCommand&>(command).getTransform();
        if (pTransform->matrix() != matrix)
            pTransform->setMatrix(matrix);
        break;
    }
    case renderer::DRAW_COMMAND_TYPE_OPACITY: {
        auto* pOpacity = static_cast<TQSGOpacityNode*>(pNode);
        const double opacity = double(
            static_cast<const renderer::TOpacityScenegraphDrawCommand&>(command).getOpacity());
        if (pOpacity->opacity() != opacity)
            pOpacity->setOpacity(opacity);
        break;
    }
    case renderer::DRAW_COMMAND_TYPE_COLORED_RECTANGLE: {
        auto* pRectangle = static_cast<TQSGColoredRectangleNode*>(pNode);
        const auto& rectangleCommand = static_cast<const renderer::TColoredRectangleScenegraphDrawCommand&>(command);
        if (pRectangle->color() != rectangleCommand.getColor())
            pRectangle->setColor(rectangleCommand.getColor());
        if (!isSameRectangle(pRectangle->rect(), rectangleCommand.getRect()))
            pRectangle->setRect(rectangleCommand.getRect());
        break;
    }
    default:
        break;
    }
}

void TQSGScenegraphDrawCommandsNode::convertChildren(QSGNode* pNode, const IScenegraphDrawCommand& command)
{
    // Each child command is converted against the node after the last one that stands; a
    // command that makes no node leaves the next command that node's place.
    QSGNode* pLastKept = nullptr;
    if (isContainerDrawCommand(command.getType()) && command.hasChildren()) {
        const auto& children = static_cast<const renderer::TScenegraphDrawCommandWithChilds&>(command).getChildren();
        for (std::size_t index = 0; index < children.size();) {
            QSGNode* pCandidate = pLastKept != nullptr ? pLastKept->nextSibling() : pNode->firstChild();
            // A renderer that draws from the geometry alone gets two or more plain sprites in a
            // row as one batch; a lone sprite keeps a node of its own.
            if (!m_keepsQtRect && index + 1 < children.size() && asBatchableSpriteCommand(*children[index]) != nullptr
                && asBatchableSpriteCommand(*children[index + 1]) != nullptr) {
                index += convertSpriteRun(pNode, pCandidate, children, index);
                pLastKept = pLastKept != nullptr ? pLastKept->nextSibling() : pNode->firstChild();
                continue;
            }
            if (QSGNode* pConverted = convertDrawCommand(pNode, pCandidate, *children[index]))
                pLastKept = pConverted;
            ++index;
        }
    }
    recycleFollowing(pNode, pLastKept);
}

void TQSGScenegraphDrawCommandsNode::recycleFollowing(QSGNode* pParent, QSGNode* pLastKept)
{
    QSGNode* pNext = pLastKept != nullptr ? pLastKept->nextSibling() : pParent->firstChild();
    while (pNext != nullptr) {
        QSGNode* pRemoved = pNext;
        pNext = pNext->nextSibling();
        pParent->removeChildNode(pRemoved);
        recycleNode(pRemoved);
    }
}

QSGNode* TQSGScenegraphDrawCommandsNode::convertSpriteCommand(QSGNode* pParent, QSGNode* pFound, int foundKind,
                                                              const renderer::TSpriteScenegraphDrawCommand& command)
{
    const sprites::ISpriteIdentifier* pIdentifier = command.getSpriteIdentifier();
    if (pIdentifier == nullptr) {
        recycleChildren(pFound);
        return pFound;
    }
    const int highlightMode = command.getHighlightMode();
    const bool highlighted = isSpriteHighlightMode(highlightMode);
    // The node of the same kind that stands here already, which may show the sprite already.
    TQSGSpriteNode* pKept = nullptr;
    if (highlighted && foundKind == NODE_KIND_HIGHLIGHTED_SPRITE)
        pKept = static_cast<TQSGHighlightedSpriteNode*>(pFound);
    else if (!highlighted && foundKind == NODE_KIND_SPRITE)
        pKept = static_cast<TQSGSpriteNode*>(pFound);
    std::optional<sprites::TEffectWrapperSpritesheetIdentifier> wrapped;
    if (highlighted && conversionUnderSoftwareRenderer()) {
        // The software renderer runs no shader: it draws a pre-coloured picture instead.
        wrapped.emplace(pIdentifier->clone(), sprites::TEffectWrapperSpritesheetIdentifier::EFFECT_MODE_TINT,
                        highlightColourOfMode(highlightMode));
        pIdentifier = &*wrapped;
    }
    // A texture the kept node shows already is read where the node holds it: no reference of
    // its own per sprite.
    const bool lookedUp = pKept == nullptr || !pKept->showsTextureFor(*pIdentifier);
    std::shared_ptr<renderer::TSpriteTexture> pLookedUp;
    if (lookedUp)
        pLookedUp = lookupTexture(*pIdentifier);
    else
        keepForThisPass(pKept->getSpriteTexture());
    const std::shared_ptr<renderer::TSpriteTexture>& pTexture = lookedUp ? pLookedUp : pKept->getSpriteTexture();
    if (!pTexture) {
        m_repaint = true;
        recycleChildren(pFound);
        return pFound;
    }
    TQSGSpriteNode* pNode = pKept;
    if (pNode == nullptr)
        pNode = highlighted ? static_cast<TQSGSpriteNode*>(m_highlightedSpriteNodes.take()) : m_spriteNodes.take();
    // The highlight pulses.
    if (highlighted)
        m_repaint = true;
    if (lookedUp)
        pNode->rememberIdentifier(*pIdentifier);
    pNode->setKeepsQtRect(m_keepsQtRect);
    // A new node gets its texture before it joins the tree.
    pNode->updateFromCommand(command, pTexture);
    if (pNode != pFound)
        putInPlace(pParent, pFound, pNode);
    if (pTexture->isDoNotCache())
        m_repaint = true;
    recycleChildren(pNode);
    return pNode;
}

std::size_t TQSGScenegraphDrawCommandsNode::convertSpriteRun(
    QSGNode* pParent, QSGNode* pFound, const renderer::TScenegraphDrawCommandWithChilds::TChildren& children,
    std::size_t first)
{
    TQSGSpriteBatchNode* pBatch = nodeKindOf(pFound) == NODE_KIND_SPRITE_BATCH
        ? static_cast<TQSGSpriteBatchNode*>(pFound)
        : m_spriteBatchNodes.take();
    const bool smoothFiltering =
        static_cast<const renderer::TSpriteScenegraphDrawCommand&>(*children[first]).getSmoothFiltering() != 0;
    pBatch->beginRun(smoothFiltering);
    const std::size_t count = children.size();
    std::size_t index = first;
    for (; index < count && pBatch->hasRoom(); ++index) {
        const renderer::TSpriteScenegraphDrawCommand* pSprite = asBatchableSpriteCommand(*children[index]);
        if (pSprite == nullptr || (pSprite->getSmoothFiltering() != 0) != smoothFiltering)
            break;
        const auto& pIdentifier = pSprite->getSharedSpriteIdentifier();
        const auto laid = pBatch->layNextIfShown(pIdentifier, pSprite->getTargetRect());
        if (laid == TQSGSpriteBatchNode::ELaidAsShown::OtherTexture)
            break;
        if (laid == TQSGSpriteBatchNode::ELaidAsShown::Laid) {
            // Shown and not temporary: only the item's own repaint request counts.
            keepForThisPass(pBatch->lastLaidTexture());
            if (pSprite->needsRepaint() != 0)
                m_repaint = true;
            continue;
        }
        const std::shared_ptr<renderer::TSpriteTexture> pLookedUp = lookupTexture(*pIdentifier);
        if (pLookedUp && !pBatch->fits(TQSGSpriteBatchNode::textureKeyOf(*pLookedUp)))
            break;
        // A sprite still loading leaves its place empty until a later frame.
        if (pSprite->needsRepaint() != 0 || !pLookedUp || pLookedUp->isDoNotCache())
            m_repaint = true;
        pBatch->layNext(pIdentifier, pSprite->getTargetRect(), pLookedUp);
    }
    pBatch->endRun();
    if (pBatch != pFound)
        putInPlace(pParent, pFound, pBatch);
    return index - first;
}

std::shared_ptr<renderer::TSpriteTexture> TQSGScenegraphDrawCommandsNode::lookupTexture(
    const sprites::ISpriteIdentifier& identifier)
{
    if (m_pTextureProvider == nullptr)
        return nullptr;
    std::shared_ptr<renderer::TSpriteTexture> pTexture = m_pTextureProvider->getOrCreateTexture(identifier);
    if (pTexture && !pTexture->isDoNotCache())
        keepForThisPass(pTexture);
    return pTexture;
}

void TQSGScenegraphDrawCommandsNode::listForThisPass(const std::shared_ptr<renderer::TSpriteTexture>& pTexture)
{
    pTexture->setListedByPass(m_pass);
    m_texturesOfThisPass.push_back(pTexture);
}

void TQSGScenegraphDrawCommandsNode::recycleChildren(QSGNode* pNode)
{
    if (pNode == nullptr)
        return;
    while (QSGNode* pChild = pNode->firstChild()) {
        pNode->removeChildNode(pChild);
        recycleNode(pChild);
    }
}

void TQSGScenegraphDrawCommandsNode::recycleNode(QSGNode* pNode)
{
    if (pNode == nullptr)
        return;
    recycleChildren(pNode);
    switch (nodeKindOf(pNode)) {
    case NODE_KIND_GROUP:
        giveBackToPool(m_groupNodes, static_cast<TQSGNodeWithChildren*>(pNode));
        break;
    case NODE_KIND_TRANSFORM:
        giveBackToPool(m_transformNodes, static_cast<TQSGTransformNode*>(pNode));
        break;
    case NODE_KIND_OPACITY:
        giveBackToPool(m_opacityNodes, static_cast<TQSGOpacityNode*>(pNode));
        break;
    case NODE_KIND_SPRITE:
        giveBackToPool(m_spriteNodes, static_cast<TQSGSpriteNode*>(pNode));
        break;
    case NODE_KIND_HIGHLIGHTED_SPRITE:
        giveBackToPool(m_highlightedSpriteNodes, static_cast<TQSGHighlightedSpriteNode*>(pNode));
        break;
    case NODE_KIND_COLORED_RECTANGLE:
        giveBackToPool(m_coloredRectangleNodes, static_cast<TQSGColoredRectangleNode*>(pNode));
        break;
    case NODE_KIND_SPRITE_BATCH:
        giveBackToPool(m_spriteBatchNodes, static_cast<TQSGSpriteBatchNode*>(pNode));
        break;
    default:
        delete pNode;
        break;
    }
}

}  // namespace marok::qmlcomponents
