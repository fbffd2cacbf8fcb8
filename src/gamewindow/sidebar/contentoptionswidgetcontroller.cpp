#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"

#include "game/igamesession.h"

namespace marok::gamewindow {

TContentOptionsWidgetController::TContentOptionsWidgetController(const QUrl& widgetUrl,
                                                                 QQuickItem* pGameWindowQuickItem,
                                                                 QQmlEngine* pQmlEngine,
                                                                 TWidgetContentOptionsAccess optionsAccess,
                                                                 EStoredSize storedSize)
    : TSidebarWidgetControllerBase(widgetUrl, pGameWindowQuickItem, pQmlEngine)
    , m_OptionsAccess(std::move(optionsAccess))
    , m_StoredSize(storedSize)
{
}

TContentOptionsWidgetController::~TContentOptionsWidgetController() = default;

void TContentOptionsWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    resetGameSession(pGameSession);
    if (!pGameSession)
        return;
    if (m_OptionsAccess.changed != nullptr && takeSidebarOptionsFollowing(m_OptionsAccess.changed))
        onWidgetOptionsChanged();
    onGameSessionConnected();
}

void TContentOptionsWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions || !m_OptionsAccess.read)
        return;
    const config::TWidgetContentOptions content = m_OptionsAccess.read(*m_pSidebarOptions);
    if (m_StoredSize == MAXIMISED_ONLY)
        setMaximized(content.contentMaximized);
    else
        applyContentOptions(content);
}

void TContentOptionsWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions || !m_OptionsAccess.write)
        return;
    config::TWidgetContentOptions content;
    fillContentOptions(content);
    if (m_StoredSize == MAXIMISED_ONLY)
        content.contentHeight = 0;
    m_OptionsAccess.write(*m_pSidebarOptions, content);
}

}  // namespace marok::gamewindow
