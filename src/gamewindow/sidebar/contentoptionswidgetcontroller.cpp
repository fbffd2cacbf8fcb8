/*
 * Keeps a widget's height and maximised flag in step with one record of the sidebar options,
 * reached through the accessors in `m_optionsAccess`. Setting a session follows the record's
 * change signal and applies the stored values; saving collects the widget's current values and
 * writes them to the same record. An empty reader or writer turns that direction off.
 */
#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"

#include "game/igamesession.h"

namespace marok::gamewindow {

TContentOptionsWidgetController::TContentOptionsWidgetController(const QUrl& widgetUrl,
                                                                 QQuickItem* pGameWindowQuickItem,
                                                                 QQmlEngine* pQmlEngine,
                                                                 TWidgetContentOptionsAccess optionsAccess,
                                                                 EStoredSize storedSize)
    : TSidebarWidgetControllerBase(widgetUrl, pGameWindowQuickItem, pQmlEngine)
    , m_optionsAccess(std::move(optionsAccess))
    , m_storedSize(storedSize)
{
}

TContentOptionsWidgetController::~TContentOptionsWidgetController() = default;

void TContentOptionsWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    resetGameSession(pGameSession);
    if (!pGameSession)
        return;
    // Applied by hand once followed, because the signal reports only later changes. A widget
    // without a change signal skips both, yet still reaches the hook below.
    if (m_optionsAccess.changed != nullptr && takeSidebarOptionsFollowing(m_optionsAccess.changed))
        onWidgetOptionsChanged();
    onGameSessionConnected();
}

void TContentOptionsWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions || !m_optionsAccess.read)
        return;
    const config::TWidgetContentOptions content = m_optionsAccess.read(*m_pSidebarOptions);
    if (m_storedSize == MAXIMISED_ONLY)
        setMaximized(content.contentMaximized);
    else
        applyContentOptions(content);
}

void TContentOptionsWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions || !m_optionsAccess.write)
        return;
    config::TWidgetContentOptions content;
    fillContentOptions(content);
    // The flag is still stored: a widget filled in as 150 high and maximised is written as 0 and
    // true.
    if (m_storedSize == MAXIMISED_ONLY)
        content.contentHeight = 0;
    m_optionsAccess.write(*m_pSidebarOptions, content);
}

}  // namespace marok::gamewindow
