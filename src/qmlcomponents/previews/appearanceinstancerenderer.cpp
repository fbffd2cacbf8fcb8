/*
 * Draws a list of appearance instances, described by QML objects, as one preview. QML fills the
 * list through the callbacks of a QQmlListProperty; signals of the entries mark the instances
 * dirty, while changed view properties mark only the draw commands dirty. rebuildDrawCommands
 * turns each entry into sprite records, unites their bounds, settles scale and top left corner
 * from them and publishes the result. Separately, race ids can be turned into new entries or names
 * through the functions held by raceLookups().
 */
#include "qmlcomponents/previews/appearanceinstancerenderer.h"

#include "appearances/appearanceinstancedrawinfo.h"
#include "appearances/appearanceinstancegenericstorage.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/objectoutfitappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/worldmapappearanceinstance.h"
#include "qmlcomponents/previews/racelookups.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/worldmapcamera.h"

#include <QtDebug>

#include <algorithm>

namespace marok::qmlcomponents {

namespace appearancelistpreview {

// Entry positions are in pixels; this divides them into a field and a remainder within it.
constexpr int LIST_PREVIEW_FIELD_PIXELS = 32;

using TInfoList = QQmlListProperty<TAppearanceInstanceInfoQmlType>;

TAppearanceInstanceRenderer& rendererOf(TInfoList* pList)
{
    // The cast holds because getAppearanceInstances passes `this` as the list's object.
    return *static_cast<TAppearanceInstanceRenderer*>(pList->object);
}

void appendInfo(TInfoList* pList, TAppearanceInstanceInfoQmlType* pInfo)
{
    rendererOf(pList).appendInstance(pInfo);
}

int countInfos(TInfoList* pList)
{
    return rendererOf(pList).instanceCount();
}

TAppearanceInstanceInfoQmlType* infoAt(TInfoList* pList, int index)
{
    return rendererOf(pList).instanceAt(index);
}

void clearInfos(TInfoList* pList)
{
    rendererOf(pList).clearInstances();
}

// A race id from QML; only 16-bit ids name races.
bool isRaceId(int raceId)
{
    // Tested before the callers narrow to quint16, where 65537 would otherwise wrap to 1 and name
    // another race.
    return raceId >= 0 && raceId <= 0xFFFF;
}

}  // namespace appearancelistpreview

TAppearanceInstanceRenderer::TAppearanceInstanceRenderer(QQuickItem* pParent)
    : TAppearanceInstanceRendererBase(pParent)
{
}

TAppearanceInstanceRenderer::~TAppearanceInstanceRenderer() = default;

QQmlListProperty<TAppearanceInstanceInfoQmlType> TAppearanceInstanceRenderer::getAppearanceInstances()
{
    // The data pointer stays null, as the callbacks reach the list through the object alone.
    return QQmlListProperty<TAppearanceInstanceInfoQmlType>(
        this, nullptr, &appearancelistpreview::appendInfo, &appearancelistpreview::countInfos,
        &appearancelistpreview::infoAt, &appearancelistpreview::clearInfos);
}

template <typename T>
void TAppearanceInstanceRenderer::storeProperty(T& target, const T& value)
{
    // An unchanged value costs no rebuild and emits nothing, which also ends binding loops that
    // write the same value back.
    if (target == value)
        return;
    // Stored before the signal, so a handler that reads the property already sees the new value.
    target = value;
    markDrawCommandsDirty();
    Q_EMIT rendererChanged();
}

void TAppearanceInstanceRenderer::setCameraPosition(const QPoint& position)
{
    storeProperty(m_cameraPosition, position);
}

void TAppearanceInstanceRenderer::setCenter(bool center)
{
    storeProperty(m_center, center);
}

void TAppearanceInstanceRenderer::setShrinkToFit(bool shrinkToFit)
{
    storeProperty(m_shrinkToFit, shrinkToFit);
}

void TAppearanceInstanceRenderer::appendInstance(TAppearanceInstanceInfoQmlType* pInfo)
{
    // Keeps null out of m_infos; rebuildDrawCommands dereferences the entries without a test.
    if (pInfo == nullptr)
        return;
    m_infoConnections.addConnection(connect(pInfo, &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged,
                                            this, &TAppearanceInstanceRenderer::markInstancesDirty));
    // A new type is a new instance too.
    m_infoConnections.addConnection(connect(pInfo, &TAppearanceInstanceInfoQmlType::typeIDChanged, this,
                                            &TAppearanceInstanceRenderer::markInstancesDirty));
    m_infoConnections.addConnection(connect(pInfo, &TAppearanceInstanceInfoQmlType::positionChanged, this,
                                            &TAppearanceInstanceRenderer::markInstancesDirty));
    // An entry QML deletes while listed leaves the list instead of dangling in it.
    m_infoConnections.addConnection(connect(pInfo, &QObject::destroyed, this, [this](QObject* pGone) {
        // The entry is being destroyed here, so its address is only compared, not used. All its
        // occurrences go, also when it was appended twice.
        m_infos.erase(std::remove(m_infos.begin(), m_infos.end(), pGone), m_infos.end());
        markInstancesDirty();
    }));
    m_infos.push_back(pInfo);
    Q_EMIT appearancesChanged(this);
    markInstancesDirty();
}

TAppearanceInstanceInfoQmlType* TAppearanceInstanceRenderer::instanceAt(int index) const
{
    if (index < 0 || index >= instanceCount())
        return nullptr;
    return m_infos[std::size_t(index)];
}

void TAppearanceInstanceRenderer::clearInstances()
{
    // Disconnected first, so entries that live on outside the list no longer trigger rebuilds
    // here. The entries themselves are not deleted.
    m_infoConnections.disconnectAll();
    m_infos.clear();
    Q_EMIT appearancesChanged(this);
    markInstancesDirty();
}

void TAppearanceInstanceRenderer::componentComplete()
{
    // Made before the base class completes, so that a rebuild begun there would find a camera.
    m_pCamera = std::make_unique<renderer::TWorldMapCamera>();
    TAppearanceInstanceRendererBase::componentComplete();
}

void TAppearanceInstanceRenderer::rebuildDrawCommands()
{
    m_spriteRecords.clear();
    // With no entries, no storage or no camera yet there is nothing to draw, and clearTree removes
    // what was shown before.
    if (m_infos.empty() || !getStorage() || !m_pCamera) {
        clearTree();
        return;
    }
    QRect bounds;
    for (const TAppearanceInstanceInfoQmlType* pInfo : m_infos) {
        const std::shared_ptr<appearances::TAppearanceInstance> pInstance = findInstance(*pInfo);
        // An entry without an instance is left out; the others are still drawn.
        if (!pInstance)
            continue;
        const QPoint position = pInfo->getPosition();
        // A position of 70, 40 gives field 2, 1, and for outfits below also the offset 6, 8.
        const worldmap::TWorldMapCoordinate field(position.x() / appearancelistpreview::LIST_PREVIEW_FIELD_PIXELS,
                                                  position.y() / appearancelistpreview::LIST_PREVIEW_FIELD_PIXELS, 0);
        // The buffer is reused for each entry; without clearing, the sprites of earlier entries
        // would be added again.
        m_drawInfos.clear();
        if (const auto* pObject = dynamic_cast<const appearances::TWorldMapAppearanceInstance*>(pInstance.get())) {
            pObject->appendDrawInfos(field, m_drawInfos);
        } else if (const auto* pOutfitInfo = qobject_cast<const TOutfitAppearanceInstanceQmlType*>(pInfo)) {
            // An outfit gets a single draw info built by hand, since whether it moves and its
            // offset within the field come from the QML entry.
            appearances::TAppearanceInstanceDrawInfo drawInfo;
            drawInfo.m_pAppearanceType = &pInstance->getAppearanceType();
            drawInfo.m_pSpriteInfo = previewSprite(*pInstance, pOutfitInfo->getMoving());
            drawInfo.m_coordinate = field;
            drawInfo.m_offset = worldmap::TWorldMapSubfieldExtent(
                position.x() % appearancelistpreview::LIST_PREVIEW_FIELD_PIXELS,
                position.y() % appearancelistpreview::LIST_PREVIEW_FIELD_PIXELS, 0);
            drawInfo.m_isCreature = true;
            m_drawInfos.push_back(std::move(drawInfo));
        }
        for (const appearances::TAppearanceInstanceDrawInfo& drawInfo : m_drawInfos) {
            QRect target;
            // Only appended sprites widen the bounds. The first one replaces the null rectangle,
            // as QRect::united ignores a null operand.
            if (appendPreviewSpriteRecord(drawInfo, m_spriteRecords, target))
                bounds = bounds.united(target);
        }
    }

    float scale = getScaleFactor();
    // The smallest factor wins, so fitting can shrink but not enlarge: with scale 2, an item of 64
    // x 64 and bounds 128 wide and 32 high, the candidates are 2, 2 and 0.5, and 0.5 is taken.
    // Empty bounds are excluded because they would divide by zero.
    if (m_shrinkToFit && !bounds.isEmpty())
        scale = std::min({scale, float(height()) / float(bounds.height()), float(width()) / float(bounds.width())});
    // Centring needs the final scale, so it follows the fitting; m_cameraPosition counts only when
    // m_center is off.
    const QPoint topLeft = m_center ? centredTopLeft(bounds, scale) : m_cameraPosition;
    publishTree(*m_pCamera, topLeft, scale, m_spriteRecords, bounds);
}

// The new entry is not added to the list; that is left to the caller. Its parent is this renderer,
// which deletes it at the latest with itself. Null comes back without storage or lookup, for an id
// outside 16 bits, or when the lookup finds no instance.
TAppearanceInstanceInfoQmlType* TAppearanceInstanceRenderer::createAppearanceInstanceByRaceID(int RaceID)
{
    const auto& lookup = raceLookups().appearance;
    if (!getStorage() || !lookup || !appearancelistpreview::isRaceId(RaceID))
        return nullptr;
    const std::shared_ptr<appearances::TOutfitAppearanceInstance> pInstance = lookup(quint16(RaceID),
                                                                                     getStorage()->getFactory());
    if (!pInstance)
        return nullptr;
    TAppearanceInstanceInfoQmlType* pInfo = nullptr;
    // The dynamic type decides which QML type describes the instance: an object worn as outfit
    // gets an object entry, everything else an outfit entry.
    if (dynamic_cast<const appearances::TObjectOutfitAppearanceInstance*>(pInstance.get()) != nullptr) {
        pInfo = new TObjectAppearanceInstanceInfoQmlType(this);
    } else {
        auto* pOutfitInfo = new TOutfitAppearanceInstanceQmlType(this);
        // Colours and addons exist only on customizable outfits; other outfits keep the entry's
        // defaults.
        if (const auto* pCustomizable = dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(
                pInstance.get())) {
            const appearances::TOutfitConfiguration configuration = pCustomizable->getOutfitConfiguration();
            pOutfitInfo->setConfiguration(configuration.headColor, configuration.torsoColor, configuration.legsColor,
                                          configuration.feetColor, configuration.firstAddon, configuration.secondAddon);
        }
        pInfo = pOutfitInfo;
    }
    // Both kinds of entry take the type id from the instance found, not from the race id.
    pInfo->setTypeID(pInstance->getAppearanceType().m_id);
    return pInfo;
}

QString TAppearanceInstanceRenderer::getRaceName(int RaceID) const
{
    const auto& lookup = raceLookups().name;
    // Unlike creating an entry, a name needs no storage; the translated unknown name covers a
    // lookup that is not set and an id out of range.
    if (!lookup || !appearancelistpreview::isRaceId(RaceID))
        return qtTrId("monsters_unknown_name");
    return lookup(quint16(RaceID));
}

}  // namespace marok::qmlcomponents
