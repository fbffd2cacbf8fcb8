#pragma once

#include <QQuickItem>

namespace marok::qmlcomponents {

// An empty content item of the game window. Being an item with contents it takes part in every
// scene-graph pass, which the game window controller finds it for (object name "renderDriver");
// it draws nothing itself.
class TRenderDriver : public QQuickItem
{
    Q_OBJECT

public:
    explicit TRenderDriver(QQuickItem* pParent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pUpdatePaintNodeData) override;
};

}  // namespace marok::qmlcomponents
