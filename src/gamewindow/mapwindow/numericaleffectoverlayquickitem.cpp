/*
 * Keeps one QML item per map field in step with the numerical effects of the session's render
 * provider. setGameSession takes the providers and loads the component; an update then asks for
 * the current groups, reuses or creates a controller per field, hands it place and entries, and
 * drops controllers whose field has no group any more. Item creation may finish later, so a
 * controller can pass through several updates before it has an item.
 */
#include "gamewindow/mapwindow/numericaleffectoverlayquickitem.h"

#include "game/igamesession.h"
#include "gamewindow/mapwindow/numericeffectitemcontroller.h"
#include "qmlcomponents/qmlincubation.h"
#include "renderer/numericaleffectrenderprovider.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "worldmap/worldmapstorage.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace marok::worldmap {

namespace {

const QUrl NUMERICAL_EFFECTS_URL(QStringLiteral("qrc:/qmlcomponents/NumericalEffectsTemplate.qml"));
constexpr int NUMBER_FIELD_SIZE = 32;

}  // namespace

TNumericalEffectOverlayQuickItem::TNumericalEffectOverlayQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TNumericalEffectOverlayQuickItem::~TNumericalEffectOverlayQuickItem()
{
    // Members die in reverse order of declaration, so m_pComponent would go before the
    // controllers; clearing here ends them and their unfinished incubations while the component
    // still exists.
    m_controllers.clear();
}

void TNumericalEffectOverlayQuickItem::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pRenderProvider = pGameSession ? pGameSession->getNumericalEffectRenderProvider() : nullptr;
    m_pRenderVolumeProvider = pGameSession ? pGameSession->getRenderVolumeProvider() : nullptr;
    m_pCamera = pGameSession ? pGameSession->getWorldMapCamera() : nullptr;
    m_pWorldMapStorage = pGameSession ? pGameSession->getWorldMapStorage() : nullptr;
    m_ready = m_pRenderProvider && m_pRenderVolumeProvider && m_pCamera && m_pWorldMapStorage;
    // Loaded once and kept for later sessions. If loading throws, m_pComponent stays null, so
    // updates return early and the next session tries again.
    if (pGameSession && !m_pComponent)
        m_pComponent = qmlcomponents::loadOverlayComponent(qmlEngine(this), NUMERICAL_EFFECTS_URL);
}

TNumericEffecstItemController* TNumericalEffectOverlayQuickItem::controllerAt(
    const TWorldMapCoordinate& coordinate) const
{
    const auto found = m_controllers.find(coordinate);
    return found == m_controllers.end() ? nullptr : found->second.get();
}

void TNumericalEffectOverlayQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    updateNumericalEffects();
}

void TNumericalEffectOverlayQuickItem::updateNumericalEffects()
{
    if (!m_pRenderProvider || !m_pComponent || !m_pRenderVolumeProvider || !m_pCamera)
        return;
    // Most frames show no number and have none to show: nothing to look up or place.
    if (m_controllers.empty() && !m_pRenderProvider->hasAnyNumericalEffect())
        return;
    const auto groups = m_pRenderProvider->getNumericalEffects(m_pRenderVolumeProvider->getRenderVolume(),
                                                               m_pRenderVolumeProvider->getPlayerFloor());
    // Starts with every known field and loses those that have a group; the rest are removed at the
    // end. If A and B were shown and now B and C have numbers, C is created and A dropped. Being a
    // copy, it can be walked while m_controllers is erased from.
    std::map<TWorldMapCoordinate, std::shared_ptr<TNumericEffecstItemController>> notSeen = m_controllers;
    for (const auto& group : groups) {
        const TWorldMapCoordinate& field = group.coordinate;
        // Each floor shifts the picture by one field in x and y. Field (10, 20, 7) gives (544,
        // 864); with an elevation of 8 the offset below is (8, 0), so the anchor is (552, 864)
        // before the camera's matrix.
        QPoint anchor(NUMBER_FIELD_SIZE * field.x + NUMBER_FIELD_SIZE * field.z,
                      NUMBER_FIELD_SIZE * field.y + NUMBER_FIELD_SIZE * field.z);
        // The check at the top does not cover the map storage: without it the number stands at the
        // field's corner, with no elevation applied.
        if (m_ready) {
            const int elevation = m_pWorldMapStorage->getElevation(field);
            anchor += QPoint(NUMBER_FIELD_SIZE / 2 - elevation, NUMBER_FIELD_SIZE / 4 - elevation);
        }
        const QPoint position = m_pCamera->getViewMatrix().map(anchor);

        std::shared_ptr<TNumericEffecstItemController> pController;
        const auto found = m_controllers.find(field);
        if (found != m_controllers.end()) {
            pController = found->second;
            notSeen.erase(field);
        } else {
            pController = std::make_shared<TNumericEffecstItemController>(qmlcomponents::startIncubation(*m_pComponent),
                                                                          this);
            m_controllers.emplace(field, pController);
        }
        pController->setPosition(position);
        pController->setItems(group.entries);
        pController->takeItemWhenReady();
    }
    for (const auto& [field, pController] : notSeen)
        m_controllers.erase(field);
}

}  // namespace marok::worldmap
