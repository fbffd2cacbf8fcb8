/*
 * Shows one object whose info the renderer owns: signals from that info mark the instances stale,
 * and the base class's polish step rebuilds them and then calls rebuildDrawCommands. That method
 * finds the instance by the id the rebuild wrote, takes its first draw info, and chooses scale and
 * camera corner from the drawn rectangle and the item's size. Where there is nothing to draw, it
 * clears the tree instead.
 */
#include "qmlcomponents/previews/singleobjectappearanceinstancerenderer.h"

#include "appearances/appearanceinstancedrawinfo.h"
#include "appearances/worldmapappearanceinstance.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/worldmapcamera.h"

#include <algorithm>

namespace marok::qmlcomponents {

namespace singleobjectpreview {

constexpr int SINGLE_PREVIEW_FIELD_PIXELS = 32;

}  // namespace singleobjectpreview

TSingleObjectAppearanceInstanceRenderer::TSingleObjectAppearanceInstanceRenderer(QQuickItem* pParent)
    : TAppearanceInstanceRendererBase(pParent)
    , m_pInfo(std::make_unique<TObjectAppearanceInstanceInfoQmlType>())
{
    TObjectAppearanceInstanceInfoQmlType* pInfo = m_pInfo.get();
    m_infoConnections.addConnection(connect(pInfo, &TAppearanceInstanceInfoQmlType::typeIDChanged, this,
                                            &TSingleObjectAppearanceInstanceRenderer::markInstancesDirty));
    m_infoConnections.addConnection(connect(pInfo, &TAppearanceInstanceInfoQmlType::typeIDChanged, this,
                                            &TSingleObjectAppearanceInstanceRenderer::propertyChanged));
    m_infoConnections.addConnection(
        connect(pInfo, &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged, this, [this] {
            markInstancesDirty();
            Q_EMIT propertyChanged();
        }));
    markInstancesDirty();
    Q_EMIT propertyChanged();
}

TSingleObjectAppearanceInstanceRenderer::~TSingleObjectAppearanceInstanceRenderer() = default;

void TSingleObjectAppearanceInstanceRenderer::componentComplete()
{
    // The camera must exist before a polish can draw anything, since rebuildDrawCommands without
    // one only clears the tree.
    m_pCamera = std::make_unique<renderer::TWorldMapCamera>();
    TAppearanceInstanceRendererBase::componentComplete();
}

void TSingleObjectAppearanceInstanceRenderer::rebuildDrawCommands()
{
    using singleobjectpreview::SINGLE_PREVIEW_FIELD_PIXELS;
    m_spriteRecords.clear();
    const std::shared_ptr<appearances::TAppearanceInstance> pInstance = findInstance(*m_pInfo);
    const auto* pObject = dynamic_cast<const appearances::TWorldMapAppearanceInstance*>(pInstance.get());
    if (pObject == nullptr || !m_pCamera) {
        clearTree();
        return;
    }
    const QPoint position = m_pInfo->getPosition();
    m_drawInfos.clear();
    pObject->appendDrawInfos(worldmap::TWorldMapCoordinate(position.x() / SINGLE_PREVIEW_FIELD_PIXELS,
                                                           position.y() / SINGLE_PREVIEW_FIELD_PIXELS, 0),
                             m_drawInfos);
    if (m_drawInfos.empty()) {
        clearTree();
        return;
    }
    // Taken as a copy and only the first one, so further draw infos of the instance do not appear
    // in the preview.
    appearances::TAppearanceInstanceDrawInfo drawInfo = m_drawInfos.front();
    // A preview shows the object itself, not where it leans to on the map.
    drawInfo.m_displacement = worldmap::TWorldMapSubfieldExtent();
    QRect bounds;
    if (!appendPreviewSpriteRecord(drawInfo, m_spriteRecords, bounds)) {
        clearTree();
        return;
    }

    const double itemWidth = width();
    const double itemHeight = height();
    const bool fitsItem = itemWidth >= bounds.width() && itemHeight >= bounds.height();
    const bool fieldSized = m_pInfo->getSpriteSize() == QSize(SINGLE_PREVIEW_FIELD_PIXELS, SINGLE_PREVIEW_FIELD_PIXELS)
        && fitsItem;
    // A sprite of exactly one field that fits the item is framed by the whole field rather than by
    // its drawn rectangle.
    if (fieldSized)
        bounds = QRect(0, 0, SINGLE_PREVIEW_FIELD_PIXELS, SINGLE_PREVIEW_FIELD_PIXELS);

    const float scaleFactor = getScaleFactor();
    float scale = scaleFactor;
    // Shrinks only when the scaled bounds exceed the item, and never goes above the set factor: 64
    // pixels at factor 2 need 128, so in an item of 100 the scale becomes min(2, 100 / 64) =
    // 1.5625.
    if (bounds.width() * scaleFactor > itemWidth || bounds.height() * scaleFactor > itemHeight)
        scale = std::min(
            {scaleFactor, float(itemHeight) / float(bounds.height()), float(itemWidth) / float(bounds.width())});
    // A shrunk picture is centred, and so is one that fits unscaled, except a field-sized one,
    // which keeps the corner (0, 0).
    const bool centred = scale != scaleFactor || (!fieldSized && fitsItem);
    publishTree(*m_pCamera, centred ? centredTopLeft(bounds, scale) : QPoint(0, 0), scale, m_spriteRecords, bounds);
}

}  // namespace marok::qmlcomponents
