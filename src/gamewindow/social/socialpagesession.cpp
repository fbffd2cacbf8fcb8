/*
 * Gives the social pages common ways to reach the session's friend data, to add menu entries that
 * talk to the server and to check numbers from QML. A missing session yields null from the
 * lookups, so callers test the result and not the session. Menu entries outlive the call that
 * makes them, which is why they check the session again at the click.
 */
#include "gamewindow/social/socialpagesession.h"

#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "game/igamesession.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"

#include <QLoggingCategory>

namespace marok::gamewindow {

namespace {
Q_LOGGING_CATEGORY(socialPagesLog, "marok.gamewindow.social")
}

std::shared_ptr<marok::friends::TFriendsProtocolMessageHandler> friendsHandlerOf(
    const std::shared_ptr<marok::game::IGameSession>& pSession)
{
    return pSession ? pSession->getFriendsProtocolMessageHandler() : nullptr;
}

std::shared_ptr<marok::friends::TFriendsStorage> friendsStorageOf(
    const std::shared_ptr<marok::game::IGameSession>& pSession)
{
    return pSession ? pSession->getFriendsStorage() : nullptr;
}

TContextMenuEntryItem* addFriendsMenuEntry(const char* textId,
                                           const std::shared_ptr<marok::game::IGameSession>& pSession,
                                           std::function<std::shared_ptr<marok::game::IGameSession>()> currentSession,
                                           std::function<void(marok::friends::TFriendsProtocolMessageHandler&)> send)
{
    // contextMenuControllerInstance is used unchecked, so the menu has to exist by now.
    TContextMenuEntryItem* pEntry = contextMenuControllerInstance->addEntry(qtTrId(textId), QString());
    // Weak, so an open menu does not keep a finished session alive.
    const std::weak_ptr<marok::game::IGameSession> pMenuSession = pSession;
    QObject::connect(pEntry, &TContextMenuEntryItem::triggered, pEntry,
                     [pMenuSession, currentSession = std::move(currentSession), send = std::move(send)] {
                         const auto pSession = pMenuSession.lock();
                         // Both tests count: an expired session locks to null and would equal a
                         // null currentSession(). If the menu was opened in one session and
                         // clicked in the next, nothing is sent.
                         if (!pSession || pSession != currentSession())
                             return;
                         if (const auto pHandler = friendsHandlerOf(pSession))
                             send(*pHandler);
                     });
    return pEntry;
}

bool acceptFromQml(const char* what, qint64 value, qint64 maximum)
{
    // Both ends are allowed: with a maximum of 10, 0 and 10 pass while -1 and 11 are logged and
    // refused.
    if (value >= 0 && value <= maximum)
        return true;
    qCWarning(socialPagesLog) << "The social dialog ignores" << what << value;
    return false;
}

}  // namespace marok::gamewindow
