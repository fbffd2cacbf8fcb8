/*
 * Builds the action bar managers of the game window and fans the session and the frame time out to
 * them. The constructor finds each place's item in the window, makes a manager for it, connects
 * that manager to the router and finally restores the bars. A place without an item leaves a null
 * slot in m_managers, so every later loop tests the pointer first.
 */
#include "gamewindow/actionbars/actionbarspart.h"

#include "game/gameactionrouter.h"
#include "gamewindow/actionbars/actionbarmanager.h"

#include <QQuickItem>
#include <QtDebug>

namespace marok::gamewindow {

TActionBarsPart::TActionBarsPart(const TFeaturePartContext& context, const TActionBarsServices& services)
{
    // The index is the position handed to the manager, so the order has to stay bottom 0, left 1,
    // right 2.
    const char* const placeNames[] = {"bottomActionBars", "leftActionBars", "rightActionBars"};
    for (int position = 0; position < int(m_managers.size()); ++position) {
        QQuickItem* pPlace = services.pGameWindowItem != nullptr
            ? services.pGameWindowItem->findChild<QQuickItem*>(QString::fromLatin1(placeNames[position]))
            : nullptr;
        // A missing place costs only its own bars; the loop goes on with the next one. Without a
        // game window item every place ends up here.
        if (pPlace == nullptr) {
            qWarning() << "The game window has no place" << placeNames[position] << "for action bars";
            continue;
        }
        m_managers[size_t(position)] = std::make_unique<TActionBarManager>(
            pPlace, context.pEngine, context.pDialogPlaceholder, services.pClientOptions, services.pChatModeManager,
            services.pEventFilterManager, services.pSpellInfoStorage, services.pPassiveAbilityInfoStorage, position);
        if (context.pGameActionRouter != nullptr) {
            context.pGameActionRouter->connectGameActionPublisher(m_managers[size_t(position)].get());
            context.pGameActionRouter->connectGameActionHandler(m_managers[size_t(position)].get());
        }
    }
    // A second loop, so that restoring starts only after the managers exist and, given a router,
    // are connected to it.
    for (const auto& pManager : m_managers)
        if (pManager)
            pManager->restoreLastAktionBarConfiguration();
}

// Defined here because the header only forward-declares TActionBarManager, and unique_ptr needs
// the complete type to delete it.
TActionBarsPart::~TActionBarsPart() = default;

void TActionBarsPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    for (const auto& pManager : m_managers)
        if (pManager)
            pManager->connectToGameSession(pGameSession);
}

void TActionBarsPart::updateWithTimestamp(qint64 now)
{
    for (const auto& pManager : m_managers)
        if (pManager)
            pManager->updateWithTimestamp(now);
}

}  // namespace marok::gamewindow
