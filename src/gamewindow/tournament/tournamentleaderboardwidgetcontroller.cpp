/*
 * Shows the tournament ranking in a sidebar widget and keeps a server subscription for the range
 * on display. Connecting a session first loads the stored range, then listens to the leaderboard
 * storage, then subscribes. Each storage update is turned into a new data object that QML reads
 * through a property, while a range choice in the menu swaps one subscription for the other. All
 * these paths share m_displayRange: it decides the caption, the checked menu entry, the range
 * written to the options and which request goes out.
 */
#include "gamewindow/tournament/tournamentleaderboardwidgetcontroller.h"

#include "config/sidebaroptions.h"
#include "game/igamesession.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "tournament/tournamentleaderboarddata.h"
#include "tournament/tournamentleaderboardwidgetstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

namespace marok::gamewindow {

const char* const TTournamentLeaderboardWidgetController::WIDGET_URL = "qrc:/qml/TournamentLeaderboardWidget.qml";

TTournamentLeaderboardWidgetController::TTournamentLeaderboardWidgetController(QQuickItem* pGameWindowQuickItem,
                                                                               QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
        QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
        widgetContentOptionsAccess(&config::TSidebarOptions::tournamentLeaderboardWidgetOptionsChanged,
                                   &config::TSidebarOptions::getTournamentLeaderboardWidgetOptions,
                                   &config::TSidebarOptions::setTournamentLeaderboardWidgetOptions))
    , m_pData(std::make_unique<marok::tournament::TTournamentLeaderboardData>(
          std::vector<marok::tournament::TTournamentLeaderboardEntry>{}))
{
    // m_pData already holds an empty leaderboard here, so a read after publishing gets an object
    // rather than null.
    publishControllerToItem();
}

TTournamentLeaderboardWidgetController::~TTournamentLeaderboardWidgetController()
{
    // The base part with the session pointer still exists while this body runs, so the cancel
    // request can go out for the range in m_displayRange.
    if (m_pGameSession)
        subscribe(false);
}

void TTournamentLeaderboardWidgetController::connectToGameSession(
    const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Follows the options and applies them (the range among them) first.
    TContentOptionsWidgetController::connectToGameSession(pGameSession);
    if (!pGameSession)
        return;
    // Connected before the subscription is requested, so that an update arriving in answer to it
    // finds the slot in place.
    if (const auto pStorage = pGameSession->getTournamentLeaderboardWidgetStorage())
        m_SessionConnections.addConnection(connect(
            pStorage.get(), &marok::tournament::TTournamentLeaderboardWidgetStorage::tournamentLeaderboardWidgetUpdated,
            this, &TTournamentLeaderboardWidgetController::onLeaderboardWidgetUpdated));
    // Comes last because the request depends on m_displayRange, which the base call above has
    // brought up to date.
    subscribe(true);
}

QObject* TTournamentLeaderboardWidgetController::tournamentLeaderboardData() const
{
    // The controller keeps ownership, and each update replaces the object, so a caller must read
    // the property again after dataChanged.
    return m_pData.get();
}

QString TTournamentLeaderboardWidgetController::widgetCaption() const
{
    switch (m_displayRange) {
    case OwnRank:
        return qtTrId("tournament_widget_caption_ownrank");
    case Top10:
        return qtTrId("tournament_widget_caption_top10");
    // m_displayRange is a plain int taken from the options or a caller, so a value outside the
    // enum is possible and gets this placeholder text.
    default:
        return qtTrId("dummy_unknown");
    }
}

// Sends the request for whatever m_displayRange holds at the moment of the call, so callers must
// cancel before they change it. Without a session or handler, or with a range outside the enum,
// nothing is sent.
void TTournamentLeaderboardWidgetController::subscribe(bool subscribe)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getTournamentProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    if (m_displayRange == OwnRank)
        pHandler->sendSubscribeToOwnRankUpdates(subscribe);
    else if (m_displayRange == Top10)
        pHandler->sendSubscribeToTop10Updates(subscribe);
}

void TTournamentLeaderboardWidgetController::onLeaderboardWidgetUpdated()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getTournamentLeaderboardWidgetStorage() : nullptr;
    if (!pStorage)
        return;
    // The old object has to outlive the signal: QML may still hold its pointer until the bindings
    // have read the new one. It is destroyed when this method returns.
    std::unique_ptr<marok::tournament::TTournamentLeaderboardData> pOld = std::move(m_pData);
    m_pData = std::make_unique<marok::tournament::TTournamentLeaderboardData>(pStorage->getEntries());
    Q_EMIT dataChanged();
}

void TTournamentLeaderboardWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    // Only the member is updated here; no subscription request is sent. While a session is being
    // connected, the request follows from connectToGameSession().
    m_displayRange = m_pSidebarOptions->getTournamentLeaderboardWidgetOptions().displayRange;
    Q_EMIT displayRangeChanged();
    TContentOptionsWidgetController::onWidgetOptionsChanged();
}

void TTournamentLeaderboardWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // One write of the whole record: a write of the size alone would announce the stored range
    // and take it back before the shown one is written.
    config::TTournamentLeaderboardWidgetOptions options = m_pSidebarOptions->getTournamentLeaderboardWidgetOptions();
    fillContentOptions(options.content);
    // Example: Top10 (1) was chosen while OwnRank (0) is still stored. Writing the record with 1
    // in it means that a change announcement reads back 1 and the choice stays.
    options.displayRange = m_displayRange;
    m_pSidebarOptions->setTournamentLeaderboardWidgetOptions(options);
}

void TTournamentLeaderboardWidgetController::chooseDisplayRange(int range)
{
    if (!m_pGameSession)
        return;
    // Must precede the assignment, since subscribe() reads m_displayRange. Going from 0 to 1 sends
    // own rank false, then top 10 true; with the order reversed, the own rank subscription would
    // never be cancelled.
    subscribe(false);
    m_displayRange = range;
    Q_EMIT displayRangeChanged();
    subscribe(true);
}

void TTournamentLeaderboardWidgetController::requestConfigurationContextMenu()
{
    if (!m_pGameSession)
        return;
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    // The check mark is worked out now, while the menu is built; the range changes only when the
    // entry is chosen.
    addCheckableMenuEntry(*pMenu, "tournament_widget_own_rank", m_displayRange == OwnRank, this,
                          [this] { chooseDisplayRange(OwnRank); });
    addCheckableMenuEntry(*pMenu, "tournament_widget_top10", m_displayRange == Top10, this,
                          [this] { chooseDisplayRange(Top10); });
    pMenu->showContextMenu();
}

}  // namespace marok::gamewindow
