/*
 * Feeds a button's badges, stored deep link and highlight timer from the signals of the session's
 * store handler. The slots write the link and the flags and start or stop the timer; the timer
 * reports back through changed, for the view, and through timeout, which drops the link. Nothing
 * arrives from the server until connectToGameSession has run, and a click publishes whatever link
 * is stored at that moment.
 */
#include "gamewindow/store/storebuttoncontroller.h"

#include "game/igamesession.h"
#include "store/storegameactions.h"
#include "store/storeprotocolmessagehandler.h"

namespace marok::gamewindow {

namespace storebuttoncontroller {
constexpr int OPEN_MAIN_PAGE = 0;
}

TStoreButtonController::TStoreButtonController(int highlightIntervalMilliseconds)
    : m_highlightTimer(highlightIntervalMilliseconds)
{
    connect(&m_highlightTimer, &::shared::THighlightTimer::changed, this, &TStoreButtonController::changed);
    connect(&m_highlightTimer, &::shared::THighlightTimer::timeout, this,
            &TStoreButtonController::onHighlightStoreButtonEnds);
}

TStoreButtonController::~TStoreButtonController() = default;

void TStoreButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    TSidebarButtonController::connectToGameSession(std::move(pGameSession));
    // The parameter has been moved from by now, so the checks and the connections read the member
    // instead.
    if (!m_pGameSession)
        return;
    const auto pHandler = m_pGameSession->getStoreProtocolMessageHandler();
    if (!pHandler)
        return;
    using Handler = store::TStoreProtocolMessageHandler;
    m_sessionConnections.addConnection(connect(pHandler.get(), &Handler::storeButtonDeeplinkChanged, this,
                                               &TStoreButtonController::onStoreDeeplinkChanged));
    m_sessionConnections.addConnection(connect(pHandler.get(), &Handler::requestOpenStoreDialog, this,
                                               &TStoreButtonController::onRequestOpenStoreDialog));
    m_sessionConnections.addConnection(connect(pHandler.get(), &Handler::storeButtonIndicatorsChanged, this,
                                               &TStoreButtonController::onStoreButtonIndicatorsChanged));
}

void TStoreButtonController::onOpenStoreButtonClicked()
{
    // The click leaves link and highlight as they are; they end when the handler asks for the
    // dialog.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(m_storeDeeplink));
}

void TStoreButtonController::onStoreDeeplinkChanged(const store::TStoreOpenParameters& StoreDeeplink)
{
    m_storeDeeplink = StoreDeeplink;
    if (StoreDeeplink.openType != storebuttoncontroller::OPEN_MAIN_PAGE)
        m_highlightTimer.start(false);
    else
        onHighlightStoreButtonEnds(false);
}

void TStoreButtonController::applyIndicator(bool& flag, bool value)
{
    // A badge sent again as true emits no signal here but still restarts the highlight below.
    // Clearing a badge does not stop a running highlight, so flags of true and then false leave
    // the first one's highlight running.
    if (flag != value) {
        flag = value;
        Q_EMIT changed();
    }
    if (flag)
        m_highlightTimer.start(true);
}

void TStoreButtonController::onStoreButtonIndicatorsChanged(bool SaleFlag, bool NewFlag)
{
    applyIndicator(m_saleFlag, SaleFlag);
    applyIndicator(m_newFlag, NewFlag);
}

void TStoreButtonController::onHighlightStoreButtonEnds(bool Protected)
{
    m_highlightTimer.stop(Protected);
    m_storeDeeplink = store::TStoreOpenParameters();
}

void TStoreButtonController::onRequestOpenStoreDialog()
{
    // Ends even a badge's protected highlight, while the badge flags themselves stay set until the
    // server changes them.
    onHighlightStoreButtonEnds(true);
}

}  // namespace marok::gamewindow
