/*
 * Runs one scene-graph paint of an item: the node kept from the last paint, or a new one, receives
 * the subclass's current draw-command tree and converts it. A texture provider must be found
 * first; the item then keeps the pointer, and the node is built with it. When a pass wants another
 * frame, control returns to the item through onMoreFramesRequested.
 */
#include "qmlcomponents/scenegraph/scenegraphdrawcommandsrendererquickitem.h"

#include "qmlcomponents/scenegraph/scenegraphdrawcommandsnode.h"
#include "renderer/spritetextureprovider.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtDebug>

#include <exception>

namespace marok::qmlcomponents {

namespace {

// OpenGL draws a texture node from its geometry alone; other renderers (the software one above
// all) may read its rect().
bool readsOnlyGeometry(const QQuickWindow* pWindow)
{
    const QSGRendererInterface* pInterface = pWindow != nullptr ? pWindow->rendererInterface() : nullptr;
    // An item without a window or interface counts as one whose renderer may read rect().
    if (pInterface == nullptr)
        return false;
    const QSGRendererInterface::GraphicsApi api = pInterface->graphicsApi();
    return api == QSGRendererInterface::OpenGL || api == QSGRendererInterface::OpenGLRhi;
}

}  // namespace

TScenegraphDrawCommandsRendererQuickItem::TScenegraphDrawCommandsRendererQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    // Without this flag Qt would not call updatePaintNode.
    setFlag(ItemHasContents);
    setTransformOrigin(TopLeft);
}

TScenegraphDrawCommandsRendererQuickItem::~TScenegraphDrawCommandsRendererQuickItem() = default;

renderer::TSpriteTextureProvider* TScenegraphDrawCommandsRendererQuickItem::findSpriteTextureProvider(
    const QObject* pItem)
{
    const QQmlEngine* pEngine = qmlEngine(pItem);
    if (pEngine == nullptr)
        return nullptr;
    // A missing property is an invalid QVariant, which gives a null object and so a null result.
    const QVariant property = pEngine->rootContext()->contextProperty(QStringLiteral("SpriteTextureProvider"));
    return qobject_cast<renderer::TSpriteTextureProvider*>(property.value<QObject*>());
}

QSGNode* TScenegraphDrawCommandsRendererQuickItem::updatePaintNode(QSGNode* pOldNode,
                                                                   UpdatePaintNodeData* /*pUpdatePaintNodeData*/)
{
    auto* pNode = dynamic_cast<TQSGScenegraphDrawCommandsNode*>(pOldNode);
    if (pNode == nullptr)
        delete pOldNode;
    if (m_pSpriteTextureProvider == nullptr)
        m_pSpriteTextureProvider = findSpriteTextureProvider(this);
    if (m_pSpriteTextureProvider == nullptr) {
        // The old node is this method's to delete, and returning null tells Qt that the item has
        // none; on a first paint the delete does nothing.
        delete pNode;
        return nullptr;
    }
    if (pNode == nullptr) {
        pNode = new TQSGScenegraphDrawCommandsNode(m_pSpriteTextureProvider);
        // Decided once, when the node is made; later paints do not ask the window again.
        pNode->setKeepsQtRect(!readsOnlyGeometry(window()));
    }
    // Qt's scene-graph pass must not meet an exception: a failed pass draws what the nodes hold.
    try {
        if (pNode->updateFromDrawCommands(getScenegraphDrawCommands()))
            onMoreFramesRequested();
    } catch (const std::exception& error) {
        qCritical() << "Drawing" << metaObject()->className() << "failed:" << error.what();
    }
    return pNode;
}

}  // namespace marok::qmlcomponents
