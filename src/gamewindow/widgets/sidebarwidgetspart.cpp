/*
 * Builds the widgets manager, links it to the action router and the premium time, and passes
 * frames and session changes on to it. Without sidebars there is no manager and those calls do
 * nothing.
 */
#include "gamewindow/widgets/sidebarwidgetspart.h"

#include "game/gameactionrouter.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"
#include "input/eventfiltermanager.h"

#include <QtDebug>

namespace marok::gamewindow {

TSidebarWidgetsPart::TSidebarWidgetsPart(const TFeaturePartContext& context,
                                         std::shared_ptr<TSidebarManager> pSidebarManager,
                                         std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                                         QQuickItem* pGameWindowItem,
                                         std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage,
                                         std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputMapper,
                                         std::shared_ptr<config::TClientOptions> pClientOptions,
                                         game::TSpellInfoStorage* pSpellInfoStorage,
                                         std::shared_ptr<shared::TMarokFileSystemHelper> pFileSystemHelper)
{
    if (!pSidebarManager) {
        qWarning() << "The sidebar widgets are not available: there are no sidebars";
        // The part stays usable with a null manager, which is why both forwarding methods test for
        // it.
        return;
    }
    m_pManager = std::make_unique<TSidebarWidgetsManager>(
        std::move(pSidebarManager), std::move(pEventFilterManager), pGameWindowItem, std::move(pMouseInputMapper),
        pSpellInfoStorage, std::move(pFileSystemHelper), std::move(pClientOptions));
    if (context.pGameActionRouter != nullptr) {
        // Both directions are needed: the widgets' actions leave through the manager's signal, and
        // toggles arrive in its `handleGameAction`.
        context.pGameActionRouter->connectGameActionPublisher(m_pManager.get());
        context.pGameActionRouter->connectGameActionHandler(m_pManager.get());
    }
    // No kind is registered yet, so this mainly stores the pointer; widgets opened later receive
    // it in `openWidget`.
    m_pManager->connectToPremiumTimeStorage(std::move(pPremiumTimeStorage));
}

// Defaulted here because deleting the manager needs its complete type, which the header only
// forward-declares.
TSidebarWidgetsPart::~TSidebarWidgetsPart() = default;

void TSidebarWidgetsPart::updateWithTimestamp(::shared::TMilliseconds timestamp)
{
    if (m_pManager)
        m_pManager->updateWithTimestamp(timestamp);
}

void TSidebarWidgetsPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    if (m_pManager)
        m_pManager->connectToGameSession(pGameSession);
}

}  // namespace marok::gamewindow
