#include "gamewindow/mapwindow/mapwindowcontroller.h"

#include "game/igamesession.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

#include <QQuickItem>
#include <QVariant>

namespace marok::gamewindow {

TMapWindowController::TMapWindowController(QQmlEngine* pEngine, QQuickItem* pPaneItem)
    : m_pEngine(pEngine)
    , m_pPaneItem(pPaneItem)
{
    if (m_pPaneItem.isNull())
        return;
    m_pPaneItem->setProperty("mapWindowController", QVariant::fromValue<QObject*>(this));
    m_pWorldMapItem = m_pPaneItem->findChild<worldmap::TWorldMapQuickItem*>(QStringLiteral("worldmap"));
}

TMapWindowController::~TMapWindowController() = default;

void TMapWindowController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
    if (m_pWorldMapItem.isNull())
        return;
    if (m_pGameSession)
        m_pWorldMapItem->setGameSession(m_pGameSession->getWorldMapRenderProvider(),
                                        m_pGameSession->getWorldMapViewport(), m_pGameSession->getWorldMapCamera());
    else
        m_pWorldMapItem->setGameSession(nullptr, nullptr, nullptr);
}

void TMapWindowController::updateBeforeRenderFrame()
{
    if (!m_pWorldMapItem.isNull())
        m_pWorldMapItem->update();
}

}  // namespace marok::gamewindow
