#pragma once

#include "renderer/scenegraphdrawcommandprovider.h"

#include <QQuickItem>

#include <memory>

namespace marok::renderer {
class TSpriteTextureProvider;
}

namespace marok::qmlcomponents {

// The base of every item that draws a draw-command tree: once per paint it asks its subclass
// for the current tree and converts it into scene-graph nodes, with textures from the
// "SpriteTextureProvider" of its QML engine's root context. Without that provider it draws
// nothing and asks for no further frame.
class TScenegraphDrawCommandsRendererQuickItem
    : public QQuickItem
    , public renderer::IScenegraphDrawCommandProvider
{
    Q_OBJECT

public:
    explicit TScenegraphDrawCommandsRendererQuickItem(QQuickItem* pParent = nullptr);
    ~TScenegraphDrawCommandsRendererQuickItem() override;

    // The root-context property "SpriteTextureProvider" of the item's engine; null when absent or
    // of another type.
    static renderer::TSpriteTextureProvider* findSpriteTextureProvider(const QObject* pItem);

protected:
    // A command of the tree asked for another frame; the plain item paints the same tree again.
    virtual void onMoreFramesRequested() { update(); }
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pUpdatePaintNodeData) override;

private:
    renderer::TSpriteTextureProvider* m_pSpriteTextureProvider = nullptr;
};

}  // namespace marok::qmlcomponents
