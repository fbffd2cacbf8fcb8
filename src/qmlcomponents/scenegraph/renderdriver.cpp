/*
 * Sets the flag that lets Qt call updatePaintNode, then answers with no node, so the item itself
 * draws nothing.
 */
#include "qmlcomponents/scenegraph/renderdriver.h"

namespace marok::qmlcomponents {

TRenderDriver::TRenderDriver(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    setFlag(ItemHasContents);
    setTransformOrigin(TopLeft);
}

QSGNode* TRenderDriver::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* /*pUpdatePaintNodeData*/)
{
    delete pOldNode;
    return nullptr;
}

}  // namespace marok::qmlcomponents
