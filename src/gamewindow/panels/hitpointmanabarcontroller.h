#pragma once

#include "gamewindow/sidebar/sidebarpanelcontrollerbase.h"

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
}

namespace marok::gamewindow {

// The hit points and mana panel: the player's two bars, shown while the client options enable
// the status panel. Its right-click menu switches the status bar and the panel itself.
class THitpointManabarController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int currentHitpoints READ currentHitpoints NOTIFY currentHitpointsChanged)
    Q_PROPERTY(int maxHitpoints READ maxHitpoints NOTIFY maxHitpointsChanged)
    Q_PROPERTY(int currentMana READ currentMana NOTIFY currentManaChanged)
    Q_PROPERTY(int maxMana READ maxMana NOTIFY maxManaChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)

public:
    explicit THitpointManabarController(std::shared_ptr<config::TClientOptions> pClientOptions);
    ~THitpointManabarController() override;

    // Empty drops the session; the values keep what they showed last.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);

    int currentHitpoints() const { return m_currentHitpoints; }
    int maxHitpoints() const { return m_maxHitpoints; }
    int currentMana() const { return m_currentMana; }
    int maxMana() const { return m_maxMana; }
    bool isVisible() const { return m_visible; }

    // The two option switches; nothing without a session or a context menu.
    Q_INVOKABLE void requestContextMenu();

Q_SIGNALS:
    void currentHitpointsChanged();
    void maxHitpointsChanged();
    void currentManaChanged();
    void maxManaChanged();
    void visibilityChanged();

private Q_SLOTS:
    void onPlayerDataChanged();
    void onStatusPanelEnabledChanged();

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QMetaObject::Connection m_optionsConnection;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    int m_currentHitpoints = 0;
    int m_maxHitpoints = 0;
    int m_currentMana = 0;
    int m_maxMana = 0;
    bool m_visible = true;
};

}  // namespace marok::gamewindow
