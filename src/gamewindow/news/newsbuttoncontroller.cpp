/*
 * Turns the session's news announcements into a lit button and, where asked for, an action that
 * opens the news dialog. The announced type is stored until it is published with that action or
 * the light runs out.
 */
#include "gamewindow/news/newsbuttoncontroller.h"

#include "game/igamesession.h"
#include "gameactions/dialogactions.h"
#include "news/newsprotocolmessagehandler.h"

#include <algorithm>

namespace marok::gamewindow {

TNewsButtonController::TNewsButtonController()
{
    connect(&m_highlightTimer, &::shared::THighlightTimer::changed, this, &TNewsButtonController::changed);
    connect(&m_highlightTimer, &::shared::THighlightTimer::timeout, this,
            &TNewsButtonController::onHighlightNewsButtonEnds);
}

TNewsButtonController::~TNewsButtonController() = default;

void TNewsButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The argument is moved into the base class, so from here on only the member may be used.
    TSidebarButtonController::connectToGameSession(std::move(pGameSession));
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getNewsProtocolMessageHandler())
        m_sessionConnections.addConnection(connect(pHandler.get(),
                                                   &news::TNewsProtocolMessageHandler::showGameNewsMessage, this,
                                                   &TNewsButtonController::onShowGameNewsMessage));
}

void TNewsButtonController::onShowGameNewsMessage(int NewsType, bool NotificationOnly)
{
    m_newsType = NewsType;
    // A type of 0 or a mere notification stops here, with the light on and no dialog.
    m_highlightTimer.start(false);
    Q_EMIT changed();
    // The dialog opens on the announced entry at once; the light stays for its ten minutes, as
    // the announcement is news the player has not asked for.
    if (!NotificationOnly && NewsType != 0)
        publishOpenNewsDialog();
}

void TNewsButtonController::onOpenNewsButtonClicked()
{
    publishOpenNewsDialog();
    m_highlightTimer.stop(false);
}

void TNewsButtonController::publishOpenNewsDialog()
{
    // A negative type becomes 0; cast directly, -1 would turn into 4294967295.
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionOpenNewsDialog>(quint32(std::max(m_newsType, 0))));
    m_newsType = 0;
}

void TNewsButtonController::onHighlightNewsButtonEnds()
{
    // Once the light has run out, a later click leaves the choice to the dialog.
    m_highlightTimer.stop(false);
    m_newsType = 0;
}

}  // namespace marok::gamewindow
