/*
 * Turns a subclass's entries into stored appearance instances, then into one camera command with
 * sprite children. Setters and geometry changes raise stale flags and call polish(); updatePolish
 * then runs rebuildInstances, the subclass's rebuildDrawCommands and the animation switch, in that
 * order, because findInstance works by the ids that the first step writes into the entries. The
 * subclass hands its records to publishTree, or calls clearTree to show nothing; both share the
 * tree, its parked command and the sprite commands. Without the storage that componentComplete
 * fetches from the engine's root context, no instances are made.
 */
#include "qmlcomponents/previews/appearanceinstancerendererbase.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancedrawinfo.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstorage.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "config/rendererchoice.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"
#include "renderer/appearanceinstancespritedrawcommandinfo.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/worldmapcamera.h"
#include "shared/clock/clockinstance.h"
#include "shared/clock/clockservice.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <exception>

namespace marok::qmlcomponents {

namespace appearancepreviewbase {

constexpr int PREVIEW_FIELD_PIXELS = 32;

// Animations of preview instances count from the game clock's now, or from 0 before the
// client installed its clock.
appearances::TAnimationInfo previewAnimationStart()
{
    appearances::TAnimationInfo animationInfo;
    // A clock reading below zero is raised to 0 first, since the cast to quint64 would turn -1
    // into a huge start time.
    if (const auto pClock = ::shared::clockServiceInstance)
        animationInfo.m_startTime = quint64(std::max<qint64>(pClock->currentTimestampMilliseconds(), 0));
    return animationInfo;
}

// Integer division maps a pixel position to its field: (70, 31) gives field (2, 0), with the third
// coordinate 0.
worldmap::TWorldMapCoordinate fieldOf(const QPoint& position)
{
    return worldmap::TWorldMapCoordinate(position.x() / PREVIEW_FIELD_PIXELS, position.y() / PREVIEW_FIELD_PIXELS, 0);
}

// Liquids and hooks may come from QML as any number; one this client does not know shows the
// plain picture.
appearances::ELiquidType knownLiquid(int liquidType)
{
    // The range is checked before any narrowing: -1 becomes liquid 0 here, while the quint8
    // conversion in createObjectInstance would wrap it to 255.
    if (liquidType < 0 || liquidType >= TObjectAppearanceInstanceInfoQmlType::_ELiquidType_AfterLast)
        return appearances::ELiquidType(0);
    return appearances::ELiquidType(liquidType);
}

}  // namespace appearancepreviewbase

TAppearanceInstanceRendererBase::TAppearanceInstanceRendererBase(QQuickItem* pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
{
}

TAppearanceInstanceRendererBase::~TAppearanceInstanceRendererBase() = default;

bool TAppearanceInstanceRendererBase::getRendererSupportsGraphicEffects() const
{
    return config::activeRenderer() != config::EQtRenderer::Software;
}

void TAppearanceInstanceRendererBase::setSmoothTextureFiltering(bool smooth)
{
    if (m_smoothTextureFiltering == smooth)
        return;
    m_smoothTextureFiltering = smooth;
    // The flag sits in every sprite command, so the commands are made again.
    markDrawCommandsDirty();
    update();
    Q_EMIT rendererChanged();
}

void TAppearanceInstanceRendererBase::setAnimated(bool animated)
{
    if (m_animated == animated)
        return;
    m_animated = animated;
    // Two things depend on the switch. previewSprite picks another outfit sprite, whose size goes
    // back into the infos, so the instances are rebuilt; and the storage must be told, which this
    // flag leaves to updatePolish.
    m_animatedChanged = true;
    markInstancesDirty();
    Q_EMIT rendererChanged();
}

void TAppearanceInstanceRendererBase::setScaleFactor(float scaleFactor)
{
    if (m_scaleFactor == scaleFactor)
        return;
    m_scaleFactor = scaleFactor;
    markDrawCommandsDirty();
    Q_EMIT rendererChanged();
}

void TAppearanceInstanceRendererBase::refreshAppearanceInstances()
{
    // Leaves m_instancesDirty as it is, so a rebuild already marked still runs at the polish. The
    // draw commands wait for that polish too.
    rebuildInstances();
}

void TAppearanceInstanceRendererBase::markDrawCommandsDirty()
{
    m_drawCommandsDirty = true;
    polish();
}

void TAppearanceInstanceRendererBase::markInstancesDirty()
{
    m_instancesDirty = true;
    polish();
}

void TAppearanceInstanceRendererBase::componentComplete()
{
    // An item created outside a QML engine gets no storage; rebuildInstances then returns at once
    // and findInstance gives null.
    if (const QQmlEngine* pEngine = qmlEngine(this)) {
        const QVariant property = pEngine->rootContext()->contextProperty(
            QStringLiteral("AppearanceInstanceGenericStorageManager"));
        if (auto* pManager = qobject_cast<appearances::TAppearanceInstanceGenericStoragesManager*>(
                property.value<QObject*>())) {
            // Links to an earlier storage go before m_pStorage is replaced, so that one can no
            // longer mark this item stale.
            m_connections.disconnectAll();
            m_pStorage = pManager->createStorage();
            m_connections.addConnection(connect(m_pStorage.get(),
                                                &appearances::TAppearanceInstanceGenericStorage::appearancesUpdated,
                                                this, &TAppearanceInstanceRendererBase::markDrawCommandsDirty));
            Q_EMIT rendererChanged();
        }
    }
    // All three flags go up so that the first polish builds everything and hands over the
    // animation setting, even if QML wrote no property.
    m_instancesDirty = true;
    m_drawCommandsDirty = true;
    m_animatedChanged = true;
    TScenegraphDrawCommandsRendererQuickItem::componentComplete();
    polish();
}

void TAppearanceInstanceRendererBase::updatePolish()
{
    bool changed = false;
    if (m_instancesDirty) {
        // Each flag is cleared before the work it stands for, so a mark made during that work
        // survives for a later polish instead of being wiped afterwards.
        m_instancesDirty = false;
        rebuildInstances();
        // Set here as well as at the end of rebuildInstances, because that returns early without a
        // storage and may be overridden.
        m_drawCommandsDirty = true;
        changed = true;
    }
    if (m_drawCommandsDirty) {
        m_drawCommandsDirty = false;
        rebuildDrawCommands();
        changed = true;
    }
    // The flag stays up until there is a storage, so a value written before completion is not
    // lost. The switch comes after the rebuild, when the storage already holds the new instances.
    if (m_animatedChanged && m_pStorage) {
        m_animatedChanged = false;
        m_pStorage->setAnimating(m_animated);
        update();
        return;
    }
    if (changed)
        update();
}

void TAppearanceInstanceRendererBase::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    TScenegraphDrawCommandsRendererQuickItem::geometryChanged(newGeometry, oldGeometry);
    // The item's size enters the centring, so the commands are made again; the instances do not
    // depend on it and stay.
    markDrawCommandsDirty();
}

std::shared_ptr<appearances::TAppearanceInstance> TAppearanceInstanceRendererBase::createObjectInstance(
    const TAppearanceInstanceInfoQmlType& info, bool patternByPosition) const
{
    using appearances::TObjectAppearanceInstanceTypeID;
    const auto& factory = *m_pStorage->getFactory();
    const auto typeId = appearances::TAppearanceType::ID(info.getTypeID());
    const appearances::TAppearanceType& type = factory.getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                                         typeId);
    if (type.m_id == 0)
        return nullptr;
    const appearances::TAnimationInfo start = appearancepreviewbase::previewAnimationStart();
    // Stays null for an outfit entry shown as an object, which has no count, liquid or hook to
    // offer; it goes on to createObject with the default field.
    const auto* pObjectInfo = patternByPosition ? qobject_cast<const TObjectAppearanceInstanceInfoQmlType*>(&info)
                                                : nullptr;
    if (pObjectInfo != nullptr) {
        TObjectAppearanceInstanceTypeID typeID;
        typeID.typeId = typeId;
        // The first matching trait wins: a type that is both cumulative and a liquid container is
        // made from its count. Counts are held to 0 to 255, so 300 becomes 255.
        if (type.m_cumulative) {
            typeID.kind = TObjectAppearanceInstanceTypeID::Cumulative;
            typeID.count = std::clamp(pObjectInfo->getCumulativeCount(), 0, 255);
        } else if (type.m_liquidPool || type.m_liquidContainer) {
            typeID.kind = TObjectAppearanceInstanceTypeID::Liquid;
            typeID.liquidType = quint8(appearancepreviewbase::knownLiquid(pObjectInfo->getLiquidType()));
        } else if (type.m_hang) {
            typeID.kind = TObjectAppearanceInstanceTypeID::Hangable;
            typeID.hookDirection = quint8(std::clamp<int>(pObjectInfo->getHookDirection(), 0, 255));
        }
        if (typeID.kind != TObjectAppearanceInstanceTypeID::Plain)
            return factory.createObjectFromTypeID(typeID, start);
    }
    // A plain object chooses its pattern by the field it stands on, here its preview position.
    const worldmap::TWorldMapCoordinate field = patternByPosition ? appearancepreviewbase::fieldOf(info.getPosition())
                                                                  : worldmap::TWorldMapCoordinate();
    return factory.createObject(typeId, field, start);
}

std::shared_ptr<appearances::TAppearanceInstance> TAppearanceInstanceRendererBase::createInstance(
    TAppearanceInstanceInfoQmlType& info) const
{
    // The kind also vouches for the static_cast to the outfit type further down: only a
    // KIND_OUTFIT entry gets that far.
    switch (info.getInstanceKind()) {
    case TAppearanceInstanceInfoQmlType::KIND_OBJECT:
        return createObjectInstance(info, true);
    case TAppearanceInstanceInfoQmlType::KIND_OUTFIT:
        break;
    default:
        return nullptr;
    }
    const auto& factory = *m_pStorage->getFactory();
    const auto typeId = appearances::TAppearanceType::ID(info.getTypeID());
    // An outfit entry may carry the id of an object and is then shown as that object, with no
    // pattern by position. An id found in neither category gives null.
    if (!factory.hasAppearanceType(appearances::APPEARANCE_CATEGORY_OUTFITS, typeId)) {
        if (!factory.hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId))
            return nullptr;
        return createObjectInstance(info, false);
    }
    const auto& outfitInfo = static_cast<const TOutfitAppearanceInstanceQmlType&>(info);
    appearances::TOutfitConfiguration configuration;
    configuration.headColor = quint8(outfitInfo.getHeadColorIndex());
    configuration.torsoColor = quint8(outfitInfo.getTorsoColorIndex());
    configuration.legsColor = quint8(outfitInfo.getLegsColorIndex());
    configuration.feetColor = quint8(outfitInfo.getDetailColorIndex());
    configuration.firstAddon = outfitInfo.getFirstAddOn();
    configuration.secondAddon = outfitInfo.getSecondAddOn();
    const quint8 direction = quint8(outfitInfo.getLookDirection());
    const appearances::TAnimationInfo start = appearancepreviewbase::previewAnimationStart();
    auto pOutfit = factory.createOutfit(typeId, direction, configuration, start);
    pOutfit->setMovement(outfitInfo.getMovementSpeedInMillisecondsPerField(), qint64(start.m_startTime));
    pOutfit->setOrientation(direction, direction, outfitInfo.getMounted() ? 1 : 0, true);
    return pOutfit;
}

const appearances::TAppearanceInstanceSpriteInfoPointer& TAppearanceInstanceRendererBase::previewSprite(
    const appearances::TAppearanceInstance& instance, bool moving) const
{
    const auto* pOutfit = dynamic_cast<const appearances::TOutfitAppearanceInstance*>(&instance);
    if (pOutfit == nullptr)
        return instance.getCurrentSpriteInfo();
    // A still preview ignores `moving`: an outfit set to walk shows its first sprite as well.
    if (!m_animated)
        return pOutfit->getFirstSpriteInfo();
    return moving ? pOutfit->getMovingSpriteInfo() : pOutfit->getIdleSpriteInfo();
}

void TAppearanceInstanceRendererBase::rebuildInstances()
{
    if (!m_pStorage)
        return;
    // Dropping the old instances leaves the ids in the infos pointing at nothing, which is why
    // each info is reset below before its new instance is tried.
    m_pStorage->clear();
    for (TAppearanceInstanceInfoQmlType* pInfo : collectInstanceInfos()) {
        if (pInfo == nullptr)
            continue;
        // If creation throws or gives null, the info keeps this value, and findInstance returns
        // null for it instead of searching the storage.
        pInfo->setInstanceId(TAppearanceInstanceInfoQmlType::NO_INSTANCE);
        std::shared_ptr<appearances::TAppearanceInstance> pInstance;
        // An outfit without frame groups cannot become an instance; the entry stays empty.
        try {
            pInstance = createInstance(*pInfo);
        } catch (const std::exception& error) {
            qWarning() << "Appearance preview: no instance of type" << pInfo->getTypeID() << "-" << error.what();
        }
        if (!pInstance)
            continue;
        const auto* pOutfitInfo = qobject_cast<const TOutfitAppearanceInstanceQmlType*>(pInfo);
        const appearances::TAppearanceInstanceSpriteInfoPointer pSprite = previewSprite(
            *pInstance, pOutfitInfo != nullptr && pOutfitInfo->getMoving());
        const appearances::TAppearanceType& type = pInstance->getAppearanceType();
        pInfo->setShift(QPoint(type.m_displacementX, type.m_displacementY));
        pInfo->setElevation(type.m_elevation);
        // Without a sprite, the size and bounding rectangle of an earlier rebuild stay in the
        // info.
        if (pSprite)
            pInfo->setSpriteSizeAndBoundingRect(pSprite->getSize(), pSprite->getBoundingRect());
        // The id is written before the signal, so a directly connected handler reads it together
        // with the new measurements. The storage receives the instance only after that.
        pInfo->setInstanceId(pInstance->getInstanceNumber());
        Q_EMIT pInfo->spriteSizeChanged();
        m_pStorage->add(pInstance);
    }
    // Needed when refreshAppearanceInstances calls this outside a polish; within updatePolish the
    // next step uses up the flag.
    markDrawCommandsDirty();
}

std::shared_ptr<appearances::TAppearanceInstance> TAppearanceInstanceRendererBase::findInstance(
    const TAppearanceInstanceInfoQmlType& info) const
{
    if (!m_pStorage || info.getInstanceId() == TAppearanceInstanceInfoQmlType::NO_INSTANCE)
        return nullptr;
    return m_pStorage->find(info.getInstanceId());
}

QPoint TAppearanceInstanceRendererBase::centredTopLeft(const QRect& bounds, float scale) const
{
    // The visible area in unscaled pixels, rounded down. A 100 by 100 item at scale 2 shows 50 by
    // 50, so bounds of 32 by 32 at (0, 0) give the corner (-9, -9). With only 20 pixels visible,
    // the difference turns negative and the corner moves inwards to (6, 6).
    const int visibleWidth = int(std::floor(float(width()) / scale));
    const int visibleHeight = int(std::floor(float(height()) / scale));
    return QPoint(bounds.left() - (visibleWidth - bounds.width()) / 2,
                  bounds.top() - (visibleHeight - bounds.height()) / 2);
}

void TAppearanceInstanceRendererBase::publishTree(
    renderer::TWorldMapCamera& camera, const QPoint& topLeft, float scale,
    const std::vector<renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact>& sprites, const QRect& bounds)
{
    // Scale and corner must be set before getViewMatrix is read below, or the command would carry
    // the view of the previous rebuild.
    camera.setScaleFactor(scale);
    camera.setTopLeftSubfieldCoordinate(worldmap::TWorldMapSubfieldCoordinate(topLeft.x(), topLeft.y(), 0));
    // The tree is only ever a camera command; one taken from the item is made anew.
    if (!m_pTree)
        m_pTree = m_pClearedTree ? std::move(m_pClearedTree) : renderer::makeCameraDrawCommand(QMatrix4x4());
    auto& cameraCommand = static_cast<renderer::TCameraScenegraphDrawCommand&>(*m_pTree);
    cameraCommand.setTransform(camera.getViewMatrix());
    m_spriteCommands.write(cameraCommand.getChildren(), sprites, QPoint(), m_smoothTextureFiltering ? 1 : 0);
    update();
    // The signal goes out only for a different rectangle, so an animation within the same bounds
    // stays quiet. The member is set first, so handlers read the new value.
    if (bounds != m_completeBoundingRect) {
        m_completeBoundingRect = bounds;
        Q_EMIT completeBoundingRectChanged();
    }
}

void TAppearanceInstanceRendererBase::clearTree()
{
    if (m_pTree) {
        // The children go before the tree is parked, so the next publishTree starts from an empty
        // camera command. The bounding rectangle keeps its last published value.
        m_spriteCommands.clear(static_cast<renderer::TScenegraphDrawCommandWithChilds&>(*m_pTree).getChildren());
        m_pClearedTree = std::move(m_pTree);
    }
    update();
}

bool appendPreviewSpriteRecord(const appearances::TAppearanceInstanceDrawInfo& drawInfo,
                               std::vector<renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact>& records,
                               QRect& targetRect)
{
    if (!drawInfo.m_pSpriteInfo)
        return false;
    const auto [field, offset] = drawInfo.getDrawPosition();
    // A draw info without an appearance type counts as ground, since getDrawKind needs a type to
    // judge by.
    const renderer::EDrawKind drawKind = drawInfo.m_pAppearanceType != nullptr
        ? renderer::getDrawKind(*drawInfo.m_pAppearanceType, drawInfo.m_isCreature)
        : renderer::DRAW_KIND_GROUND;
    // Previews draw in list order: the records are not sorted, and their keys play no part.
    records.emplace_back(renderer::TAppearanceInstanceSpriteDrawCommandInfo(drawInfo.m_pSpriteInfo.shared(), field,
                                                                            QPoint(offset.x, offset.y), 0, drawKind,
                                                                            drawInfo.m_drawLayer),
                         worldmap::TWorldMapCoordinate());
    // Read from the record just appended, so the caller measures the rectangle that will be drawn.
    // On the early return above, the caller's value stays untouched.
    targetRect = records.back().getTargetRect();
    return true;
}

}  // namespace marok::qmlcomponents
