/*
 * Matches the set of creature HUDs to the provider's list once per update. The session's three
 * sources arrive through setSources; update then walks the list, creates a controller for each new
 * creature id, hands every listed one its square and scale, and erases those the list no longer
 * names. The frame counter shared by m_frame and seenInFrame tells the two groups apart. If a
 * source or the component is missing, all HUDs are cleared instead.
 */
#include "gamewindow/mapwindow/creaturehudoverlaycontroller.h"

#include "game/creaturehudrenderprovider.h"
#include "game/igamesession.h"
#include "gamewindow/mapwindow/creaturehudcontroller.h"
#include "qmlcomponents/qmlincubation.h"
#include "renderer/worldmapcamera.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <iterator>

namespace marok::worldmap {

namespace {

const QUrl CREATURE_HUD_URL(QStringLiteral("qrc:/qmlcomponents/CreatureHUD.qml"));
constexpr int FIELD_SIZE = 32;

}  // namespace

TCreatureHUDOverlayController::TCreatureHUDOverlayController(QQuickItem* pParentItem)
    : m_pParentItem(pParentItem)
{
}

TCreatureHUDOverlayController::~TCreatureHUDOverlayController() = default;

void TCreatureHUDOverlayController::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    if (!pGameSession) {
        setSources(nullptr, nullptr, nullptr);
        return;
    }
    setSources(pGameSession->getCreatureHUDRenderProvider(), pGameSession->getWorldMapViewport(),
               pGameSession->getWorldMapCamera());
}

void TCreatureHUDOverlayController::setSources(std::shared_ptr<TCreatureHUDRenderProvider> pRenderProvider,
                                               std::shared_ptr<TWorldMapViewport> pViewport,
                                               std::shared_ptr<renderer::TWorldMapCamera> pCamera)
{
    m_pRenderProvider = std::move(pRenderProvider);
    m_pViewport = std::move(pViewport);
    m_pCamera = std::move(pCamera);
    // One missing source is enough: update then clears the HUDs at once rather than at the next
    // refresh.
    if (!m_pRenderProvider || !m_pViewport || !m_pCamera) {
        update();
        return;
    }
    // Loaded once and kept across sessions. HUDs of a former session stay until the next update,
    // which reuses those whose creature id is listed again.
    if (!m_pComponent)
        m_pComponent = qmlcomponents::loadOverlayComponent(m_pParentItem.isNull() ? nullptr : qmlEngine(m_pParentItem),
                                                           CREATURE_HUD_URL);
}

void TCreatureHUDOverlayController::refreshCreatureHUDs()
{
    update();
}

void TCreatureHUDOverlayController::update()
{
    // The component is tested too, because setSources stores the sources before loading it: a load
    // that throws leaves them set without one.
    if (!m_pRenderProvider || !m_pViewport || !m_pCamera || !m_pComponent) {
        m_controllers.clear();
        return;
    }
    const std::vector<TCreatureHUDRenderInfo>& infos = m_pRenderProvider->getCreatureHUDRenderInfos();
    // Controllers not marked this frame are gone; marking instead of copying the map keeps a
    // still frame free of allocations.
    ++m_frame;
    const float scale = m_pCamera->getScaleFactor();
    const QSizeF fieldSize(FIELD_SIZE * scale, FIELD_SIZE * scale);
    int seen = 0;
    for (const TCreatureHUDRenderInfo& info : infos) {
        auto found = m_controllers.find(info.creatureId);
        if (found == m_controllers.end())
            found = m_controllers.insert(
                info.creatureId,
                {std::make_shared<TCreatureHUDController>(qmlcomponents::startIncubation(*m_pComponent), m_pParentItem),
                 0});
        // Counts distinct creatures, not list entries. With two HUDs kept and one creature listed
        // twice, a plain count would reach 2 and the stale HUD would stay. A new entry starts at
        // 0, which differs from the frame number, so it is counted.
        if (found->seenInFrame != m_frame)
            ++seen;
        found->seenInFrame = m_frame;
        // Each unit of position.z shifts the corner by one field right and down before the camera
        // maps it: x 64 with z 1 becomes 96.
        const QPointF topLeft = m_pCamera->getViewMatrix().map(
            QPointF(info.position.x + FIELD_SIZE * info.position.z, info.position.y + FIELD_SIZE * info.position.z));
        found->pController->setRenderInfo(info, QRectF(topLeft, fieldSize), scale);
        found->pController->update();
    }
    // A frame that saw every HUD it kept has none to drop.
    if (seen == m_controllers.size())
        return;
    // erase already returns the following entry, so the loop must not advance on its own.
    for (auto entry = m_controllers.begin(); entry != m_controllers.end();)
        entry = entry->seenInFrame == m_frame ? std::next(entry) : m_controllers.erase(entry);
}

std::shared_ptr<TCreatureHUDController> TCreatureHUDOverlayController::controllerOf(quint32 creatureId) const
{
    // A plain lookup that adds nothing to the map. The returned pointer keeps the controller alive
    // even after its HUD is dropped.
    const auto found = m_controllers.find(creatureId);
    return found == m_controllers.end() ? nullptr : found->pController;
}

}  // namespace marok::worldmap
