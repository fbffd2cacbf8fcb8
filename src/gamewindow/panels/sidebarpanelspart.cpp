/*
 * Builds the manager of the fixed panels and passes calls on to it. The constructor creates the
 * manager, hands it the widgets manager and joins it to the game action router in both directions;
 * the session, the social dialog and the frame time are forwarded later. Without a sidebar manager
 * nothing is built, which is why the forwarding methods test the pointer first.
 */
#include "gamewindow/panels/sidebarpanelspart.h"

#include "game/gameactionrouter.h"
#include "gamewindow/panels/buttonbarcontroller.h"
#include "gamewindow/panels/sidebarpanelsmanager.h"
#include "gamewindow/sidebar/sidebarmanager.h"

#include <QtDebug>

namespace marok::gamewindow {

TSidebarPanelsPart::TSidebarPanelsPart(const TFeaturePartContext& context,
                                       std::shared_ptr<TSidebarManager> pSidebarManager,
                                       std::shared_ptr<config::TClientOptions> pClientOptions,
                                       std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage,
                                       const TSidebarWidgetsManager* pWidgetsManager,
                                       std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper)
{
    if (!pSidebarManager) {
        qWarning() << "The sidebar panels are not available: there are no sidebars";
        return;
    }
    // Has to be read before the next statement, which moves pSidebarManager away and leaves it
    // empty.
    QQmlEngine* pEngine = pSidebarManager->qmlEngine();
    m_pManager = std::make_unique<TSidebarPanelsManager>(std::move(pSidebarManager), std::move(pClientOptions), pEngine,
                                                         std::move(pPremiumTimeStorage), std::move(pMouseMapper),
                                                         context.pDialogPlaceholder);
    m_pManager->connectToWidgetsManager(pWidgetsManager);
    // Without a router the manager still exists, but no actions are routed to or from it here.
    if (context.pGameActionRouter != nullptr) {
        context.pGameActionRouter->connectGameActionPublisher(m_pManager.get());
        context.pGameActionRouter->connectGameActionHandler(m_pManager.get());
    }
}

// Defined here because the unique_ptr needs the complete manager type to delete it, and the header
// only forward declares that type.
TSidebarPanelsPart::~TSidebarPanelsPart() = default;

void TSidebarPanelsPart::updateWithTimestamp(::shared::TMilliseconds timestamp)
{
    if (m_pManager)
        m_pManager->updateWithTimestamp(timestamp);
}

void TSidebarPanelsPart::setSocialDialog(std::shared_ptr<TSocialDialogController> pSocialDialog)
{
    if (m_pManager)
        m_pManager->buttonBarPanel().setSocialDialog(std::move(pSocialDialog));
}

void TSidebarPanelsPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    if (m_pManager)
        m_pManager->connectToGameSession(pGameSession);
}

}  // namespace marok::gamewindow
