#pragma once

#include "appearances/appearanceinstancespritesequence.h"
#include "qmlcomponents/scenegraph/scenegraphdrawcommandsrendererquickitem.h"
#include "renderer/spriterecordcommands.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearanceInstance;
class TAppearanceInstanceGenericStorage;
struct TAppearanceInstanceDrawInfo;
}  // namespace marok::appearances

namespace marok::renderer {
class TWorldMapCamera;
}  // namespace marok::renderer

namespace marok::qmlcomponents {

class TAppearanceInstanceInfoQmlType;

// What the appearance previews share: their own instance storage, taken from the
// "AppearanceInstanceGenericStorageManager" of their engine at completion, and the deferred
// rebuilds. Property writes only mark what is stale; the polish step rebuilds the instances
// and then the draw commands, once per frame whatever was written.
class TAppearanceInstanceRendererBase : public TScenegraphDrawCommandsRendererQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QRect completeBoundingRect READ getCompleteBoundingRect NOTIFY completeBoundingRectChanged FINAL)
    Q_PROPERTY(bool smoothTextureFiltering READ getSmoothTextureFiltering WRITE setSmoothTextureFiltering NOTIFY
                   rendererChanged FINAL)
    Q_PROPERTY(bool animated READ getAnimated WRITE setAnimated NOTIFY rendererChanged FINAL)
    Q_PROPERTY(float scaleFactor READ getScaleFactor WRITE setScaleFactor NOTIFY rendererChanged FINAL)
    Q_PROPERTY(bool rendererSupportsGraphicEffects READ getRendererSupportsGraphicEffects CONSTANT FINAL)

public:
    explicit TAppearanceInstanceRendererBase(QQuickItem* pParent = nullptr);
    ~TAppearanceInstanceRendererBase() override;

    std::unique_ptr<renderer::IScenegraphDrawCommand>& getScenegraphDrawCommands() override { return m_pTree; }

    QRect getCompleteBoundingRect() const { return m_completeBoundingRect; }
    bool getSmoothTextureFiltering() const { return m_smoothTextureFiltering; }
    bool getAnimated() const { return m_animated; }
    float getScaleFactor() const { return m_scaleFactor; }
    bool getRendererSupportsGraphicEffects() const;
    void setSmoothTextureFiltering(bool smooth);
    void setAnimated(bool animated);
    void setScaleFactor(float scaleFactor);

    // Rebuilds the instances at once instead of at the next polish.
    Q_INVOKABLE void refreshAppearanceInstances();

    const std::shared_ptr<appearances::TAppearanceInstanceGenericStorage>& getStorage() const { return m_pStorage; }

Q_SIGNALS:
    void rendererChanged();
    void completeBoundingRectChanged();

protected:
    virtual std::vector<TAppearanceInstanceInfoQmlType*> collectInstanceInfos() = 0;
    // Makes one instance per info in a cleared storage and writes what it measured back into
    // the info.
    virtual void rebuildInstances();
    void markDrawCommandsDirty();
    void markInstancesDirty();
    virtual void rebuildDrawCommands() = 0;

    void componentComplete() override;
    void updatePolish() override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    // The instance a rebuild made for the info; null when there is none.
    std::shared_ptr<appearances::TAppearanceInstance> findInstance(const TAppearanceInstanceInfoQmlType& info) const;
    // The sprite the preview shows of an instance: the current one of an object, of an animated
    // outfit that of its moving or idle sequence, else the outfit's first. Kept by the instance.
    const appearances::TAppearanceInstanceSpriteInfoPointer& previewSprite(
        const appearances::TAppearanceInstance& instance, bool moving) const;
    // The camera's top-left that centres `bounds` in the item at scale `scale`.
    QPoint centredTopLeft(const QRect& bounds, float scale) const;
    // Makes the current tree a camera command over `scale` and `topLeft` holding one sprite
    // command per record, each with the smooth filtering flag; the tree and its commands are
    // kept from rebuild to rebuild and rewritten in place. Then announces a changed bounding
    // rectangle.
    void publishTree(renderer::TWorldMapCamera& camera, const QPoint& topLeft, float scale,
                     const std::vector<renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact>& sprites,
                     const QRect& bounds);
    // Drops the tree: nothing is drawn. Its commands wait for the next tree.
    void clearTree();

private:
    std::shared_ptr<appearances::TAppearanceInstance> createInstance(TAppearanceInstanceInfoQmlType& info) const;
    std::shared_ptr<appearances::TAppearanceInstance> createObjectInstance(const TAppearanceInstanceInfoQmlType& info,
                                                                           bool patternByPosition) const;

    std::unique_ptr<renderer::IScenegraphDrawCommand> m_pTree;
    // The camera command of a cleared tree, without children, for the next tree.
    std::unique_ptr<renderer::IScenegraphDrawCommand> m_pClearedTree;
    renderer::TSpriteRecordCommands m_spriteCommands;
    std::shared_ptr<appearances::TAppearanceInstanceGenericStorage> m_pStorage;
    ::shared::TQtConnectionManager m_connections;
    QRect m_completeBoundingRect{0, 0, -1, -1};
    bool m_smoothTextureFiltering = false;
    bool m_animated = false;
    float m_scaleFactor = 1.0F;
    bool m_instancesDirty = false;
    bool m_drawCommandsDirty = false;
    bool m_animatedChanged = false;
};

// Appends the sprite record of one draw info of an instance to `records` and sets `targetRect` to
// where it draws; false (nothing appended) without a sprite.
bool appendPreviewSpriteRecord(const appearances::TAppearanceInstanceDrawInfo& drawInfo,
                               std::vector<renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact>& records,
                               QRect& targetRect);

}  // namespace marok::qmlcomponents
