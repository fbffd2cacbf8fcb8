/*
 * Creates the tutorial's hint dialog and marker overlay, connects both to the game action router,
 * refreshes the overlay each frame and clears both when the session changes.
 */
#include "gamewindow/tutorial/tutorialpart.h"

#include "game/gameactionrouter.h"
#include "gamewindow/framework/routedcontroller.h"
#include "gamewindow/tutorial/tutorialhintdialogcontroller.h"
#include "gamewindow/tutorial/tutorialoverlaycontroller.h"

namespace marok::gamewindow {

TTutorialPart::TTutorialPart(const TFeaturePartContext& context, QQuickItem* pOverlayParentItem,
                             QQuickItem* pMarkerRootItem,
                             std::shared_ptr<marok::input::TEventFilterManager> pEventFilterManager)
    : m_pHintDialog(std::make_unique<TTutorialHintDialogController>(context.pEngine, context.pDialogPlaceholder))
    , m_pOverlay(std::make_unique<TTutorialOverlayController>(context.pEngine, pOverlayParentItem, pMarkerRootItem,
                                                              std::move(pEventFilterManager)))
{
    // The dialog only listens, so a single connection from the internal router is enough; without
    // a router it is still built but receives nothing.
    if (context.pGameActionRouter != nullptr)
        QObject::connect(context.pGameActionRouter->getInternalRouter(),
                         &game::TInternalGameActionRouter::publishGameActionInternal, m_pHintDialog.get(),
                         &TTutorialHintDialogController::handleGameAction);
    connectControllerToRouter(context, *m_pOverlay);
}

TTutorialPart::~TTutorialPart() = default;

void TTutorialPart::updateBeforeRenderFrame()
{
    // Runs before the frame is drawn, so the highlights match where the markers are in that same
    // frame.
    m_pOverlay->updateOverlayItems();
}

void TTutorialPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Whatever the last session's tutorial showed ends with it; a tutorial session switches the
    // mode on again once it starts.
    static_cast<void>(pGameSession);
    // Done for a null session too, so leaving the game clears the overlay just as entering one
    // does.
    m_pOverlay->forgetTutorial();
    if (m_pHintDialog->isDialogOpen())
        m_pHintDialog->closeDialog();
}

}  // namespace marok::gamewindow
